// The kit's Java-facing delegate, presenters, user ad tracker and statistics entry points in a
// real Java VM: events reach the Java stand-ins with their strings, the views' reports come
// back through the library's exports and reach the installed callbacks on the kit's loop.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "JvmHarness.h"
#include "promokit/core/bridge/AndroidDelegate.h"
#include "promokit/core/bridge/ShowersAndroid.h"
#include "promokit/core/runtime/JniHelper.h"
#include "promokit/core/runtime/KitClock.h"
#include "promokit/core/runtime/MainLoop.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/stores/QelvoSta.h"
#include "support/FakeKitClock.h"

namespace {

using tolvane::AppBannerItem;
using tolvane::AppMoreItem;
using tolvane::AppScreenItem;
using tolvane::AppStickeeItem;

// The trailing dot lets a method name be appended directly, giving the key under which a call is
// recorded, such as "QelvoGameShowResponder.didClickAlert".
const std::string kResponder = "QelvoGameShowResponder.";

// Gives every test the same fake clock. The time a test adds therefore stays for the tests after
// it, so tests may rely on how far they move the clock but not on what it reads.
std::shared_ptr<testsupport::FakeKitClock> fakeClock()
{
    // A static local's initialiser runs once per process, so the clock is installed on the first
    // call and later calls just return it.
    static auto clock = [] {
        auto c = std::make_shared<testsupport::FakeKitClock>();
        tolvane::setKitClock(c);
        return c;
    }();
    return clock;
}

class BridgeJvm : public ::testing::Test {
protected:
    // The fake clock goes in first, so that the loop steps at the end of the set-up already run on
    // kit time that only the tests move.
    void SetUp() override
    {
        fakeClock();
        jvmtest::start();
        jvmtest::resetCalls();
        jvmtest::mainLoop(2);  // drain what earlier tests left queued
    }
    // Puts the context back even when a test that took it away stops early on a fatal assertion.
    // Without this, later tests would find no Java classes to call.
    void TearDown() override { jvmtest::setContext(true); }

