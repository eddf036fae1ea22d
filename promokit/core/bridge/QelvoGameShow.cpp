/*
 * Passes the app's calls on to the placement controller and the presenters, and passes their
 * reports back to one delegate. A cache call starts a placement's data; for the stickee, alert,
 * banner and more list it also attaches the callbacks that raise events, so it belongs before the
 * first show. Both kinds of interstitial share one screen presenter, and each show sets that
 * presenter's callbacks anew. A show call stores its location first, and callbacks look up
 * delegate and location when they fire, so an event carries the location stored last. The pending,
 * shown and paused flags order start interstitials and the stickee.
 */
#include "promokit/core/bridge/QelvoGameShow.h"

#include <memory>

#include "promokit/core/bridge/Showers.h"
#include "promokit/core/runtime/DeviceInfoManager.h"
#include "promokit/core/runtime/Error.h"
#include "promokit/core/runtime/Mutex.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/core/runtime/Singleton.h"
#include "promokit/core/runtime/TimeManager.h"
#include "promokit/core/runtime/UserDefaultManager.h"
#include "promokit/placements/AppManager.h"
#include "promokit/placements/KitItemServices.h"
#include "promokit/stores/TrackManager.h"

using tolvane::AppAlertItem;
using tolvane::AppBannerItem;
using tolvane::AppManager;
using tolvane::AppMoreItem;
using tolvane::AppNativeItem;
using tolvane::AppScreenItem;
using tolvane::AppStickeeItem;

namespace {

// A stored true or a missing key both mean that the first start is still to come, because every
// read passes true as the default.
constexpr const char* kFirstStartKey = "StartInterstitialFirstStart";
// Names the single close timer, so that arming it again can cancel the one before.
constexpr const char* kStartClosedTimer = "StartInterstitialClosed";
constexpr float kStartClosedDelay = 0.1f;
constexpr int kDefaultStickeePosition = 2;

// The facade's state. Values are copied in and out under the lock, never held while the
// delegate, the controller, a presenter or a completion is called.
struct State {
    tolvane::Mutex mutex;
    // Null until startWithDelegate(). While it is null, events are dropped and the facade's own
    // "may this be shown" checks answer no.
    QelvoGameShowDelegate* delegate GUARDED_BY(mutex) = nullptr;
    std::string interstitialLocation GUARDED_BY(mutex);
    std::string startInterstitialLocation GUARDED_BY(mutex);
    std::string stickeeLocation GUARDED_BY(mutex);
    std::string bannerLocation GUARDED_BY(mutex);
    std::string alertLocation GUARDED_BY(mutex);
    std::string moreLocation GUARDED_BY(mutex);
    bool interstitialEnabled GUARDED_BY(mutex) = true;
    // Claim of one showStartInterstitial() call, held from its check until the screen is reported
    // shown or the call ends without a show.
    bool startPending GUARDED_BY(mutex) = false;
    // Set by the shown report and not reset, so it holds for the life of the process. It matters
    // only in start show mode 0.
    bool startShownThisRun GUARDED_BY(mutex) = false;
    // While true, showStickee() records the position and the wish to show but starts nothing.
    bool stickeePaused GUARDED_BY(mutex) = false;
    // Has meaning only while stickeePaused is true: tells resumeStickee() whether to show again.
    bool stickeeShowOnResume GUARDED_BY(mutex) = false;
    // The position KeepLastPosition resolves to; the default serves when no position has been
    // given yet.
    int lastStickeePosition GUARDED_BY(mutex) = kDefaultStickeePosition;
};

State& state()
{
    static State* s = new State();  // Java threads may still call while the process exits
    return *s;
}

using tolvane::Lock;

// Hands out a copy of the pointer, so the caller uses it with the lock released. A delegate method
// may call back into the facade, which takes the same lock.
QelvoGameShowDelegate* delegate()
{
    Lock l(state().mutex);
    return state().delegate;
}

// The pointer to member lets one locked reader serve all the location fields. It returns a copy,
// which stays valid when another thread stores a new location.
std::string get(std::string State::*field)
{
    Lock l(state().mutex);
    return state().*field;
}

void set(std::string State::*field, const std::string& value)
{
    Lock l(state().mutex);
    state().*field = value;
}

// Raises an event when a delegate is set.
template <class Fn>
void raise(Fn&& fn)
{
    // Read once, so the null test and the call use the same pointer even if startWithDelegate()
    // replaces the delegate in between.
    if (QelvoGameShowDelegate* d = delegate()) {
        fn(*d);
    }
}

AppManager& controller()
{
    return *AppManager::getInstance();
}

void onMainThread(std::function<void()> fn)
{
    tolvane::Schedule::getInstance()->performFunctionInMainThread(std::move(fn));
}

tolvane::UserDefaultManager& settings()
{
    return *tolvane::UserDefaultManager::getInstance();
}

// Runs the completion 0.1 s after the latest close or click report of a start interstitial.
void armStartClosedTimer(const std::function<void()>& completion)
{
    tolvane::Schedule* schedule = tolvane::Schedule::getInstance();
    // Cancelling first restarts the wait. A click at 5.00 s and a close at 5.05 s leave one timer,
    // which runs the completion at about 5.15 s.
    schedule->unschedule(kStartClosedTimer);
    schedule->schedule(
        [completion] {
            // Calling an empty std::function throws, so a caller that passed no completion is
            // skipped here. The lambda owns its copy, since it runs after the arming call has
            // returned.
            if (completion) completion();
            // The timer removes its own key once it has fired, so the completion runs once per
            // arming.
            tolvane::Schedule::getInstance()->unschedule(kStartClosedTimer);
        },
        kStartClosedDelay, kStartClosedTimer);
}

// The view the controller's banner rotation drives: the banner presenter.
class BannerBridge : public tolvane::BannerPresenter {
public:
    // The bridge holds nothing itself. Item and position live in the one BannerShower, where the
    // banner callbacks and the Java click report find them too.
    void show() override { tolvane::BannerShower::getInstance()->show(); }
    void hide(bool flag) override { tolvane::BannerShower::getInstance()->hide(flag); }
    void setPos(bool flag, int value) override { tolvane::BannerShower::getInstance()->setPos(flag, value); }
    void setItem(const AppBannerItem& item) override { tolvane::BannerShower::getInstance()->setItem(item); }
    AppBannerItem getItem() const override { return tolvane::BannerShower::getInstance()->getItem(); }
};

}  // namespace

