/*
 * Connects the presenters to their Java views in both directions. Going out, a setter stores the
 * value in the base class before any call to Java, and the show methods ask the view to appear.
 * Coming back, the exported natives hand what the view reports to the callback installed on the
 * presenter. Those reports are posted to the main thread, while the two should-display questions
 * are answered on the thread that asks. The banner reports showing and hiding from C++ itself, so
 * Java sends only its clicks.
 */
#include "promokit/core/bridge/ShowersAndroid.h"

#include "promokit/core/runtime/KitJavaMethods.h"
#include "promokit/core/runtime/Schedule.h"

namespace tolvane {

using namespace javaapi;

// A local static is initialised once even when several threads arrive together, and a constructor
// that throws leaves it unset for the next call to try again.
ScreenShower* ScreenShower::getInstance()
{
    static ScreenShower* instance = new ScreenShowerAndroid();
    return instance;
}

StickeeShower* StickeeShower::getInstance()
{
    static StickeeShower* instance = new StickeeShowerAndroid();
    return instance;
}

BannerShower* BannerShower::getInstance()
{
    static BannerShower* instance = new BannerShowerAndroid();
    return instance;
}

MoreShower* MoreShower::getInstance()
{
    static MoreShower* instance = new MoreShowerAndroid();
    return instance;
}

LoadingUI* LoadingUI::getInstance()
{
    static LoadingUI* instance = new LoadingUIAndroid();
    return instance;
}

// Interstitial.

void ScreenShowerAndroid::setAppScreenItem(const AppScreenItem& item)
{
    ScreenShower::setAppScreenItem(item);
    // The arguments are positional and their order differs by view: here the local image path
    // comes before the tag, in BannerShowerAndroid::setItem() the tag comes first. The order has
    // to match the Java method.
    JavaCall(TLScreenShower_setAppScreenItemByList)
        .callVoid(item.getPackage(), item.getImageURL(), item.getStoreURL(), static_cast<int>(item.getFrame()),
                  item.getLocalImagePath(), item.getTag(), item.getStartFullDelayTime());
}

void ScreenShowerAndroid::doShow()
{
    // An item without a package counts as none. The stored item is read at this moment, so with a
    // start delay of 3 seconds, an item replaced after 2 seconds is checked in its new form.
    if (!getAppScreenItem().getPackage().empty()) {
        JavaCall(TLScreenShower_doShow).callVoid();
    }
}

// Stickee.

void StickeeShowerAndroid::setPosition(Position position)
{
    StickeeShower::setPosition(position);
    JavaCall(TLStickeeShower_setPosition).callVoid(static_cast<int>(position));
}

void StickeeShowerAndroid::show()
{
    if (!getAppStickeeItem().getPackage().empty()) {
        JavaCall(TLStickeeShower_show).callVoid();
    }
}

void StickeeShowerAndroid::hide()
{
    JavaCall(TLStickeeShower_hide).callVoid();
}

void StickeeShowerAndroid::setAppStickeeItem(const AppStickeeItem& item)
{
    StickeeShower::setAppStickeeItem(item);
    JavaCall(TLStickeeShower_setAppStickeeItemByList)
        .callVoid(item.getPackage(), item.getImageURL(), item.getStoreURL(), item.getShowClose(),
                  item.getStickeeFrames(), item.getStickeeSpeed(), item.getLocalImagePath(), item.getTag());
}

// Banner.

bool BannerShowerAndroid::isVisible()
{
    return JavaCall(TLBannerShower_isVisible).callBool(false);
}

bool BannerShowerAndroid::hasInstance()
{
    return JavaCall(TLBannerShower_hasInstance).callBool(false);
}

void BannerShowerAndroid::show()
{
    if (isVisible()) {
        return;
    }
    JavaCall(TLBannerShower_show).callVoid();
    const AppBannerItem item = getItem();
    // The callback is copied out and called directly on this thread, not posted as the Java
    // reports are. The view is asked to show even when the item has no package; only the report is
    // withheld.
    const Report didShow = getDidShowCallBack();
    if (!item.getPackage().empty() && didShow) {
        didShow(item);
    }
}

void BannerShowerAndroid::hide(bool flag)
{
    if (!isVisible()) {
        return;
    }
    JavaCall(TLBannerShower_hide).callVoid(flag);
    const AppBannerItem item = getItem();
    const Report didHide = getDidHideCallBack();
    if (!item.getPackage().empty() && didHide) {
        didHide(item);
    }
    // destroy() empties all three callbacks, so it comes after the hide report. For an invisible
    // banner the method has already returned and the callbacks stay installed, whatever the flag.
    if (flag) {
        destroy();
    }
}

void BannerShowerAndroid::setPos(bool flag, int value)
{
    // The stored position starts as (false, 2), so a first setPos(false, 2) sends nothing to Java,
    // setPos(false, 3) is sent, and repeating it is dropped.
    if (!setPosIfChanged(flag, value)) {
        return;
    }
    JavaCall(TLBannerShower_setPos).callVoid(flag, value);
}

void BannerShowerAndroid::setItem(const AppBannerItem& item)
{
    BannerShower::setItem(item);
    // An empty item replaces the stored one but is not sent to the view. With no package stored,
    // later show and hide calls report nothing.
    if (item.getPackage().empty()) {
        return;
    }
    JavaCall(TLBannerShower_setItem)
        .callVoid(item.getPackage(), item.getImageURL(), item.getStoreURL(), item.getTag(), item.getLocalImagePath(),
                  item.getName(), item.getButton());
    const Report didShow = getDidShowCallBack();
    if (didShow && isVisible()) {
        didShow(getItem());  // an item changed on a visible banner counts as displayed at once
    }
}

// More games.

void MoreShowerAndroid::show()
{
    if (!getAppMoreItems().empty()) {
        JavaCall(TLMoreShower_show).callVoid();
    }
}

// Sends the list as five parallel arrays, four of strings and one of tags, where index i describes
// the same app in each. An empty list is sent too, as arrays of length 0. The base class stores
// the list first, so getAppMoreItems() is current even if nothing reaches Java.
void MoreShowerAndroid::setAppMoreItems(const std::vector<AppMoreItem>& items)
{
    MoreShower::setAppMoreItems(items);
    JavaCall call(TLMoreShower_setAppMoreItemsByList);
    if (!call.ok()) {
        return;
    }
    JNIEnv* env = call.env();
    const auto n = static_cast<jsize>(items.size());
    jclass stringClass = env->FindClass(kStringClass);
    if (TLJniHelper::clearException(env) || stringClass == nullptr) {
        return;
    }
    // Filler for every slot of the string arrays: an element whose own string cannot be made keeps
    // this one instead of null.
    jstring empty = TLJniHelper::newString(env, "");
    jobjectArray arrays[4] = {};
    // Once one allocation fails, made stays false, the remaining ones are skipped and their
    // variables stay null, which the cleanup at the end checks for.
    bool made = empty != nullptr;
    for (jobjectArray& a : arrays) {
        if (made) {
            a = env->NewObjectArray(n, stringClass, empty);
            made = !TLJniHelper::clearException(env) && a != nullptr;
        }
    }
    jintArray tags = made ? env->NewIntArray(n) : nullptr;
    made = made && !TLJniHelper::clearException(env) && tags != nullptr;
    if (made) {
        std::vector<jint> tagValues(items.size());
        for (jsize i = 0; i < n; ++i) {
            const AppMoreItem& item = items[static_cast<std::size_t>(i)];
            const std::string* values[4] = {&item.getPackage(), &item.getImageURL(), &item.getStoreURL(),
                                            &item.getName()};
            // values and arrays share one order: 0 package, 1 image, 2 store, 3 name. For the
            // third app, i = 2 and k = 3 write its name to slot 2 of arrays[3].
            for (int k = 0; k < 4; ++k) {
                // One local reference per element, deleted at once: lists of any length.
                jstring s = TLJniHelper::newString(env, *values[k]);
                if (s != nullptr) {
                    env->SetObjectArrayElement(arrays[k], i, s);
                    TLJniHelper::clearException(env);
                    env->DeleteLocalRef(s);
                }
            }
            tagValues[static_cast<std::size_t>(i)] = static_cast<jint>(item.getTag());
        }
        // With no items there is nothing to copy, and data() of an empty vector may be null.
        if (n > 0) {
            env->SetIntArrayRegion(tags, 0, n, tagValues.data());
        }
        call.callVoid(static_cast<jobject>(arrays[0]), static_cast<jobject>(arrays[1]), static_cast<jobject>(arrays[2]),
                      static_cast<jobject>(arrays[3]), static_cast<jobject>(tags));
    }
    // JNI frees local references by itself only when a native method returns to Java. On an
    // attached native thread they would pile up with each call, so they are released here, after a
    // failed allocation too.
    for (jobjectArray a : arrays) {
        if (a != nullptr) env->DeleteLocalRef(a);
    }
    if (tags != nullptr) env->DeleteLocalRef(tags);
    if (empty != nullptr) env->DeleteLocalRef(empty);
    env->DeleteLocalRef(stringClass);
}

// Loading indicator.

void LoadingUIAndroid::show()
{
    JavaCall(TLLoadingUI_show).callVoid();
}

void LoadingUIAndroid::hide()
{
    JavaCall(TLLoadingUI_hide).callVoid();
}

}  // namespace tolvane

