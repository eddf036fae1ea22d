// The game statistics facade: which statistics events each operation sends, under which
// switches and stored counters, the ad tokens, the banner state, and calls from many threads.
#include "promokit/stores/QelvoSta.h"

#include <gtest/gtest.h>

#include <atomic>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "kit/store_support.h"
#include "kitserver/MockServer.h"
#include "promokit/core/runtime/AsyncTask.h"
#include "promokit/core/runtime/DeviceInfoManagerHost.h"
#include "promokit/core/runtime/FileManagerHost.h"
#include "promokit/core/runtime/KitJson.h"
#include "promokit/core/runtime/UserDefaultManagerHost.h"
#include "promokit/stores/Sta.h"

namespace tolvane {
namespace {

using storetest::pumpUntil;
using testsupport::MockReply;
using testsupport::MockServer;

using Event = std::pair<std::string, std::string>;  // path, members after the common five
using Events = std::vector<Event>;

UserDefaultManagerHost* settings()
{
    return UserDefaultManagerHost::host();
}

// The members after the five common ones, compact, with times written as T.
std::string ownMembers(const std::string& body)
{
    tljson::Document doc;
    if (!tljson::parse(doc, body) || !doc.IsObject()) {
        return "not an object: " + body;
    }
    std::string out = "{";
    int index = 0;
    for (auto m = doc.MemberBegin(); m != doc.MemberEnd(); ++m, ++index) {
        // The common members are told by position and not by name, so this rests on the sender
        // writing them first.
        if (index < 5) {
            continue;
        }
        if (out.size() > 1) {
            out += ",";
        }
        out += "\"" + std::string(m->name.GetString()) + "\":" + tljson::toCompactText(m->value);
    }
    out += "}";
    // A time is nine or more digits ending in .0: ":1700000000.0," becomes ":T,". A whole number
    // such as 2147483647 or a fraction such as 0.99 does not match and is compared exactly. The
    // character after the time is captured and put back.
    static const std::regex time(":[0-9]{9,}\\.0([,}])");
    return std::regex_replace(out, time, ":T$1");
}

class StatisticsFacadeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Shared by all tests, because Sta and the started facade are singletons of the process.
        // Folder, configuration, device data and server address are in place before the first
        // start.
        folder_ = new storetest::TempFolder();
        server_ = new MockServer();
        MockReply ok;
        ok.body = "{}";
        for (const char* path : {"/sta/start", "/sta/pay", "/sta/data", "/sta/reviews", "/sta/level", "/sta/ad",
                                 "/sta/action", "/sta/fill"}) {
            server_->on("POST", path, ok);
        }
        FileManagerHost::host()->setWritablePath(folder_->path());
        // The kit's cached remote configuration, read on first use by the default switch source.
        storetest::writeFile(folder_->file("appconfig.json"),
                             "{\"sta_show\":true,\"sta_lc\":false,\"sta_countries\":\"CA, GB\"}");
        DeviceInfoManagerHost::host()->setCountry("US");
        DeviceInfoManagerHost::host()->setAppVersion("2.5.1");
        Sta::setServerBase(server_->baseUrl());
        settings()->reset();
        QelvoSta::setSwitchSource(nullptr);
        // The process's one launch, counted by the first start only.
        QelvoSta::getInstance()->start("camp-app");
        QelvoSta::getInstance()->start("camp-app");
        // Copied out here because each SetUp resets the settings.
        launchesCounted_ = settings()->getIntegerForKey("sta_playtimes", 0);
        settle();
    }

