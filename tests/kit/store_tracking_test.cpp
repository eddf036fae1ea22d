// The tracking store against the local mock kit server: batches, deletes of exactly what was
// sent, every kind of failed upload keeping its rows, the upload timer and user ad folding.
#include "promokit/stores/TrackManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kit/store_support.h"
#include "kitserver/MockServer.h"
#include "promokit/core/runtime/DeviceInfoManagerHost.h"
#include "promokit/core/runtime/FileManagerHost.h"
#include "promokit/core/runtime/HttpClient.h"
#include "promokit/core/runtime/KitJson.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/core/runtime/TimeManager.h"
#include "promokit/model/TracedItems.h"
#include "promokit/model/UserTracedItems.h"
#include "promokit/requests/KitEndpoints.h"
#include "support/FakeKitClock.h"
#include "support/kit/RecordingErrorSink.h"

namespace tolvane {
namespace {

using storetest::pumpFor;
using storetest::pumpUntil;
using testsupport::MockReply;
using testsupport::MockServer;
using testsupport::RecordedRequest;

// Writes shows, clicks and user ad records through the TrackManager singleton, runs upload cycles
// against the mock server and checks both the request bodies and the rows left in SQLite. A test
// usually stores its events, waits for their callbacks, calls uploadAndWait and then reads the
// recorded requests. Shows and clicks go to /app/action from qelvo_track, user ad records to
// /track/event from user_ads_track. The server, folder and store are shared by the whole suite, so
// SetUp uploads leftovers first and the upload timer is kept far away unless a test is about it.
TrackManager* store()
{
    return Singleton<TrackManager>::getInstance();
}

class TrackingStoreTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = new storetest::TempFolder();
        server_ = new MockServer();
        FileManagerHost::host()->setWritablePath(folder_->path());
        KitEndpoints endpoints = kitEndpoints();
        // Only the kit server address is replaced; the other endpoints keep their values because
        // the current set is read first and written back whole.
        endpoints.kitServer = server_->url("/");
        setKitEndpoints(endpoints);
        DeviceInfoManagerHost::host()->setCountry("US");
        DeviceInfoManagerHost::host()->setPackageName("com.camp.adventure");
        DeviceInfoManagerHost::host()->setAppVersion("2.5.1");
        // Both paths answer before start is called, so a cycle that begins there finds an
        // accepting server. The wait below lets such a cycle finish before the interval is
        // changed.
        server_->on("POST", "/app/action", MockReply{});
        server_->on("POST", "/track/event", MockReply{});
        store()->start();
        ASSERT_TRUE(pumpUntil([] { return !store()->isUploading(); }));
        // Later cycles are started by the tests; the timer stays far away.
        store()->setInterval(100000.0f);
    }