// The delegate is stored before anything starts, so errors and timings raised during the start
// already reach it. A later call replaces the delegate and runs the start steps again. The result
// is true whenever the call returns.
bool QelvoGameShow::startWithDelegate(QelvoGameShowDelegate* d)
{
    {
        Lock l(state().mutex);
        state().delegate = d;
    }
    tolvane::Singleton<tolvane::TimeManager>::getInstance()->start();
    // Captures no delegate: raise() looks it up for each error, so a replaced delegate gets the
    // later ones.
    tolvane::Error::setCallback([](const std::string& name, const std::string& event, const std::string& reason) {
        raise([&](QelvoGameShowDelegate& x) { x.didReciveError(name, event, reason); });
    });
    tolvane::Singleton<tolvane::TrackManager>::getInstance()->setTrackResultCallback(
        [](const std::string& name, const std::string& country, const std::string& seconds) {
            raise([&](QelvoGameShowDelegate& x) { x.didReciveWebRespondTimeTrack(name, country, seconds); });
        });
    tolvane::installKitItemServices();
    controller().startInit();
    return true;
}

// Interstitial.

void QelvoGameShow::cacheInterstitial()
{
    onMainThread([] { controller().startScreen(); });
}

// Ready means enabled and holding an item with a package; an item with an empty package stands for
// none. The start interstitial asks here as well, so setInterstitialEnable(false) holds back both
// kinds.
bool QelvoGameShow::hasInterstitial()
{
    if (!isInterstitialEnable()) {
        return false;
    }
    return !controller().getCurrentAppScreenItem().getPackage().empty();
}

