// The GameData CSV reader on a generated 50 MB table, beside libcsv and a plain read of the
// same bytes (the floor any reader pays), in one run. Prints the speed ratios and the heap the
// reader holds after openFile per byte of file.
#include <benchmark/benchmark.h>
#include <csv.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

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

// Console output as usual, and each run's time per iteration kept for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs) {
            // With repetitions the median stands for the benchmark.
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (run.error_occurred || (aggregate && run.aggregate_name != "median")) continue;
            seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

}  // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibcsvParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HCSVFileOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HCSVFileRecords)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto& t = reporter.seconds;
    auto speedRatio = [&](const char* a, const char* b) {
        if (t.count(a) && t.count(b) && t[a] > 0) std::printf("speed of %s / speed of %s: %.2f\n", a, b, t[b] / t[a]);
    };
    std::printf("\nTable: %.1f MB; a ratio above 1 means the first is faster.\n",
                static_cast<double>(table().bytes) / 1e6);
    speedRatio("BM_HCSVFileOpen", "BM_LibcsvParse");
    speedRatio("BM_HCSVFileOpen", "BM_PlainRead");
    speedRatio("BM_LibcsvParse", "BM_PlainRead");
    return 0;
}