    static void TearDownTestSuite()
    {
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override
    {
        // The time-out and both replies are reset before the leftover upload, since an earlier
        // test may have left a short time-out or a refusing reply. The requests are cleared last,
        // so the leftovers' uploads are not counted in the new test.
        network::HttpClient::getInstance()->setTimeoutForRead(10);
        server_->on("POST", "/app/action", MockReply{});
        server_->on("POST", "/track/event", MockReply{});
        // Whatever an earlier test left goes out first.
        uploadAndWait();
        server_->clearRequests();
        errors_.clear();
    }

    static std::string dbPath() { return folder_->file("trackers.db"); }
    // The condition is pasted into the SQL as it stands, and the default 1 is true for every row.
    // In the tests below status 1 means waiting to be uploaded and type 0 means a show.
    static long long rows(const std::string& where = "1")
    {
        return storetest::queryInt(dbPath(), "select count(*) from qelvo_track where " + where);
    }
    static long long userAdRows() { return storetest::queryInt(dbPath(), "select count(*) from user_ads_track"); }

    // Stores shows (even numbers) and clicks (odd numbers) tagged <prefix><n> and waits
    // until every one is stored.
    static void writeEvents(const std::string& prefix, int count, int first = 0)
    {
        // The callbacks share ownership of the counter, so one that arrives after a timed-out wait
        // still writes to live memory. Only successes are counted, which means a row that could
        // not be stored makes the wait fail.
        auto stored = std::make_shared<std::atomic<int>>(0);
        for (int i = first; i < first + count; ++i) {
            auto done = [stored](bool ok) { *stored += ok ? 1 : 0; };
            // The kind follows the number itself and not the position in the call, so
            // writeEvents("t", 1, 1) stores a single click tagged t1.
            if (i % 2 == 0) {
                TracedItemShowSingle show;
                show.setPackage("com.camp.adventure");
                show.setTargetPackage(prefix + std::to_string(i));
                store()->trackShow(show, done);
            } else {
                TracedItemClickSingle click;
                click.setPackage("com.camp.adventure");
                click.setTargetPackage(prefix + std::to_string(i));
                store()->trackClick(click, done);
            }
        }
        ASSERT_TRUE(pumpUntil([stored, count] { return stored->load() == count; }));
    }

    static void uploadAndWait()
    {
        // The store reports itself as uploading as soon as doAutoUpload returns, so the wait
        // cannot end before the cycle has begun. If a cycle is already running, no second one
        // starts and the wait is for the running one.
        store()->doAutoUpload();
        waitForCycleEnd();
    }

    // Waits until no cycle runs and the worker has written what the last one left to write: a
    // refused batch is marked pending again by a worker task queued as its cycle ends.
    static void waitForCycleEnd()
    {
        // The limit is twice the usual one because the read time-out alone is normally ten
        // seconds. A failed ASSERT leaves only this helper, and the calling test goes on to its
        // own checks.
        ASSERT_TRUE(pumpUntil([] { return !store()->isUploading(); }, 20.0));
        // The marker task has to be queued after the cycle has ended. Queued earlier, it could run
        // ahead of the task that marks a refused batch as pending, and a row count taken then
        // would be too low.
        ASSERT_TRUE(storetest::waitForWorker());
    }

    static std::vector<RecordedRequest> actions() { return server_->requestsTo("POST", "/app/action"); }

    // The tags of each action upload, shows then clicks as the body lists them.
    static std::vector<std::vector<std::string>> uploadedTags(const std::string& prefix)
    {
        std::vector<std::vector<std::string>> all;
        for (const auto& r : actions()) {
            // One list is made per upload, in the order of arrival. The prefix followed by digits
            // is matched anywhere in the body, so a test needs a prefix that no other text in the
            // body can produce.
            all.push_back(storetest::tagsIn(r.decodedBody, prefix));
        }
        return all;
    }

    static storetest::TempFolder* folder_;
    static MockServer* server_;
    testsupport::RecordingErrorSink errors_;
};

storetest::TempFolder* TrackingStoreTest::folder_ = nullptr;
MockServer* TrackingStoreTest::server_ = nullptr;

TEST_F(TrackingStoreTest, ACycleOverEmptyTablesSendsNothing)
{
    store()->doAutoUpload();
    // This is the promise uploadAndWait rests on: the flag is already set when doAutoUpload
    // returns, even with nothing to send.
    EXPECT_TRUE(store()->isUploading());
    ASSERT_TRUE(pumpUntil([] { return !store()->isUploading(); }));
    pumpFor(0.1);
    EXPECT_EQ(0u, server_->requestCount());
    EXPECT_TRUE(errors_.drain().empty());
}

TEST_F(TrackingStoreTest, DrainsABacklogInBatchesOfAHundredInKeyOrder)
{
    // Only shows, so that the key order is also the order inside each body.
    auto stored = std::make_shared<std::atomic<int>>(0);
    // The 250 rows must leave as 100, 100 and 50 within a single cycle, as doAutoUpload is called
    // once.
    for (int i = 0; i < 250; ++i) {
        TracedItemShowSingle show;
        show.setTargetPackage("b" + std::to_string(1000 + i));
        store()->trackShow(show, [stored](bool ok) { *stored += ok ? 1 : 0; });
    }
    ASSERT_TRUE(pumpUntil([stored] { return stored->load() == 250; }));
    uploadAndWait();

    const auto batches = uploadedTags("b");
    ASSERT_EQ(3u, batches.size());
    EXPECT_EQ(100u, batches[0].size());
    EXPECT_EQ(100u, batches[1].size());
    EXPECT_EQ(50u, batches[2].size());
    // The counter runs on across the batches, so a row skipped or repeated at a batch border, such
    // as between b1099 and b1100, fails the comparison too.
    int expected = 1000;
    for (const auto& batch : batches) {
        for (const auto& tag : batch) {
            EXPECT_EQ("b" + std::to_string(expected++), tag);
        }
    }
    EXPECT_EQ(0, rows());
    for (const auto& r : actions()) {
        EXPECT_EQ("gzip", r.header("Content-Encoding"));
        EXPECT_EQ(std::to_string(r.body.size()), r.header("Content-Length"));
    }
}

TEST_F(TrackingStoreTest, ABatchOfThirtySendsShowsAndClicksApartInOneUpload)
{
    // The events m0 to m29 give 15 shows and 15 clicks. Thirty rows fit within one batch of a
    // hundred, hence the single upload.
    writeEvents("m", 30);
    uploadAndWait();
    const auto uploads = actions();
    ASSERT_EQ(1u, uploads.size());
    tljson::Document body;
    ASSERT_TRUE(tljson::parse(body, uploads[0].decodedBody)) << uploads[0].decodedBody;
    ASSERT_TRUE(body.IsObject());
    ASSERT_TRUE(body["show"].IsArray());
    ASSERT_TRUE(body["click"].IsArray());
    EXPECT_EQ(15u, body["show"].Size());
    EXPECT_EQ(15u, body["click"].Size());
    // Each array is turned back into text on its own, so a click listed among the shows would be
    // found. The shows must then carry 0, 2, 4 up to 28 and the clicks 1, 3, 5 up to 29.
    const std::string shows = tljson::toCompactText(body["show"]);
    const std::string clicks = tljson::toCompactText(body["click"]);
    const auto showTags = storetest::tagsIn(shows, "m");
    const auto clickTags = storetest::tagsIn(clicks, "m");
    ASSERT_EQ(15u, showTags.size());
    ASSERT_EQ(15u, clickTags.size());
    for (size_t i = 0; i < 15; ++i) {
        EXPECT_EQ("m" + std::to_string(2 * i), showTags[i]);
        EXPECT_EQ("m" + std::to_string(2 * i + 1), clickTags[i]);
    }
    EXPECT_EQ(0, rows());
}

TEST_F(TrackingStoreTest, AShowGroupBecomesOneRowPerEventInGroupOrder)
{
    TracedItemShowGroup group;
    std::vector<TracedItemShowSingle> items(3);
    // The tags are deliberately out of numeric order, so sorting by name instead of keeping the
    // group's order would be noticed.
    items[0].setTargetPackage("g7");
    items[1].setTargetPackage("g3");
    items[2].setTargetPackage("g5");
    group.setItems(items);
    store()->trackShow(group);
    // No callback is passed for the group, so the test watches the table itself until the three
    // rows are there.
    ASSERT_TRUE(pumpUntil([] { return rows() == 3; }));
    EXPECT_EQ(3, rows("type = 0 and status = 1"));
    uploadAndWait();
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"g7", "g3", "g5"}}), uploadedTags("g"));
}

