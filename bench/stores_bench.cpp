// Throughput of the tracking and statistics stores against the local mock server, with the
// kit's main loop turned at a device's frame pace (60 calls a second, as the Java side calls
// the main-loop export; every confirmation, reply handler and next batch waits for a call):
//   - 10,000 tracking inserts through the store (serialised on the caller, stored by the worker,
//     each confirmed on the kit main thread) beside a raw prepared-insert loop in one
//     transaction on a file of the same kind; both sides run alike: one batch per repetition,
//     each on a file that keeps what the earlier repetitions wrote;
//   - the time to drain 10,000 tracking rows and 1,000 statistics rows to the server (once each:
//     they take seconds).
// The events and their texts are made before any timing. Prints the store-to-raw ratio (of the
// medians with --benchmark_repetitions).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.h"
#include "kitserver/MockServer.h"
#include "promokit/core/runtime/DeviceInfoManagerHost.h"
#include "promokit/core/runtime/FileManagerHost.h"
#include "promokit/core/runtime/MainLoop.h"
#include "promokit/model/TracedItems.h"
#include "promokit/requests/KitEndpoints.h"
#include "promokit/stores/Sta.h"
#include "promokit/stores/StoreSql.h"
#include "promokit/stores/TrackManager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTrackingRows = 10000;
constexpr int kStatisticsRows = 1000;
constexpr std::chrono::nanoseconds kFrame(16666667);  // 1/60 s

struct Setup {
    bench::ScratchFolder rawFolder{"stores_bench_raw_"};
    bench::ScratchFolder storeFolder{"stores_bench_store_"};
    testsupport::MockServer server;
    std::vector<tolvane::TracedItemShowSingle> events;
    std::vector<std::string> texts;
};
std::unique_ptr<Setup> g_setup;

