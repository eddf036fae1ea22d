// The host's command line: what it cannot use is refused before start-up (exit 2) with a line
// naming the option and the values it accepts; what it can use runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/host_process.h"

namespace {

using host_test::HostRun;
using host_test::runHost;
using host_test::ScratchFolder;

// args is added to a valid base command and must not be empty, since its first entry labels the
// failures. The fragments in said may appear in any order.
struct Refused {
    std::vector<std::string> args;
    std::vector<std::string> said;  // fragments of the one line on stderr
};

// Each of these used to pass as 0, a default or nothing, or failed only after start-up.
TEST(HostCommandLine, RefusesWhatItCannotUseBeforeStartUp)
{
    // The scratch folder serves three different refusals of --assets: a file, a path that does not
    // exist, and a folder without GameData.
    ScratchFolder scratch("cli");
    const std::string file = scratch / "a-file";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a host process looks at it.
    std::ofstream(file) << "x";
    // The values sit on the edges of each check. "nan" compares false with both bounds, so a plain
    // "below or above" test would let it through. "1e12" is a valid number but out of range.
    // 18446744073709551615 is the largest unsigned 64-bit value, and the seed one above it must be
    // refused rather than wrapped. "isShow_CB_" is a prefix that needs a screen name after it, so
    // alone it is no key.
    const Refused cases[] = {
        {{"--width", "nan"}, {"--width", "1 to 16384", "\"nan\""}},
        {{"--width", "inf"}, {"--width", "1 to 16384"}},
        {{"--height", "0"}, {"--height", "1 to 16384"}},
        {{"--width", "12px"}, {"--width"}},
        {{"--seconds", "abc"}, {"--seconds", "0 to 3600", "\"abc\""}},
        {{"--seconds", "nan"}, {"--seconds", "0 to 3600"}},
        {{"--seconds", "inf"}, {"--seconds"}},
        {{"--seconds", "1e12"}, {"--seconds", "0 to 3600"}},
        {{"--seconds", "-1"}, {"--seconds"}},
        {{"--platform", "abc"}, {"--platform", "3 (Android)", "5 (iPad)"}},
        {{"--platform", "6"}, {"--platform", "0 (Windows)"}},
        {{"--language", "999"}, {"--language", "0 to 12", "9 Japanese"}},
        {{"--language", "1.5"}, {"--language"}},
        {{"--seed", "-1"}, {"--seed", "0 to 18446744073709551615"}},
        {{"--seed", "18446744073709551616"}, {"--seed"}},
        {{"--seed", "7x"}, {"--seed"}},
        {{"--assets", file}, {"--assets", "is not a folder"}},
        {{"--assets", scratch / "none"}, {"--assets", "does not exist"}},
        {{"--assets", scratch.path()}, {"--assets", "no GameData folder"}},
        {{"--writable", file}, {"--writable", "is a file"}},
        {{"--session", "nosuch"}, {"--session nosuch", "no such session", "story", "tent", "kit-java"}},
        {{"--setting", "NoSuchKey=1"}, {"--setting NoSuchKey", "no such", "IsRatingPage", "isShow_CB_"}},
        {{"--setting", "IsRatingPage=yes"}, {"--setting IsRatingPage", "true or false", "\"yes\""}},
        {{"--setting", "minigameButton=1"}, {"--setting minigameButton", "true or false"}},
        {{"--setting", "time_CBShow_TaskIntroScreen=soon"}, {"--setting time_CBShow_TaskIntroScreen", "a number"}},
        {{"--setting", "rate_Video_Lock=nan"}, {"--setting rate_Video_Lock", "a number"}},
        {{"--setting", "isShow_CB_=true"}, {"--setting isShow_CB_", "no such"}},
        {{"--setting", "=true"}, {"--setting", "key=value"}},
        {{"--width"}, {"--width needs a value"}},
        {{"--frobnicate"}, {"unknown argument --frobnicate"}},
    };
    for (const Refused& c : cases) {
        // The base command is valid by itself, so a refusal can only come from the case's own
        // arguments. The --assets cases follow a good --assets, which must not hide the bad one.
        std::vector<std::string> args = {"--assets", host_test::sampleAssets(), "--quiet-log", "--no-sessions"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const HostRun run = runHost(args);
        const std::string what = c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
        EXPECT_EQ(run.exitCode, 2) << what;
        // An ordinary start prints to stdout, so empty output shows that the refusal came before
        // it.
        EXPECT_EQ(run.out, "") << what << ": nothing may start";
        EXPECT_EQ(run.err.rfind("camp_host: ", 0), 0u) << what << ": " << run.err;
        // The first line break must be the last character, which allows one line only. Empty
        // output would pass here, as both sides become npos; the prefix check above catches that.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << what << ": one line";
        for (const std::string& fragment : c.said) {
            EXPECT_NE(run.err.find(fragment), std::string::npos) << what << ": " << run.err;
        }
    }
}

TEST(HostCommandLine, AcceptsWhatItDocuments)
{
    ScratchFolder scratch("cli-ok");
    // Several values are the ends of their ranges: platform 0, language 12 and seed 0 must count
    // as given, not as unset. Neither "kept" nor "inner" exists yet, so the host has to create
    // both levels.
    const HostRun run = runHost({"--assets",      host_test::sampleAssets(),
                                 "--writable",    scratch / "kept/inner",
                                 "--width",       "720",
                                 "--height",      "1280",
                                 "--platform",    "0",
                                 "--language",    "12",
                                 "--seconds",     "0.5",
                                 "--seed",        "0",
                                 "--setting",     "IsRatingPage=false",
                                 "--setting",     "isShow_CB_TaskIntroScreen=false",
                                 "--setting",     "time_CBShow_TaskIntroScreen=1.5",
                                 "--setting",     "drama_PromotedAppAndroid=com.example.camp",
                                 "--no-sessions", "--quiet-log"});
    EXPECT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_TRUE(run.printed("frame 720 x 1280, platform 0, language 12")) << run.out;
    EXPECT_TRUE(run.printed("camp_host: seed 0: a run with the same seed plays the same")) << run.out;
    EXPECT_TRUE(std::filesystem::is_directory(scratch / "kept/inner"));

    // Help must work alone, without the --assets that the other runs pass.
    const HostRun help = runHost({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // The last two entries are not options but value names, so the help has to explain the numbers
    // too.
    for (const char* option :
         {"--assets", "--writable", "--width", "--height", "--platform", "--language", "--seconds", "--seed",
          "--session", "--no-sessions", "--list-sessions", "--setting", "--quiet-log", "3 (Android)", "9 Japanese"}) {
        EXPECT_TRUE(help.printed(option)) << option;
    }
}

// Without --seed the draws follow the clock; with one, the seed source holds it and says so.
TEST(HostCommandLine, TheSeedIsSetAndPrintedAtStart)
{
    // The largest seed must come back digit for digit; passing through a signed or floating-point
    // type would change it.
    const HostRun seeded = runHost({"--assets", host_test::sampleAssets(), "--seed", "18446744073709551615",
                                    "--no-sessions", "--seconds", "0.5", "--quiet-log"});
    EXPECT_EQ(seeded.exitCode, 0);
    // The line count is asserted because lines()[1] is read next. The seed message has a fixed
    // place, the second line of the output, and is compared whole.
    ASSERT_GE(seeded.lines().size(), 2u);
    EXPECT_EQ(seeded.lines()[1], "camp_host: seed 18446744073709551615: a run with the same seed plays the same");
    const HostRun clock =
        runHost({"--assets", host_test::sampleAssets(), "--no-sessions", "--seconds", "0.5", "--quiet-log"});
    ASSERT_GE(clock.lines().size(), 2u);
    // The same place in the output tells the reader that this run cannot be repeated from a seed.
    EXPECT_EQ(clock.lines()[1], "camp_host: no --seed: the draws follow the clock");
}

}  // namespace
