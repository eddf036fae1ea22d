// The remote app configuration loader: its first read from the cached or packaged copy, its
// request cycle against a local configuration bucket, and the snapshot other threads read.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "promokit/core/runtime/KitClock.h"
#include "promokit/core/runtime/Singleton.h"
#include "promokit/core/runtime/TimeManager.h"
#include "promokit/core/runtime/UserDefaultManagerHost.h"
#include "promokit/requests/AppConfigManager.h"
#include "promokit/requests/WebManager.h"
#include "support/FakeKitClock.h"
#include "support/PlacementsEnv.h"

using testsupport::MockReply;
using testsupport::pumpKitFor;
using testsupport::pumpKitUntil;
using testsupport::TempFolder;

namespace {

const char kConfigPath[] = "/marpores/projconfig2/com.example.camp/2.1.0.json";
const char kPackagedDefault[] = "Configs/JSON/appconfig.json";

MockReply configReply(int status, const std::string& body, const std::string& etag = "")
{
    MockReply r;
    r.status = status;
    r.body = body;
    r.etag = etag;
    return r;
}

class AppConfigTest : public ::testing::Test {
protected:
    AppConfigTest()
    {
        // Every good configuration reply asks for the local cross-promotion list; keep it quiet.
        MockReply unchanged;
        unchanged.status = 304;
        for (const char* v : {"1.0.0", "v1", "v2", "v9", "vp"})
            env.server.on("GET", std::string("/marpores/ccbconfig/config/android/") + v + ".json", unchanged);
    }

    size_t configRequests() const { return env.server.requestsTo("GET", kConfigPath).size(); }
    size_t listRequests(const std::string& version) const
    {
        return env.server.requestsTo("GET", "/marpores/ccbconfig/config/android/" + version + ".json").size();
    }
    std::string storedTag() const
    {
        return tolvane::UserDefaultManagerHost::host()->getStringForKey(env.server.url(kConfigPath).c_str(), "");
    }
    void waitForConfigRequests(size_t n)
    {
        ASSERT_TRUE(pumpKitUntil([&] { return configRequests() >= n; })) << configRequests();
        ASSERT_TRUE(testsupport::waitForKitReplies());
    }

    testsupport::PlacementsEnv env;
};

TEST_F(AppConfigTest, FirstReadTakesTheCachedCopyElseThePackagedDefault)
{
    struct Case {
        const char* what;
        const char* cached;    // null: no cached copy
        const char* packaged;  // null: no packaged default
        const char* version;
        bool tagKept;
    };
    const Case cases[] = {
        {"neither file", nullptr, nullptr, "1.0.0", true},
        {"packaged only", nullptr, R"({"local_cb_version":"vp"})", "vp", true},
        {"cached copy first", R"({"local_cb_version":"vc"})", R"({"local_cb_version":"vp"})", "vc", true},
        {"cached copy that parses but lacks the key", "{}", R"({"local_cb_version":"vp"})", "1.0.0", true},
        {"truncated cached copy", R"({"local_cb_version":"vc)", R"({"local_cb_version":"vp"})", "vp", false},
        {"truncated cached copy, no packaged one", "{\"sta", nullptr, "1.0.0", false},
    };
    const std::string url = env.server.url(kConfigPath);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(AppConfigManagerAux::cachedCopyPath());
        std::filesystem::remove(env.assets.path() + "/" + kPackagedDefault);
        if (c.cached) env.writable.write("appconfig.json", c.cached);
        if (c.packaged) env.assets.write(kPackagedDefault, c.packaged);
        tolvane::UserDefaultManagerHost::host()->setStringForKey(url.c_str(), "cached-tag");
        AppConfigManagerAux holder;
        EXPECT_EQ(holder.getItem()->getLocalCbVersion(), c.version);
        EXPECT_EQ(storedTag(), c.tagKept ? "cached-tag" : "");
    }
}

TEST_F(AppConfigTest, ACachedCopyOverTheReplyCapIsNotReadAndGivesWayToThePackagedOne)
{
    const std::string url = env.server.url(kConfigPath);
    env.assets.write(kPackagedDefault, R"({"local_cb_version":"vp"})");
    struct Case {
        const char* what;
        std::size_t padding;
        const char* version;
    };
    const Case cases[] = {{"at the cap", 1024 * 1024, "vc"}, {"over the cap", 1024 * 1024 + 1, "vp"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sound JSON that reads as a whole configuration, but for its size.
        std::string cached = R"({"local_cb_version":"vc","pad":")";
        cached += std::string(c.padding - cached.size() - 2, 'x') + "\"}";
        ASSERT_EQ(cached.size(), c.padding);
        env.writable.write("appconfig.json", cached);
        tolvane::UserDefaultManagerHost::host()->setStringForKey(url.c_str(), "cached-tag");
        env.errors.clear();
        AppConfigManagerAux holder;
        EXPECT_EQ(holder.getItem()->getLocalCbVersion(), c.version);
        const bool skipped = std::string(c.version) == "vp";
        EXPECT_EQ(storedTag(), skipped ? "" : "cached-tag");
        pumpKitFor(std::chrono::milliseconds(20));
        // (Both copies lack most keys, which the configuration reports as well.)
        std::vector<testsupport::ErrorReport> fileReports;
        for (const auto& r : env.errors.drain())
            if (r.name == "TLError_FileSystemError") fileReports.push_back(r);
        std::vector<testsupport::ErrorReport> expected;
        if (skipped)
            expected.push_back({"TLError_FileSystemError", "appconfig.json", "Larger than 1048576 bytes: not read"});
        EXPECT_EQ(fileReports, expected);
    }
}

