// The GameData CSV reader on a generated 50 MB table, beside libcsv and a plain read of the
// same bytes (the floor any reader pays), in one run. Prints the speed ratios (of the medians
// with --benchmark_repetitions) and the heap the reader holds after openFile per byte of file.
// The table is written before any timing and every benchmark reads it from the page cache
// (warm): the figures are the readers' own work, not the disk's.
#include <benchmark/benchmark.h>
#include <csv.h>
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench_support.h"
#include "engine/FileUtils.h"
#include "template/ui/HCSVFile.h"

namespace {

const char* const kTableName = "GameData/Bench.csv";
const std::size_t kTargetBytes = 50u * 1024u * 1024u;

// A table shaped like the tool table: plain and quoted cells (no newline inside quotes),
// lists, CRLF line ends.
struct Table {
    std::string dir;
    std::string path;
    std::size_t bytes = 0;

    Table()
    {
        char tmpl[] = "/tmp/bench_csv_XXXXXX";
        const char* made = mkdtemp(tmpl);
        dir = made ? made : "/tmp";
        std::filesystem::create_directories(dir + "/GameData");
        std::ostringstream out;
        out << "ID,iconBG,normalIcon,touchedIcon,matchType,endNode,arrowScale,soundPath,extraParam,extraParam1\r\n";
        for (int id = 1; out.tellp() < static_cast<std::streamoff>(kTargetBytes); ++id) {
            out << id << ",Images/ui/common/framework/tool_bg.png,Images/checkpoint/level/tool_" << id
                << ".png,Images/checkpoint/level/tool_" << id << "_touched.png," << id % 2 << ",\"Target" << id
                << "a/Target" << id << "b\",0.8,sound/touch.mp3,\"say \"\"hi\"\", then go\"," << id * 7 << "\r\n";
        }
        const std::string text = out.str();
        bytes = text.size();
        path = dir + "/" + kTableName;
        std::ofstream(path, std::ios::binary) << text;
        eng::FileUtils::getInstance()->setResourceRoot(dir);
    }
    ~Table()
    {
        std::error_code ec;
        if (dir != "/tmp") std::filesystem::remove_all(dir, ec);
    }
};

Table& table()
{
    static Table t;
    return t;
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(&bytes[0], static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

std::size_t heapInUse()
{
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;  // small blocks and mmapped ones (the file buffer)
}

void setBytes(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(table().bytes));
}

void BM_PlainRead(benchmark::State& state)
{
    for (auto _ : state) {
        std::string bytes = readAll(table().path);
        benchmark::DoNotOptimize(bytes.data());
    }
    setBytes(state);
}

struct CsvCount {
    std::size_t fields = 0;
    std::size_t rows = 0;
    std::size_t fieldBytes = 0;
};

void BM_LibcsvParse(benchmark::State& state)
{
    std::size_t rows = 0;
    for (auto _ : state) {
        std::string bytes = readAll(table().path);
        struct csv_parser parser;
        csv_init(&parser, 0);
        CsvCount count;
        auto onField = [](void*, std::size_t len, void* data) {
            auto* c = static_cast<CsvCount*>(data);
            ++c->fields;
            c->fieldBytes += len;
        };
        auto onRow = [](int, void* data) { ++static_cast<CsvCount*>(data)->rows; };
        if (csv_parse(&parser, bytes.data(), bytes.size(), onField, onRow, &count) != bytes.size())
            state.SkipWithError(csv_strerror(csv_error(&parser)));
        csv_fini(&parser, onField, onRow, &count);
        csv_free(&parser);
        benchmark::DoNotOptimize(count.fieldBytes);
        rows = count.rows;
    }
    state.counters["rows"] = static_cast<double>(rows);
    setBytes(state);
}

void BM_HCSVFileOpen(benchmark::State& state)
{
    table();
    double held = 0;
    int rows = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        qv::HCSVFile file(",");
        if (!file.openFile(kTableName)) state.SkipWithError("table not found");
        held = static_cast<double>(heapInUse() - before) / static_cast<double>(table().bytes);
        rows = file.getRowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
    state.counters["heldPerFileByte"] = held;
    setBytes(state);
}

void BM_HCSVFileRecords(benchmark::State& state)
{
    table();
    double held = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        qv::HCSVFile file(",");
        if (!file.openFile(kTableName)) state.SkipWithError("table not found");
        auto records = file.getData();
        held = static_cast<double>(heapInUse() - before) / static_cast<double>(table().bytes);
        benchmark::DoNotOptimize(records.data());
    }
    state.counters["heldPerFileByte"] = held;
    setBytes(state);
}

}  // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibcsvParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HCSVFileOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HCSVFileRecords)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Written (and so in the page cache) before the first timed read.
    std::printf("Table: %.1f MB, generated before timing; every reader reads it from a warm page cache.\n",
                static_cast<double>(table().bytes) / 1e6);
    std::string warm;
    eng::FileUtils::getInstance()->getContents(kTableName, &warm);
    warm.clear();
    warm.shrink_to_fit();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto speedRatio = [&](const char* a, const char* b) {
        if (reporter.has(a) && reporter.has(b) && reporter.seconds(a) > 0) {
            std::printf("speed of %s / speed of %s: %.2f\n", a, b, reporter.seconds(b) / reporter.seconds(a));
        }
    };
    std::printf("\nA ratio above 1 means the first is faster (%s).\n", reporter.basis().c_str());
    speedRatio("BM_HCSVFileOpen", "BM_LibcsvParse");
    speedRatio("BM_HCSVFileOpen", "BM_PlainRead");
    speedRatio("BM_LibcsvParse", "BM_PlainRead");
    return 0;
}
