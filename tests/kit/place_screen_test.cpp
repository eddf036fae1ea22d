// The interstitial placement against the local kit server on a fake clock: start, mark of the
// installed apps, choice, presented and clicked reports, re-catch, retries, and the events
// the tracking store receives.
#include "kit/place_support.h"

namespace placetest {
namespace {

using tolvane::AppScreenItem;
using tolvane::DeviceInfoManagerHost;
using tolvane::UserDefaultManagerHost;

bool flagIn(const std::string& body, const std::string& key)
{
    return body.find("\"" + key + "\":true") != std::string::npos;
}

std::vector<std::string> packagesOf(const std::vector<AppScreenItem>& items)
{
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i.getPackage());
    return out;
}

class ScreenTest : public PlacementTest {
protected:
    std::string current() const { return manager->getCurrentAppScreenItem().getPackage(); }
    bool currentIs(const std::string& package)
    {
        return pumpUntil([&] { return current() == package; });
    }
};

TEST_F(ScreenTest, OneSessionStartMarkShowClickRecatchAndTheTrackedEvents)
{
    DeviceInfoManagerHost::host()->setAppInstalled("com.c", true);
    kit->script("start:screen",
                {ok(replyBody({"com.a", "com.b", "com.c"}, {{"method", "1"}, {"time_interval", "3"}}))});
    kit->script("mark", {failing(), ok("{}")});
    kit->script("catch:screen", {ok(replyBody({})), failing(), ok(replyBody({"com.d"}))});
    openGate();
    EXPECT_EQ(current(), "") << "nothing before the first reply";

    manager->startScreen();
    ASSERT_TRUE(pumpUntil([&] { return aux->screenItems().size() == 2; }));
    const auto start = kit->requests("start:screen");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_TRUE(flagIn(start[0].body, "first_start"));
    EXPECT_FALSE(flagIn(start[0].body, "s3_conf"));
    EXPECT_FALSE(UserDefaultManagerHost::host()->getBoolForKey("TolvaneScreenFirstLoad", true));

    // The stored list: server order, installed app left out, tags from the device clock.
    const auto stored = aux->screenItems();
    EXPECT_EQ(packagesOf(stored), (std::vector<std::string>{"com.a", "com.b"}));
    EXPECT_EQ(stored[0].getTag(), static_cast<unsigned int>(kStartWall + 1));
    EXPECT_EQ(stored[1].getTag(), static_cast<unsigned int>(kStartWall + 2));

    // The installed app is marked; the failed mark goes again 30 s later with the same packages.
    ASSERT_TRUE(waitFor("mark", 1));
    EXPECT_NE(kit->requests("mark")[0].body.find("\"package_list\":[\"com.c\"]"), std::string::npos);
    EXPECT_EQ(kit->count("catch:screen"), 0u) << "the catch waits for the mark";
    ASSERT_TRUE(currentIs("com.a")) << "once its picture is downloaded";
    ASSERT_TRUE(retryArmed("requestMark_ScreenCatch"));

    advance(30.0f);
    ASSERT_TRUE(waitFor("catch:screen", 1));
    EXPECT_EQ(kit->requests("mark")[1].body, kit->requests("mark")[0].body);
    // That catch brought nothing: the list stays.
    EXPECT_EQ(packagesOf(aux->screenItems()), (std::vector<std::string>{"com.a", "com.b"}));

    // A query chooses without marking; the display report marks.
    EXPECT_EQ(current(), "com.a");
    manager->setAppIsPresented(manager->getCurrentAppScreenItem());
    ASSERT_TRUE(currentIs("com.b"));

    // A click holds the app back: nothing left, so the list goes and a catch is asked for.
    manager->setAppIsClicked(manager->getCurrentAppScreenItem());
    EXPECT_EQ(current(), "");
    EXPECT_TRUE(aux->screenItems().empty());
    const auto opened = DeviceInfoManagerHost::host()->openedStorePages();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].package, "com.b");
    EXPECT_EQ(opened[0].storeURL, "market://details?id=com.b");
    ASSERT_TRUE(waitFor("catch:screen", 2));  // fails: retried 30 s later
    ASSERT_TRUE(retryArmed("requestScreenCatch"));
    advance(29.0f);
    testsupport::pumpKitFor(std::chrono::milliseconds(150));
    EXPECT_EQ(kit->count("catch:screen"), 2u);
    advance(1.0f);
    ASSERT_TRUE(waitFor("catch:screen", 3));
    ASSERT_TRUE(currentIs("com.d"));
    EXPECT_GT(aux->screenItems()[0].getTag(), stored[1].getTag()) << "tags never repeat";

    flushTracking();
    EXPECT_EQ(uploadedEvents(), (std::vector<Tracked>{{"show", "screen", "com.a"}, {"click", "screen", "com.b"}}));

    // The reply's restart interval (3 minutes) replaced the default of two hours.
    clearSent();
    auto* time = tolvane::Singleton<tolvane::TimeManager>::getInstance();
    time->onSleep();
    clock->advance(181.0);
    time->onWake();
    ASSERT_TRUE(pumpUntil([&] { return !sent().empty(); }));
    EXPECT_EQ(sent(), std::vector<std::string>{"ScreenStart"});
    ASSERT_TRUE(waitFor("start:screen", 2));
    EXPECT_FALSE(flagIn(kit->requests("start:screen")[1].body, "first_start"));
}

