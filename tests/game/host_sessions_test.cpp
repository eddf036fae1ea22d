// The host's sessions and what a run prints: each session starts from the title screen
// whatever ran before it, the user's settings stand over a session's own, every run ends with
// its summary, repeated lines are counted, --quiet-log leaves only the timeline, and a run's
// scratch folder goes away even when the run did not end by itself.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/host_process.h"

namespace {

using host_test::HostRun;
using host_test::runHost;
using host_test::ScratchFolder;

std::vector<std::string> withAssets(std::vector<std::string> args, const std::string& assets = "")
{
    args.insert(args.begin(), {"--assets", assets.empty() ? host_test::sampleAssets() : assets, "--seconds", "1"});
    return args;
}

std::string summaryOf(const HostRun& run)
{
    std::string out;
    for (const std::string& line : run.lines()) {
        if (line.find("] summary ") != std::string::npos) out += host_test::untimed(line) + "\n";
    }
    return out;
}

// "tent" then "story", "story" twice: the second found the mission screen or a checkpoint.
TEST(HostSessions, EachStartsFromTheTitleScreenWhateverRanBefore)
{
    const std::vector<std::vector<std::string>> orders = {
        {"tent", "story"},
        {"story", "story"},
        {"levels2", "story", "tent"},
        {"minigame", "story"},
    };
    for (const auto& order : orders) {
        std::vector<std::string> args = {"--quiet-log"};
        std::string named;
        for (const std::string& s : order) {
            args.insert(args.end(), {"--session", s});
            named += s + " ";
        }
        const HostRun run = runHost(withAssets(args));
        EXPECT_EQ(run.exitCode, 0) << named << "\n" << summaryOf(run);
        EXPECT_TRUE(run.printed(std::string("sessions: ") + std::to_string(order.size()) + " done\n")) << named;
    }
}

TEST(HostSessions, TheUsersSettingsStandOverASessionsOwn)
{
    // The tent session turns the rating prompt on for itself, but not over the user's "off".
    const HostRun noRating =
        runHost(withAssets({"--setting", "IsRatingPage=false", "--session", "tent", "--quiet-log"}));
    EXPECT_EQ(noRating.exitCode, 0) << summaryOf(noRating);
    EXPECT_TRUE(noRating.printed("no rating screen: IsRatingPage is off"));
    EXPECT_TRUE(noRating.printed("--setting IsRatingPage=false stands over the session's IsRatingPage=true"));
    EXPECT_FALSE(noRating.printed("tent       rating screen"));

    // A session that answered settings of its own put the user's back when it ended: the
    // drama the user turned off stays off in the story after the mini-games.
    const HostRun noDrama = runHost(withAssets({"--setting", "isShow_DramaLevel_EveryTime=false", "--session",
                                                "minigame", "--session", "story", "--quiet-log"}));
    EXPECT_EQ(noDrama.exitCode, 0) << summaryOf(noDrama);
    EXPECT_FALSE(noDrama.printed("] drama      step")) << "the drama came back";
    const HostRun drama = runHost(withAssets({"--session", "minigame", "--session", "story", "--quiet-log"}));
    EXPECT_TRUE(drama.printed("] drama      step"));
}

TEST(HostSessions, EveryRunEndsWithItsSummary)
{
    const HostRun all = runHost(withAssets({"--quiet-log"}));
    EXPECT_EQ(all.exitCode, 0) << summaryOf(all);
    const std::string summary = summaryOf(all);
    EXPECT_TRUE(std::regex_search(summary, std::regex("summary    sessions: 7 done\n"))) << summary;
    EXPECT_TRUE(std::regex_search(summary, std::regex("summary    levels: [1-9][0-9]* won, 0 lost\n"))) << summary;
    EXPECT_TRUE(std::regex_search(
        summary, std::regex("summary    mini-game rounds: [1-9][0-9]* played, [0-9]+ diamonds paid out in all\n")))
        << summary;
    EXPECT_TRUE(std::regex_search(summary, std::regex("summary    diamonds 20 -> [0-9]+ \\(\\+[0-9]+\\), coins ")))
        << summary;
    EXPECT_TRUE(std::regex_search(summary, std::regex("summary    settings: every write stored\n"))) << summary;
    EXPECT_TRUE(std::regex_search(summary, std::regex("summary    kit: nothing uploaded\n"))) << summary;
    EXPECT_TRUE(std::regex_search(summary, std::regex("summary    tables: none damaged\n"))) << summary;
    const std::vector<std::string> lines = all.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(host_test::untimed(lines.back()), "app        exit 0");

    // A lost level and a failed session are named.
    ScratchFolder assets("summary-assets");
    host_test::linkAssets(assets / "a", {{"Ccs/Checkpoint/BuildTent/BuildTentLayer.csb", ""}});
    const HostRun lost = runHost(withAssets({"--session", "tent", "--quiet-log"}, assets / "a"));
    EXPECT_EQ(lost.exitCode, 1);
    EXPECT_TRUE(lost.printed("summary    sessions: 0 done, 1 FAILED: tent\n")) << summaryOf(lost);
    EXPECT_TRUE(lost.printed("summary    levels: 0 won, 1 lost (tent)\n")) << summaryOf(lost);

    const HostRun none = runHost(withAssets({"--no-sessions", "--quiet-log"}));
    EXPECT_TRUE(none.printed("summary    sessions: none (--no-sessions)\n")) << summaryOf(none);
}

// The catalogue loaded damaged without a word, and the rounds session reported success over
// zero games.
TEST(HostSessions, ADamagedCatalogueIsNamedAndARoundsSessionOverNothingFails)
{
    ScratchFolder assets("catalogue");
    host_test::linkAssets(assets / "empty", {{"GameData/MiniGameInfo.csv", ""}});
    const HostRun empty = runHost(withAssets({"--session", "minigame-rounds", "--quiet-log"}, assets / "empty"));
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_TRUE(empty.printed("table damaged: GameData/MiniGameInfo.csv (empty)")) << empty.out;
    EXPECT_TRUE(empty.printed("session    minigame-rounds FAILED"));

    host_test::linkAssets(assets / "cards", {{"GameData/MiniGameInfo.csv", "order,gameId,visible\n1,2,1\n2,4,0\n"}});
    const HostRun cards = runHost(withAssets({"--session", "minigame-rounds", "--quiet-log"}, assets / "cards"));
    EXPECT_EQ(cards.exitCode, 1);
    EXPECT_TRUE(cards.printed("FAILED: the menu lists no game to play besides card memory")) << summaryOf(cards);
    EXPECT_FALSE(cards.printed("every listed game played a round"));
}

TEST(HostSessions, QuietLogLeavesOnlyTheTimeline)
{
    const HostRun quiet = runHost(withAssets({"--session", "story", "--session", "tent", "--quiet-log"}));
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.err, "");
    for (const std::string& line : quiet.lines()) {
        EXPECT_TRUE(line.rfind("[", 0) == 0 || line.rfind("camp_host: ", 0) == 0) << "a bare print: " << line;
    }
    // The game's own prints go to the log, which a run without --quiet-log shows.
    const HostRun loud = runHost(withAssets({"--session", "story", "--session", "tent"}));
    EXPECT_NE(loud.err.find("eng: init DramaScene!"), std::string::npos);
    EXPECT_NE(loud.err.find("eng: ToolsBarLayer all nodes move enter finish!"), std::string::npos);
    EXPECT_EQ(loud.out.find("init DramaScene!"), std::string::npos);
}