    // Moves the kit's clock and runs one step of its loop.
    static void step(double seconds)
    {
        // The clock moves before the loop runs, so this step already sees the new time. The other
        // way round, a delay that ends within these seconds would be noticed only one step later.
        fakeClock()->advance(seconds);
        jvmtest::mainLoop();
    }
};

// Every delegate event reaches the Java responder method of its name, with its strings.
TEST_F(BridgeJvm, DelegateEventsReachTheJavaResponderWithTheirStrings)
{
    AndroidDelegate* d = AndroidDelegate::getInstance();
    // The first four bytes are one character beyond U+FFFF. JNI's modified UTF-8 writes such a
    // character as two three-byte surrogates, not as these four bytes, so the text arrives
    // unchanged only if the bridge converts it properly.
    const std::string smile = "\xF0\x9F\x98\x80 loc";
    // Pairs a Java method name with the native event expected to reach it. The name serves both as
    // the recorded key and as the label printed when a check fails.
    struct OneString {
        const char* method;
        void (AndroidDelegate::*event)(const std::string&);
    };
    const OneString oneString[] = {
        {"didDisplayInterstitial", &AndroidDelegate::didDisplayInterstitial},
        {"didClickInterstitial", &AndroidDelegate::didClickInterstitial},
        {"didFailedToShowInterstitial", &AndroidDelegate::didFailedToShowInterstitial},
        {"didDisplayStartInterstitial", &AndroidDelegate::didDisplayStartInterstitial},
        {"didClickStartInterstitial", &AndroidDelegate::didClickStartInterstitial},
        {"didDisplayStickee", &AndroidDelegate::didDisplayStickee},
        {"didClickStickee", &AndroidDelegate::didClickStickee},
        {"didDisplayAlert", &AndroidDelegate::didDisplayAlert},
        {"didClickAlert", &AndroidDelegate::didClickAlert},
        {"didDisplayBanner", &AndroidDelegate::didDisplayBanner},
        {"didHideBanner", &AndroidDelegate::didHideBanner},
        {"didClickBanner", &AndroidDelegate::didClickBanner},
        {"didDisplayNative", &AndroidDelegate::didDisplayNative},
        {"didHideNative", &AndroidDelegate::didHideNative},
        {"didClickNative", &AndroidDelegate::didClickNative},
        {"didDisplayMore", &AndroidDelegate::didDisplayMore},
        {"didClickMore", &AndroidDelegate::didClickMore},
    };
    // The log is not cleared between rows. A count of exactly 1 right after the row's own event
    // therefore also shows that no earlier row reached this method by mistake, as that would make
    // it 2.
    for (const OneString& e : oneString) {
        SCOPED_TRACE(e.method);
        (d->*e.event)(smile);
        EXPECT_EQ(jvmtest::count(kResponder + e.method), 1);
        EXPECT_EQ(jvmtest::arg(kResponder + e.method, 0, 0), smile);
    }
    // The table has already sent this event once as call 0, so the empty string is looked up as
    // call 1. It has to arrive as a real call with an empty argument, not be skipped.
    d->didFailedToShowInterstitial("");
    EXPECT_EQ(jvmtest::arg(kResponder + "didFailedToShowInterstitial", 1, 0), "");

    struct NoString {
        const char* method;
        void (AndroidDelegate::*event)();
    };
    const NoString noString[] = {
        {"didCloseInterstitial", &AndroidDelegate::didCloseInterstitial},
        {"didCloseStartInterstitial", &AndroidDelegate::didCloseStartInterstitial},
        {"didCloseStickee", &AndroidDelegate::didCloseStickee},
        {"didCacheAlertData", &AndroidDelegate::didCacheAlertData},
        {"didCloseAlert", &AndroidDelegate::didCloseAlert},
        {"didCloseMore", &AndroidDelegate::didCloseMore},
    };
    // These events carry no argument, so the count alone is checked, again straight after each
    // event.
    for (const NoString& e : noString) {
        SCOPED_TRACE(e.method);
        (d->*e.event)();
        EXPECT_EQ(jvmtest::count(kResponder + e.method), 1);
    }

    // The three values all differ, so two swapped arguments would fail the check by position
    // below. The bar inside "us|Code: 28" belongs to the text and must arrive as part of one
    // argument.
    d->didReciveError("TLError_NetworkError", "Init Request", "us|Code: 28");
    d->didReciveWebRespondTimeTrack("TLRequest_Init", "us", "3");
    const std::vector<std::pair<std::string, std::vector<std::string>>> triples = {
        {"didReciveError", {"TLError_NetworkError", "Init Request", "us|Code: 28"}},
        {"didReciveWebRespondTimeTrack", {"TLRequest_Init", "us", "3"}},
    };
    for (const auto& t : triples) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(jvmtest::arg(kResponder + t.first, 0, i), t.second[static_cast<std::size_t>(i)])
                << t.first << " argument " << i;
        }
    }

    // The three questions.
    jvmtest::answerBool(kResponder + "shouldDisplayInterstitial", false);
    // The prepared answers are false here and true for the start interstitial, the opposite of
    // what the delegate answers when no responder can be asked. Each result can therefore only
    // have come from Java.
    EXPECT_FALSE(d->shouldDisplayInterstitial());
    jvmtest::answerBool(kResponder + "shouldDisplayStartInterstitial", true);
    EXPECT_TRUE(d->shouldDisplayStartInterstitial());
    // The third question is answered on the native side: the result is true and no call of that
    // name appears among the recorded ones.
    EXPECT_TRUE(d->shouldDisplayMore());
    EXPECT_EQ(jvmtest::names().find("shouldDisplayMore"), std::string::npos);
}

// Without the responder class an interstitial may show and a start interstitial may not; a
// throwing responder counts as missing.
TEST_F(BridgeJvm, MissingOrThrowingResponderQuestionsHaveTheirOwnAnswers)
{
    AndroidDelegate* d = AndroidDelegate::getInstance();
    jvmtest::setContext(false);
    // The fallbacks differ by question: an ordinary interstitial is allowed, a start interstitial
    // is refused and the more-games list is allowed.
    EXPECT_TRUE(d->shouldDisplayInterstitial());
    EXPECT_FALSE(d->shouldDisplayStartInterstitial());
    EXPECT_TRUE(d->shouldDisplayMore());
    d->didCloseMore();  // nothing to call, nothing happens

    // With the context back, calls reach the responder again, so the fallback answers below come
    // from the thrown exception and not from a missing class.
    jvmtest::setContext(true);
    jvmtest::setThrows(kResponder + "shouldDisplayInterstitial", true);
    jvmtest::setThrows(kResponder + "shouldDisplayStartInterstitial", true);
    EXPECT_TRUE(d->shouldDisplayInterstitial());
    EXPECT_FALSE(d->shouldDisplayStartInterstitial());
    // A Java exception left pending would make most later JNI calls on this thread invalid, so the
    // bridge has to clear it before it returns its fallback.
    EXPECT_FALSE(jvmtest::env()->ExceptionCheck());

    // The first pair of parentheses fetches the completion and the second runs it. The call lands
    // on QelvoGameShow, not on the responder class.
    AndroidDelegate::startInterstitialCompletion()();
    EXPECT_EQ(jvmtest::count("QelvoGameShow.showStartInterstitialFinishedCallback"), 1);
}

