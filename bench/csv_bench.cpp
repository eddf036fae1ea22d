// Throughput of the GameData CSV reader on a synthetic 10 MB table, beside a plain read of
// the same bytes (the floor any reader pays).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Game/DataTable/HCSVFile.h"
#include "engine/FileUtils.h"

namespace {

const char* const kTableName = "GameData/Bench.csv";
const std::size_t kTargetBytes = 10u * 1024u * 1024u;

// A table shaped like the tool table: plain and quoted cells, lists, CRLF line ends.
struct Table {
    std::string dir;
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
        std::ofstream(dir + "/" + kTableName, std::ios::binary) << text;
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

void BM_PlainRead(benchmark::State& state)
{
    const std::string path = table().dir + "/" + kTableName;
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
        in.seekg(0);
        in.read(&bytes[0], static_cast<std::streamsize>(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(table().bytes));
}

void BM_HCSVFileOpen(benchmark::State& state)
{
    table();
    for (auto _ : state) {
        qv::HCSVFile file(",");
        if (!file.openFile(kTableName)) state.SkipWithError("table not found");
        benchmark::DoNotOptimize(file.getRowCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(table().bytes));
}

void BM_HCSVFileRecords(benchmark::State& state)
{
    table();
    for (auto _ : state) {
        qv::HCSVFile file(",");
        if (!file.openFile(kTableName)) state.SkipWithError("table not found");
        auto records = file.getData();
        benchmark::DoNotOptimize(records.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(table().bytes));
}

}  // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HCSVFileOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HCSVFileRecords)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