// The way to learn of a missing interstitial through the delegate: showInterstitial() itself
// returns silently when there is nothing to show.
bool QelvoGameShow::willShowInterstitlal()
{
    const bool has = hasInterstitial();
    if (!has) {
        raise([](QelvoGameShowDelegate& x) { x.didFailedToShowInterstitial(""); });
    }
    return has;
}

void QelvoGameShow::showInterstitial(const std::string& location)
{
    set(&State::interstitialLocation, location);
    if (!hasInterstitial()) {
        return;
    }
    // One copy serves the whole show, so the item that is checked, displayed and counted stays the
    // same when the controller moves on to another.
    const AppScreenItem item = controller().getCurrentAppScreenItem();
    // Both conditions are needed: on another system an item with store mode 1 still goes through
    // the screen presenter below.
    if (static_cast<int>(item.getStoreMode()) == 1 && tolvane::DeviceInfoManager::getInstance()->getOSName() == "ios") {
        // Shown by the store page alone: counted as displayed and clicked at once.
        QelvoGameShowDelegate* d = delegate();
        // With no delegate nothing is shown. The question is put on the calling thread; only the
        // reports are handed to the main thread.
        if (d != nullptr && d->shouldDisplayInterstitial()) {
            // The item is captured by value because the function may run after this call has
            // returned. The events keep the order of a real show: displayed, clicked, closed.
            onMainThread([item] {
                controller().setAppIsPresented(item);
                raise([](QelvoGameShowDelegate& x) { x.didDisplayInterstitial(get(&State::interstitialLocation)); });
                controller().setAppIsClicked(item);
                raise([](QelvoGameShowDelegate& x) { x.didClickInterstitial(get(&State::interstitialLocation)); });
                raise([](QelvoGameShowDelegate& x) { x.didCloseInterstitial(); });
            });
        }
        return;
    }
    tolvane::ScreenShower* shower = tolvane::ScreenShower::getInstance();
    shower->setAppScreenItem(item);
    // All four callbacks are set on each show, because the presenter may still hold those of a
    // start interstitial, which would release its claim and run its completion.
    shower->setShouldShowAppCallback([](const AppScreenItem&) {
        QelvoGameShowDelegate* d = delegate();
        return d != nullptr && d->shouldDisplayInterstitial();
    });
    shower->setDidShowAppCallback([](const AppScreenItem& shown) {
        // The controller is told first, so a delegate that queries the kit from within the event
        // sees the show already counted.
        controller().setAppIsPresented(shown);
        raise([](QelvoGameShowDelegate& x) { x.didDisplayInterstitial(get(&State::interstitialLocation)); });
    });
    shower->setDidCloseAppCallback(
        [](const AppScreenItem&) { raise([](QelvoGameShowDelegate& x) { x.didCloseInterstitial(); }); });
    shower->setDidClickAppCallback([](const AppScreenItem& clicked) {
        controller().setAppIsClicked(clicked);
        raise([](QelvoGameShowDelegate& x) { x.didClickInterstitial(get(&State::interstitialLocation)); });
    });
    shower->show();
}

bool QelvoGameShow::isInterstitialCheckEnable()
{
    return controller().getIsCheckEnable();
}

// Gives the mode as its plain number, the form in which the Java export returns it.
int QelvoGameShow::getInterstitialDownloadMode()
{
    return static_cast<int>(controller().getDownloadMode());
}

bool QelvoGameShow::isInterstitialEnable()
{
    Lock l(state().mutex);
    return state().interstitialEnabled;
}

// Only stores the flag that later readiness checks read; an interstitial already on screen stays
// there.
void QelvoGameShow::setInterstitialEnable(bool enable)
{
    Lock l(state().mutex);
    state().interstitialEnabled = enable;
}

void QelvoGameShow::showInterstitialAsS3ConfigFirst()
{
    controller().showScreenAsS3ConfigFirst();
}

// Start interstitial.