// The read time-out belongs to the case because the server that never answers is given one second,
// while the others keep ten and must fail for their own reason.
struct FailureCase {
    const char* name;
    MockReply reply;
    int readTimeout;
};

MockReply replyOf(int status, const std::string& body, MockReply::Fault fault = MockReply::Fault::None)
{
    MockReply r;
    r.status = status;
    r.body = body;
    r.fault = fault;
    return r;
}

TEST_F(TrackingStoreTest, EveryKindOfFailedUploadKeepsItsRowsAndTheNextCycleSendsThem)
{
    // The cases cover a bad status, an error member under a good status, bodies that are not
    // usable JSON and broken connections. All must end alike: the cycle stops and the rows stay.
    const std::vector<FailureCase> cases = {
        {"server error 500", replyOf(500, "{}"), 10},
        {"server error reply", replyOf(200, "{\"err\":\"busy\"}"), 10},
        {"JSON null", replyOf(200, "null"), 10},
        {"not JSON", replyOf(200, "<html>oops"), 10},
        {"reset half-way through the body",
         replyOf(200, "{\"ok\":1,\"pad\":\"0123456789\"}", MockReply::Fault::ResetMidBody), 10},
        // One byte announced, none sent: read as whole, the empty body would be an acceptance.
        {"reset before any of the body", replyOf(200, "1", MockReply::Fault::ResetMidBody), 10},
        {"closed without a reply", replyOf(200, "{}", MockReply::Fault::CloseWithoutReply), 10},
        {"time-out", replyOf(200, "{}", MockReply::Fault::NeverAnswer), 1},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The x separates the case number from the event number. Case 1 writes f1x0 to f1x2;
        // without the letter, event 0 of case 1 would read f10 and could be taken for another
        // case.
        const std::string prefix = "f" + std::to_string(n++) + "x";
        server_->clearRequests();
        network::HttpClient::getInstance()->setTimeoutForRead(c.readTimeout);
        server_->on("POST", "/app/action", c.reply);
        writeEvents(prefix, 3);
        uploadAndWait();
        // One request per cycle shows that a refused batch is not tried again until the next
        // cycle.
        EXPECT_EQ(1u, actions().size());
        // The batch's rows are marked pending again by the store's write queue, after the cycle.
        pumpUntil([] { return rows("status = 1") == 3; }, 5.0);
        EXPECT_EQ(3, rows("status = 1")) << "the batch is pending again";
        EXPECT_EQ(3, rows()) << "no row of a failed upload is deleted";
        EXPECT_FALSE(store()->isUploading()) << "a failure never leaves the cycle running";

        // The server is made to accept and the failed request is cleared, so the single batch
        // found below must be the one sent again, with its three rows.
        network::HttpClient::getInstance()->setTimeoutForRead(10);
        server_->on("POST", "/app/action", MockReply{});
        server_->clearRequests();
        uploadAndWait();
        const auto batches = uploadedTags(prefix);
        ASSERT_EQ(1u, batches.size());
        EXPECT_EQ(3u, batches[0].size());
        EXPECT_EQ(0, rows());
    }
}

