// The placement controller's init gate against the local kit server: held starts and the
// order of their release, the 30 s init retry, later launches, restart callbacks on resume.
#include <algorithm>

#include "kit/place_support.h"

namespace placetest {
namespace {

using tolvane::UserDefaultManagerHost;

const std::vector<std::string> kReleaseOrder = {"ScreenStart", "StickeeStart", "AlertStart",
                                                "BannerStart", "NativeStart",  "More"};

class GateTest : public PlacementTest {
protected:
    void askEveryStartBackwards()
    {
        manager->startMore();
        manager->startNative();
        manager->startBanner();
        manager->startAlert();
        manager->startStickee();
        manager->startScreen();
    }
};

TEST_F(GateTest, FirstLaunchHoldsStartsUntilInitSucceedsThenSendsThemInFixedOrder)
{
    kit->script("init", {failing(), failing(), ok("{}")});
    askEveryStartBackwards();
    manager->startInit();
    ASSERT_TRUE(waitFor("init", 1));
    ASSERT_TRUE(retryArmed("requestInit"));
    askEveryStartBackwards();  // still closed: only pending again
    EXPECT_EQ(sent(), std::vector<std::string>{"Init"});
    EXPECT_FALSE(aux->isBannerStarted());
    EXPECT_TRUE(UserDefaultManagerHost::host()->getBoolForKey("TolvaneInitFirstLoad", true));

    // One retry per 30 s, the stored flag is not read again.
    advance(29.0f);
    testsupport::pumpKitFor(std::chrono::milliseconds(200));
    EXPECT_EQ(kit->count("init"), 1u);
    advance(1.0f);
    ASSERT_TRUE(waitFor("init", 2));
    ASSERT_TRUE(retryArmed("requestInit"));
    advance(30.0f);
    ASSERT_TRUE(waitFor("init", 3));
    ASSERT_TRUE(pumpUntil([&] { return aux->isInitDone(); }));

    std::vector<std::string> expected = {"Init", "Init", "Init"};
    expected.insert(expected.end(), kReleaseOrder.begin(), kReleaseOrder.end());
    EXPECT_EQ(sent(), expected);
    EXPECT_TRUE(aux->isBannerStarted());
    EXPECT_TRUE(tracking()->isStarted());
    EXPECT_FALSE(UserDefaultManagerHost::host()->getBoolForKey("TolvaneInitFirstLoad", true));
    EXPECT_FALSE(tolvane::Schedule::getInstance()->isScheduled("requestInit"));
    // Each held start went out once, whatever the number of times it was asked for. Each
    // travels on a transfer thread of its own: the server may not have them all yet.
    ASSERT_TRUE(pumpUntil([&] { return kit->count("start:screen") >= 1 && kit->count("more") >= 1; }));
    EXPECT_EQ(kit->count("start:screen"), 1u);
    EXPECT_EQ(kit->count("more"), 1u);

    // Open now: a start goes out at once.
    clearSent();
    manager->startAlert();
    manager->startAlert();
    EXPECT_EQ(sent(), (std::vector<std::string>{"AlertStart", "AlertStart"}));
}

TEST_F(GateTest, LaterLaunchOpensWithoutARequestAndReleasesWhatWasAskedBefore)
{
    manager->startBanner();
    manager->startScreen();
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(aux->isBannerStarted());

    openGate();
    EXPECT_TRUE(aux->isInitDone());
    EXPECT_EQ(sent(), (std::vector<std::string>{"ScreenStart", "BannerStart"}));
    EXPECT_TRUE(aux->isBannerStarted());

    manager->startNative();
    EXPECT_EQ(sent().back(), "NativeStart");
    testsupport::pumpKitFor(std::chrono::milliseconds(300));
    EXPECT_EQ(kit->count("init"), 0u);
}

TEST_F(GateTest, AResumeAfterALongPauseStartsEachPlacementAgainButNotTheMoreGamesList)
{
    openGate();
    manager->startScreen();
    manager->startStickee();
    manager->startMore();
    clearSent();

    auto* time = tolvane::Singleton<tolvane::TimeManager>::getInstance();
    time->onSleep();
    clock->advance(7200.0);
    time->onWake();
    testsupport::pumpKitFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(sent().empty()) << "a pause of exactly the interval runs nothing";

    time->onSleep();
    clock->advance(7201.0);
    time->onWake();
    ASSERT_TRUE(pumpUntil([&] { return sent().size() >= 2; }));
    testsupport::pumpKitFor(std::chrono::milliseconds(100));
    // Restart callbacks run in name order; the more-games list registered none.
    EXPECT_EQ(sent(), (std::vector<std::string>{"ScreenStart", "StickeeStart"}));
}

TEST_F(GateTest, ARestartWhileTheGateIsClosedOnlyHoldsTheStart)
{
    kit->script("init", {failing()});
    manager->startInit();
    manager->startAlert();
    ASSERT_TRUE(retryArmed("requestInit"));
    auto* time = tolvane::Singleton<tolvane::TimeManager>::getInstance();
    time->onSleep();
    clock->advance(8000.0);
    time->onWake();
    testsupport::pumpKitFor(std::chrono::milliseconds(200));
    EXPECT_EQ(sent(), std::vector<std::string>{"Init"});

    kit->script("init", {ok("{}")});
    advance(30.0f);
    ASSERT_TRUE(pumpUntil([&] { return aux->isInitDone(); }));
    EXPECT_EQ(sent(), (std::vector<std::string>{"Init", "Init", "AlertStart"}));
}

TEST_F(GateTest, AnInitTheServerRefusesKeepsTheGateClosedAndIsSentAgainAfterThirtySeconds)
{
    kit->script("init", {ok("{\"err\":\"unknown app\"}"), ok("{}")});
    manager->startScreen();
    manager->startInit();
    ASSERT_TRUE(waitFor("init", 1));
    ASSERT_TRUE(retryArmed("requestInit"));
    EXPECT_FALSE(aux->isInitDone());
    EXPECT_TRUE(UserDefaultManagerHost::host()->getBoolForKey("TolvaneInitFirstLoad", true));
    EXPECT_EQ(sent(), std::vector<std::string>{"Init"});
    const auto reports = env().errors.drain();
    const testsupport::ErrorReport refusal{"TLError_ServerReturnError", "RespondItemInit", "unknown app"};
    EXPECT_NE(std::find(reports.begin(), reports.end(), refusal), reports.end());

    advance(30.0f);
    ASSERT_TRUE(waitFor("init", 2));
    ASSERT_TRUE(pumpUntil([&] { return aux->isInitDone(); }));
    EXPECT_EQ(sent(), (std::vector<std::string>{"Init", "Init", "ScreenStart"}));
    EXPECT_FALSE(UserDefaultManagerHost::host()->getBoolForKey("TolvaneInitFirstLoad", true));
}

TEST_F(GateTest, EverySuccessfulInitReplySendsTheHeldStartsAgain)
{
    kit->script("init", {ok("{}")});
    manager->startNative();
    manager->startInit();
    manager->startInit();  // two requests outstanding
    ASSERT_TRUE(waitFor("init", 2));
    ASSERT_TRUE(pumpUntil([&] { return kit->count("start:native") == 2; }));
    EXPECT_EQ(sent(), (std::vector<std::string>{"Init", "Init", "NativeStart", "NativeStart"}));
}

TEST_F(GateTest, RepliesAndRetriesForAControllerThatIsGoneAreDropped)
{
    kit->script("init", {failing()});
    manager->startInit();
    ASSERT_TRUE(waitFor("init", 1));
    EXPECT_TRUE(tolvane::Schedule::getInstance()->isScheduled("requestInit"));
    manager.reset();
    aux.reset();
    EXPECT_FALSE(tolvane::Schedule::getInstance()->isScheduled("requestInit"));
    advance(60.0f);
    testsupport::pumpKitFor(std::chrono::milliseconds(200));
    EXPECT_EQ(kit->count("init"), 1u);
}

}  // namespace
}  // namespace placetest
