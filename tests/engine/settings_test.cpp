#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include "EngineFixture.h"

using namespace eng;
using engtest::EngineTest;

namespace {

class SettingsTest : public EngineTest {
protected:
    UserDefault* ud = UserDefault::getInstance();
    std::string fileText() const
    {
        std::ifstream in(ud->getFilePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Runs fn inside the next frame.
    void inAFrame(std::function<void()> fn)
    {
        Director::getInstance()->getScheduler()->runOnEngineThread(std::move(fn));
        steps(1);
    }
};

// The game stores (and flushes) value after value in one frame: the file is replaced once, at
// the frame's end, never while the frame runs.
TEST_F(SettingsTest, TheValuesOfAFrameAreWrittenTogetherAtItsEnd)
{
    ud->setIntegerForKey("before", 1);
    steps(1);
    struct stat was {};
    ASSERT_EQ(::stat(ud->getFilePath().c_str(), &was), 0);
    bool untouched = true;
    inAFrame([&] {
        for (int i = 0; i < 50; ++i) {
            ud->setIntegerForKey("PROJECT_GAME_DIAMOND", i);
            EXPECT_TRUE(ud->flush());
        }
        ud->setBoolForKey("flag", true);
        struct stat now {};
        untouched = ::stat(ud->getFilePath().c_str(), &now) == 0 && now.st_ino == was.st_ino &&
                    fileText().find("PROJECT_GAME_DIAMOND") == std::string::npos;
    });
    EXPECT_TRUE(untouched) << "the file was written inside the frame";
    EXPECT_NE(fileText().find(R"("PROJECT_GAME_DIAMOND":"49")"), std::string::npos) << fileText();
    EXPECT_NE(fileText().find(R"("flag":"true")"), std::string::npos) << fileText();
}

// What was stored is written when the app goes to sleep (it may be killed there), without
// waiting for a frame.
TEST_F(SettingsTest, ThePauseWritesWhatWasStored)
{
    ud->setStringForKey("SavedDramaID", "1");
    Director::getInstance()->stopAnimation();
    EXPECT_NE(fileText().find(R"("SavedDramaID":"1")"), std::string::npos) << fileText();
}

// A value stored after the last frame is written when the process exits normally.
TEST_F(SettingsTest, ANormalExitWritesWhatIsStillWaiting)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ud->setIntegerForKey("lastWords", 3);
        std::exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ud->reload();
    EXPECT_EQ(ud->getIntegerForKey("lastWords"), 3);
}

// A child process stores values in frames and is killed (SIGKILL: nothing runs at exit)
// after a frame or in the middle of one. What the finished frames stored is in the file;
// what the unfinished frame stored may be lost, but the file is never damaged.
TEST_F(SettingsTest, AValueStoredInAFrameSurvivesAKillAfterThatFrame)
{
    for (const bool midFrame : {false, true}) {
        ud->setIntegerForKey("earlier", 7);
        steps(1);  // on disk before the child starts
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            inAFrame([&] {
                ud->setIntegerForKey("PROJECT_GAME_DIAMOND", 30);
                ud->setStringForKey("FinishedCheckpoint", ",3,5");
                ud->flush();
            });
            inAFrame([&] {
                ud->setIntegerForKey("PROJECT_GAME_DIAMOND", 35);
                if (midFrame) {
                    (void)!write(ready[1], "m", 1);
                    pause();  // killed inside the frame
                }
            });
            (void)!write(ready[1], "f", 1);
            pause();  // killed after the frame
            _exit(0);
        }
        close(ready[1]);
        char said = 0;
        EXPECT_EQ(read(ready[0], &said, 1), 1);
        close(ready[0]);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        clearCapturedLog();
        ud->reload();
        EXPECT_FALSE(logContains("damaged")) << "killed mid-frame: " << midFrame;
        EXPECT_EQ(ud->getIntegerForKey("earlier"), 7);
        EXPECT_EQ(ud->getStringForKey("FinishedCheckpoint"), ",3,5") << "killed mid-frame: " << midFrame;
        EXPECT_EQ(ud->getIntegerForKey("PROJECT_GAME_DIAMOND"), midFrame ? 30 : 35);
        ud->deleteValueForKey("PROJECT_GAME_DIAMOND");
        ud->deleteValueForKey("FinishedCheckpoint");
    }
}

TEST_F(SettingsTest, DefaultsWhenMissingAndValuesSurviveARestart)
{
    EXPECT_EQ(ud->getIntegerForKey("SavedDramaID", 1), 1);
    EXPECT_TRUE(ud->getBoolForKey("IsShowRatingLayer", true));
    EXPECT_EQ(ud->getStringForKey("FinishedCheckpoint"), "");
    ud->setIntegerForKey("SavedDramaID", 6);
    ud->setBoolForKey("IsShowRatingLayer", false);
    ud->setFloatForKey("f", 0.1f);
    ud->setStringForKey("FinishedCheckpoint", ",3,5 \"quoted\"\n");
    ud->flush();
    ud->reload();
    EXPECT_EQ(ud->getIntegerForKey("SavedDramaID", 1), 6);
    EXPECT_FALSE(ud->getBoolForKey("IsShowRatingLayer", true));
    EXPECT_FLOAT_EQ(ud->getFloatForKey("f"), 0.1f);
    EXPECT_EQ(ud->getStringForKey("FinishedCheckpoint"), ",3,5 \"quoted\"\n");
}

TEST_F(SettingsTest, WritesPersistWithoutFlushAndLeaveNoTempFile)
{
    ud->setIntegerForKey("OpenOtherAppType", 0);
    ud->reload();
    EXPECT_EQ(ud->getIntegerForKey("OpenOtherAppType", -1), 0);
    EXPECT_FALSE(std::filesystem::exists(ud->getFilePath() + ".tmp"));
    EXPECT_EQ(ud->getFilePath(), writable + "UserDefault.json");
}

TEST_F(SettingsTest, DamagedFileReadsAsEmptyAndIsRepairedByTheNextWrite)
{
    const std::vector<std::string> damaged = {
        "{\"a\": \"1\"", "[1, 2]", "", std::string("\x00\xff garbage", 10), "{\"SavedDramaID\": \"9\",", "{{"};
    auto kept = [this](int n) {
        std::ifstream in(ud->getFilePath() + ".damaged." + std::to_string(n), std::ios::binary);
        return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string("(none)");
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        const std::string& bytes = damaged[i];
        engtest::writeFile(ud->getFilePath(), bytes);
        clearCapturedLog();
        ud->reload();
        EXPECT_EQ(ud->getIntegerForKey("a", 7), 7) << bytes;
        EXPECT_TRUE(logContains("damaged")) << bytes;
        // Each damaged file is kept beside the settings under the next number; earlier copies
        // stay as they were, and after five no more are made.
        for (std::size_t k = 0; k <= i && k < 5; ++k) EXPECT_EQ(kept(static_cast<int>(k) + 1), damaged[k]) << i;
        if (i >= 5) {
            EXPECT_TRUE(logContains("not kept: 5 damaged copies are kept already")) << i;
        }
    }
    EXPECT_EQ(kept(6), "(none)");
    ud->setIntegerForKey("a", 2);
    ud->reload();
    EXPECT_EQ(ud->getIntegerForKey("a", 7), 2);
}

TEST_F(SettingsTest, MixedReadsConvertLikeText)
{
    ud->setStringForKey("n", "42abc");
    EXPECT_EQ(ud->getIntegerForKey("n"), 42);
    ud->setIntegerForKey("i", 5);
    EXPECT_EQ(ud->getStringForKey("i"), "5");
    EXPECT_TRUE(ud->getBoolForKey("i"));
    ud->deleteValueForKey("i");
    EXPECT_EQ(ud->getStringForKey("i", "gone"), "gone");
}

// A stored integer is read with a range check: a text that is not a number, or a number an int
// cannot hold, gives the default and an error line naming the key (once), never a wrapped or
// made-up value.
TEST_F(SettingsTest, StoredIntegersOutOfRangeOrNotNumbersGiveTheDefault)
{
    struct Case {
        const char* stored;
        int read;
    };
    const Case cases[] = {
        {"12", 12},
        {"-3", -3},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"42abc", 42},
        {"7.9", 7},
        {"99999999999", 5},
        {"2147483648", 5},
        {"-2147483649", 5},
        {"1e400", 5},
        {"1e-400", 5},
        {"NaN", 5},
        {"inf", 5},
        {"-inf", 5},
        {"abc", 5},
        {"", 5},
    };
    for (const Case& c : cases) {
        ud->setStringForKey("PROJECT_GAME_DIAMOND", c.stored);
        clearCapturedLog();
        EXPECT_EQ(ud->getIntegerForKey("PROJECT_GAME_DIAMOND", 5), c.read) << c.stored;
        const bool refused = c.read == 5;
        EXPECT_EQ(logContains("setting PROJECT_GAME_DIAMOND holds \"" + std::string(c.stored) + "\""), refused)
            << c.stored;
        clearCapturedLog();
        ud->getIntegerForKey("PROJECT_GAME_DIAMOND", 5);
        EXPECT_FALSE(logContains("PROJECT_GAME_DIAMOND")) << c.stored << ": said once";
    }
    // From the file, as a player's damaged or edited settings hold them.
    steps(1);
    engtest::writeFile(ud->getFilePath(), R"({"big": "99999999999", "huge": 1e300, "neg": -2147483648})");
    ud->reload();
    EXPECT_EQ(ud->getIntegerForKey("big", 20), 20);
    EXPECT_EQ(ud->getIntegerForKey("huge", 20), 20);
    EXPECT_EQ(ud->getIntegerForKey("neg", 20), INT_MIN);
}

