// The statistics store against the local mock statistics server: the JSON of every event, one
// gzip POST per row, what counts as accepted, and the ten-second retry of a failed batch.
#include "promokit/stores/Sta.h"

#include <gtest/gtest.h>

#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "kit/store_support.h"
#include "kitserver/MockServer.h"
#include "promokit/core/runtime/DeviceInfoManagerHost.h"
#include "promokit/core/runtime/FileManagerHost.h"
#include "promokit/core/runtime/HttpClient.h"
#include "promokit/core/runtime/KitJson.h"
#include "promokit/core/runtime/Schedule.h"
#include "support/kit/RecordingErrorSink.h"

namespace tolvane {
namespace {

using storetest::pumpFor;
using storetest::pumpUntil;
using testsupport::MockReply;
using testsupport::MockServer;
using testsupport::RecordedRequest;

// Raises events on the one Sta singleton, then compares what the mock server received with what is
// left in the sta_track table. The server, the scratch folder and the started store are shared by
// the fixture's tests, so a test inherits what the one before it left, and SetUp lets that drain
// first. The tests drive the store by pumping Schedule with a time step of zero, which means the
// retry timer advances only when a test passes seconds to update itself. A refused post shows as a
// row still in the table together with a scheduled onRetryTime.
Sta* sta()
{
    return Sta::getInstance();
}

// The text has no closing brace: a case adds either further members or just the brace. The country
// is the host's US in lower case and 002 is the major part of 2.5.1, so a change to the suite
// setup changes this text too.
const char* const kCommon =
    "{\"app_id\":\"camp-app\",\"country\":\"us\",\"device_id\":\"device-7\",\"version\":\"002\","
    "\"platform\":\"googleplay\"";

// The stored time changes from run to run; everything else is fixed.
std::string withoutTime(const std::string& json)
{
    // Only digits followed by .0 match, so a time written in another form stays in the text and
    // fails the comparison. The comma or brace after it is captured and put back:
    // "time":1700000000.0} becomes "time":T}.
    static const std::regex time("\"time\":[0-9]+\\.0([,}])");
    return std::regex_replace(json, time, "\"time\":T$1");
}

class StatisticsStoreTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = new storetest::TempFolder();
        server_ = new MockServer();
        // The folder, the device answers, the server address and the accepting replies are all in
        // place before start, so whatever the store reads or sends from then on meets the test
        // setup.
        FileManagerHost::host()->setWritablePath(folder_->path());
        DeviceInfoManagerHost::host()->setCountry("US");
        DeviceInfoManagerHost::host()->setAppVersion("2.5.1");
        DeviceInfoManagerHost::host()->setPlatformDeviceId("device-7");
        Sta::setServerBase(server_->baseUrl());
        acceptEverything();
        sta()->start("camp-app");
        // The second start must leave the first app id in force. The app_id in kCommon depends on
        // that as much as AStartWithAnotherAppIdChangedNothing does.
        sta()->start("another-app");
        ASSERT_TRUE(pumpUntil([] { return sta()->isIdle(); }));
    }

    static void TearDownTestSuite()
    {
        delete server_;
        server_ = nullptr;
    }

    // The order matters. The server accepts again before the leftovers are sent, and the recorded
    // requests are cleared only after the table is empty; clearing earlier would count a leftover
    // row's post towards the new test.
    void SetUp() override
    {
        network::HttpClient::getInstance()->setTimeoutForRead(10);
        acceptEverything();
        // A retry an earlier test left waiting fires now.
        ASSERT_TRUE(pumpUntil([] {
            // Pumping adds no time, so a waiting retry would never come due by itself. Eleven
            // seconds is past the ten-second delay, and because the check repeats, a timer that
            // only starts counting at its first update fires on a later round.
            if (Schedule::getInstance()->isScheduled("onRetryTime")) {
                Schedule::getInstance()->update(11.0f);
            }
            return sta()->isIdle() && rows() == 0;
        }));
        server_->clearRequests();
        errors_.clear();
    }