// The interstitial presenter sends the item's values in the view's order; a start
// interstitial with a start delay reaches the view that many seconds of kit time later.
TEST_F(BridgeJvm, InterstitialPresenterSendsItsItemAndHonoursTheStartDelay)
{
    tolvane::ScreenShower* shower = tolvane::ScreenShower::getInstance();
    AppScreenItem item;
    item.setPackage("com.game.one");
    item.setImageURL("http://img/one.png");
    item.setStoreURL("market://details?id=com.game.one");
    item.setFrame(tolvane::FrameType::StartFull);
    item.setTag(17);
    // 2.5 has an exact binary form, so it can be compared as the text "2.5" below without any
    // rounding.
    item.setStartFullDelayTime(2.5f);
    shower->setAppScreenItem(item);
    const std::string call = "TLScreenShower.setAppScreenItemByList";
    // Fatal on purpose: with fewer than seven arguments the lookups below would have nothing to
    // read.
    ASSERT_EQ(jvmtest::argCount(call, 0), 7);
    EXPECT_EQ(jvmtest::arg(call, 0, 0), "com.game.one");
    EXPECT_EQ(jvmtest::arg(call, 0, 1), "http://img/one.png");
    EXPECT_EQ(jvmtest::arg(call, 0, 2), "market://details?id=com.game.one");
    EXPECT_EQ(jvmtest::arg(call, 0, 3), "4");
    // The frame type crosses as its number, and StartFull is 4.
    EXPECT_EQ(jvmtest::arg(call, 0, 4), item.getLocalImagePath());
    EXPECT_EQ(jvmtest::arg(call, 0, 5), "17");
    EXPECT_EQ(jvmtest::arg(call, 0, 6), "2.5");

    shower->show();
    jvmtest::mainLoop();  // the first step only starts the count
    // The clock stands at 2.4 of the 2.5 seconds, so nothing may show yet. The next step brings it
    // to 2.6 and the view is called.
    step(2.4);
    EXPECT_EQ(jvmtest::count("TLScreenShower.doShow"), 0);
    step(0.2);
    EXPECT_EQ(jvmtest::count("TLScreenShower.doShow"), 1);
    // Three more seconds bring the total to 5.6, beyond a second full delay at 5.0, so a timer
    // that repeated would show up here as a second call.
    step(3.0);
    EXPECT_EQ(jvmtest::count("TLScreenShower.doShow"), 1) << "the delay fires once";

    // The item keeps its delay of 2.5 and no loop step follows show(), so the immediate call
    // proves that the frame type, not the delay value, decides whether to wait.
    item.setFrame(static_cast<tolvane::FrameType>(3));
    shower->setAppScreenItem(item);
    shower->show();
    EXPECT_EQ(jvmtest::count("TLScreenShower.doShow"), 2) << "other frames show at once";

    item.setPackage("");
    shower->setAppScreenItem(item);
    // Cleared after the item has been sent, so the count below covers doShow() alone. Calling it
    // directly shows that doShow() itself refuses an item with an empty package, whatever show()
    // may check.
    jvmtest::clearCalls();
    shower->doShow();
    EXPECT_EQ(jvmtest::count("TLScreenShower.doShow"), 0);
}