bool QelvoGameShow::isStartInterstitialShowed()
{
    // The first start counts as showed although nothing was displayed, since
    // showStartInterstitial() would only run its completion then.
    if (settings().getBoolForKey(kFirstStartKey, true)) {
        return true;
    }
    // In a mode other than 0 an earlier show does not block another, so the answer is false even
    // right after one. In mode 0 it is true once a start interstitial has been shown in this run.
    if (static_cast<int>(controller().getStartFullShowMode()) != 0) {
        return false;
    }
    Lock l(state().mutex);
    return state().startShownThisRun;
}

// Ends the first-start state without a showStartInterstitial() call, so the next such call can
// display an item in the same run. Does nothing once the flag is false.
void QelvoGameShow::enableStartInterstitialFirstStart()
{
    if (settings().getBoolForKey(kFirstStartKey, true)) {
        settings().setBoolForKey(kFirstStartKey, false);
        settings().flush();
    }
}

// Claims the pending slot, then takes one of three ways: on the first start, or with nothing to
// show, it runs the completion at once on this thread; otherwise it hands the item to the screen
// presenter, and the completion follows a refusal, a close or a click. True means the call was
// accepted, not that a screen appeared.
bool QelvoGameShow::showStartInterstitial(const std::function<void()>& completion, const std::string& location)
{
    {
        // Checked and claimed in one step: two callers never both pass.
        Lock l(state().mutex);
        state().startInterstitialLocation = location;
        if (state().startPending) {
            return false;
        }
        state().startPending = true;
    }
    // Captures nothing, so the presenter's callback can keep a copy and release the claim after
    // this function has returned.
    auto release = [] {
        Lock l(state().mutex);
        state().startPending = false;
    };
    if (settings().getBoolForKey(kFirstStartKey, true)) {
        // Released before the completion, so app code does not run while the claim is held.
        release();
        if (completion) completion();
        settings().setBoolForKey(kFirstStartKey, false);
        settings().flush();
        return true;
    }
    bool shownThisRun = false;
    {
        // Copied out in a block of its own, because hasInterstitial() below takes the same lock.
        Lock l(state().mutex);
        shownThisRun = state().startShownThisRun;
    }
    // With start show mode 0, the first call of a run shows an item and the shown report sets the
    // flag, so a second call only runs its completion. In another mode the second call shows again
    // if an item is ready.
    if (!hasInterstitial() || (static_cast<int>(controller().getStartFullShowMode()) == 0 && shownThisRun)) {
        release();
        if (completion) completion();
        return true;
    }
    AppScreenItem item = controller().getCurrentAppScreenItem();
    // Changes this local copy only; an ordinary showInterstitial() sets no frame.
    item.setFrame(tolvane::FrameType::StartFull);
    tolvane::ScreenShower* shower = tolvane::ScreenShower::getInstance();
    shower->setAppScreenItem(item);
    shower->setShouldShowAppCallback([completion, release](const AppScreenItem&) {
        QelvoGameShowDelegate* d = delegate();
        if (d != nullptr && d->shouldDisplayStartInterstitial()) {
            return true;
        }
        // A refusal, or a missing delegate, must end the call completely: without the release each
        // later call would return false, and without the completion the app would wait for a
        // screen that does not come.
        release();
        if (completion) completion();
        return false;
    });
    shower->setDidShowAppCallback([](const AppScreenItem& shown) {
        {
            // The inner block drops the lock before the controller and the delegate are called.
            // From here on the claim is free, and in mode 0 the shown flag takes over the
            // blocking.
            Lock l(state().mutex);
            state().startPending = false;
            state().startShownThisRun = true;
        }
        controller().setAppIsPresented(shown);
        raise([](QelvoGameShowDelegate& x) { x.didDisplayStartInterstitial(get(&State::startInterstitialLocation)); });
    });
    // The completion is not run here but through the timer, so close and click reports less than
    // 0.1 s apart lead to a single run.
    shower->setDidCloseAppCallback([completion](const AppScreenItem&) {
        armStartClosedTimer(completion);
        raise([](QelvoGameShowDelegate& x) { x.didCloseStartInterstitial(); });
    });
    shower->setDidClickAppCallback([completion](const AppScreenItem& clicked) {
        controller().setAppIsClicked(clicked);
        armStartClosedTimer(completion);
        raise([](QelvoGameShowDelegate& x) { x.didClickStartInterstitial(get(&State::startInterstitialLocation)); });
    });
    shower->show();
    return true;
}

