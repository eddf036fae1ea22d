// Opening the stores: a read-only database in a folder that cannot be written either (nothing
// can be set aside or made) is reported once as "Init DB" and leaves the stores refusing writes
// without a crash (damaged files that can be set aside: store_damaged_test); a write made before
// the tracking store was started waits for the open. The database opens once per process, so
// each case runs in a process of its own.
#include "promokit/stores/Sta.h"
#include "promokit/stores/TrackDatabase.h"
#include "promokit/stores/TrackManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "kit/store_support.h"
#include "kitserver/MockServer.h"
#include "promokit/core/runtime/FileManagerHost.h"
#include "promokit/model/TracedItems.h"
#include "promokit/requests/KitEndpoints.h"
#include "support/kit/RecordingErrorSink.h"

namespace tolvane {
namespace {

using storetest::Checks;
using storetest::pumpFor;
using storetest::pumpUntil;
using storetest::readWhole;
using testsupport::ErrorReport;

bool hasReport(const std::vector<ErrorReport>& reports, const char* event, const char* reason)
{
    for (const auto& r : reports) {
        if (r.name == "TLError_DatabaseError" && r.event == event && r.reason == reason) {
            return true;
        }
    }
    return false;
}

// Used where one report too many would also be wrong; hasReport cannot tell one from two.
int countReports(const std::vector<ErrorReport>& reports, const char* event, const char* reason)
{
    int n = 0;
    for (const auto& r : reports) {
        n += (r.name == "TLError_DatabaseError" && r.event == event && r.reason == reason) ? 1 : 0;
    }
    return n;
}

// A sound database of an earlier process (one pending show row), now read-only, in a folder
// that is read-only too.
void makeReadOnlyTrackingDb(const storetest::TempFolder& folder, const std::string& path)
{
    {
        TrackDatabase db;
        db.open(path);
        db.insertTrack(0, "{}");
    }
    // SQLite's write-ahead log files go only after the scope above has destroyed the database
    // object. Deleting them needs write permission on the folder, so the folder is locked last.
    std::remove((path + "-wal").c_str());
    std::remove((path + "-shm").c_str());
    chmod(path.c_str(), 0444);
    // The file's own mode would not stop it from being renamed, which needs only write permission
    // on the folder; this does.
    chmod(folder.path().c_str(), 0555);
}

void makeReadOnlyStaDb(const storetest::TempFolder& folder, const std::string& path)
{
    storetest::execSql(path, "create table unrelated(x);");
    chmod(path.c_str(), 0444);
    chmod(folder.path().c_str(), 0555);
}

void runReadOnlyTrackingStore()
{
    // Runs in a child process whose exit code is the verdict: the checks are gathered here, and
    // the test around it accepts only an exit with code 0.
    Checks checks;
    storetest::TempFolder folder;
    const std::string path = folder.file("trackers.db");
    makeReadOnlyTrackingDb(folder, path);
    const std::string before = readWhole(path);
    storetest::AsOrdinaryUser user;
    testsupport::RecordingErrorSink errors;
    // Set before the store is first used, because the store finds its database under this path.
    FileManagerHost::host()->setWritablePath(folder.path());
    TrackManager* store = Singleton<TrackManager>::getInstance();
    store->start();
    // Three states: -1 for no answer yet, 0 for refused, 1 for stored. The callback holds a share
    // of the integer, so it stays valid however late the answer comes.
    auto result = std::make_shared<int>(-1);
    TracedItemShowSingle show;
    show.setTargetPackage("lost-1");
    store->trackShow(show, [result](bool ok) { *result = ok ? 1 : 0; });
    checks.expect(pumpUntil([result] { return *result != -1; }), "the write got no answer");
    checks.expect(*result == 0, "a write to a damaged database was taken");
    store->doAutoUpload();
    checks.expect(pumpUntil([store] { return !store->isUploading(); }), "the upload cycle hangs");
    // A little more pumping lets a late second report arrive before the count of exactly one.
    pumpFor(0.1);
    const auto reports = errors.drain();
    checks.expect(countReports(reports, "Location", "Init DB") == 1, "no single \"Init DB\" report");
    checks.expect(hasReport(reports, "Location", "Insert qelvo records"), "the refused write was not reported");
    checks.expect(readWhole(path) == before, "the read-only file was changed");
    checks.finish();
}

void runReadOnlyStatisticsStore()
{
    Checks checks;
    storetest::TempFolder folder;
    const std::string path = folder.file("sta.db");
    makeReadOnlyStaDb(folder, path);
    const std::string before = readWhole(path);
    storetest::AsOrdinaryUser user;
    testsupport::RecordingErrorSink errors;
    FileManagerHost::host()->setWritablePath(folder.path());
    Sta* sta = Sta::getInstance();
    sta->start("camp-app");
    // These calls give no answer to wait for, so the test pumps for a fixed time after the start
    // and again after the events.
    pumpFor(0.2);
    sta->onEventStart(false);
    sta->onEventAction("heart", false);
    pumpFor(0.3);
    const auto reports = errors.drain();
    checks.expect(countReports(reports, "Sta", "Init DB") == 1, "no single \"Init DB\" report");
    // Two events were given above, and each refused one is reported on its own, while the failed
    // open is reported once.
    checks.expect(countReports(reports, "Sta", "addEvent") == 2, "the refused events were not reported");
    checks.expect(sta->isIdle(), "the store is stuck");
    checks.expect(readWhole(path) == before, "the read-only file was changed");
    checks.finish();
}

class StoreOpenTest : public ::testing::Test {
protected:
    // In this style the child runs the test binary anew instead of going on from a fork, so it has
    // no singletons or threads left over from the parent.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(StoreOpenTest, AReadOnlyTrackingDatabaseInAReadOnlyFolderIsReportedAndRefusesWrites)
{
    EXPECT_EXIT(runReadOnlyTrackingStore(), ::testing::ExitedWithCode(0), "");
}

TEST_F(StoreOpenTest, AReadOnlyStatisticsDatabaseInAReadOnlyFolderIsReportedAndRefusesEvents)
{
    EXPECT_EXIT(runReadOnlyStatisticsStore(), ::testing::ExitedWithCode(0), "");
}

// A sound header over damaged table pages: the open succeeds, reads fail later.
void runTrackingStoreDamagedInside()
{
    Checks checks;
    storetest::TempFolder folder;
    const std::string path = folder.file("trackers.db");
    {
        TrackDatabase db;
        db.open(path);
        // One transaction for all 3000 inserts saves a commit for each. The 600000 bytes of text
        // spread the table over many pages, so there is plenty to damage.
        db.begin();
        for (int i = 0; i < 3000; ++i) {
            db.insertTrack(i % 2, std::string(200, static_cast<char>('a' + i % 26)));
        }
        db.commit();
    }
    // Moves whatever is still in the write-ahead log into the main file; otherwise sound pages in
    // the log could cover the noise written below.
    storetest::execSql(path, "PRAGMA wal_checkpoint(TRUNCATE);");
    {
        // Overwrite pages past the schema with noise.
        FILE* f = std::fopen(path.c_str(), "r+b");
        std::fseek(f, 0, SEEK_END);
        const long size = std::ftell(f);
        // The first 8192 bytes stay whole, so the header can still be read. From there the first
        // 512 bytes of every 4096 are overwritten, and the bound keeps the writes inside the
        // file's present size.
        for (long at = 8192; at + 512 < size; at += 4096) {
            std::fseek(f, at, SEEK_SET);
            for (int i = 0; i < 512; ++i) {
                std::fputc((i * 37 + static_cast<int>(at)) & 0xff, f);
            }
        }
        std::fclose(f);
    }
    testsupport::MockServer server;
    testsupport::MockReply ok;
    server.on("POST", "/app/action", ok);
    KitEndpoints endpoints = kitEndpoints();
    endpoints.kitServer = server.url("/");
    setKitEndpoints(endpoints);
    testsupport::RecordingErrorSink errors;
    FileManagerHost::host()->setWritablePath(folder.path());
    TrackManager* store = Singleton<TrackManager>::getInstance();
    store->start();
    auto result = std::make_shared<int>(-1);
    TracedItemShowSingle show;
    store->trackShow(show, [result](bool stored) { *result = stored ? 1 : 0; });
    // Stored and refused are both accepted, as the damage may or may not touch the pages an insert
    // needs; only silence is a failure.
    checks.expect(pumpUntil([result] { return *result != -1; }), "the write got no answer");
    // Repeated to show that a cycle which met the damage does not block the ones after it.
    for (int cycle = 0; cycle < 3; ++cycle) {
        store->doAutoUpload();
        checks.expect(pumpUntil([store] { return !store->isUploading(); }), "the upload cycle hangs");
    }
    pumpFor(0.1);
    bool reported = false;
    for (const auto& r : errors.drain()) {
        reported = reported || r.name == "TLError_DatabaseError";
    }
    checks.expect(reported, "the damage went unreported");
    checks.finish();
}

TEST_F(StoreOpenTest, ATrackingDatabaseDamagedInsideIsReportedWithoutACrash)
{
    EXPECT_EXIT(runTrackingStoreDamagedInside(), ::testing::ExitedWithCode(0), "");
}

void runWriteBeforeStart()
{
    Checks checks;
    storetest::TempFolder folder;
    testsupport::MockServer server;
    testsupport::MockReply ok;
    server.on("POST", "/app/action", ok);
    KitEndpoints endpoints = kitEndpoints();
    endpoints.kitServer = server.url("/");
    setKitEndpoints(endpoints);
    FileManagerHost::host()->setWritablePath(folder.path());
    TrackManager* store = Singleton<TrackManager>::getInstance();

    auto result = std::make_shared<int>(-1);
    TracedItemClickSingle click;
    click.setTargetPackage("early-1");
    // The answer must arrive, and be a success, while start() has not been called yet; storing
    // alone sends nothing.
    store->trackClick(click, [result](bool stored) { *result = stored ? 1 : 0; });
    checks.expect(pumpUntil([result] { return *result != -1; }), "the early write got no answer");
    checks.expect(*result == 1, "a write made before start was lost");
    checks.expect(server.requestCount() == 0, "something was sent before start");

    store->start();
    // Waits for the cycle to end as well as for the request, because the request reaches the
    // server before the store has dealt with the reply.
    checks.expect(pumpUntil([&server, store] { return server.requestCount() == 1 && !store->isUploading(); }),
                  "start sent nothing");
    const auto posts = server.requestsTo("POST", "/app/action");
    // The size is tested first, which guards posts[0]. The tag list must hold early-1 exactly
    // once, so a duplicate fails as well.
    checks.expect(
        posts.size() == 1 && storetest::tagsIn(posts[0].decodedBody, "early-") == std::vector<std::string>{"early-1"},
        "the early click did not go out with the first upload");
    checks.finish();
}

TEST_F(StoreOpenTest, ATrackingWriteBeforeStartWaitsForTheOpenAndGoesOutAfterStart)
{
    EXPECT_EXIT(runWriteBeforeStart(), ::testing::ExitedWithCode(0), "");
}

void runStatisticsBeforeStart()
{
    Checks checks;
    storetest::TempFolder folder;
    testsupport::RecordingErrorSink errors;
    FileManagerHost::host()->setWritablePath(folder.path());
    Sta* sta = Sta::getInstance();
    // In contrast to a tracking write, these events are neither kept for later nor reported.
    sta->onEventStart(true);
    sta->onEventPay(1.0f);
    pumpFor(0.2);
    checks.expect(errors.drain().empty(), "an event before start was reported");
    checks.expect(sta->getAppVersion().empty(), "a version before start");
    sta->start("camp-app");
    // The open runs on the worker, so the query below has to wait until the table exists.
    checks.expect(storetest::waitForWorker(), "the open did not run");
    checks.expect(storetest::queryInt(folder.file("sta.db"), "select count(*) from sta_track") == 0,
                  "an event given before start was stored");
    checks.finish();
}

TEST_F(StoreOpenTest, StatisticsEventsBeforeStartAreDroppedSilently)
{
    EXPECT_EXIT(runStatisticsBeforeStart(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tolvane