// The view's reports rebuild the item from the Java values; the report callbacks run on the
// kit's loop, the should-display question is answered at once.
TEST_F(BridgeJvm, InterstitialReportsRebuildTheItemAndReachTheCallbacksOnTheKitLoop)
{
    tolvane::ScreenShower* shower = tolvane::ScreenShower::getInstance();
    const char* cls = "com/marpo/qelvogameshow/TLScreenShower";
    // The descriptors must match the Java declarations exactly: three strings, an int for the
    // frame, the local path, an int for the tag and a float for the delay. The reports return
    // nothing (V) and the question returns a boolean (Z).
    const char* sig = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;IF)V";
    const char* askSig = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;IF)Z";
    jstring pkg = jvmtest::javaStringUtf8("com.game.\xE2\x82\xAC");
    jstring img = jvmtest::javaStringUtf8("http://img");
    jstring store = jvmtest::javaStringUtf8("market://x");
    jstring local = jvmtest::javaStringUtf8("/ignored");

    // With no callbacks installed the question has to answer false, and the click has to pass
    // through a whole loop step without calling anything.
    shower->setShouldShowAppCallback(nullptr);
    shower->setDidClickAppCallback(nullptr);
    EXPECT_FALSE(jvmtest::callBool(cls, "shouldDisplay", askSig, pkg, img, store, 4, local, 7, 1.5));
    jvmtest::callVoid(cls, "onClick", sig, pkg, img, store, 4, local, 7, 1.5);
    jvmtest::mainLoop();

    // The callbacks below write to these locals by reference, so they must be removed before the
    // test returns. Otherwise a later report would write to variables that no longer exist.
    std::vector<AppScreenItem> clicked;
    std::vector<std::thread::id> threads;
    AppScreenItem asked;
    shower->setShouldShowAppCallback([&](const AppScreenItem& i) {
        asked = i;
        return true;
    });
    shower->setDidClickAppCallback([&](const AppScreenItem& i) {
        clicked.push_back(i);
        threads.push_back(std::this_thread::get_id());
    });
    // No loop step runs between the question and the check of its item, because Java waits for the
    // answer and the callback has to run inside the call.
    EXPECT_TRUE(jvmtest::callBool(cls, "shouldDisplay", askSig, pkg, img, store, 4, local, 7, 1.5));
    EXPECT_EQ(asked.getTag(), 7u);

    std::thread javaCaller([&] {  // a report from a Java thread other than the kit's
        jvmtest::callVoid(cls, "onClick", sig, static_cast<jstring>(nullptr), nullptr, nullptr, 4, nullptr, 7, 1.5);
        // A native thread attached to the VM has to detach before it ends.
        jvmtest::vm()->DetachCurrentThread();
    });
    // Joining before the second click fixes the order in the queue: clicked[0] is the null-string
    // report from the other thread and clicked[1] the full one from this thread.
    javaCaller.join();
    jvmtest::callVoid(cls, "onClick", sig, pkg, img, store, 4, local, 7, 1.5);
    EXPECT_TRUE(clicked.empty()) << "reports wait for the kit's loop";
    jvmtest::mainLoop();
    // Fatal, because the checks below index both entries.
    ASSERT_EQ(clicked.size(), 2u);
    EXPECT_EQ(clicked[0].getPackage(), "") << "a null string is an empty one";
    const AppScreenItem& c = clicked[1];
    EXPECT_EQ(c.getPackage(), "com.game.\xE2\x82\xAC");
    EXPECT_EQ(c.getImageURL(), "http://img");
    EXPECT_EQ(c.getStoreURL(), "market://x");
    EXPECT_EQ(static_cast<int>(c.getFrame()), 4);
    EXPECT_EQ(c.getTag(), 7u);
    EXPECT_FLOAT_EQ(c.getStartFullDelayTime(), 1.5f);
    // The Java report has no parameter for the jump action or the store mode, so the values 1 and
    // 0 come from the native side when the item is rebuilt.
    EXPECT_EQ(static_cast<int>(c.getStoreJumpAction()), 1);
    EXPECT_EQ(static_cast<int>(c.getStoreMode()), 0);
    EXPECT_EQ(threads[1], std::this_thread::get_id());

    // A callback that throws never throws into Java: the question answers false.
    shower->setShouldShowAppCallback([](const AppScreenItem&) -> bool { throw std::runtime_error("view gone"); });
    EXPECT_FALSE(jvmtest::callBool(cls, "shouldDisplay", askSig, pkg, img, store, 4, local, 7, 1.5));
    EXPECT_FALSE(jvmtest::env()->ExceptionCheck());

    shower->setShouldShowAppCallback(nullptr);
    shower->setDidClickAppCallback(nullptr);
    // This thread is not inside a native method called from Java, so no return to Java will free
    // its local references. They would pile up from test to test.
    for (jstring s : {pkg, img, store, local}) jvmtest::env()->DeleteLocalRef(s);
}

// An item without a package is still sent to the view but cannot be shown, so the full item is
// recorded as call 1. The test then sends a close report the other way and compares the rebuilt
// item.
TEST_F(BridgeJvm, StickeePresenterCallsItsViewAndReportsRebuildTheItem)
{
    tolvane::StickeeShower* shower = tolvane::StickeeShower::getInstance();
    AppStickeeItem item;
    shower->setAppStickeeItem(item);
    shower->show();
    EXPECT_EQ(jvmtest::count("TLStickeeShower.show"), 0) << "no item, no view";
    item.setPackage("com.s");
    item.setShowClose(true);
    item.setStickeeFrames(6);
    item.setStickeeSpeed(0.25f);
    item.setTag(9);
    shower->setAppStickeeItem(item);
    shower->setPosition(3);
    shower->show();
    shower->hide();
    // The names are listed in the order of the calls, so this one comparison checks the sequence,
    // that both items were sent, and that the first show() left no trace.
    EXPECT_EQ(jvmtest::names(),
              "TLStickeeShower.setAppStickeeItemByList\nTLStickeeShower.setAppStickeeItemByList\n"
              "TLStickeeShower.setPosition\nTLStickeeShower.show\nTLStickeeShower.hide");
    const std::string call = "TLStickeeShower.setAppStickeeItemByList";
    // The argument numbers follow the view's parameter order: 3 is the close button, 4 the frames,
    // 5 the speed and 7 the tag. The speed 0.25 is exact in binary, so its text is exact too.
    EXPECT_EQ(jvmtest::arg(call, 1, 3), "true");
    EXPECT_EQ(jvmtest::arg(call, 1, 4), "6");
    EXPECT_EQ(jvmtest::arg(call, 1, 5), "0.25");
    EXPECT_EQ(jvmtest::arg(call, 1, 7), "9");
    EXPECT_EQ(jvmtest::arg("TLStickeeShower.setPosition", 0, 0), "3");
    EXPECT_EQ(shower->getPosition(), 3);

    std::vector<AppStickeeItem> closed;
    shower->setDidCloseAppCallback([&](const AppStickeeItem& i) { closed.push_back(i); });
    jstring p = jvmtest::javaStringUtf8("com.s");
    jvmtest::callVoid("com/marpo/qelvogameshow/TLStickeeShower", "onClose",
                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ZIFLjava/lang/String;I)V", p, nullptr,
                      nullptr, JNI_TRUE, 6, 0.25, nullptr, 9);
    // The close report waits in the queue like the interstitial's, so the callback has not run
    // until this step.
    jvmtest::mainLoop();
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].getPackage(), "com.s");
    EXPECT_TRUE(closed[0].getShowClose());
    EXPECT_EQ(closed[0].getStickeeFrames(), 6u);
    EXPECT_EQ(closed[0].getTag(), 9u);
    shower->setDidCloseAppCallback(nullptr);
    jvmtest::env()->DeleteLocalRef(p);
}