TEST_F(ScreenTest, TheInterstitialSettingsOfTheReplyDecideModesPreloadAndTheStorePage)
{
    kit->script("start:screen", {ok(replyBody({"com.a", "com.b"}, {{"frame", "4"},
                                                                   {"download_mode", "1"},
                                                                   {"full_close_mode", "true"},
                                                                   {"full_show_mode", "\"always\""},
                                                                   {"ios_jump_mode", "0"}}))});
    EXPECT_EQ(manager->getDownloadMode(), tolvane::DownloadMode::Default);
    openGate();
    manager->startScreen();
    ASSERT_TRUE(currentIs("com.a"));
    EXPECT_EQ(manager->getDownloadMode(), tolvane::DownloadMode::NoStorePage);
    EXPECT_TRUE(manager->getIsCheckEnable());
    EXPECT_EQ(manager->getStartFullShowMode(), tolvane::StartFullShowMode::Always);

    manager->setAppIsPresented(manager->getCurrentAppScreenItem());
    // Jump action 0 preloads the store page on display.
    const auto preloaded = DeviceInfoManagerHost::host()->preloadedStorePages();
    ASSERT_EQ(preloaded.size(), 1u);
    EXPECT_EQ(preloaded[0].package, "com.a");
    ASSERT_TRUE(currentIs("com.b"));
    manager->setAppIsClicked(manager->getCurrentAppScreenItem());
    EXPECT_TRUE(DeviceInfoManagerHost::host()->openedStorePages().empty()) << "download mode 1 opens no store page";

    flushTracking();
    EXPECT_EQ(uploadedEvents(),
              (std::vector<Tracked>{{"show", "screen_full", "com.a"}, {"click", "screen_full", "com.b"}}));
}

TEST_F(ScreenTest, StoreModeOneSkipsThePictureOnIOSOnly)
{
    struct Case {
        const char* os;
        bool downloads;
    };
    for (const Case c : {Case{"ios", false}, Case{"android", true}}) {
        SCOPED_TRACE(c.os);
        tolvane::HostDeviceAnswers answers = DeviceInfoManagerHost::host()->answers();
        answers.osName = c.os;
        DeviceInfoManagerHost::host()->setAnswers(answers);
        kit = std::make_unique<KitServer>();
        const std::string a = std::string("com.s1.") + c.os;
        kit->script("start:screen", {ok(replyBody({a}, {{"full_store_mode", "1"}, {"ios_jump_mode", "0"}}))});
        env().server.clearRequests();
        openGate();
        manager->startScreen();
        ASSERT_TRUE(pumpUntil([&] { return aux->screenItems().size() == 1; }));
        if (c.downloads) {
            EXPECT_TRUE(currentIs(a));
            EXPECT_EQ(env().server.requestsTo("GET", imagePath(a)).size(), 1u);
            EXPECT_TRUE(DeviceInfoManagerHost::host()->preloadedStorePages().empty());
        } else {
            EXPECT_EQ(current(), a) << "choosable at once, without a picture";
            testsupport::pumpKitFor(std::chrono::milliseconds(200));
            EXPECT_TRUE(env().server.requestsTo("GET", imagePath(a)).empty());
            // Preloaded in place of the download, and not again on display.
            ASSERT_EQ(DeviceInfoManagerHost::host()->preloadedStorePages().size(), 1u);
            manager->setAppIsPresented(manager->getCurrentAppScreenItem());
            EXPECT_EQ(DeviceInfoManagerHost::host()->preloadedStorePages().size(), 1u);
        }
        manager.reset();
        aux = std::make_unique<tolvane::AppManagerAux>();
        manager = std::make_unique<tolvane::AppManager>(*aux);
        DeviceInfoManagerHost::host()->reset();
    }
}

TEST_F(ScreenTest, RepliesWithOnlyInstalledAppsMarkThemAndKeepTheList)
{
    DeviceInfoManagerHost::host()->setAppInstalled("com.i", true);
    kit->script("start:screen", {ok(replyBody({"com.i"}))});
    kit->script("mark", {ok("{}")});
    kit->script("catch:screen", {ok(replyBody({"com.i"}, {{"time", "1800000000"}}))});
    openGate();
    manager->startScreen();
    ASSERT_TRUE(waitFor("catch:screen", 1));
    EXPECT_FALSE(UserDefaultManagerHost::host()->getBoolForKey("TolvaneScreenFirstLoad", true));
    EXPECT_TRUE(aux->screenItems().empty());
    // The catch reply lists the installed app again: another mark, then another catch; its
    // server time is not taken since it brought no items.
    ASSERT_TRUE(waitFor("mark", 2));
    ASSERT_TRUE(waitFor("catch:screen", 2));
    EXPECT_NEAR(tolvane::Singleton<tolvane::TimeManager>::getInstance()->getClientTime(),
                static_cast<double>(clock->wallSeconds()), 1.0);
    EXPECT_TRUE(aux->screenItems().empty());
}

TEST_F(ScreenTest, AFailedStartIsSentAgainThirtySecondsLaterStillAsAFirstStart)
{
    kit->script("start:screen", {failing(), ok(replyBody({"com.a"}))});
    openGate();
    manager->showScreenAsS3ConfigFirst();
    manager->startScreen();
    ASSERT_TRUE(waitFor("start:screen", 1));
    ASSERT_TRUE(retryArmed("requestScreenStart"));
    EXPECT_TRUE(UserDefaultManagerHost::host()->getBoolForKey("TolvaneScreenFirstLoad", true));
    advance(29.0f);
    testsupport::pumpKitFor(std::chrono::milliseconds(150));
    EXPECT_EQ(kit->count("start:screen"), 1u);
    advance(1.0f);
    ASSERT_TRUE(currentIs("com.a"));
    const auto starts = kit->requests("start:screen");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_TRUE(flagIn(starts[1].body, "first_start"));
    EXPECT_TRUE(flagIn(starts[1].body, "s3_conf"));
    EXPECT_FALSE(tolvane::Schedule::getInstance()->isScheduled("requestScreenStart"));
}

}  // namespace
}  // namespace placetest
