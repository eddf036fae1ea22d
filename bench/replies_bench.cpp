// Peak heap of taking one kit reply, against the reply's size: the whole road from the local
// kit server (127.0.0.1) through the HTTP client's transfer thread, the web manager's reply
// handler and the reply class's reader, up to its callback; and the reader alone on a body in
// memory. The shapes are the largest replies the kit accepts: 1 MiB of zeros (the costliest
// JSON per byte), a start reply and a cross-promotion list of 1000 items (the item cap) each
// near 1 MiB (the JSON reply cap), and smaller zeros to show how the peak scales.
// Counters: reply bytes, peak heap bytes above the start of the exchange, and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "heap_peak.h"
#include "kitserver/MockServer.h"
#include "promokit/core/runtime/HttpClient.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/model/RespondItems.h"
#include "promokit/model/TracedItems.h"
#include "promokit/requests/KitEndpoints.h"
#include "promokit/requests/KitTransfer.h"
#include "promokit/requests/WebManager.h"

namespace {

using tolvane::RespondItem;
using tolvane::WebManager;

std::string zeros(std::size_t bytes)
{
    std::string body = "[0";
    body.reserve(bytes);
    while (body.size() + 2 < bytes) body += ",0";
    return body + "]";
}

// Items of about `itemBytes` each (their texts padded), as many as the item cap allows.
std::string startReply(std::size_t itemBytes)
{
    std::string body = R"({"time":1700000000,"method":0,"frame":0,"cache":2,"time_interval":120,)"
                       R"("merge_interval":60,"full_delay_time":0,"ios_jump_mode":1,"full_store_mode":0,)"
                       R"("full_show_mode":"once","apps":[)";
    for (std::size_t i = 0; i < tolvane::kMaxListItems; ++i) {
        std::string item = R"({"package":"com.example.app)" + std::to_string(i) +
                           R"(","store_url":"https://play.example/store/apps/details?id=com.example.app)" +
                           std::to_string(i) + R"(","screen_url":"https://cdn.example/img/)";
        item += std::string(itemBytes > item.size() + 8 ? itemBytes - item.size() - 8 : 1, 'p') + R"(.png"})";
        body += (i > 0 ? "," : "") + item;
    }
    return body + "]}";
}

std::string localList(std::size_t itemBytes)
{
    std::string body = "[";
    for (std::size_t i = 0; i < tolvane::kMaxListItems; ++i) {
        std::string item = R"({"id":)" + std::to_string(i + 1) + R"(,"name":"Camp friend )" + std::to_string(i) +
                           R"(","weight":1,"bundleId":"com.example.friend)" + std::to_string(i) +
                           R"(","imageURL":"//cdn.example/cb/friend.png","storeURL":"https://play.example/x",)"
                           R"("description":")";
        item += std::string(itemBytes > item.size() + 2 ? itemBytes - item.size() - 2 : 1, 'd') + "\"}";
        body += (i > 0 ? "," : "") + item;
    }
    return body + "]";
}

// The local kit server and the kit pointed at it, made once.
struct Kit {
    testsupport::MockServer server;
    Kit()
    {
        tolvane::KitEndpoints e;
        e.kitServer = server.url("/");
        e.appConfig = server.url("/cfg/");
        e.localCB = server.url("/cb/");
        tolvane::setKitEndpoints(e);
    }
    // Answers every request to the path with `body`; the server's own threads are not counted.
    void serve(const char* method, const std::string& path, const std::string& body)
    {
        auto reply = std::make_shared<testsupport::MockReply>();
        reply->body = body;
        server.onRequest(method, path, [reply](const testsupport::RecordedRequest&) {
            heap_peak_exclude_this_thread();
            return *reply;
        });
    }
};

Kit& kit()
{
    static Kit* k = new Kit;
    return *k;
}