// The presenter keeps its own record of visibility, position and callbacks, and calls Java or
// reports only when something changes. Show and hide reports run inside the call, while a click
// from Java waits for the loop.
TEST_F(BridgeJvm, BannerPresenterFollowsTheViewsVisibility)
{
    tolvane::BannerShower* banner = tolvane::BannerShower::getInstance();
    std::vector<std::string> reports;
    // Kept as a lambda because hide(true) drops the callbacks and the second half of the test
    // needs them again.
    auto install = [&] {
        banner->setDidShowCallBack([&](const AppBannerItem& i) { reports.push_back("show " + i.getPackage()); });
        banner->setDidHideCallBack([&](const AppBannerItem& i) { reports.push_back("hide " + i.getPackage()); });
        banner->setDidClickCallBack([&](const AppBannerItem& i) { reports.push_back("click " + i.getPackage()); });
    };
    install();
    AppBannerItem item;
    item.setPackage("com.b");
    item.setName("B");
    item.setButton("Get");
    item.setTag(5);
    banner->setItem(item);  // not visible: sent to the view, no report
    ASSERT_EQ(jvmtest::argCount("TLBannerShower.setItem", 0), 7);
    EXPECT_EQ(jvmtest::arg("TLBannerShower.setItem", 0, 3), "5");
    EXPECT_EQ(jvmtest::arg("TLBannerShower.setItem", 0, 5), "B");
    EXPECT_EQ(jvmtest::arg("TLBannerShower.setItem", 0, 6), "Get");
    EXPECT_TRUE(reports.empty());

    banner->show();
    banner->show();  // already visible: nothing
    EXPECT_EQ(jvmtest::count("TLBannerShower.show"), 1);
    item.setPackage("com.b2");
    banner->setItem(item);  // changed on a visible banner: displayed at once
    EXPECT_EQ(reports, (std::vector<std::string>{"show com.b", "show com.b2"}));

    // This relies on the shared banner still holding false and 2 when the test starts. A test that
    // moves the banner and runs earlier would turn this into a real call.
    banner->setPos(false, 2);  // the stored values: no Java call
    EXPECT_EQ(jvmtest::count("TLBannerShower.setPos"), 0);
    banner->setPos(true, 1);
    EXPECT_EQ(jvmtest::arg("TLBannerShower.setPos", 0, 0), "true");
    EXPECT_EQ(jvmtest::arg("TLBannerShower.setPos", 0, 1), "1");

    // The hide report still arrives although the same call empties the callbacks, so the report
    // has to run first and the clearing after it.
    banner->hide(true);
    EXPECT_EQ(reports.back(), "hide com.b2");
    EXPECT_EQ(jvmtest::arg("TLBannerShower.hide", 0, 0), "true");
    jstring p = jvmtest::javaStringUtf8("com.b2");
    jvmtest::callVoid("com/marpo/qelvogameshow/TLBannerShower", "onClick",
                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)V",
                      p, nullptr, nullptr, 5, nullptr, nullptr);
    jvmtest::mainLoop();
    // The three entries are the two shows and the hide. The click sent after hide(true) adds none.
    EXPECT_EQ(reports.size(), 3u) << "hide(true) emptied the callbacks";
    banner->hide(false);  // not visible any more: nothing
    EXPECT_EQ(jvmtest::count("TLBannerShower.hide"), 1);

    install();
    banner->show();
    // The same click as before now gets through, which shows that the earlier silence came from
    // the emptied callbacks and not from the report itself.
    jvmtest::callVoid("com/marpo/qelvogameshow/TLBannerShower", "onClick",
                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)V",
                      p, nullptr, nullptr, 5, nullptr, nullptr);
    jvmtest::mainLoop();
    EXPECT_EQ(reports.back(), "click com.b2");
    // Leaves the banner hidden for later tests and drops the callbacks, which refer to the local
    // list of reports.
    banner->hide(true);
    jvmtest::env()->DeleteLocalRef(p);
}