// Stickee.

void QelvoGameShow::cacheStickee()
{
    onMainThread([] {
        controller().startStickee();
        tolvane::StickeeShower* shower = tolvane::StickeeShower::getInstance();
        shower->setDidShowAppCallback([](const AppStickeeItem&) {
            raise([](QelvoGameShowDelegate& x) { x.didDisplayStickee(get(&State::stickeeLocation)); });
        });
        shower->setDidCloseAppCallback([](const AppStickeeItem&) {
            // Auto show is stopped before the delegate hears of the close, so a delegate that
            // calls showStickee() from the event starts it afresh.
            controller().stopAutoShowStickeeApp();
            raise([](QelvoGameShowDelegate& x) { x.didCloseStickee(); });
        });
        shower->setDidClickAppCallback([](const AppStickeeItem& item) {
            controller().setAppIsClicked(item);
            raise([](QelvoGameShowDelegate& x) { x.didClickStickee(get(&State::stickeeLocation)); });
        });
        // The controller decides when a stickee appears and with which item; the presenter draws
        // it. The item has to be set before show().
        controller().setStickeeAppWillDisplayCallback([](const AppStickeeItem& item) {
            const AppStickeeItem copy = item;
            tolvane::StickeeShower::getInstance()->setAppStickeeItem(copy);
            tolvane::StickeeShower::getInstance()->show();
        });
        controller().setStickeeAppWillCloseCallback([] { tolvane::StickeeShower::getInstance()->hide(); });
    });
}

// Works in one main-thread step that settles the position, then starts auto show unless paused.
// After showStickee(3, ...), a call with KeepLastPosition (100) gives p = 3; with no earlier
// position it gives 2.
void QelvoGameShow::showStickee(int position, const std::string& location)
{
    set(&State::stickeeLocation, location);
    onMainThread([position] {
        int p = position;
        bool paused = false;
        {
            // Position, paused flag and wish change under one lock, so a pause or resume on
            // another thread falls wholly before or after them.
            Lock l(state().mutex);
            if (p == KeepLastPosition) {
                p = state().lastStickeePosition;
            }
            state().lastStickeePosition = p;
            paused = state().stickeePaused;
            if (paused) {
                state().stickeeShowOnResume = true;
            }
        }
        // The position reaches the presenter even while paused, outside the lock.
        tolvane::StickeeShower::getInstance()->setPosition(p);
        if (!paused) {
            controller().startAutoShowStickeeApp();
        }
    });
}

void QelvoGameShow::hideStickee()
{
    {
        Lock l(state().mutex);
        // A hide during a pause also withdraws the wish to show again; otherwise resumeStickee()
        // would bring back a stickee the app has hidden.
        if (state().stickeePaused) {
            state().stickeeShowOnResume = false;
        }
    }
    onMainThread([] { controller().stopAutoShowStickeeApp(); });
}

bool QelvoGameShow::getStickeeIsShowing()
{
    return controller().getStickeeIsShowing();
}

void QelvoGameShow::pauseStickee()
{
    // Asked before the lock is taken, since the controller must not be called under it.
    const bool showing = getStickeeIsShowing();
    {
        Lock l(state().mutex);
        // A second pause must not overwrite the first one's note: the stickee is stopped by then,
        // so true would become false and the resume would show nothing.
        if (state().stickeePaused) {
            return;
        }
        state().stickeePaused = true;
        state().stickeeShowOnResume = showing;
    }
    if (showing) {
        onMainThread([] { controller().stopAutoShowStickeeApp(); });
    }
}

void QelvoGameShow::resumeStickee()
{
    bool showAgain = false;
    {
        Lock l(state().mutex);
        if (!state().stickeePaused) {
            return;
        }
        // Cleared before showStickee() runs below; with the flag still set, that call would only
        // record the wish again.
        state().stickeePaused = false;
        showAgain = state().stickeeShowOnResume;
    }
    if (showAgain) {
        // A stickee paused at position 3 comes back at 3, or at the position given by a
        // showStickee() call during the pause.
        showStickee(KeepLastPosition, "");
    } else {
        onMainThread([] { controller().stopAutoShowStickeeApp(); });
    }
}