TEST_F(AppConfigTest, ANewFileReplacesTheConfigurationWholeAndIsCachedAsSent)
{
    const std::string first = R"({"local_cb_version":"v9", "sta_countries" : "DE"})";
    env.server.on("GET", kConfigPath, configReply(200, first, "\"e1\""));
    AppConfigManagerAux holder;
    auto before = holder.getItem();
    holder.start();
    waitForConfigRequests(1);
    ASSERT_TRUE(pumpKitUntil([&] { return listRequests("v9") == 1; }));

    EXPECT_EQ(holder.getItem()->getLocalCbVersion(), "v9");
    EXPECT_EQ(holder.getItem()->getStaCountries(), "DE");
    EXPECT_EQ(before->getLocalCbVersion(), "1.0.0") << "a reader's snapshot never changes under it";
    EXPECT_EQ(TempFolder::read(AppConfigManagerAux::cachedCopyPath()), first);
    EXPECT_EQ(storedTag(), "e1");
    EXPECT_EQ(holder.getFailCount(), 0u);

    // The next file lacks a key: that key goes back to its default, not to the earlier value.
    const std::string second = R"({"local_cb_version":"v9"})";
    env.server.on("GET", kConfigPath, configReply(200, second, "\"e2\""));
    holder.start();
    waitForConfigRequests(2);
    EXPECT_EQ(holder.getItem()->getStaCountries(), "US,CA,AU,GB,DE,FR");
    EXPECT_EQ(TempFolder::read(AppConfigManagerAux::cachedCopyPath()), second);

    // A fresh holder (the next launch) reads the cached copy.
    AppConfigManagerAux nextLaunch;
    EXPECT_EQ(nextLaunch.getItem()->getLocalCbVersion(), "v9");
}

TEST_F(AppConfigTest, NotModifiedKeepsEverythingAndStillStartsTheList)
{
    env.server.on("GET", kConfigPath, configReply(200, R"({"local_cb_version":"v1"})", "\"same\""));
    AppConfigManagerAux holder;
    holder.start();
    waitForConfigRequests(1);
    auto item = holder.getItem();
    const std::string cached = TempFolder::read(AppConfigManagerAux::cachedCopyPath());

    holder.start();
    waitForConfigRequests(2);
    ASSERT_TRUE(pumpKitUntil([&] { return listRequests("v1") == 2; }));
    EXPECT_EQ(env.server.requestsTo("GET", kConfigPath)[1].header("If-None-Match"), "\"same\"");
    EXPECT_EQ(holder.getItem(), item);
    EXPECT_EQ(TempFolder::read(AppConfigManagerAux::cachedCopyPath()), cached);
    EXPECT_EQ(holder.getFailCount(), 0u);
}

TEST_F(AppConfigTest, AnUnreachableServerGetsThreeTriesThirtySecondsApart)
{
    env.server.on("GET", kConfigPath, configReply(500, ""));
    AppConfigManagerAux holder;
    holder.start();
    waitForConfigRequests(1);
    testsupport::advanceKitTimers(29.0f);
    pumpKitFor(std::chrono::milliseconds(60));
    EXPECT_EQ(configRequests(), 1u);
    testsupport::advanceKitTimers(1.5f);
    waitForConfigRequests(2);
    testsupport::advanceKitTimers(30.5f);
    waitForConfigRequests(3);
    testsupport::advanceKitTimers(30.5f);
    testsupport::advanceKitTimers(30.5f);
    pumpKitFor(std::chrono::milliseconds(150));
    EXPECT_EQ(configRequests(), 3u);
    EXPECT_EQ(holder.getFailCount(), 3u);
    EXPECT_EQ(holder.getItem()->getLocalCbVersion(), "1.0.0");
    EXPECT_EQ(listRequests("1.0.0"), 0u) << "a cycle that gave up starts no list request";
    size_t networkErrors = 0;
    for (const auto& r : env.errors.drain())
        if (r.name == "TLError_NetworkError" && r.event == "AppConfig Request") ++networkErrors;
    EXPECT_EQ(networkErrors, 3u);
}

