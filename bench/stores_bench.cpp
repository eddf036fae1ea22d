// Throughput of the tracking and statistics stores, in one run:
//   - 10,000 tracking inserts through the store (serialised on the caller, stored by the worker,
//     each confirmed on the kit main thread) beside a raw prepared-insert loop in one
//     transaction on the same kind of file;
//   - the time to drain 10,000 tracking rows and 1,000 statistics rows to a local mock server.
// Not a test: it prints its measurements and the store-to-raw ratio (the goal is at most 3).
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kitserver/MockServer.h"
#include "promokit/core/runtime/AsyncTask.h"
#include "promokit/core/runtime/DeviceInfoManagerHost.h"
#include "promokit/core/runtime/FileManagerHost.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/model/TracedItems.h"
#include "promokit/requests/KitEndpoints.h"
#include "promokit/stores/Sta.h"
#include "promokit/stores/StoreSql.h"
#include "promokit/stores/TrackManager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTrackingRows = 10000;
constexpr int kStatisticsRows = 1000;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A fresh folder under /tmp, removed with everything in it at the end of the run.
class ScratchFolder {
public:
    ScratchFolder()
    {
        char pattern[] = "/tmp/stores_bench_XXXXXX";
        const char* made = mkdtemp(pattern);
        path_ = made != nullptr ? made : "/tmp";
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string path() const { return path_ + "/"; }
    std::string file(const std::string& name) const { return path() + name; }

private:
    std::string path_;
};

// Turns the kit's main loop (time standing still) until `done` holds or `seconds` passed.
void pumpUntil(const std::function<bool()>& done, double seconds)
{
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && Clock::now() < end) {
        tolvane::Schedule::getInstance()->update(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The rows of a store's table, through a connection of the bench's own.
long long rowCount(const std::string& dbPath, const std::string& table)
{
    sqlite3* db = tolvane::openStoreDatabase(dbPath);
    long long rows = -1;
    const std::string sql = "select count(*) from " + table;
    {
        tolvane::StoreStatement count;
        if (count.prepare(db, sql.c_str()) && count.nextRow()) rows = count.columnInt(0);
    }
    sqlite3_close(db);
    return rows;
}

tolvane::TracedItemShowSingle eventNumber(int i)
{
    tolvane::TracedItemShowSingle show;
    show.setDeviceId("bench-device-0001");
    show.setPackage("com.camp.adventure");
    show.setTargetPackage("com.example.promoted" + std::to_string(i));
    show.setCountry("us");
    show.setTime(1700000000.0 + i);
    show.setMethod(1.5f);
    return show;
}

double rawInsertSeconds(const std::string& path, const std::vector<std::string>& texts)
{
    sqlite3* db = tolvane::openStoreDatabase(path);
    tolvane::execStoreSql(db,
                          "CREATE TABLE IF NOT EXISTS qelvo_track(key INTEGER PRIMARY KEY "
                          "AUTOINCREMENT, type INTEGER, status INTEGER, value TEXT);");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "insert into qelvo_track (type, value, status) values (?, ?, 1);", -1, &insert, nullptr);
    const auto start = Clock::now();
    tolvane::execStoreSql(db, "BEGIN;");
    for (const auto& text : texts) {
        sqlite3_bind_int(insert, 1, 0);
        sqlite3_bind_text(insert, 2, text.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    tolvane::execStoreSql(db, "COMMIT;");
    const double seconds = secondsSince(start);
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return seconds;
}

}  // namespace

int main()
{
    ScratchFolder rawFolder;
    ScratchFolder storeFolder;
    testsupport::MockServer server;
    testsupport::MockReply ok;
    ok.body = "{}";
    server.on("POST", "/app/action", ok);
    server.on("POST", "/sta/data", ok);

    tolvane::FileManagerHost::host()->setWritablePath(storeFolder.path());
    tolvane::KitEndpoints endpoints = tolvane::kitEndpoints();
    endpoints.kitServer = server.url("/");
    tolvane::setKitEndpoints(endpoints);
    tolvane::Sta::setServerBase(server.baseUrl());
    tolvane::DeviceInfoManagerHost::host()->setAppVersion("2.5.1");

    std::vector<tolvane::TracedItemShowSingle> events;
    std::vector<std::string> texts;
    for (int i = 0; i < kTrackingRows; ++i) {
        events.push_back(eventNumber(i));
        texts.push_back(events.back().serialize());
    }

    // The best of three runs, each on a new file, so a cold first run does not flatter the store.
    double raw = 1e9;
    for (int run = 0; run < 3; ++run) {
        raw = std::min(raw, rawInsertSeconds(rawFolder.file("raw" + std::to_string(run) + ".db"), texts));
    }

    // Writes before start wait for the open; uploads begin only with start.
    tolvane::TrackManager* store = tolvane::Singleton<tolvane::TrackManager>::getInstance();
    std::atomic<bool> opened{false};
    tolvane::TracedItemShowSingle first = eventNumber(-1);
    store->trackShow(first, [&opened](bool) { opened = true; });
    pumpUntil([&opened] { return opened.load(); }, 30.0);

    std::atomic<int> stored{0};
    const auto insertStart = Clock::now();
    for (const auto& e : events) {
        store->trackShow(e, [&stored](bool done) { stored += done ? 1 : 0; });
    }
    pumpUntil([&stored] { return stored.load() == kTrackingRows; }, 120.0);
    const double throughStore = secondsSince(insertStart);

    const std::string trackers = storeFolder.file("trackers.db");
    const auto drainStart = Clock::now();
    store->start();
    store->setInterval(1000.0f);
    pumpUntil([&] { return !store->isUploading() && rowCount(trackers, "qelvo_track") == 0; }, 300.0);
    const double trackingDrain = secondsSince(drainStart);

    tolvane::Sta* sta = tolvane::Sta::getInstance();
    sta->start("bench-app");
    pumpUntil([sta] { return sta->isIdle(); }, 30.0);
    const std::string staDb = storeFolder.file("sta.db");
    const auto staStart = Clock::now();
    for (int i = 0; i < kStatisticsRows; ++i) {
        tljson::Document data;
        data.SetObject();
        data.AddMember("n", i, data.GetAllocator());
        sta->onEventData(data);
    }
    pumpUntil(
        [&] {
            return server.requestsTo("POST", "/sta/data").size() >= static_cast<size_t>(kStatisticsRows) &&
                   sta->isIdle() && rowCount(staDb, "sta_track") == 0;
        },
        300.0);
    const double staDrain = secondsSince(staStart);

    std::printf("tracking inserts, raw prepared loop in one transaction: %8.0f rows/s (%.3f s)\n", kTrackingRows / raw,
                raw);
    std::printf("tracking inserts through the store:                    %8.0f rows/s (%.3f s)\n",
                kTrackingRows / throughStore, throughStore);
    std::printf("store time / raw time:                                 %8.2f (goal: 3 or less)\n", throughStore / raw);
    std::printf("drain of %d tracking rows to the mock server:       %8.3f s (%zu uploads)\n", kTrackingRows + 1,
                trackingDrain, server.requestsTo("POST", "/app/action").size());
    std::printf("drain of %d statistics rows to the mock server:      %8.3f s\n", kStatisticsRows, staDrain);
    return 0;
}