// Alert.

void QelvoGameShow::cacheAlert()
{
    onMainThread([] {
        controller().startAlert();
        controller().setAlertDataRespondCallback(
            [] { raise([](QelvoGameShowDelegate& x) { x.didCacheAlertData(); }); });
    });
}

bool QelvoGameShow::hasAlert()
{
    return !controller().getCurrentAppAlertItem().getPackage().empty();
}

// Fills all fields from one copy of the current item, so they belong together. Without an item it
// returns the defaults, tag 0 and empty texts; callers recognise that by the empty package.
QelvoAlertData QelvoGameShow::getQelvoAlertData()
{
    const AppAlertItem item = controller().getCurrentAppAlertItem();
    QelvoAlertData data;
    if (item.getPackage().empty()) {
        return data;
    }
    data.tag = item.getTag();
    data.package = item.getPackage();
    data.imageURL = item.getImageURL();
    data.storeURL = item.getStoreURL();
    data.name = item.getName();
    data.description = item.getDescription();
    return data;
}

void QelvoGameShow::setAlertIsPresented(const std::string& location, bool counts)
{
    set(&State::alertLocation, location);
    // Taken when the app reports the dialog, not when the queued function runs, so a newer current
    // item is not counted in its place.
    const AppAlertItem item = controller().getCurrentAppAlertItem();
    onMainThread([item, counts] {
        controller().setAppIsPresented(item, counts);
        raise([](QelvoGameShowDelegate& x) { x.didDisplayAlert(get(&State::alertLocation)); });
    });
}

void QelvoGameShow::setAlertIsClicked()
{
    onMainThread([] {
        // A click belongs to the alert presented last, which need not be the current one any more.
        const AppAlertItem item = controller().getLastPresentedAppAlertItem();
        controller().setAppIsClicked(item);
        raise([](QelvoGameShowDelegate& x) { x.didClickAlert(get(&State::alertLocation)); });
    });
}

// Banner.

void QelvoGameShow::cacheBanner()
{
    onMainThread([] {
        // The presenter is in place before the banner starts, so the controller has a view to
        // drive from the outset.
        controller().setBannerPresenter(std::make_shared<BannerBridge>());
        controller().startBanner();
        tolvane::BannerShower* shower = tolvane::BannerShower::getInstance();
        shower->setDidShowCallBack([](const AppBannerItem& item) {
            raise([](QelvoGameShowDelegate& x) { x.didDisplayBanner(get(&State::bannerLocation)); });
            controller().setAppIsPresented(item);
        });
        shower->setDidHideCallBack([](const AppBannerItem&) {
            raise([](QelvoGameShowDelegate& x) { x.didHideBanner(get(&State::bannerLocation)); });
        });
        // The export for a click on the Java banner fetches this same callback, so both kinds of
        // click take one path.
        shower->setDidClickCallBack([](const AppBannerItem& item) {
            raise([](QelvoGameShowDelegate& x) { x.didClickBanner(get(&State::bannerLocation)); });
            controller().setAppIsClicked(item);
        });
    });
}

void QelvoGameShow::showBanner(const std::string& location)
{
    set(&State::bannerLocation, location);
    // Goes through the controller, which drives the view by way of BannerBridge, rather than to
    // the presenter directly.
    onMainThread([] { controller().showBanner(); });
}

void QelvoGameShow::hideBanner(bool flag)
{
    onMainThread([flag] { controller().hideBanner(flag); });
}

void QelvoGameShow::setBannerPos(bool flag, int value)
{
    onMainThread([flag, value] { controller().setBannerPos(flag, value); });
}

// Native ad.

void QelvoGameShow::cacheNative()
{
    onMainThread([] { controller().startNative(); });
}

bool QelvoGameShow::hasNative()
{
    return controller().hasNative();
}

AppNativeItem QelvoGameShow::getNativeItem()
{
    return controller().getCurrentAppNativeItem();
}