TEST_F(TrackingStoreTest, AnEmptyReplyBodyIsAnAcceptedUpload)
{
    // The statistics store refuses the same reply. Here a good status with nothing in the body is
    // enough for the rows to be deleted.
    server_->on("POST", "/app/action", replyOf(200, ""));
    writeEvents("e", 4);
    uploadAndWait();
    ASSERT_EQ(1u, actions().size());
    EXPECT_EQ(0, rows());
}

TEST_F(TrackingStoreTest, RowsWrittenWhileABatchIsInFlightAreNeitherDeletedNorRepended)
{
    for (const bool serverTakesIt : {true, false}) {
        SCOPED_TRACE(serverTakesIt ? "upload accepted" : "upload refused");
        const std::string prefix = serverTakesIt ? "ia" : "ir";
        server_->clearRequests();
        MockReply slow = serverTakesIt ? replyOf(200, "{}") : replyOf(503, "{}");
        // The delay holds the reply back for 600 ms, which gives the test time to store two more
        // events while the first three are on their way.
        slow.delay = std::chrono::milliseconds(600);
        server_->on("POST", "/app/action", slow);
        writeEvents(prefix, 3);
        store()->doAutoUpload();
        ASSERT_TRUE(pumpUntil([] { return server_->requestCount() == 1; }));
        // The first batch is on the wire; these land above its keys.
        writeEvents(prefix, 2, 3);
        // Another cycle while one runs starts nothing new.
        store()->doAutoUpload();
        // In the accepted pass nothing else starts an upload, so the running cycle has to pick up
        // events 3 and 4 as well. In the refused pass the cycle ends with all five rows pending,
        // three marked again and two never sent.
        waitForCycleEnd();
        server_->on("POST", "/app/action", MockReply{});
        if (!serverTakesIt) {
            EXPECT_EQ(5, rows("status = 1"));
            uploadAndWait();
        }
        const auto batches = uploadedTags(prefix);
        std::map<std::string, int> delivered;
        // In the refused pass the first upload is left out, since its three events were not taken
        // and must come again. Any further upload before the next cycle would show up as a tag
        // delivered twice.
        for (size_t i = serverTakesIt ? 0 : 1; i < batches.size(); ++i) {
            for (const auto& tag : batches[i]) {
                ++delivered[tag];
            }
        }
        EXPECT_EQ(5u, delivered.size());
        for (const auto& d : delivered) {
            EXPECT_EQ(1, d.second) << d.first;
        }
        EXPECT_EQ(0, rows());
    }
}