    static MockReply accepting()
    {
        // The body is needed: this store refuses an empty reply, so a default answer without "{}"
        // could leave the row in the table.
        MockReply reply;
        reply.body = "{}";
        return reply;
    }

    static void acceptEverything()
    {
        // Every path used in kEvents is listed here. An event sent to a new path needs an entry
        // too, or its row may never be accepted and the drain in SetUp would time out.
        for (const char* path : {"/sta/start", "/sta/pay", "/sta/data", "/sta/reviews", "/sta/level", "/sta/ad",
                                 "/sta/action", "/sta/fill"}) {
            server_->on("POST", path, accepting());
        }
    }

    static std::string dbPath() { return folder_->file("sta.db"); }
    // A failed query gives -1, so a database that cannot be read is not mistaken for an empty
    // table.
    static long long rows() { return storetest::queryInt(dbPath(), "select count(*) from sta_track"); }

    static std::vector<RecordedRequest> waitForPosts(size_t count)
    {
        // Waiting for idle as well as for the count means the replies have been handled and the
        // accepted rows deleted. The wait is satisfied by more posts than asked for, so callers
        // check the exact size themselves. EXPECT is used because ASSERT cannot return from a
        // function with a result.
        EXPECT_TRUE(pumpUntil([count] { return server_->requestCount() >= count && sta()->isIdle(); }));
        return server_->requests();
    }

    // GoogleTest builds a new fixture object for each test, so what must outlive a single test is
    // static, while errors_ starts afresh.
    static storetest::TempFolder* folder_;
    static MockServer* server_;
    testsupport::RecordingErrorSink errors_;
};

storetest::TempFolder* StatisticsStoreTest::folder_ = nullptr;
MockServer* StatisticsStoreTest::server_ = nullptr;

// A plain function pointer is enough for send because the lambdas in kEvents capture nothing.
struct EventCase {
    const char* name;
    void (*send)();
    const char* path;
    const char* members;  // after the common ones
};

void sendData()
{
    tljson::Document data;
    // The version here repeats a common member's name. The expected body holds both, first 002 and
    // then 003, so the data is appended and does not overwrite. The value 5000000000 does not fit
    // in 32 bits and must come out unchanged.
    tljson::parse(data, "{\"version\":\"003\",\"n\":7,\"f\":0.5,\"ok\":true,\"s\":\"a\\\"b\",\"big\":5000000000}");
    sta()->onEventData(data);
}

void sendEmptyData()
{
    tljson::Document data;
    tljson::parse(data, "{}");
    sta()->onEventData(data);
}

// The bodies are compared as text, so member order and number format count. 0.99f widened to
// double is written as 0.9900000095367432, and 1.0f keeps its .0. Data events carry no time of
// their own, and fb_user appears only when the last argument of onEventLevel is true.
const EventCase kEvents[] = {
    {"start", [] { sta()->onEventStart(true); }, "/sta/start", ",\"pay\":true,\"time\":T}"},
    {"pay 0.99", [] { sta()->onEventPay(0.99f); }, "/sta/pay", ",\"value\":0.9900000095367432,\"time\":T}"},
    {"pay 1", [] { sta()->onEventPay(1.0f); }, "/sta/pay", ",\"value\":1.0,\"time\":T}"},
    {"data", sendData, "/sta/data",
     ",\"version\":\"003\",\"n\":7,\"f\":0.5,\"ok\":true,\"s\":\"a\\\"b\",\"big\":5000000000}"},
    {"empty data", sendEmptyData, "/sta/data", "}"},
    {"reviews", [] { sta()->onEventUserReviews("Great \"camp\"", 5, 12); }, "/sta/reviews",
     ",\"content\":\"Great \\\"camp\\\"\",\"star\":5,\"max_level\":12,\"time\":T}"},
    {"level", [] { sta()->onEventLevel(false, 4, 3, 2, 1, false); }, "/sta/level",
     ",\"pay\":false,\"level\":4,\"used_hp\":3,\"used_gold_hp\":2,\"used_video_hp\":1,\"time\":T}"},
    {"level of a Facebook user", [] { sta()->onEventLevel(true, 4, 0, 0, 0, true); }, "/sta/level",
     ",\"pay\":true,\"level\":4,\"used_hp\":0,\"used_gold_hp\":0,\"used_video_hp\":0,\"time\":T,"
     "\"fb_user\":true}"},
    {"ad action", [] { sta()->onEventAdAction("show", "ad", false, 7, 3); }, "/sta/ad",
     ",\"pay\":false,\"action\":\"show\",\"ad_type\":\"ad\",\"ad_id\":7,\"level\":3,\"time\":T}"},
    {"action", [] { sta()->onEventAction("heart", true); }, "/sta/action",
     ",\"pay\":true,\"action\":\"heart\",\"time\":T}"},
    {"ad present", [] { sta()->onEventAdPresent("screen", 9, 2, true); }, "/sta/fill",
     ",\"mode\":\"screen\",\"ad_id\":9,\"event_id\":2,\"is_show\":true,\"time\":T}"},
};