void pumpUntil(const std::function<bool()>& done)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < end) {
        tolvane::Schedule::getInstance()->update(0.0f);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void report(benchmark::State& state, std::size_t bytes, long long peak)
{
    state.counters["replyBytes"] = static_cast<double>(bytes);
    state.counters["peakHeapBytes"] = static_cast<double>(peak);
    state.counters["peakPerReplyByte"] = static_cast<double>(peak) / static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

// One exchange per iteration; the peak is the largest of the iterations.
void takeReply(benchmark::State& state, std::size_t bytes, const std::function<void(std::function<void(bool)>)>& send)
{
    long long peak = 0;
    bool taken = true;
    for (auto _ : state) {
        bool done = false;
        heap_peak_reset();
        send([&](bool success) {
            taken = taken && success;
            done = true;
        });
        pumpUntil([&] { return done; });
        peak = std::max(peak, heap_peak_above_reset());
        if (!done) state.SkipWithError("no reply");
    }
    if (!taken) state.SkipWithError("the reply was not taken");
    report(state, bytes, peak);
}

void BM_TakeInitReplyOfZeros(benchmark::State& state)
{
    const std::string body = zeros(static_cast<std::size_t>(state.range(0)));
    kit().serve("POST", "/app/init", body);
    takeReply(state, body.size(), [](std::function<void(bool)> done) {
        tolvane::Singleton<WebManager>::getInstance()->sendInitRequest(
            tolvane::TracedItemInit(), [done](const RespondItem& item) { done(item.getSuccess()); });
    });
}

void BM_TakeStartReplyAtTheItemCap(benchmark::State& state)
{
    const std::string body = startReply(static_cast<std::size_t>(state.range(0)));
    kit().serve("POST", "/app/start", body);
    takeReply(state, body.size(), [](std::function<void(bool)> done) {
        tolvane::Singleton<WebManager>::getInstance()->sendScreenStartRequest(
            tolvane::TracedItemScreenStart(), [done](const RespondItem& item) { done(item.getSuccess()); });
    });
}

void BM_TakeCrossPromotionListAtTheItemCap(benchmark::State& state)
{
    const std::string body = localList(static_cast<std::size_t>(state.range(0)));
    kit().serve("GET", "/cb/android/bench.json", body);
    takeReply(state, body.size(), [](std::function<void(bool)> done) {
        tolvane::Singleton<WebManager>::getInstance()->sendLocalCBRequest(
            "bench", [done](const RespondItem& item, const std::string&) {
                done(item.getSuccess());
                return false;  // keep no tag: every iteration fetches the list whole
            });
    });
}

// The reader alone, on a body already in memory.
template <class Reply>
void parseOnly(benchmark::State& state, const std::string& body)
{
    long long peak = 0;
    for (auto _ : state) {
        heap_peak_reset();
        Reply reply;
        benchmark::DoNotOptimize(reply.deserialize(body));
        peak = std::max(peak, heap_peak_above_reset());
    }
    report(state, body.size(), peak);
}

void BM_ParseInitReplyOfZeros(benchmark::State& state)
{
    parseOnly<tolvane::RespondItemInit>(state, zeros(static_cast<std::size_t>(state.range(0))));
}

void BM_ParseStartReplyAtTheItemCap(benchmark::State& state)
{
    parseOnly<tolvane::RespondItemScreenStart>(state, startReply(static_cast<std::size_t>(state.range(0))));
}

void BM_ParseCrossPromotionListAtTheItemCap(benchmark::State& state)
{
    parseOnly<tolvane::RespondItemLocalCB>(state, localList(static_cast<std::size_t>(state.range(0))));
}

constexpr int64_t kCap = static_cast<int64_t>(tolvane::transfer::kMaxJsonReplyBytes);
// An item size that brings a 1000-item reply just under the cap.
constexpr int64_t kItemBytes = kCap / static_cast<int64_t>(tolvane::kMaxListItems) - 8;

}  // namespace

BENCHMARK(BM_TakeInitReplyOfZeros)->Arg(64 * 1024)->Arg(256 * 1024)->Arg(kCap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakeStartReplyAtTheItemCap)->Arg(200)->Arg(kItemBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakeCrossPromotionListAtTheItemCap)->Arg(200)->Arg(kItemBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseInitReplyOfZeros)->Arg(64 * 1024)->Arg(256 * 1024)->Arg(kCap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseStartReplyAtTheItemCap)->Arg(200)->Arg(kItemBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseCrossPromotionListAtTheItemCap)->Arg(200)->Arg(kItemBytes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!heap_peak_available()) std::printf("heap accounting is off in this build: peaks read 0\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // No transfer may be inside libcurl while the exit handlers run.
    tolvane::network::HttpClient::waitForTransfers(std::chrono::seconds(10));
    testsupport::MockServer::stopAll();
    return 0;
}