// The views' reports. Each rebuilds the item from the Java values (the local image path is
// not read) and posts the installed callback to the kit's main thread; with no callback
// installed a report does nothing and a should-display question answers false.

namespace {

using tolvane::AppBannerItem;
using tolvane::AppMoreItem;
using tolvane::AppScreenItem;
using tolvane::AppStickeeItem;

std::string text(JNIEnv* env, jstring s)
{
    return TLJniHelper::jstring2string(env, s);
}

// Builds an item that owns its strings, so it outlives the native call and the jstring references
// that end with it. The frame is cast without a range check.
AppScreenItem screenItem(JNIEnv* env, jstring pkg, jstring image, jstring store, jint frame, jint tag, jfloat delay)
{
    AppScreenItem item;
    item.setPackage(text(env, pkg));
    item.setImageURL(text(env, image));
    item.setStoreURL(text(env, store));
    item.setFrame(static_cast<tolvane::FrameType>(frame));
    // The bits are kept: a tag that Java holds as -1 becomes 4294967295 in unsigned form.
    item.setTag(static_cast<unsigned int>(tag));
    item.setStartFullDelayTime(delay);
    return item;
}

AppStickeeItem stickeeItem(JNIEnv* env, jstring pkg, jstring image, jstring store, jboolean showClose, jint frames,
                           jfloat speed, jint tag)
{
    AppStickeeItem item;
    item.setPackage(text(env, pkg));
    item.setImageURL(text(env, image));
    item.setStoreURL(text(env, store));
    item.setShowClose(showClose != JNI_FALSE);
    item.setStickeeFrames(static_cast<unsigned int>(frames));
    item.setStickeeSpeed(speed);
    item.setTag(static_cast<unsigned int>(tag));
    return item;
}

template <class Callback, class... Args>
void post(const Callback& callback, Args... args)
{
    if (!callback) {
        return;
    }
    // The lambda holds its own copies of the callback and arguments, because the caller's values
    // may be gone when it runs. Replacing the callback after this point does not affect a report
    // already posted.
    tolvane::Schedule::getInstance()->performFunctionInMainThread([callback, args...] { callback(args...); });
}

// Runs a report body; nothing may cross into Java.
template <class Fn>
void guarded(Fn&& fn)
{
    try {
        fn();
    } catch (...) {}
}

}  // namespace