TEST_F(StatisticsStoreTest, EveryEventIsPostedGzippedToItsPathAsCompactJson)
{
    for (const auto& c : kEvents) {
        SCOPED_TRACE(c.name);
        server_->clearRequests();
        c.send();
        const auto posts = waitForPosts(1);
        ASSERT_EQ(1u, posts.size());
        EXPECT_EQ(c.path, posts[0].path);
        EXPECT_EQ("gzip", posts[0].header("Content-Encoding"));
        // The announced length is that of the compressed bytes, not of the decoded JSON.
        EXPECT_EQ(std::to_string(posts[0].body.size()), posts[0].header("Content-Length"));
        EXPECT_EQ(std::string(kCommon) + c.members, withoutTime(posts[0].decodedBody));
        EXPECT_EQ(0, rows());
    }
}

TEST_F(StatisticsStoreTest, ADataValueThatJsonCannotHoldDropsTheEvent)
{
    tljson::Document data;
    data.SetObject();
    data.AddMember("ratio", std::numeric_limits<double>::quiet_NaN(), data.GetAllocator());
    sta()->onEventData(data);
    // Something that must not happen cannot be waited for, so the test allows a fixed time for a
    // post to show up. The row count then tells that the event was dropped and not merely left
    // waiting in the table.
    storetest::pumpFor(0.2);
    EXPECT_EQ(0u, server_->requestCount());
    EXPECT_EQ(0, rows());
}

TEST_F(StatisticsStoreTest, AStartWithAnotherAppIdChangedNothing)
{
    EXPECT_EQ("camp-app", sta()->getAppId());
    EXPECT_EQ("002", sta()->getAppVersion());
    EXPECT_EQ("us", sta()->getCountryCode());
}

TEST_F(StatisticsStoreTest, AnAppStoreDeviceIsNamedSoInEveryEvent)
{
    HostDeviceAnswers answers = DeviceInfoManagerHost::host()->answers();
    answers.platform = Platform::AppStore;
    DeviceInfoManagerHost::host()->setAnswers(answers);
    sta()->onEventAction("spread", false);
    // The platform is put back before the post is awaited, so the body must keep the platform that
    // held when the event was raised. Restoring it ahead of the assertions also keeps an early
    // exit from leaving AppStore set for later tests.
    answers.platform = Platform::GooglePlay;
    DeviceInfoManagerHost::host()->setAnswers(answers);
    const auto posts = waitForPosts(1);
    ASSERT_EQ(1u, posts.size());
    EXPECT_NE(std::string::npos, posts[0].decodedBody.find("\"platform\":\"appstore\""));
}