// Builds items whose fields all carry their index, so a value in the wrong place is easy to spot.
// Item 2 has package p2, image i2, store s2, a name ending in 2 and tag 102.
std::vector<AppMoreItem> moreItems(int n)
{
    std::vector<AppMoreItem> items(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        AppMoreItem& it = items[static_cast<std::size_t>(i)];
        it.setPackage("p" + std::to_string(i));
        it.setImageURL("i" + std::to_string(i));
        it.setStoreURL("s" + std::to_string(i));
        it.setName("n\xF0\x9F\x98\x80" + std::to_string(i));
        it.setTag(static_cast<unsigned int>(100 + i));
    }
    return items;
}

TEST_F(BridgeJvm, MoreGamesListTravelsAsFourStringArraysAndATagArray)
{
    tolvane::MoreShower* more = tolvane::MoreShower::getInstance();
    // The empty list is sent to Java as well and becomes call 0, which is why the three items are
    // looked up as call 1. With no items, show() does not reach the view.
    more->setAppMoreItems({});
    more->show();
    EXPECT_EQ(jvmtest::count("TLMoreShower.show"), 0);

    more->setAppMoreItems(moreItems(3));
    const std::string call = "TLMoreShower.setAppMoreItemsByList";
    for (int a = 0; a < 5; ++a) {
        EXPECT_EQ(jvmtest::arrayLength(call, 1, a), 3) << "array " << a;
    }
    EXPECT_EQ(jvmtest::arg(call, 1, 0), "p0|p1|p2");
    EXPECT_EQ(jvmtest::arg(call, 1, 1), "i0|i1|i2");
    EXPECT_EQ(jvmtest::arg(call, 1, 2), "s0|s1|s2");
    // The literals are split because a hex escape takes in every hex digit that follows it.
    // Written together, the digit after \x80 would become part of the escape.
    EXPECT_EQ(jvmtest::arg(call, 1, 3),
              "n\xF0\x9F\x98\x80"
              "0|n\xF0\x9F\x98\x80"
              "1|n\xF0\x9F\x98\x80"
              "2");
    EXPECT_EQ(jvmtest::arg(call, 1, 4), "100|101|102");
    more->show();
    EXPECT_EQ(jvmtest::count("TLMoreShower.show"), 1);

    std::vector<std::string> seen;
    more->setShouldShowMoreCallback([] { return true; });
    more->setDidShowMoreCallback(
        [&](const std::vector<AppMoreItem>& items) { seen.push_back(std::to_string(items.size())); });
    more->setDidClickMoreItemCallback(
        [&](const AppMoreItem& i) { seen.push_back(i.getName() + "/" + std::to_string(i.getTag())); });
    more->setDidCloseMoreCallback([&] { seen.push_back("close"); });
    const char* cls = "com/marpo/qelvogameshow/TLMoreShower";
    EXPECT_TRUE(jvmtest::callBool(cls, "shouldDisplay", "()Z"));
    jvmtest::callVoid(cls, "onDisplay", "()V");
    // The clicked name "n1" differs from the name stored for tag 101, so the "n1/101" seen below
    // shows that the item is built from the values in the report and not looked up in the list.
    jstring name = jvmtest::javaStringUtf8("n1");
    jvmtest::callVoid(cls, "onClick", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                      nullptr, nullptr, nullptr, name, 101);
    jvmtest::callVoid(cls, "onClose", "()V");
    jvmtest::mainLoop();
    // One loop step runs all three reports in the order they were made. The 3 is the size of the
    // list kept on the native side, as onDisplay carries no arguments.
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "n1/101", "close"}));
    more->setShouldShowMoreCallback(nullptr);
    EXPECT_FALSE(jvmtest::callBool(cls, "shouldDisplay", "()Z"));
    more->setDidShowMoreCallback(nullptr);
    more->setDidClickMoreItemCallback(nullptr);
    more->setDidCloseMoreCallback(nullptr);
    jvmtest::env()->DeleteLocalRef(name);
}