TEST_F(SettingsTest, EveryWriteIsTraced)
{
    std::vector<std::string> seen;
    trace::addObserver([&](const TraceEvent& e) {
        if (e.kind == TraceEvent::Kind::SettingWritten) seen.push_back(e.name + "=" + e.value);
    });
    ud->setIntegerForKey("PROJECT_GAME_DIAMOND", 50);
    ud->setBoolForKey("flag", true);
    steps(1);  // written at the frame's end
    EXPECT_EQ(seen, (std::vector<std::string>{"PROJECT_GAME_DIAMOND=50", "flag=true"}));
}

TEST_F(SettingsTest, NumbersInTheFileReadAsTheirValuesAndOtherKindsAreNamed)
{
    engtest::writeFile(ud->getFilePath(),
                       R"({"i": 12, "neg": -3, "big": 18446744073709551615, "d": 0.25, "s": "x", "b": true,
                           "list": [1]})");
    clearCapturedLog();
    ud->reload();
    EXPECT_EQ(ud->getIntegerForKey("i"), 12);
    EXPECT_EQ(ud->getIntegerForKey("neg"), -3);
    EXPECT_EQ(ud->getStringForKey("big"), "18446744073709551615");
    EXPECT_DOUBLE_EQ(ud->getDoubleForKey("d"), 0.25);
    EXPECT_EQ(ud->getStringForKey("s"), "x");
    EXPECT_EQ(ud->getStringForKey("list", "skipped"), "skipped");
    EXPECT_TRUE(logContains("list holds neither text nor a number; skipped"));
    EXPECT_TRUE(logContains("b holds neither text nor a number; skipped"));
}

