#include "EngineFixture.h"

using namespace eng;
using engtest::EngineTest;

namespace {

class SettingsTest : public EngineTest {
protected:
    UserDefault* ud = UserDefault::getInstance();
};

TEST_F(SettingsTest, DefaultsWhenMissingAndValuesSurviveARestart)
{
    EXPECT_EQ(ud->getIntegerForKey("SavedDramaID", 1), 1);
    EXPECT_TRUE(ud->getBoolForKey("IsShowRatingLayer", true));
    EXPECT_EQ(ud->getStringForKey("FinishedCheckpoint"), "");
    ud->setIntegerForKey("SavedDramaID", 6);
    ud->setBoolForKey("IsShowRatingLayer", false);
    ud->setFloatForKey("f", 0.1f);
    ud->setDoubleForKey("d", 1.0 / 3.0);
    ud->setStringForKey("FinishedCheckpoint", ",3,5 \"quoted\"\n");
    ud->flush();
    ud->reload();
    EXPECT_EQ(ud->getIntegerForKey("SavedDramaID", 1), 6);
    EXPECT_FALSE(ud->getBoolForKey("IsShowRatingLayer", true));
    EXPECT_FLOAT_EQ(ud->getFloatForKey("f"), 0.1f);
    EXPECT_DOUBLE_EQ(ud->getDoubleForKey("d"), 1.0 / 3.0);
    EXPECT_EQ(ud->getStringForKey("FinishedCheckpoint"), ",3,5 \"quoted\"\n");
}

TEST_F(SettingsTest, WritesPersistWithoutFlushAndLeaveNoTempFile)
{
    ud->setIntegerForKey("OpenOtherAppType", 0);
    ud->reload();
    EXPECT_TRUE(ud->hasKey("OpenOtherAppType"));
    EXPECT_FALSE(std::filesystem::exists(ud->getFilePath() + ".tmp"));
    EXPECT_EQ(ud->getFilePath(), writable + "UserDefault.json");
}

TEST_F(SettingsTest, DamagedFileReadsAsEmptyAndIsRepairedByTheNextWrite)
{
    const char* damaged[] = {"{\"a\": \"1\"", "[1, 2]", "", "\x00\xff garbage"};
    for (const char* bytes : damaged) {
        engtest::writeFile(ud->getFilePath(), bytes);
        clearCapturedLog();
        ud->reload();
        EXPECT_EQ(ud->getIntegerForKey("a", 7), 7) << bytes;
        EXPECT_TRUE(logContains("damaged")) << bytes;
    }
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
    EXPECT_FALSE(ud->hasKey("i"));
}

TEST_F(SettingsTest, EveryWriteIsTraced)
{
    std::vector<std::string> seen;
    trace::addObserver([&](const TraceEvent& e) {
        if (e.kind == TraceEvent::Kind::SettingWritten) seen.push_back(e.name + "=" + e.value);
    });
    ud->setIntegerForKey("PROJECT_GAME_DIAMOND", 50);
    ud->setBoolForKey("flag", true);
    EXPECT_EQ(seen, (std::vector<std::string>{"PROJECT_GAME_DIAMOND=50", "flag=true"}));
}

TEST_F(SettingsTest, UnwritableFolderFailsTheFlushWithoutLosingMemory)
{
    FileUtils::getInstance()->setWritablePath("/proc/no-such-folder/");
    ud->reload();
    ud->setIntegerForKey("k", 3);
    EXPECT_FALSE(ud->flush());
    EXPECT_EQ(ud->getIntegerForKey("k"), 3);
}

}  // namespace