// Returns null, with nothing attached, when the controller has no presenter to give. Each callback
// holds the bare pointer of the presenter it is set on.
tolvane::NativeShower* QelvoGameShow::buildNative(const std::string& token)
{
    tolvane::NativeShower* shower = controller().buildNative();
    if (shower == nullptr) {
        return nullptr;
    }
    shower->setToken(token);
    shower->setDidShowCallBack([shower](const AppNativeItem& item) {
        // Read when the event fires, so a token changed after buildNative() is the one reported.
        const std::string t = shower->getToken();
        raise([&](QelvoGameShowDelegate& x) { x.didDisplayNative(t); });
        controller().setAppIsPresented(item);
    });
    shower->setDidClickCallBack([shower](const AppNativeItem& item) {
        const std::string t = shower->getToken();
        raise([&](QelvoGameShowDelegate& x) { x.didClickNative(t); });
        controller().setAppIsClicked(item);
    });
    shower->setDidHideCallBack([shower](const AppNativeItem&) {
        const std::string t = shower->getToken();
        raise([&](QelvoGameShowDelegate& x) { x.didHideNative(t); });
    });
    return shower;
}

namespace {

// Rebuilds from the app's values just enough of an item for a report: tag, package and store URL.
// A negative tag wraps to unsigned, so -1 from Java becomes 4294967295.
AppNativeItem nativeItem(int tag, const std::string& package, const std::string& storeURL)
{
    AppNativeItem item;
    item.setTag(static_cast<unsigned int>(tag));
    item.setPackage(package);
    item.setStoreURL(storeURL);
    return item;
}

}  // namespace

void QelvoGameShow::setNativeIsPresented(int tag, const std::string& package, const std::string& storeURL,
                                         const std::string& token)
{
    const AppNativeItem item = nativeItem(tag, package, storeURL);
    // Item and token are captured by value; the caller's strings may be gone when this runs.
    onMainThread([item, token] {
        controller().setAppIsPresented(item);
        raise([&](QelvoGameShowDelegate& x) { x.didDisplayNative(token); });
    });
}

void QelvoGameShow::setNativeIsClicked(int tag, const std::string& package, const std::string& storeURL,
                                       const std::string& token)
{
    const AppNativeItem item = nativeItem(tag, package, storeURL);
    onMainThread([item, token] {
        controller().setAppIsClicked(item);
        raise([&](QelvoGameShowDelegate& x) { x.didClickNative(token); });
    });
}

// More games.

void QelvoGameShow::cacheMore()
{
    onMainThread([] {
        controller().startMore();
        tolvane::MoreShower* shower = tolvane::MoreShower::getInstance();
        // With no delegate the answer is no, as for the interstitials.
        shower->setShouldShowMoreCallback([] {
            QelvoGameShowDelegate* d = delegate();
            return d != nullptr && d->shouldDisplayMore();
        });
        shower->setDidShowMoreCallback([](const std::vector<AppMoreItem>& items) {
            controller().setMoreItemsIsPresented(items);
            raise([](QelvoGameShowDelegate& x) { x.didDisplayMore(get(&State::moreLocation)); });
        });
        shower->setDidCloseMoreCallback([] { raise([](QelvoGameShowDelegate& x) { x.didCloseMore(); }); });
        shower->setDidClickMoreItemCallback([](const AppMoreItem& item) {
            controller().setAppIsClicked(item);
            raise([](QelvoGameShowDelegate& x) { x.didClickMore(get(&State::moreLocation)); });
        });
    });
}

bool QelvoGameShow::hasMore()
{
    return controller().hasMore();
}

// Depends on cacheMore() having attached the presenter's callbacks; this call sets only the items.
// With an empty list it returns without an event, though the new location stays stored.
void QelvoGameShow::showMore(const std::string& location)
{
    set(&State::moreLocation, location);
    const std::vector<AppMoreItem> items = controller().getSortedMoreItems();
    if (items.empty()) {
        return;
    }
    tolvane::MoreShower* shower = tolvane::MoreShower::getInstance();
    shower->setAppMoreItems(items);
    shower->show();
}