// 10,000 items from a kit thread: the references made per element are deleted as the list
// is built (a device VM allows a few hundred at once), and none is left behind.
TEST_F(BridgeJvm, TenThousandMoreGamesDoNotExhaustLocalReferences)
{
    const std::vector<AppMoreItem> items = moreItems(10000);
    long peak = 0;
    long left = 0;
    std::thread kitThread([&] {
        TLJniHelper::getEnv();  // attached by the kit's helper, as its threads are
        // Classes loaded first: the JDK's own natives share the environment while loading.
        tolvane::MoreShower::getInstance()->setAppMoreItems(moreItems(1));
        // Created after the warm-up call, so the peak covers only the 10,000 items and not the
        // references made while classes were loading.
        jvmtest::LocalRefCounter refs;
        tolvane::MoreShower::getInstance()->setAppMoreItems(items);
        peak = refs.peak();
        left = refs.live();
    });
    // The join makes the thread's writes to peak and left visible here, so they may be read only
    // after it.
    kitThread.join();
    // The bound does not grow with the list. One reference kept per item would already give
    // 10,000, while a few arrays and one element's temporaries stay well below 32.
    EXPECT_LT(peak, 32);
    EXPECT_EQ(left, 0);
    const std::string call = "TLMoreShower.setAppMoreItemsByList";
    // Call 0 was the single warm-up item, so the long list is call 1. Its last element is checked
    // too, with tag 100 + 9999 = 10099.
    EXPECT_EQ(jvmtest::arrayLength(call, 1, 0), 10000);
    EXPECT_EQ(jvmtest::arrayLength(call, 1, 4), 10000);
    EXPECT_EQ(jvmtest::arrayElement(call, 1, 0, 9999), "p9999");
    EXPECT_EQ(jvmtest::arrayElement(call, 1, 3, 9999),
              "n\xF0\x9F\x98\x80"
              "9999");
    EXPECT_EQ(jvmtest::arrayElement(call, 1, 4, 9999), "10099");
}

TEST_F(BridgeJvm, NativePresenterDoesNotExistOnAndroidAndLoadingUiCallsItsView)
{
    EXPECT_EQ(tolvane::NativeShower::build(), nullptr);
    // The callback passed in fails the test if it ever runs. The loop step after hide() gives a
    // queued callback its chance to do so.
    tolvane::LoadingUI::getInstance()->show([] { FAIL() << "never run"; });
    tolvane::LoadingUI::getInstance()->hide();
    jvmtest::mainLoop();
    EXPECT_EQ(jvmtest::names(), "TLLoadingUI.show\nTLLoadingUI.hide");
}

// Statistics entry points through Java.
TEST_F(BridgeJvm, StatisticsEntryPointsConvertTheirArguments)
{
    const char* cls = "com/marpo/qelvogameshow/QelvoSta";
    EXPECT_EQ(jvmtest::callString(cls, "getStaAppVersion", "()Ljava/lang/String;"), std::string(""));
    // A level of -1 asks for the current level, which is 1 here, so id 7 gives the token with
    // level 1. An id of -1 gives an empty token instead.
    EXPECT_EQ(jvmtest::callString(cls, "getToken", "(II)Ljava/lang/String;", 7, -1),
              std::string("{\"id\":7,\"level\":1}"));
    EXPECT_EQ(jvmtest::callString(cls, "getToken", "(II)Ljava/lang/String;", -1, 0), std::string(""));
    // A null token has to be turned down with false rather than read as a string.
    EXPECT_FALSE(jvmtest::callBool(cls, "onShowBanner", "(Ljava/lang/String;Z)Z", nullptr, JNI_TRUE));
    jvmtest::callVoid(cls, "setIsPay", "(Z)V", 7);  // any non-zero value is true
    EXPECT_TRUE(tolvane::QelvoSta::getInstance()->isPay());
    jvmtest::callVoid(cls, "setIsPay", "(Z)V", 0);
    EXPECT_FALSE(tolvane::QelvoSta::getInstance()->isPay());
    // Nothing is checked after these two calls: the point is that a null string passes through the
    // conversion and the call returns.
    jvmtest::callVoid(cls, "onPage", "(Ljava/lang/String;)V", nullptr);
    jvmtest::callVoid(cls, "onUserReviews", "(Ljava/lang/String;II)V", nullptr, 5, -1);
}

}  // namespace