// Shared parameter list of the four interstitial natives. The unnamed jstring is the local image
// path; it must stay in the list, since short JNI names do not encode the signature and a missing
// parameter would shift the later ones instead of failing to link.
#define TL_SCREEN_ARGS \
    JNIEnv *env, jclass, jstring pkg, jstring image, jstring store, jint frame, jstring, jint tag, jfloat delay
#define TL_STICKEE_ARGS                                                                                            \
    JNIEnv *env, jclass, jstring pkg, jstring image, jstring store, jboolean showClose, jint frames, jfloat speed, \
        jstring, jint tag

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_marpo_qelvogameshow_TLScreenShower_shouldDisplay(TL_SCREEN_ARGS)
{
    try {
        // Called directly instead of posted, since Java waits for the answer; the callback
        // therefore has to cope with running on the view's calling thread.
        auto should = tolvane::ScreenShower::getInstance()->getShouldShowAppCallback();
        if (!should) return JNI_FALSE;
        return should(screenItem(env, pkg, image, store, frame, tag, delay)) ? JNI_TRUE : JNI_FALSE;
    } catch (...) {
        return JNI_FALSE;
    }
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_TLScreenShower_onDisplay(TL_SCREEN_ARGS)
{
    guarded([&] {
        post(tolvane::ScreenShower::getInstance()->getDidShowAppCallback(),
             screenItem(env, pkg, image, store, frame, tag, delay));
    });
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_TLScreenShower_onClick(TL_SCREEN_ARGS)
{
    guarded([&] {
        post(tolvane::ScreenShower::getInstance()->getDidClickAppCallback(),
             screenItem(env, pkg, image, store, frame, tag, delay));
    });
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_TLScreenShower_onClose(TL_SCREEN_ARGS)
{
    guarded([&] {
        post(tolvane::ScreenShower::getInstance()->getDidCloseAppCallback(),
             screenItem(env, pkg, image, store, frame, tag, delay));
    });
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_TLStickeeShower_onDisplay(TL_STICKEE_ARGS)
{
    guarded([&] {
        post(tolvane::StickeeShower::getInstance()->getDidShowAppCallback(),
             stickeeItem(env, pkg, image, store, showClose, frames, speed, tag));
    });
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_TLStickeeShower_onClick(TL_STICKEE_ARGS)
{
    guarded([&] {
        post(tolvane::StickeeShower::getInstance()->getDidClickAppCallback(),
             stickeeItem(env, pkg, image, store, showClose, frames, speed, tag));
    });
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_TLStickeeShower_onClose(TL_STICKEE_ARGS)
{
    guarded([&] {
        post(tolvane::StickeeShower::getInstance()->getDidCloseAppCallback(),
             stickeeItem(env, pkg, image, store, showClose, frames, speed, tag));
    });
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_TLBannerShower_onClick(JNIEnv* env, jclass, jstring pkg,
                                                                           jstring image, jstring store, jint tag,
                                                                           jstring name, jstring button)
{
    guarded([&] {
        AppBannerItem item;
        item.setPackage(text(env, pkg));
        item.setImageURL(text(env, image));
        item.setStoreURL(text(env, store));
        item.setTag(static_cast<unsigned int>(tag));
        item.setName(text(env, name));
        item.setButton(text(env, button));
        post(tolvane::BannerShower::getInstance()->getDidClickCallBack(), item);
    });
}

JNIEXPORT jboolean JNICALL Java_com_marpo_qelvogameshow_TLMoreShower_shouldDisplay(JNIEnv*, jclass)
{
    try {
        auto should = tolvane::MoreShower::getInstance()->getShouldShowMoreCallback();
        return should && should() ? JNI_TRUE : JNI_FALSE;
    } catch (...) {
        return JNI_FALSE;
    }
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_TLMoreShower_onDisplay(JNIEnv*, jclass)
{
    guarded([&] {
        tolvane::MoreShower* more = tolvane::MoreShower::getInstance();
        // The view names no items, so the report carries the list stored at this moment: one set
        // after the view opened is reported in place of the earlier list.
        post(more->getDidShowMoreCallback(), more->getAppMoreItems());
    });
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_TLMoreShower_onClick(JNIEnv* env, jclass, jstring pkg,
                                                                         jstring image, jstring store, jstring name,
                                                                         jint tag)
{
    guarded([&] {
        AppMoreItem item;
        item.setPackage(text(env, pkg));
        item.setImageURL(text(env, image));
        item.setStoreURL(text(env, store));
        item.setName(text(env, name));
        item.setTag(static_cast<unsigned int>(tag));
        post(tolvane::MoreShower::getInstance()->getDidClickMoreItemCallback(), item);
    });
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_TLMoreShower_onClose(JNIEnv*, jclass)
{
    guarded([&] { post(tolvane::MoreShower::getInstance()->getDidCloseMoreCallback()); });
}

}  // extern "C"