// The fishing level printed one identical "cast at" line per frame before its count-down.
TEST(HostSessions, ALineRepeatedFrameAfterFrameIsCounted)
{
    const HostRun run = runHost(withAssets({"--session", "arcade", "--quiet-log"}));
    EXPECT_EQ(run.exitCode, 0);
    const std::vector<std::string> lines = run.lines();
    int counted = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_NE(host_test::untimed(lines[i]), host_test::untimed(lines[i - 1])) << "line " << i;
        counted += lines[i].find("(the line above ") != std::string::npos;
    }
    EXPECT_GT(counted, 0);
    EXPECT_TRUE(
        std::regex_search(run.out, std::regex("tap        \\(the line above [0-9]+ more times, up to here\\)")));
}

// Five default runs ended with 29, 28, 27, 27 and 27 diamonds: the games seeded from the clock.
TEST(HostSessions, TwoRunsWithOneSeedPrintTheSame)
{
    auto seeded = [](const char* seed) {
        HostRun run = runHost(withAssets({"--seed", seed, "--quiet-log"}));
        EXPECT_EQ(run.exitCode, 0) << summaryOf(run);
        // The scratch folder's name is the one thing that may differ.
        return std::regex_replace(run.out, std::regex("writable [^,]*,"), "writable W,");
    };
    const std::string first = seeded("7");
    const std::string again = seeded("7");
    EXPECT_EQ(first, again);
    EXPECT_NE(first, seeded("8")) << "the seed does not reach the draws";
}

// A run killed before its end left "camp_host_*" in the temp folder for good.
TEST(HostSessions, AKilledRunsScratchFolderIsRemovedByTheNextRun)
{
    ScratchFolder tmp("tmpdir");
    ScratchFolder io("kill-io");
    const std::string env = "TMPDIR=" + tmp.path();
    auto scratchFolders = [&] {
        std::vector<std::string> found;
        for (const auto& e : std::filesystem::directory_iterator(tmp.path())) {
            if (e.path().filename().string().rfind("camp_host.", 0) == 0) found.push_back(e.path().filename());
        }
        return found;
    };
    const pid_t host =
        host_test::startHost(withAssets({"--seconds", "3600", "--quiet-log"}), {env}, io / "out", io / "err", 60);
    std::vector<std::string> left;
    for (int i = 0; i < 20000 && left.empty(); ++i) {
        left = scratchFolders();
        if (left.empty()) usleep(100);
    }
    kill(host, SIGKILL);
    HostRun killed;
    host_test::waitHost(host, &killed);
    ASSERT_EQ(killed.signal, SIGKILL);
    ASSERT_EQ(scratchFolders().size(), 1u) << "the killed run made no folder or removed it";
    // A folder of a process that still runs (this test's) and any other folder stay.
    const std::string running = "camp_host." + std::to_string(getpid()) + ".AbCdEf";
    std::filesystem::create_directory(tmp / running);
    std::filesystem::create_directory(tmp / "camp_host_other");

    const HostRun next = runHost(withAssets({"--no-sessions", "--quiet-log"}), {env});
    EXPECT_EQ(next.exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(tmp / left[0]));
    EXPECT_TRUE(std::filesystem::exists(tmp / running));
    EXPECT_TRUE(std::filesystem::exists(tmp / "camp_host_other"));
    EXPECT_EQ(scratchFolders(), std::vector<std::string>{running}) << "the run left its own folder";
}

}  // namespace