// Every report of the Java views reaches its own callback and no other: each callback of every
// presenter is installed with its name, then each report runs alone.
TEST_F(BridgeJvm, EachViewReportRunsItsOwnCallback)
{
    using tolvane::BannerShower;
    using tolvane::MoreShower;
    using tolvane::ScreenShower;
    using tolvane::StickeeShower;
    std::vector<std::string> fired;
    // The returned lambda accepts any arguments, so one helper fits callbacks of every signature.
    // The name is copied, while the list is shared by reference.
    auto mark = [&fired](const char* name) { return [&fired, name](auto&&...) { fired.push_back(name); }; };
    // The same marker for the questions, which need a boolean result as well.
    auto ask = [&fired](const char* name) {
        return [&fired, name](auto&&...) {
            fired.push_back(name);
            return true;
        };
    };
    ScreenShower* screen = ScreenShower::getInstance();
    screen->setShouldShowAppCallback(ask("screen.should"));
    screen->setDidShowAppCallback(mark("screen.show"));
    screen->setDidClickAppCallback(mark("screen.click"));
    screen->setDidCloseAppCallback(mark("screen.close"));
    StickeeShower* stickee = StickeeShower::getInstance();
    stickee->setDidShowAppCallback(mark("stickee.show"));
    stickee->setDidClickAppCallback(mark("stickee.click"));
    stickee->setDidCloseAppCallback(mark("stickee.close"));
    BannerShower* banner = BannerShower::getInstance();
    banner->setDidShowCallBack(mark("banner.show"));
    banner->setDidHideCallBack(mark("banner.hide"));
    banner->setDidClickCallBack(mark("banner.click"));
    MoreShower* more = MoreShower::getInstance();
    more->setShouldShowMoreCallback(ask("more.should"));
    more->setDidShowMoreCallback(mark("more.show"));
    more->setDidClickMoreItemCallback(mark("more.click"));
    more->setDidCloseMoreCallback(mark("more.close"));

    const std::string pkg = "com/marpo/qelvogameshow/";
    const char* screenSig = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;IF)V";
    const char* stickeeSig = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ZIFLjava/lang/String;I)V";
    auto onScreen = [&](const char* m) {
        // Copies what it needs, because the returned lambda runs later from the table, when the
        // parameter m of the outer lambda is gone.
        return [=] {
            jvmtest::callVoid((pkg + "TLScreenShower").c_str(), m, screenSig, nullptr, nullptr, nullptr, 1, nullptr, 2,
                              0.0);
        };
    };
    auto onStickee = [&](const char* m) {
        return [=] {
            jvmtest::callVoid((pkg + "TLStickeeShower").c_str(), m, stickeeSig, nullptr, nullptr, nullptr, JNI_FALSE, 1,
                              0.5, nullptr, 2);
        };
    };
    // Each row holds a report's label, the Java call that makes it and the one mark it should
    // leave. A new view report needs its own row here and a callback installed above.
    const struct {
        const char* report;
        std::function<void()> call;
        const char* expected;
    } reports[] = {
        {"TLScreenShower.shouldDisplay",
         [&] {
             jvmtest::callBool((pkg + "TLScreenShower").c_str(), "shouldDisplay",
                               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;IF)Z",
                               nullptr, nullptr, nullptr, 1, nullptr, 2, 0.0);
         },
         "screen.should"},
        {"TLScreenShower.onDisplay", onScreen("onDisplay"), "screen.show"},
        {"TLScreenShower.onClick", onScreen("onClick"), "screen.click"},
        {"TLScreenShower.onClose", onScreen("onClose"), "screen.close"},
        {"TLStickeeShower.onDisplay", onStickee("onDisplay"), "stickee.show"},
        {"TLStickeeShower.onClick", onStickee("onClick"), "stickee.click"},
        {"TLStickeeShower.onClose", onStickee("onClose"), "stickee.close"},
        {"TLBannerShower.onClick",
         [&] {
             jvmtest::callVoid(
                 (pkg + "TLBannerShower").c_str(), "onClick",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)V",
                 nullptr, nullptr, nullptr, 3, nullptr, nullptr);
         },
         "banner.click"},
        {"TLMoreShower.shouldDisplay",
         [&] { jvmtest::callBool((pkg + "TLMoreShower").c_str(), "shouldDisplay", "()Z"); }, "more.should"},
        {"TLMoreShower.onDisplay", [&] { jvmtest::callVoid((pkg + "TLMoreShower").c_str(), "onDisplay", "()V"); },
         "more.show"},
        {"TLMoreShower.onClick",
         [&] {
             jvmtest::callVoid((pkg + "TLMoreShower").c_str(), "onClick",
                               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", nullptr,
                               nullptr, nullptr, nullptr, 4);
         },
         "more.click"},
        {"TLMoreShower.onClose", [&] { jvmtest::callVoid((pkg + "TLMoreShower").c_str(), "onClose", "()V"); },
         "more.close"},
    };
    for (const auto& r : reports) {
        fired.clear();
        r.call();
        // Questions have already left their mark by now, while the other reports run only in this
        // step. Comparing the whole list afterwards catches a missing callback, a second one and a
        // wrong one alike.
        jvmtest::mainLoop();
        EXPECT_EQ(fired, std::vector<std::string>{r.expected}) << r.report;
    }

    // Each callback refers to the local list of marks, so all must be gone before the test
    // returns. The banner presenter is destroyed instead of being cleared one callback at a time.
    screen->setShouldShowAppCallback(nullptr);
    screen->setDidShowAppCallback(nullptr);
    screen->setDidClickAppCallback(nullptr);
    screen->setDidCloseAppCallback(nullptr);
    stickee->setDidShowAppCallback(nullptr);
    stickee->setDidClickAppCallback(nullptr);
    stickee->setDidCloseAppCallback(nullptr);
    banner->destroy();
    more->setShouldShowMoreCallback(nullptr);
    more->setDidShowMoreCallback(nullptr);
    more->setDidClickMoreItemCallback(nullptr);
    more->setDidCloseMoreCallback(nullptr);
}