TEST(StaVersionText, MajorVersionWithAtLeastThreeDigits)
{
    // Empty leading parts are skipped, so .7.1 gives 007, while a text with no part at all gives
    // an empty result and not 000. Only leading digits count: 10beta gives 010 and v2 gives 000.
    // Longer numbers are not cut, as 1234 shows.
    const std::pair<const char*, const char*> cases[] = {
        {"2.5.1", "002"}, {"12.0", "012"}, {"1234", "1234"},    {"", ""}, {"...", ""}, {"3", "003"},
        {".7.1", "007"},  {"v2.1", "000"}, {"10beta.2", "010"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.second, Sta::majorVersionText(c.first)) << "version " << c.first;
    }
}

MockReply replyOf(int status, const std::string& body, MockReply::Fault fault = MockReply::Fault::None)
{
    MockReply r;
    r.status = status;
    r.body = body;
    r.fault = fault;
    return r;
}

struct ReplyCase {
    const char* name;
    MockReply reply;
    bool accepted;
};

TEST_F(StatisticsStoreTest, OnlyAGoodReplyWithoutAnErrorMemberRemovesTheRow)
{
    // The presence of err decides, not its value, so 0 and null refuse as well. The cap includes
    // its own limit: two brackets and 1048574 spaces make exactly 1048576 bytes and pass, one
    // space more is refused.
    const std::vector<ReplyCase> cases = {
        {"empty object", replyOf(200, "{}"), true},
        {"empty array", replyOf(200, "[]"), true},
        {"bare number", replyOf(200, "7"), true},
        {"string", replyOf(200, "\"fine\""), true},
        {"error member", replyOf(200, "{\"err\":0}"), false},
        {"error member null", replyOf(200, "{\"err\":null}"), false},
        {"empty body", replyOf(200, ""), false},
        {"JSON null", replyOf(200, "null"), false},
        {"not JSON", replyOf(200, "{oops"), false},
        {"status 500", replyOf(500, "{}"), false},
        {"status 404", replyOf(404, "{}"), false},
        {"reset half-way through the body",
         replyOf(200, "{\"a\":\"0123456789abcdef\"}", MockReply::Fault::ResetMidBody), false},
        {"closed without a reply", replyOf(200, "{}", MockReply::Fault::CloseWithoutReply), false},
        {"an acknowledgement at the JSON reply cap", replyOf(200, "[" + std::string(1024 * 1024 - 2, ' ') + "]"), true},
        {"an acknowledgement over the JSON reply cap", replyOf(200, "[" + std::string(1024 * 1024 - 1, ' ') + "]"),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server_->clearRequests();
        server_->on("POST", "/sta/action", c.reply);
        sta()->onEventAction("case", false);
        // The request is awaited first because an idle store with an empty table may also be the
        // state before the event was stored. The second wait then ends on either outcome, a
        // scheduled retry or an emptied table.
        ASSERT_TRUE(pumpUntil([] { return server_->requestCount() >= 1; }));
        ASSERT_TRUE(pumpUntil(
            [] { return Schedule::getInstance()->isScheduled("onRetryTime") || (sta()->isIdle() && rows() == 0); }));
        EXPECT_EQ(c.accepted ? 0 : 1, rows());
        EXPECT_EQ(!c.accepted, Schedule::getInstance()->isScheduled("onRetryTime"));
        // Back to an accepting server; a kept row goes out with the retry ten seconds later.
        server_->on("POST", "/sta/action", accepting());
        ASSERT_TRUE(pumpUntil([] {
            if (Schedule::getInstance()->isScheduled("onRetryTime")) {
                Schedule::getInstance()->update(11.0f);
            }
            return sta()->isIdle() && rows() == 0;
        }));
    }
}

TEST_F(StatisticsStoreTest, ATimedOutPostKeepsTheRow)
{
    // One second lets the time-out happen well inside the ten-second limit of pumpUntil; SetUp
    // sets the longer value again.
    network::HttpClient::getInstance()->setTimeoutForRead(1);
    server_->on("POST", "/sta/action", replyOf(200, "{}", MockReply::Fault::NeverAnswer));
    sta()->onEventAction("slow", false);
    ASSERT_TRUE(pumpUntil([] { return server_->requestCount() >= 1; }));
    ASSERT_TRUE(pumpUntil([] { return Schedule::getInstance()->isScheduled("onRetryTime"); }))
        << "the timed-out post was not followed by a retry";
    EXPECT_EQ(1, rows());
    EXPECT_FALSE(sta()->isIdle()) << "waiting for the retry";
}

TEST_F(StatisticsStoreTest, ABacklogGoesOutOneRowPerRequestOldestFirst)
{
    // 35 rows left by an earlier process, then one new event.
    std::string sql = "begin;";
    // The rows go in as one transaction, so the store sees all 35 or none. Their tags run from
    // k100 to k134, and the new event, stored last as k135, must be the 36th post.
    for (int i = 0; i < 35; ++i) {
        sql +=
            "insert into sta_track (url, data) values ('/sta/data', '{\"n\":\"k" + std::to_string(100 + i) + "\"}');";
    }
    sql += "commit;";
    ASSERT_TRUE(storetest::execSql(dbPath(), sql));
    sta()->onEventAction("k135", false);
    const auto posts = waitForPosts(36);
    ASSERT_EQ(36u, posts.size());
    for (size_t i = 0; i < posts.size(); ++i) {
        const auto tags = storetest::tagsIn(posts[i].decodedBody, "k");
        ASSERT_EQ(1u, tags.size());
        EXPECT_EQ("k" + std::to_string(100 + i), tags[0]);
    }
    EXPECT_EQ(0, rows());
}

TEST_F(StatisticsStoreTest, AFailedBatchIsTriedOnceThenAgainTenSecondsLaterFailedRowsFirst)
{
    Schedule* schedule = Schedule::getInstance();
    server_->on("POST", "/sta/data", replyOf(500, ""));
    ASSERT_TRUE(storetest::execSql(dbPath(),
                                   "insert into sta_track (url, data) values ('/sta/data', '{\"n\":\"r1\"}');"
                                   "insert into sta_track (url, data) values ('/sta/data', '{\"n\":\"r2\"}');"));
    tljson::Document third;
    tljson::parse(third, "{\"n\":\"r3\"}");
    sta()->onEventData(third);
    ASSERT_TRUE(pumpUntil([] { return server_->requestCount() >= 3; }));
    ASSERT_TRUE(pumpUntil([] { return Schedule::getInstance()->isScheduled("onRetryTime"); }));
    pumpFor(0.3);
    EXPECT_EQ(3u, server_->requestCount()) << "each row of the batch is tried once";

    // Stored meanwhile, but not sent before the retry.
    tljson::Document fourth;
    tljson::parse(fourth, "{\"n\":\"r4\"}");
    sta()->onEventData(fourth);
    pumpFor(0.3);
    schedule->update(0.0f);  // the retry timer starts counting
    // After the zero step that starts the count, 9.5 seconds is still short of ten. The later step
    // of 0.6 brings the total to 10.1 and fires the retry.
    schedule->update(9.5f);
    pumpFor(0.3);
    EXPECT_EQ(3u, server_->requestCount());
    EXPECT_EQ(4, rows());

    // The server must accept and the old requests must be gone before the timer fires, so that the
    // four posts counted below are the retry's alone.
    server_->on("POST", "/sta/data", accepting());
    server_->clearRequests();
    schedule->update(0.6f);
    const auto posts = waitForPosts(4);
    ASSERT_EQ(4u, posts.size());
    for (int i = 0; i < 4; ++i) {
        // Comparing the whole list also checks that a body carries one row's tag and no second
        // one.
        EXPECT_EQ((std::vector<std::string>{"r" + std::to_string(i + 1)}),
                  storetest::tagsIn(posts[static_cast<size_t>(i)].decodedBody, "r"));
    }
    EXPECT_EQ(0, rows());
}

}  // namespace
}  // namespace tolvane