TEST_F(AppConfigTest, ASuccessEndsTheFailuresOfItsCycle)
{
    env.server.onSequence(
        "GET", kConfigPath,
        {configReply(503, ""), configReply(200, R"({"local_cb_version":"v2"})"), configReply(503, "")});
    AppConfigManagerAux holder;
    holder.start();
    waitForConfigRequests(1);
    EXPECT_EQ(holder.getFailCount(), 1u);
    testsupport::advanceKitTimers(30.5f);
    waitForConfigRequests(2);
    EXPECT_EQ(holder.getFailCount(), 0u);
    EXPECT_EQ(holder.getItem()->getLocalCbVersion(), "v2");
    // A later cycle has its own three tries.
    holder.start();
    waitForConfigRequests(3);
    testsupport::advanceKitTimers(30.5f);
    waitForConfigRequests(4);
    testsupport::advanceKitTimers(30.5f);
    waitForConfigRequests(5);
    testsupport::advanceKitTimers(30.5f);
    pumpKitFor(std::chrono::milliseconds(150));
    EXPECT_EQ(configRequests(), 5u);
    EXPECT_EQ(holder.getItem()->getLocalCbVersion(), "v2");
}

TEST_F(AppConfigTest, ABodyThatDoesNotParseIsFetchedWholeAgain)
{
    const std::string good = R"({"local_cb_version":"v1"})";
    env.server.onSequence("GET", kConfigPath,
                          {configReply(200, R"({"local_cb_ver)", "\"broken\""), configReply(200, good, "\"good\"")});
    AppConfigManagerAux holder;
    holder.start();
    waitForConfigRequests(1);
    EXPECT_EQ(holder.getFailCount(), 1u);
    EXPECT_EQ(storedTag(), "") << "the tag of a body that did not parse would only bring back 304s";
    EXPECT_FALSE(TempFolder::exists(AppConfigManagerAux::cachedCopyPath()));
    testsupport::advanceKitTimers(30.5f);
    waitForConfigRequests(2);
    EXPECT_EQ(env.server.requestsTo("GET", kConfigPath)[1].header("If-None-Match"), "");
    EXPECT_EQ(holder.getItem()->getLocalCbVersion(), "v1");
    EXPECT_EQ(storedTag(), "good");
    EXPECT_EQ(TempFolder::read(AppConfigManagerAux::cachedCopyPath()), good);
}

TEST_F(AppConfigTest, ResumingAfterMoreThanNinetySecondsStartsANewCycle)
{
    auto clock = std::make_shared<testsupport::FakeKitClock>();
    tolvane::setKitClock(clock);
    env.server.on("GET", kConfigPath, configReply(200, R"({"local_cb_version":"v1"})"));
    auto* timeManager = tolvane::Singleton<tolvane::TimeManager>::getInstance();
    {
        AppConfigManagerAux holder;
        holder.start();
        waitForConfigRequests(1);

        timeManager->onSleep();
        clock->advance(60);
        timeManager->onWake();
        pumpKitFor(std::chrono::milliseconds(150));
        EXPECT_EQ(configRequests(), 1u);

        timeManager->onSleep();
        clock->advance(91);
        timeManager->onWake();
        waitForConfigRequests(2);
    }
    // The holder is gone: its restart callback does nothing any more.
    timeManager->onSleep();
    clock->advance(200);
    timeManager->onWake();
    pumpKitFor(std::chrono::milliseconds(150));
    EXPECT_EQ(configRequests(), 2u);
    tolvane::setKitClock(nullptr);
}

TEST_F(AppConfigTest, ReadersOnOtherThreadsAlwaysSeeOneWholeConfiguration)
{
    AppConfigManagerAux holder;
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::atomic<long> reads{0};
    std::thread reader([&] {
        while (!stop) {
            auto item = holder.getItem();
            const std::string version = item->getLocalCbVersion();
            const std::string countries = item->getStaCountries();
            // Each published file names the same number in both values.
            if (version != "1.0.0" && countries != "C" + version.substr(1)) ++torn;
            ++reads;
        }
    });
    for (int k = 1; k <= 6; ++k) {
        const std::string v = "v" + std::to_string(k);
        env.server.on("GET", "/marpores/ccbconfig/config/android/" + v + ".json", configReply(304, ""));
        env.server.on(
            "GET", kConfigPath,
            configReply(200, R"({"local_cb_version":")" + v + R"(","sta_countries":"C)" + std::to_string(k) + R"("})"));
        holder.start();
        waitForConfigRequests(static_cast<size_t>(k));
    }
    stop = true;
    reader.join();
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(holder.getItem()->getLocalCbVersion(), "v6");
}

TEST_F(AppConfigTest, StartingFromAnyThreadQueuesTheRequestOnTheKitThread)
{
    env.server.on("GET", kConfigPath, configReply(200, R"({"local_cb_version":"v1"})"));
    std::thread caller([] { tolvane::AppConfigManager::getInstance()->startAppConfig(); });
    caller.join();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(configRequests(), 0u) << "nothing is sent until the kit thread runs its queue";
    waitForConfigRequests(1);
    ASSERT_TRUE(pumpKitUntil(
        [] { return tolvane::AppConfigManager::getInstance()->getAppConfigItem()->getLocalCbVersion() == "v1"; }));
}

}  // namespace