// A file that is there but cannot be read may hold what the player earned: it stays as it
// is, and no write of this run goes over it.
TEST_F(SettingsTest, UnreadableFileIsReportedKeptAndNotWrittenOver)
{
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        bool needsNonRoot;
    };
    const Case cases[] = {
        {"folder in its place", [](const std::string& p) { std::filesystem::create_directories(p); }, false},
        {"symbolic link loop", [](const std::string& p) { std::filesystem::create_symlink(p, p); }, false},
        {"no read permission",
         [](const std::string& p) {
             engtest::writeFile(p, R"({"SavedDramaID": "9"})");
             std::filesystem::permissions(p, std::filesystem::perms::none);
         },
         true},
    };
    for (const auto& c : cases) {
        if (c.needsNonRoot && geteuid() == 0) continue;  // root reads it anyway
        const std::string path = ud->getFilePath();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        c.make(path);
        const auto before = std::filesystem::symlink_status(path).type();
        std::vector<std::string> traced;
        const int observer =
            trace::addObserver([&](const TraceEvent& e) { traced.push_back(trace::kindName(e.kind)); });
        clearCapturedLog();
        ud->reload();
        EXPECT_TRUE(logContains("cannot be read")) << c.name;
        ud->setIntegerForKey("SavedDramaID", 3);
        EXPECT_EQ(ud->getIntegerForKey("SavedDramaID"), 3) << c.name << ": the run goes on in memory";
        EXPECT_FALSE(ud->flush()) << c.name;
        EXPECT_EQ(ud->failedWrites(), 2) << c.name;
        EXPECT_EQ(traced, (std::vector<std::string>{"setting-not-stored"})) << c.name;
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), before) << c.name;
        trace::removeObserver(observer);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path, ec);
    }
}

TEST_F(SettingsTest, FailedWritesAreCountedTracedAndLogged)
{
    // A file where the folder should be: nothing can be written below it.
    engtest::writeFile(writable + "plain", "x");
    FileUtils::getInstance()->setWritablePath(writable + "plain/sub/");
    ud->reload();
    std::vector<std::string> traced;
    trace::addObserver([&](const TraceEvent& e) { traced.push_back(trace::kindName(e.kind) + (" " + e.name)); });
    clearCapturedLog();
    ud->setIntegerForKey("k", 3);
    steps(1);  // written at the frame's end
    EXPECT_EQ(traced, (std::vector<std::string>{"setting-not-stored k"}));
    EXPECT_TRUE(logContains("error: settings not stored in"));
    EXPECT_EQ(ud->failedWrites(), 1);
    FileUtils::getInstance()->setWritablePath(writable);
    ud->reload();
    EXPECT_EQ(ud->failedWrites(), 0);
    ud->setIntegerForKey("k", 4);
    EXPECT_EQ(ud->failedWrites(), 0);
}

TEST_F(SettingsTest, UnwritableFolderFailsTheFlushWithoutLosingMemory)
{
    FileUtils::getInstance()->setWritablePath("/proc/no-such-folder/");
    ud->reload();
    ud->setIntegerForKey("k", 3);
    steps(1);  // written at the frame's end
    EXPECT_FALSE(ud->flush());
    EXPECT_EQ(ud->getIntegerForKey("k"), 3);
}

}  // namespace