TEST_F(TrackingStoreTest, WritesFromManyThreadsAreEachStoredAndSentOnce)
{
    // Four threads with 60 shows and 60 ad records each give 480 callbacks to wait for. The thread
    // number times 1000 keeps the show tags apart, for example w59 and w1000.
    constexpr int kThreads = 4;
    constexpr int kEach = 60;
    auto stored = std::make_shared<std::atomic<int>>(0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, stored] {
            for (int i = 0; i < kEach; ++i) {
                TracedItemShowSingle show;
                show.setTargetPackage("w" + std::to_string(t * 1000 + i));
                store()->trackShow(show, [stored](bool ok) { *stored += ok ? 1 : 0; });
                UserTracedItemAd ad;
                ad.setAdCountType("thread" + std::to_string(t));
                ad.setTime(1700000000 + i * 3600);
                store()->trackUserAd(ad, [stored](bool ok) { *stored += ok ? 1 : 0; });
            }
        });
    }
    for (auto& th : threads) {
        // The threads are joined before the first ASSERT, because leaving the test with a joinable
        // std::thread would end the whole program.
        th.join();
    }
    ASSERT_TRUE(pumpUntil([stored] { return stored->load() == 2 * kThreads * kEach; }));
    uploadAndWait();
    std::map<std::string, int> delivered;
    for (const auto& batch : uploadedTags("w")) {
        for (const auto& tag : batch) {
            ++delivered[tag];
        }
    }
    EXPECT_EQ(static_cast<size_t>(kThreads * kEach), delivered.size());
    for (const auto& d : delivered) {
        EXPECT_EQ(1, d.second) << d.first;
    }
    int adCount = 0;
    for (const auto& r : server_->requestsTo("POST", "/track/event")) {
        tljson::Document body;
        ASSERT_TRUE(tljson::parse(body, r.decodedBody));
        for (const auto& ad : body["ads"].GetArray()) {
            // Records may be folded or spread over several uploads, so the counts are summed
            // instead of counting entries. The sum must be 240 however the records were grouped.
            adCount += ad["count"].GetInt();
        }
    }
    EXPECT_EQ(kThreads * kEach, adCount);
    EXPECT_EQ(0, rows());
    EXPECT_EQ(0, userAdRows());
}

