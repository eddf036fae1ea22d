// Every session over an emptied layout: one layout of the packaged assets at a time is made
// empty, and every session that runs by default plays over it. The host may fail a session
// (naming what it missed) but never crashes, and the run still reaches its summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "support/host_process.h"

namespace {

using host_test::HostRun;

std::vector<std::string> layouts()
{
    std::vector<std::string> found;
    const std::filesystem::path root = host_test::sampleAssets();
    for (const auto& e : std::filesystem::recursive_directory_iterator(root / "Ccs")) {
        if (e.is_regular_file() && e.path().extension() == ".csb")
            found.push_back(std::filesystem::relative(e.path(), root).string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

class HostOverAnEmptiedLayout : public ::testing::TestWithParam<std::string> {};

TEST_P(HostOverAnEmptiedLayout, FailsWhatItMustAndNeverCrashes)
{
    host_test::ScratchFolder scratch("layout");
    host_test::linkAssets(scratch / "assets", {{GetParam(), ""}});
    const HostRun run = host_test::runHost({"--assets", scratch / "assets", "--quiet-log", "--seconds", "1"});
    ASSERT_EQ(run.signal, 0) << "the host crashed over an empty " << GetParam() << "\n" << run.out.substr(0, 4000);
    EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << run.exitCode;
    EXPECT_TRUE(run.printed("] summary    sessions: ")) << "the run did not reach its summary";
    // Each failed session says what it missed on a line of its own.
    const std::vector<std::string> lines = run.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string text = host_test::untimed(lines[i]);
        if (text.rfind("session ", 0) != 0 || text.find(" FAILED") == std::string::npos) continue;
        bool said = false;
        for (std::size_t j = i; j-- > 0 && !said;) {
            const std::string before = host_test::untimed(lines[j]);
            if (before.rfind("session ", 0) == 0) break;
            said = before.find("FAILED: ") != std::string::npos && before.size() > before.find("FAILED: ") + 8;
        }
        EXPECT_TRUE(said) << text << " without a reason";
    }
}

std::string testName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param.substr(info.param.rfind('/') + 1);
    name = name.substr(0, name.size() - 4) + "_" + std::to_string(info.index);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, HostOverAnEmptiedLayout, ::testing::ValuesIn(layouts()), testName);

}  // namespace