    static void TearDownTestSuite()
    {
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override
    {
        // Events left from the test before must be finished first; otherwise they could arrive
        // after the requests are cleared and be counted for this one.
        settle();
        settings()->reset();
        switches_ = StaSwitches();
        // The source reads switches_ on each call, so a test can flip a switch between two
        // operations.
        QelvoSta::setSwitchSource([this] { return switches_; });
        DeviceInfoManagerHost::host()->setCountry("US");
        server_->clearRequests();
    }

    // The lambda holds a pointer to this fixture, so it must be taken out before the fixture is
    // destroyed.
    void TearDown() override { QelvoSta::setSwitchSource(nullptr); }

    // Waits until every event queued so far was stored and posted.
    static void settle()
    {
        // A marker goes through the async queue before the store is asked whether it is idle. The
        // other way round, the store could seem idle while an event was still on its way.
        std::atomic<bool> marker{false};
        addAsyncTask([] { return true; }, [&marker](bool) { marker = true; });
        ASSERT_TRUE(pumpUntil([&marker] { return marker.load(); }));
        ASSERT_TRUE(pumpUntil([] { return Sta::getInstance()->isIdle(); }));
    }

    // The events posted since the last call, in order.
    static Events sent()
    {
        settle();
        Events events;
        for (const auto& r : server_->requests()) {
            events.emplace_back(r.path, ownMembers(r.decodedBody));
        }
        server_->clearRequests();
        return events;
    }

    static storetest::TempFolder* folder_;
    static MockServer* server_;
    static int launchesCounted_;
    StaSwitches switches_;
    QelvoSta facade_;  // fresh in-memory state for each test
};

storetest::TempFolder* StatisticsFacadeTest::folder_ = nullptr;
MockServer* StatisticsFacadeTest::server_ = nullptr;
int StatisticsFacadeTest::launchesCounted_ = 0;

TEST_F(StatisticsFacadeTest, AProcessCountsOneLaunchHoweverOftenItStarts)
{
    EXPECT_EQ(1, launchesCounted_);
    QelvoSta::getInstance()->start("other-app");
    EXPECT_EQ(0, settings()->getIntegerForKey("sta_playtimes", 0)) << "nothing counted again";
    EXPECT_EQ("camp-app", Sta::getInstance()->getAppId());
}

TEST_F(StatisticsFacadeTest, SwitchesComeFromTheKitsConfigurationByDefault)
{
    QelvoSta::setSwitchSource(nullptr);
    // With no source installed, the cached appconfig.json answers. Its sta_show and sta_lc differ
    // from the defaults, so the first two checks cannot pass by accident.
    const StaSwitches switches = QelvoSta::currentSwitches();
    EXPECT_TRUE(switches.adPresentOn);
    EXPECT_FALSE(switches.retention);
    EXPECT_EQ("CA, GB", switches.countries);
    EXPECT_TRUE(switches.adOn) << "absent from the configuration: its default";
    EXPECT_TRUE(switches.levelOn);
}

TEST_F(StatisticsFacadeTest, LaunchesReportVersionAndTheFirstTwoStarts)
{
    // On the first launch of a cleared store, version 2.5.1 is reported as 002, both as the
    // current and as the first version. The second launch adds its own pair, and the third sends
    // only the start event.
    facade_.onAppLaunch();
    EXPECT_EQ((Events{{"/sta/start", "{\"pay\":false,\"time\":T}"},
                      {"/sta/data", "{\"version\":\"002\",\"first_version\":\"002\",\"first_start\":T}"}}),
              sent());
    EXPECT_EQ("002", settings()->getStringForKey("sta_version", ""));
    EXPECT_GT(settings()->getDoubleForKey("sta_first_start", 0.0), 1.0e9);

    facade_.onAppLaunch();
    EXPECT_EQ((Events{{"/sta/start", "{\"pay\":false,\"time\":T}"},
                      {"/sta/data", "{\"second_version\":\"002\",\"second_start\":T}"}}),
              sent());
    EXPECT_GT(settings()->getDoubleForKey("sta_second_start", 0.0), 1.0e9);

    facade_.onAppLaunch();
    EXPECT_EQ((Events{{"/sta/start", "{\"pay\":false,\"time\":T}"}}), sent());

    // An update: the stored version differs.
    settings()->setStringForKey("sta_version", "001");
    // Retention off removes the start event, but the changed version, 001 to 002, is still
    // reported and the launch is still counted.
    switches_.retention = false;
    facade_.onAppLaunch();
    EXPECT_EQ((Events{{"/sta/data", "{\"version\":\"002\"}"}}), sent());
    EXPECT_EQ(4, settings()->getIntegerForKey("sta_playtimes", 0));
}

TEST_F(StatisticsFacadeTest, TokensCarryTheLevelToReport)
{
    // A level of -1 asks the facade to work it out: 1 at first, then the first level id of 3, and
    // with level 4 passed the next one, 5. An explicit level wins over these, and an id of -1
    // gives no token.
    EXPECT_EQ("{\"id\":7,\"level\":1}", facade_.getToken(7, -1));
    facade_.setFirstLevelId(3);
    EXPECT_EQ("{\"id\":7,\"level\":3}", facade_.getToken(7, -1));
    settings()->setIntegerForKey("sta_last_passed", 4);
    EXPECT_EQ("{\"id\":7,\"level\":5}", facade_.getToken(7, -1));
    EXPECT_EQ("{\"id\":7,\"level\":3}", facade_.getToken(7, 3));
    EXPECT_EQ("", facade_.getToken(-1, 3));

    // Only an object with exactly the integers id and level is taken. A missing or extra member, a
    // string, a fraction or a value outside 32 bits gives the default token; blanks, member order
    // and a negative level do no harm.
    const std::pair<const char*, _Token> parses[] = {
        {"{}", _Token()},
        {"{\"id\":7}", _Token()},
        {"{\"id\":\"7\",\"level\":3}", _Token()},
        {"{\"id\":7,\"level\":3.5}", _Token()},
        {"{\"id\":7,\"level\":4294967296}", _Token()},
        {"not json at all", _Token()},
        {"[1,2,3]", _Token()},
        {"{\"id\":7,\"level\":3,\"x\":1}", _Token(7, 3)},
        {" {\"level\":-2,\"id\":0} ", _Token(0, -2)},
    };
    for (const auto& p : parses) {
        const _Token parsed(p.first);
        EXPECT_TRUE(parsed == p.second) << p.first << " gave (" << parsed.id << ", " << parsed.level << ")";
    }
    EXPECT_FALSE(_Token(nullptr).isValid());
}

TEST_F(StatisticsFacadeTest, AdEventsNeedTheSwitchATrackedCountryAndAValidToken)
{
    const std::string token = "{\"id\":7,\"level\":3}";
    facade_.onAdShow(token);
    facade_.onAdClick(token);
    // Five calls give three events: the two tokens without both id and level report nothing. The
    // gift's level of -1 becomes 1 because no level has been passed.
    facade_.onAdShow("{\"id\":7}");
    facade_.onAdShow("{}");
    facade_.onShowUI(12, -1);
    EXPECT_EQ(
        (Events{
            {"/sta/ad", "{\"pay\":false,\"action\":\"show\",\"ad_type\":\"ad\",\"ad_id\":7,\"level\":3,\"time\":T}"},
            {"/sta/ad", "{\"pay\":false,\"action\":\"click\",\"ad_type\":\"ad\",\"ad_id\":7,\"level\":3,\"time\":T}"},
            {"/sta/ad",
             "{\"pay\":false,\"action\":\"show\",\"ad_type\":\"gift\",\"ad_id\":12,\"level\":1,\"time\":T}"}}),
        sent());

    switches_.adOn = false;
    facade_.onAdShow(token);
    facade_.onClickUI(12, 2);
    EXPECT_TRUE(sent().empty());
}

TEST_F(StatisticsFacadeTest, TheCountryTestIsMadeOncePerProcess)
{
    // Blanks around the entries must not spoil the match. Separate objects are used because each
    // keeps the result of its first country test, as a process with its single facade would.
    switches_.countries = " us , ca ";
    DeviceInfoManagerHost::host()->setCountry("ca");
    QelvoSta canadian;
    EXPECT_TRUE(canadian.shouldTrackAD());

    DeviceInfoManagerHost::host()->setCountry("FR");
    QelvoSta french;
    EXPECT_FALSE(french.shouldTrackAD());
    switches_.countries = "FR";
    EXPECT_FALSE(french.shouldTrackAD()) << "a new list is seen by the next process only";
    switches_.adOn = false;
    EXPECT_FALSE(canadian.shouldTrackAD()) << "the switch is asked on every call";
}

TEST_F(StatisticsFacadeTest, FillEventsCountPerKindAndNeedTheirSwitch)
{
    facade_.onAdPresent(1, 2, true);
    EXPECT_TRUE(sent().empty()) << "\"/sta_show\" is off unless the configuration says so";
    switches_.adPresentOn = true;
    // The refused call above used up no number, so this is event 1 of kind 2. Kind 0 counts on its
    // own from 1, the call with a token is event 2 of kind 2, and an unknown kind or an incomplete
    // token sends nothing.
    facade_.onAdPresent(1, 2, true);
    facade_.onAdPresent(1, 0, false);
    facade_.onAdPresent("{\"id\":9,\"level\":1}", 2, true);
    facade_.onAdPresent(1, 6, true);
    facade_.onAdPresent("{\"id\":9}", 2, true);
    EXPECT_EQ((Events{{"/sta/fill", "{\"mode\":\"screen\",\"ad_id\":1,\"event_id\":1,\"is_show\":true,\"time\":T}"},
                      {"/sta/fill", "{\"mode\":\"banner\",\"ad_id\":1,\"event_id\":1,\"is_show\":false,\"time\":T}"},
                      {"/sta/fill", "{\"mode\":\"screen\",\"ad_id\":9,\"event_id\":2,\"is_show\":true,\"time\":T}"}}),
              sent());
    EXPECT_EQ(-1, facade_.getAdPresentEventId(6));
    EXPECT_EQ(3, facade_.getAdPresentEventId(2));
    EXPECT_STREQ("rewardedvideo", QelvoSta::convertAdType(3));
    EXPECT_STREQ("", QelvoSta::convertAdType(-1));
}

TEST_F(StatisticsFacadeTest, ConsumptionCountsPerKindAndPerUnpassedLevel)
{
    facade_.onConsume(0, 1.0f, 5);
    facade_.onConsume(0, 1.0f, 5);
    // Kind 1 adds to its total but sends no play_num, and level -1 leaves out the total per level.
    facade_.onConsume(1, 3.0f, -1);
    EXPECT_FLOAT_EQ(2.0f, settings()->getFloatForKey("sta_consume_0", 0.0f));
    EXPECT_FLOAT_EQ(2.0f, settings()->getFloatForKey("sta_consume_level_5_0", 0.0f));
    EXPECT_FLOAT_EQ(3.0f, settings()->getFloatForKey("sta_consume_1", 0.0f));
    EXPECT_FALSE(settings()->hasKey("sta_consume_level_-1_1"));
    EXPECT_EQ((Events{{"/sta/data", "{\"play_num\":1}"}, {"/sta/data", "{\"play_num\":2}"}}), sent());

    settings()->setBoolForKey("sta_level_passed_5", true);
    // The total of the kind goes on to 3.5, reported as 3 with the fraction dropped; only the
    // level's total stands still at 2.
    facade_.onConsume(0, 1.5f, 5);
    EXPECT_FLOAT_EQ(2.0f, settings()->getFloatForKey("sta_consume_level_5_0", 0.0f)) << "a passed level counts no more";
    EXPECT_EQ((Events{{"/sta/data", "{\"play_num\":3}"}}), sent());

    // A total beyond the 32-bit range is reported at its end.
    settings()->setFloatForKey("sta_consume_0", 1.0e12f);
    facade_.onConsume(0, 1.0f, -1);
    EXPECT_EQ((Events{{"/sta/data", "{\"play_num\":2147483647}"}}), sent());
}

TEST_F(StatisticsFacadeTest, ALossIsReportedOnlyBeyondTheLastPassedLevel)
{
    settings()->setFloatForKey("sta_consume_level_5_0", 4.0f);
    settings()->setFloatForKey("sta_consume_level_5_1", 2.0f);
    // A loss counts only when the level is above the last passed one: 5 against 5 sends nothing, 5
    // against 3 does.
    settings()->setIntegerForKey("sta_last_passed", 5);
    facade_.onLevelEnd(5, false);
    EXPECT_TRUE(sent().empty());
    settings()->setIntegerForKey("sta_last_passed", 3);
    facade_.onPlayLevel(5);
    EXPECT_EQ(5, facade_.getLevelId());
    // Ending a level clears the current one to -1. The event carries the level's totals: 4 of kind
    // 0 as hp and 2 of kind 1 as gold.
    facade_.onLevelEnd(5, false);
    EXPECT_EQ(-1, facade_.getLevelId());
    EXPECT_EQ(
        (Events{{"/sta/data", "{\"last_lost_used_hp\":4,\"last_lost_used_gold_hp\":2,\"last_lost_used_video_hp\":2}"}}),
        sent());
    switches_.lastFalls = false;
    facade_.onLevelEnd(5, false);
    EXPECT_TRUE(sent().empty());

    settings()->reset();
    switches_.lastFalls = true;
    facade_.onLevelEnd(1, false);
    EXPECT_EQ(1u, sent().size()) << "with nothing passed, a loss of the first level counts";
}

TEST_F(StatisticsFacadeTest, APassIsReportedFirstAndWithinTheFirstTwoLaunches)
{
    // With one launch counted, the first pass sends max_level, first_level and the level's
    // consumption. The repeat is no first pass, so only first_level remains, and at three launches
    // that goes too.
    settings()->setIntegerForKey("sta_playtimes", 1);
    settings()->setFloatForKey("sta_consume_level_5_0", 3.0f);
    facade_.onLevelEnd(5, true);
    EXPECT_EQ((Events{{"/sta/data", "{\"max_level\":5,\"first_level\":5}"},
                      {"/sta/level",
                       "{\"pay\":false,\"level\":5,\"used_hp\":3,\"used_gold_hp\":0,\"used_video_hp\":0,\"time\":T}"}}),
              sent());
    EXPECT_TRUE(settings()->getBoolForKey("sta_level_passed_5", false));
    EXPECT_EQ(5, settings()->getIntegerForKey("sta_last_passed", -1));

    facade_.onLevelEnd(5, true);
    EXPECT_EQ((Events{{"/sta/data", "{\"first_level\":5}"}}), sent());

    settings()->setIntegerForKey("sta_playtimes", 3);
    facade_.onLevelEnd(5, true);
    EXPECT_TRUE(sent().empty());

    switches_.passedFalls = false;
    // Without passedFalls the consumption event is gone but max_level stays. The last passed level
    // follows the newest first pass, so it goes from 5 down to 2.
    facade_.onLevelEnd(2, true);
    EXPECT_EQ((Events{{"/sta/data", "{\"max_level\":2}"}}), sent());
    EXPECT_EQ(2, settings()->getIntegerForKey("sta_last_passed", -1));
}

TEST_F(StatisticsFacadeTest, PayAndFacebookFlagsReportTheirChanges)
{
    // Only the change to true is reported: the repeat and the return to false send nothing, though
    // false is stored.
    facade_.setIsPay(true);
    facade_.setIsPay(true);
    facade_.onPay(0.99f);
    facade_.setIsPay(false);
    EXPECT_FALSE(settings()->getBoolForKey("sta_pay", true));
    // Logging out while not logged in and logging in twice are no changes, so these four calls
    // give two events.
    facade_.onFBLogout();
    facade_.onFBLogin();
    facade_.onFBLogin();
    facade_.onFBLogout();
    facade_.onFBSpread("");
    facade_.onFBSpread("1.2");
    facade_.onFBSendGives();
    facade_.onFBInvites();
    EXPECT_EQ((Events{{"/sta/data", "{\"pay\":true}"},
                      {"/sta/pay", "{\"value\":0.9900000095367432,\"time\":T}"},
                      {"/sta/data", "{\"fb_user\":true}"},
                      {"/sta/data", "{\"fb_user\":false}"},
                      {"/sta/data", "{\"fb_spread_time\":T}"},
                      {"/sta/data", "{\"fb_spread_time\":T,\"fb_spread_version\":\"1.2\"}"},
                      {"/sta/action", "{\"pay\":false,\"action\":\"heart\",\"time\":T}"},
                      {"/sta/action", "{\"pay\":false,\"action\":\"spread\",\"time\":T}"}}),
              sent());
}

TEST_F(StatisticsFacadeTest, PagesCountOnlyBeforeAnyPassAndReviewsAlways)
{
    // An empty page id is still reported. After level 2 is passed, pages stop, while a review with
    // level -1 still goes out and carries 3, the level after the last passed one; before any pass
    // it carries 1.
    facade_.onPage("");
    facade_.onUserReviews("Nice", 4, -1);
    settings()->setIntegerForKey("sta_last_passed", 2);
    facade_.onPage("shop");
    facade_.onUserReviews("Nicer", 5, -1);
    EXPECT_EQ((Events{{"/sta/data", "{\"last_page_id\":\"\"}"},
                      {"/sta/reviews", "{\"content\":\"Nice\",\"star\":4,\"max_level\":1,\"time\":T}"},
                      {"/sta/reviews", "{\"content\":\"Nicer\",\"star\":5,\"max_level\":3,\"time\":T}"}}),
              sent());
}

TEST_F(StatisticsFacadeTest, BannerShowsFollowTokenAndLoadStatePerKind)
{
    const std::string a = "{\"id\":1,\"level\":1}";
    const std::string b = "{\"id\":2,\"level\":1}";
    const Event showOfA{"/sta/ad",
                        "{\"pay\":false,\"action\":\"show\",\"ad_type\":\"ad\",\"ad_id\":1,\"level\":1,\"time\":T}"};
    const Event showOfB{"/sta/ad",
                        "{\"pay\":false,\"action\":\"show\",\"ad_type\":\"ad\",\"ad_id\":2,\"level\":1,\"time\":T}"};
    // The result tells whether a show was reported, which needs both a current token and a loaded
    // banner. Here nothing is loaded yet, so the show comes with the load below, and again with
    // the repeated load of the same token.
    EXPECT_FALSE(facade_.onShowBanner(a, false));
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(facade_.onBannerLoaded(a, false));
    EXPECT_TRUE(facade_.onBannerLoaded(a, false));
    EXPECT_EQ((Events{showOfA, showOfA}), sent());
    EXPECT_FALSE(facade_.onShowBanner(a, false)) << "the same token again reports nothing";
    // The banner is already loaded, so a new token reports at once. The load for a that follows
    // reports nothing, because b is now current.
    EXPECT_TRUE(facade_.onShowBanner(b, false));
    EXPECT_FALSE(facade_.onBannerLoaded(a, false));
    EXPECT_EQ((Events{showOfB}), sent());
    // The horizontal banner keeps its own state.
    EXPECT_FALSE(facade_.onShowBanner(a, true));
    EXPECT_TRUE(facade_.onBannerLoaded(a, true));
    EXPECT_EQ((Events{showOfA}), sent());
    // Hiding drops the current token, so a later load has nothing to show. An invalid token does
    // the same to the horizontal banner below, after a failed load has marked it as not loaded.
    facade_.onHideBanner(false);
    EXPECT_FALSE(facade_.onBannerLoaded(b, false));
    facade_.onBannerFailToLoad(b, true);
    EXPECT_FALSE(facade_.onShowBanner(b, true)) << "not loaded: no show";
    EXPECT_FALSE(facade_.onShowBanner("", true)) << "an invalid token hides";
    EXPECT_FALSE(facade_.onBannerLoaded(b, true));
    EXPECT_TRUE(sent().empty());
}

TEST_F(StatisticsFacadeTest, CallsFromManyThreadsLoseNoCountOrEventId)
{
    switches_.adPresentOn = true;
    constexpr int kThreads = 4;
    constexpr int kEach = 150;
    std::vector<std::thread> threads;
    std::mutex idsMutex;
    std::set<int> ids;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                // Kind 1 is handy here because it sends no event for each call, and 600 steps of
                // 1.0 add up exactly in a float.
                facade_.onConsume(1, 1.0f, 7);
                const int id = facade_.getAdPresentEventId(4);
                // The lock guards only the set; the facade is called without one, since its own
                // locking is what the test exercises.
                std::lock_guard<std::mutex> lock(idsMutex);
                ids.insert(id);
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    EXPECT_FLOAT_EQ(static_cast<float>(kThreads * kEach), settings()->getFloatForKey("sta_consume_1", 0.0f));
    EXPECT_FLOAT_EQ(static_cast<float>(kThreads * kEach), settings()->getFloatForKey("sta_consume_level_7_1", 0.0f));
    // 600 distinct numbers with 600 as the largest: none was handed out twice and none was
    // skipped.
    EXPECT_EQ(static_cast<size_t>(kThreads * kEach), ids.size());
    EXPECT_EQ(kThreads * kEach, *ids.rbegin());
}

}  // namespace
}  // namespace tolvane