TEST_F(TrackingStoreTest, UploadTimerFollowsTheIntervalAndIgnoresTinyChanges)
{
    Schedule* schedule = Schedule::getInstance();
    store()->setInterval(60.0f);
    schedule->update(0.0f);  // a new timer only starts counting at its first update
    writeEvents("t", 1);
    // At 59 of 60 seconds nothing may be sent; the following 1.5 seconds bring the count to 60.5
    // and start the cycle.
    schedule->update(59.0f);
    pumpFor(0.3);
    EXPECT_EQ(0u, actions().size());
    schedule->update(1.5f);
    ASSERT_TRUE(pumpUntil([] { return actions().size() == 1 && !store()->isUploading(); }));

    store()->setInterval(60.05f);
    EXPECT_FLOAT_EQ(60.0f, store()->getInterval()) << "changes of 0.1 s or less are ignored";

    // A new interval restarts the countdown from zero.
    schedule->update(50.0f);
    // Fifty seconds have already passed on the old timer. Were they carried over, the 119 seconds
    // below would make 169 and fire early; with a fresh count the upload comes only at 120.5.
    store()->setInterval(120.0f);
    EXPECT_FLOAT_EQ(120.0f, store()->getInterval());
    schedule->update(0.0f);
    writeEvents("t", 1, 1);
    schedule->update(119.0f);
    pumpFor(0.3);
    EXPECT_EQ(1u, actions().size());
    schedule->update(1.5f);
    ASSERT_TRUE(pumpUntil([] { return actions().size() == 2 && !store()->isUploading(); }));
    EXPECT_EQ(0, rows());
    // The timer is moved far away again, so later tests see only the cycles they start.
    store()->setInterval(100000.0f);
}

UserTracedItemAd adRecord(const std::string& countType, int time)
{
    UserTracedItemAd r;
    r.setAdCountType(countType);
    r.setAdAdType("interstitial");
    r.setAdPlatform("admob");
    r.setTime(time);
    return r;
}

TEST_F(TrackingStoreTest, UserAdRecordsFoldPerHourAndDescription)
{
    auto stored = std::make_shared<std::atomic<int>>(0);
    auto done = [stored](bool ok) { *stored += ok ? 1 : 0; };
    // Integer division cuts the time down to its full hour: 1700000000 becomes 1699999200. The
    // offsets 10, 1800 and 3599 fall in that hour and fold to a count of 3, while 3600 opens the
    // next with a count of 1.
    const int hour = 1700000000 / 3600 * 3600;
    store()->trackUserAd(adRecord("show", hour + 10), done);
    store()->trackUserAd(adRecord("show", hour + 1800), done);
    store()->trackUserAd(adRecord("show", hour + 3599), done);
    store()->trackUserAd(adRecord("show", hour + 3600), done);
    UserTracedItemAdEcpm e1;
    e1.setAdType("banner");
    e1.setPosType("top");
    e1.setPosId("p1");
    e1.setPlatform("admob");
    e1.setPlatformId("x1");
    e1.setTime(hour + 5);
    e1.setCount(2);
    // The second record differs in position type, platform, count and time but must still fold
    // into the first. The counts add up to 2 + 5 = 7, the first record's top and admob are kept,
    // and the time becomes the start of the hour.
    UserTracedItemAdEcpm e2 = e1;
    e2.setPosType("bottom");
    e2.setPlatform("other");
    e2.setCount(5);
    e2.setTime(hour + 100);
    store()->trackUserAd(e1, done);
    store()->trackUserAd(e2, done);
    ASSERT_TRUE(pumpUntil([stored] { return stored->load() == 6; }));
    // A row of a type nobody knows, as a damaged or foreign writer may leave.
    ASSERT_TRUE(storetest::execSql(dbPath(),
                                   "insert into user_ads_track (event_type, event_obj, status) "
                                   "values ('odd', '{}', 1);"));

    uploadAndWait();
    const auto uploads = server_->requestsTo("POST", "/track/event");
    ASSERT_EQ(1u, uploads.size());
    tljson::Document body;
    ASSERT_TRUE(tljson::parse(body, uploads[0].decodedBody)) << uploads[0].decodedBody;
    EXPECT_EQ(std::string("us"), body["headers"]["country"].GetString());
    EXPECT_EQ(std::string("com.camp.adventure"), body["headers"]["package"].GetString());
    EXPECT_EQ(std::string("android"), body["headers"]["device_type"].GetString());
    const auto& ads = body["ads"];
    ASSERT_EQ(2u, ads.Size());
    EXPECT_EQ(hour, ads[0]["time"].GetInt());
    EXPECT_EQ(3, ads[0]["count"].GetInt());
    EXPECT_EQ(hour + 3600, ads[1]["time"].GetInt());
    EXPECT_EQ(1, ads[1]["count"].GetInt());
    const auto& ecpms = body["ecpm_ads"];
    ASSERT_EQ(1u, ecpms.Size());
    EXPECT_EQ(7, ecpms[0]["count"].GetInt());
    EXPECT_EQ(std::string("top"), ecpms[0]["pos_type"].GetString());
    EXPECT_EQ(std::string("admob"), ecpms[0]["platform"].GetString());
    EXPECT_EQ(hour, ecpms[0]["time"].GetInt());

    EXPECT_EQ(0, userAdRows()) << "the whole batch, the unknown row too, left with the upload";
    // Other errors may have been reported too, so the whole list is searched for the one naming
    // the odd type.
    bool reported = false;
    for (const auto& r : errors_.drain()) {
        reported = reported ||
                   (r.name == "TLError_DatabaseError" && r.event == "Location" && r.reason == "Unknown event type:odd");
    }
    EXPECT_TRUE(reported);
}