// Turns the kit's main loop at the frame pace until `done` holds or `seconds` passed.
bool pumpAtFramePace(const std::function<bool()>& done, double seconds)
{
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    auto next = Clock::now();
    while (!done()) {
        if (Clock::now() > end) return false;
        tolvane::MainLoop::getInstance()->tick();
        next += kFrame;
        std::this_thread::sleep_until(next);
    }
    return true;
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

tolvane::TrackManager* trackingStore()
{
    return tolvane::Singleton<tolvane::TrackManager>::getInstance();
}

// Every event through the store, pumped until each is confirmed; false on a time-out.
bool storeEvents(const std::vector<tolvane::TracedItemShowSingle>& events)
{
    auto stored = std::make_shared<std::atomic<int>>(0);
    for (const auto& e : events) {
        trackingStore()->trackShow(e, [stored](bool done) { *stored += done ? 1 : 0; });
    }
    const int wanted = static_cast<int>(events.size());
    return pumpAtFramePace([&] { return stored->load() == wanted; }, 300.0);
}

void BM_RawInsert(benchmark::State& state)
{
    const std::string path = g_setup->rawFolder.path() + "raw.db";
    sqlite3* db = tolvane::openStoreDatabase(path);
    tolvane::execStoreSql(db,
                          "CREATE TABLE IF NOT EXISTS qelvo_track(key INTEGER PRIMARY KEY "
                          "AUTOINCREMENT, type INTEGER, status INTEGER, value TEXT);");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "insert into qelvo_track (type, value, status) values (?, ?, 1);", -1, &insert, nullptr);
    for (auto _ : state) {
        tolvane::execStoreSql(db, "BEGIN;");
        for (const auto& text : g_setup->texts) {
            sqlite3_bind_int(insert, 1, 0);
            sqlite3_bind_text(insert, 2, text.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        tolvane::execStoreSql(db, "COMMIT;");
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kTrackingRows);
}
BENCHMARK(BM_RawInsert)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_StoreInsert(benchmark::State& state)
{
    for (auto _ : state) {
        if (!storeEvents(g_setup->events)) state.SkipWithError("the store did not confirm every insert in 300 s");
    }
    state.SetItemsProcessed(state.iterations() * kTrackingRows);
}
BENCHMARK(BM_StoreInsert)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// 10,000 rows written through the store (untimed, after the rows the inserts left were sent),
// then the upload cycle until the table is empty: batches of 100, each sent when the main loop
// hands over the previous reply.
void BM_TrackingDrain(benchmark::State& state)
{
    const std::string trackers = g_setup->storeFolder.path() + "trackers.db";
    tolvane::TrackManager* store = trackingStore();
    auto drained = [&] { return !store->isUploading() && rowCount(trackers, "qelvo_track") == 0; };
    for (auto _ : state) {
        state.PauseTiming();
        if (!store->isStarted()) store->start();
        store->doAutoUpload();
        pumpAtFramePace(drained, 600.0);
        storeEvents(g_setup->events);
        const std::size_t uploadsBefore = g_setup->server.requestsTo("POST", "/app/action").size();
        state.ResumeTiming();
        store->doAutoUpload();
        if (!pumpAtFramePace(drained, 600.0)) state.SkipWithError("the tracking rows did not drain in 600 s");
        state.counters["uploads"] =
            static_cast<double>(g_setup->server.requestsTo("POST", "/app/action").size() - uploadsBefore);
    }
    state.counters["rows"] = kTrackingRows;
}
BENCHMARK(BM_TrackingDrain)->Iterations(1)->Repetitions(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_StatisticsDrain(benchmark::State& state)
{
    tolvane::Sta* sta = tolvane::Sta::getInstance();
    const std::string staDb = g_setup->storeFolder.path() + "sta.db";
    for (auto _ : state) {
        const std::size_t before = g_setup->server.requestsTo("POST", "/sta/data").size();
        for (int i = 0; i < kStatisticsRows; ++i) {
            tljson::Document data;
            data.SetObject();
            data.AddMember("n", i, data.GetAllocator());
            sta->onEventData(data);
        }
        if (!pumpAtFramePace(
                [&] {
                    return g_setup->server.requestsTo("POST", "/sta/data").size() - before >=
                               static_cast<std::size_t>(kStatisticsRows) &&
                           sta->isIdle() && rowCount(staDb, "sta_track") == 0;
                },
                600.0)) {
            state.SkipWithError("the statistics rows did not drain in 600 s");
        }
    }
    state.counters["rows"] = kStatisticsRows;
}
BENCHMARK(BM_StatisticsDrain)->Iterations(1)->Repetitions(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    g_setup = std::make_unique<Setup>();
    testsupport::MockReply ok;
    ok.body = "{}";
    g_setup->server.on("POST", "/app/action", ok);
    g_setup->server.on("POST", "/sta/data", ok);

    tolvane::FileManagerHost::host()->setWritablePath(g_setup->storeFolder.path());
    tolvane::KitEndpoints endpoints = tolvane::kitEndpoints();
    endpoints.kitServer = g_setup->server.url("/");
    tolvane::setKitEndpoints(endpoints);
    tolvane::Sta::setServerBase(g_setup->server.baseUrl());
    tolvane::DeviceInfoManagerHost::host()->setAppVersion("2.5.1");

    for (int i = 0; i < kTrackingRows; ++i) {
        g_setup->events.push_back(eventNumber(i));
        g_setup->texts.push_back(g_setup->events.back().serialize());
    }
    // The stores open before any timing: a write before the open waits for it; the tracking
    // uploads begin only with the drain, and the upload timer stays out of the way.
    trackingStore()->setInterval(1000.0f);
    if (!storeEvents({eventNumber(-1)})) {
        std::fprintf(stderr, "stores_bench: the tracking store did not open\n");
        return 1;
    }
    tolvane::Sta* sta = tolvane::Sta::getInstance();
    sta->start("bench-app");
    pumpAtFramePace([sta] { return sta->isIdle(); }, 30.0);

    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.has("BM_RawInsert") && reporter.has("BM_StoreInsert") && reporter.seconds("BM_RawInsert") > 0) {
        std::printf("\nAt 60 main-loop calls a second (%s):\n", reporter.basis("BM_StoreInsert").c_str());
        std::printf("tracking inserts, store time / raw time: %.2f (goal: 3 or less)\n",
                    reporter.seconds("BM_StoreInsert") / reporter.seconds("BM_RawInsert"));
    }
    if (reporter.has("BM_TrackingDrain")) {
        std::printf("drain of %d tracking rows: %.2f s\n", kTrackingRows, reporter.seconds("BM_TrackingDrain"));
    }
    if (reporter.has("BM_StatisticsDrain")) {
        std::printf("drain of %d statistics rows: %.2f s\n", kStatisticsRows, reporter.seconds("BM_StatisticsDrain"));
    }
    g_setup.reset();
    return 0;
}