TEST_F(TrackingStoreTest, AFailedUserAdUploadKeepsItsRowsForTheNextCycle)
{
    server_->on("POST", "/track/event", replyOf(500, ""));
    auto stored = std::make_shared<std::atomic<int>>(0);
    store()->trackUserAd(adRecord("click", 1700000000), [stored](bool ok) { *stored += ok; });
    ASSERT_TRUE(pumpUntil([stored] { return stored->load() == 1; }));
    uploadAndWait();
    EXPECT_EQ(1u, server_->requestsTo("POST", "/track/event").size());
    EXPECT_EQ(1, userAdRows());
    server_->on("POST", "/track/event", MockReply{});
    uploadAndWait();
    // The requests are not cleared between the cycles, so two means the refused upload and its
    // repeat.
    EXPECT_EQ(2u, server_->requestsTo("POST", "/track/event").size());
    EXPECT_EQ(0, userAdRows());
}

TEST_F(TrackingStoreTest, ResumeAfterMoreThanNinetySecondsAwayStartsACycle)
{
    auto clock = std::make_shared<testsupport::FakeKitClock>();
    setKitClock(clock);
    TimeManager* time = Singleton<TimeManager>::getInstance();
    // With the timer far away and pumping adding no time, an upload in this test can only come
    // from waking up.
    writeEvents("r", 2);
    time->onSleep();
    clock->advance(60);
    time->onWake();
    pumpFor(0.3);
    EXPECT_EQ(0u, actions().size()) << "60 s away is not long enough";
    time->onSleep();
    clock->advance(100);
    time->onWake();
    // EXPECT is used here so that a failure still reaches the next line, which takes the fake
    // clock out before other tests run.
    EXPECT_TRUE(pumpUntil([] { return actions().size() == 1 && !store()->isUploading(); }));
    setKitClock(nullptr);
    EXPECT_EQ(0, rows());
}

TEST_F(TrackingStoreTest, RespondTimesGoToTheResultCallbackCappedAtSixty)
{
    std::vector<std::vector<std::string>> reports;
    // The callback holds a reference to a local list, so it has to be removed before the test
    // returns.
    store()->setTrackResultCallback(
        [&reports](const std::string& name, const std::string& country, const std::string& seconds) {
            reports.push_back({name, country, seconds});
        });
    store()->trackRequestRespondTime("Action", 75);
    store()->trackRequestRespondTime("ScreenStart", 3);
    // The two reports get time to arrive before the callback is taken away. The third is sent
    // without a callback and must vanish; 75 seconds arrives as 60, while 3 is passed on
    // unchanged.
    pumpFor(0.05);
    store()->setTrackResultCallback(nullptr);
    store()->trackRequestRespondTime("Action", 1);
    pumpFor(0.05);
    ASSERT_EQ(2u, reports.size());
    EXPECT_EQ((std::vector<std::string>{"TLRequest_Action", "us", "60"}), reports[0]);
    EXPECT_EQ((std::vector<std::string>{"TLRequest_ScreenStart", "us", "3"}), reports[1]);
}

}  // namespace
}  // namespace tolvane
