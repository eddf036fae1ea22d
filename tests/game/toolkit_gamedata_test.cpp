// Day-based progress settings, the numbers derived from them and the configuration tables,
// and the clock of periods of the day.
#include <gtest/gtest.h>

#include "Game/Utils/GameDataService.h"
#include "Game/Utils/GameDayService.h"
#include "engine/Director.h"
#include "engine/UserDefault.h"
#include "support/toolkit_env.h"

using toolkit_test::TempDir;

namespace {

// Checks the progress service and the day clock against a fresh settings store and a chosen folder
// of CSV tables. Both services are shared instances that outlive a test, so useRoot has to clear
// the tables and reload the clock each time the files change. Stored values are set through the
// service or written straight to the store, and the tests then compare the levels, ids, weeks and
// periods worked out from them. The two services are linked: changing the day also sets the clock
// back.
class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override { useRoot(toolkit_test::gameDataPath("gamedata")); }
    void TearDown() override
    {
        // Rows read for this test would otherwise stay in the shared instance after its folder is
        // no longer in use.
        data()->purgeTables();
        eng::Director::getInstance()->reset();
    }

    // Fresh settings store; packaged files read from `root`.
    void useRoot(const std::string& root)
    {
        // The reset must come first: the clock loads its time from the settings store, and loading
        // before the reset would pick up values of the test before.
        toolkit_test::resetEngine(writable.path(), root);
        data()->purgeTables();
        GameDayService::getInstance()->loadTime();
    }

    static GameDataService* data() { return GameDataService::getInstance(); }
    static eng::UserDefault* store() { return eng::UserDefault::getInstance(); }

    TempDir writable;
};

TEST_F(GameDataTest, StoredValuesStartAtTheirDefaults)
{
    // Nothing has been stored yet, so each getter answers its own default. Levels, day and
    // experience start at 1, while places and counters start at 0.
    GameDataService* d = data();
    EXPECT_EQ(d->getEnterPlace(), 0);
    EXPECT_EQ(d->getEnterStage(), 0);
    EXPECT_EQ(d->getCurrentGameIndex(), 0);
    EXPECT_EQ(d->getCurrentMainLevel(), 0);
    EXPECT_TRUE(d->isMainLevelDirty());
    EXPECT_EQ(d->getUpgradeSceneIndex(), 5);
    EXPECT_EQ(d->getUserLevel(), 1);
    EXPECT_EQ(d->getCurrentPlace(), 0);
    EXPECT_EQ(d->getCurrentDay(), 1);
    EXPECT_EQ(d->getCurrentLevel(), 1);
    EXPECT_EQ(d->getCurrentExp(), 1);
    EXPECT_TRUE(d->isPlayMusic());
    EXPECT_EQ(d->getEnterTimes(), 0);
    EXPECT_FALSE(d->isTodayEnter());
    EXPECT_EQ(d->getNurseSuit().hat, "");
    EXPECT_EQ(d->getCurrentSubLevel(3), 0);
    EXPECT_FALSE(d->hasNewMiniGame(3));
}

TEST_F(GameDataTest, WritesSurviveARestart)
{
    GameDataService* d = data();
    d->setIsPlayMusic(false);
    d->setCurrentDay(4);
    d->setSubLevel(2, 3);
    d->setIncreaseEnterTimes();
    d->setIncreaseEnterTimes();
    d->setNurseSuit({"cloth", "skirt", "right", "left", "hat"});
    // Reads the store again, so the checks below show what was saved and not just what was held in
    // memory.
    store()->reload();
    EXPECT_FALSE(d->isPlayMusic());
    EXPECT_EQ(store()->getIntegerForKey("CurrentDay"), 4);
    EXPECT_EQ(store()->getIntegerForKey("2SubLevel"), 3);
    // Setting a sub level also marks it dirty. The keys begin with the place number, so each place
    // has a level and a flag of its own.
    EXPECT_TRUE(store()->getBoolForKey("2SubLevelDirty"));
    EXPECT_EQ(d->getEnterTimes(), 2);
    GameDataService::NurseSuit suit = d->getNurseSuit();
    EXPECT_EQ(suit.cloth, "cloth");
    EXPECT_EQ(suit.rightSleeve, "right");
    EXPECT_EQ(suit.leftSleeve, "left");
    EXPECT_EQ(suit.hat, "hat");
}

TEST_F(GameDataTest, MiniGameLevel)
{
    struct Case {
        int day, place, n, expected;
    };
    // The result is 8 for each earlier day, plus the shares of the places below the given one,
    // plus n. The first four places have shares 0, 5, 1 and 2, which already make up a day's 8, so
    // the last two together add nothing.
    const Case cases[] = {
        {3, 2, 1, 22},                 // 16 + 0 + 5 + 1
        {1, 0, 0, 0},   {1, 1, 4, 4},  // place 0 adds nothing
        {2, 4, 0, 16},                 // 8 + 0 + 5 + 1 + 2
        {1, 6, 0, 8},                  // all six places
        {1, 40, 2, 10},                // a place beyond the six counts only the six
        {1, -3, 2, 2},                 // a negative place counts none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " place " << c.place);
        // Written straight to the store, which is enough because the service reads the day from
        // there.
        store()->setIntegerForKey("CurrentDay", c.day);
        EXPECT_EQ(data()->getMiniGameLevel(c.place, c.n), c.expected);
    }
    // The current form: the main level is the place, its sub level the count.
    store()->setIntegerForKey("CurrentDay", 3);
    // Day 3, main level 2 and sub level 1 are the numbers of the first case above, so the form
    // without arguments must give the same 22.
    data()->setMainLevel(2);
    data()->setSubLevel(2, 1);
    EXPECT_EQ(data()->getMiniGameLevel(), 22);
}

TEST_F(GameDataTest, GameIds)
{
    struct Case {
        int day, place, stage;
        const char* main;
        const char* sub;
    };
    // The id joins a two-digit day, the place number with its code and the stage counted from 1,
    // so stage 4 becomes S5. The main and sub ids differ only in the last letter.
    const Case cases[] = {
        {3, 2, 0, "Day03_2LAK_S1_M", "Day03_2LAK_S1_S"},
        {120, 0, 4, "Day99_0CMP_S5_M", "Day99_0CMP_S5_S"},  // the day stops at 99
        {12, 5, 1, "Day12_5CAV_S2_M", "Day12_5CAV_S2_S"},
        {1, 9, 0, "Day01_9_S1_M", "Day01_9_S1_S"},  // an unknown place has no code
        {1, -1, 0, "Day01_-1_S1_M", "Day01_-1_S1_S"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.main);
        store()->setIntegerForKey("CurrentDay", c.day);
        data()->setEnterPlace(c.place);
        data()->setEnterStage(c.stage);
        EXPECT_EQ(data()->getCurrentMainGameID(), c.main);
        EXPECT_EQ(data()->getCurrentSubGameID(), c.sub);
    }
}

TEST_F(GameDataTest, WeeksFromTheFirstConfigRow)
{
    EXPECT_EQ(data()->getDaysPerWeek(), 7);
    EXPECT_EQ(data()->getFirstWeekdayOfGame(), 1);
    EXPECT_EQ(data()->getGameTimeToRealTimeRatio(), 2);
    EXPECT_EQ(data()->getTimesPerGame(), 3);
    struct Case {
        int day, week, weekday;
    };
    // The weekday runs from 1 to 7 and starts again at 1: day 8 is seven days after day 1 and so
    // has weekday 1 again.
    const Case cases[] = {{1, 1, 1}, {6, 1, 6}, {7, 2, 7}, {8, 2, 1}, {14, 3, 7}, {15, 3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(data()->convertDayToWeek(c.day), c.week);
        EXPECT_EQ(data()->convertDayToWeekday(c.day), c.weekday);
    }
    data()->setCurrentDay(8);
    EXPECT_EQ(data()->getCurrentWeek(), 2);
    EXPECT_EQ(data()->getCurrentWeekDay(), 1);
}

TEST_F(GameDataTest, WeeksWithOtherConfigurations)
{
    struct Case {
        const char* config;
        int day, week, weekday;
    };
    // In the second case day 7 is six days after a start on weekday 3. That makes 3 + 6 = 9, and
    // taking off one week of 5 leaves weekday 4.
    const Case cases[] = {
        // five-day weeks starting on weekday 3
        {"daysPerWeek,firstDayOfFirstLevel\n5,3\n", 1, 1, 3},
        {"daysPerWeek,firstDayOfFirstLevel\n5,3\n", 7, 2, 4},
        // zero days per week does not divide: a week of seven days is used
        {"daysPerWeek,firstDayOfFirstLevel\n0,1\n", 8, 2, 1},
        {"daysPerWeek,firstDayOfFirstLevel\n-2,1\n", 8, 2, 1},
        // a header only: every value answers its default
        {"daysPerWeek,firstDayOfFirstLevel\n", 8, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.config << " day " << c.day);
        TempDir root;
        root.write("GameData/config.csv", c.config);
        // Needed for each case, because a table that holds rows is not read again. Without the
        // purge in useRoot the first configuration would answer for all of them.
        useRoot(root.path());
        EXPECT_EQ(data()->convertDayToWeek(c.day), c.week);
        EXPECT_EQ(data()->convertDayToWeekday(c.day), c.weekday);
    }
}

TEST_F(GameDataTest, MissingTablesAnswerDefaults)
{
    TempDir empty;
    useRoot(empty.path());
    GameDataService* d = data();
    EXPECT_TRUE(d->getConfigData().empty());
    EXPECT_EQ(d->getDaysPerWeek(), GameDataService::kDefaultDaysPerWeek);
    EXPECT_EQ(d->getFirstWeekdayOfGame(), GameDataService::kDefaultFirstWeekday);
    EXPECT_EQ(d->getGameTimeToRealTimeRatio(), GameDataService::kDefaultGameTimeToRealTime);
    EXPECT_EQ(d->getTimesPerGame(), GameDataService::kDefaultTimesPerGame);
    // For these look-ups 0 means that no row was found, so callers cannot tell it from a row that
    // holds 0.
    EXPECT_EQ(d->getUpgradeExp(1), 0);
    EXPECT_EQ(d->getUnlockGameMainLevel(2), 0);
    EXPECT_EQ(d->getDayType(3), 0);
    EXPECT_EQ(d->getTimesOfTimeType("TimeTypeNight"), 0.0f);
    EXPECT_TRUE(d->getMiniLevelInfo().empty());
    // No upgrade rows: experience changes nothing.
    d->addExp(50);
    EXPECT_EQ(d->getCurrentLevel(), 1);
    EXPECT_EQ(d->getCurrentExp(), 1);
}

TEST_F(GameDataTest, AnEmptyTableIsReadAgainLater)
{
    TempDir root;
    useRoot(root.path());
    EXPECT_TRUE(data()->getUpgradeInfoData().empty());
    // The table was already asked for once while the file was absent. That empty answer is not
    // kept, so the file is found on the next call.
    root.write("GameData/upgradeInfo.csv", "mainLevel,needExps\n2,7\n");
    ASSERT_EQ(data()->getUpgradeInfoData().size(), 1u);
    // Level 1 takes its need from the first row, the one marked 2: the experience needed to get
    // there is 7.
    EXPECT_EQ(data()->getUpgradeExp(1), 7);
    // Once it holds rows it is kept.
    root.write("GameData/upgradeInfo.csv", "mainLevel,needExps\n2,99\n3,1\n");
    EXPECT_EQ(data()->getUpgradeInfoData().size(), 1u);
}

TEST_F(GameDataTest, TableLookups)
{
    GameDataService* d = data();
    ASSERT_EQ(d->getGameTypeData().size(), 2u);
    // The comma belongs to the cell's text and must not split it into two columns.
    EXPECT_EQ(d->getGameTypeData()[1].type, "Race, long");
    EXPECT_EQ(d->getUnlockGameMainLevel(2), 3);
    EXPECT_EQ(d->getUnlockGameMainLevel(7), 0);

    struct DayCase {
        int day, type;
    };
    const DayCase days[] = {{1, 0}, {2, 0}, {3, 1}, {4, 1}, {30, 0}};
    for (const auto& c : days) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(d->getDayType(c.day), c.type);
    }

    EXPECT_FLOAT_EQ(d->getTimesOfTimeType("TimeTypeForenoon"), 10.0f);  // the first row wins
    EXPECT_FLOAT_EQ(d->getTimesOfTimeType("TimeTypeAfternoon"), 5.5f);
    EXPECT_FLOAT_EQ(d->getTimesOfTimeType("timetypeafternoon"), 0.0f);  // names match exactly

    ASSERT_EQ(d->getMiniLevelInfo().size(), 2u);
    EXPECT_EQ(d->getMiniLevelInfo()[1].gameId, 5);
    EXPECT_EQ(d->getMiniLevelInfo()[1].target, 250);
    EXPECT_EQ(d->getConfigData().size(), 2u);
}

TEST_F(GameDataTest, ExperienceRaisesTheLevelUpToTheLastRow)
{
    struct Case {
        int level, exp, gain, endLevel, endExp;
    };
    // Experience equal to the need is enough: 0 + 10 reaches level 2 with nothing left over. In
    // the second case 1 + 5 = 6 stays below 10, so only the experience changes.
    const Case cases[] = {
        {1, 1, 30, 2, 21},  // 31 - 10 = 21, and level 2 is the last of two rows
        {1, 1, 5, 1, 6},
        {1, 0, 10, 2, 0},
        {2, 4, 100, 2, 4},  // at the last level nothing changes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " +" << c.gain);
        data()->setCurrentLevel(c.level);
        data()->setCurrentExp(c.exp);
        data()->addExp(c.gain);
        EXPECT_EQ(data()->getCurrentLevel(), c.endLevel);
        EXPECT_EQ(data()->getCurrentExp(), c.endExp);
    }
    // A level beyond the table is brought down to the last one, here 2.
    data()->setCurrentLevel(9);
    EXPECT_EQ(data()->getCurrentLevel(), 2);
}

TEST_F(GameDataTest, ExperienceClimbsSeveralLevels)
{
    TempDir root;
    root.write("GameData/upgradeInfo.csv", "mainLevel,needExps\n2,10\n3,20\n4,30\n5,40\n");
    useRoot(root.path());
    // The default experience is 1, so it is set to 0 to make the sum below come out as written.
    data()->setCurrentExp(0);
    data()->addExp(65);  // 10 + 20 + 30 = 60 used, 5 left at level 4
    EXPECT_EQ(data()->getCurrentLevel(), 4);
    EXPECT_EQ(data()->getCurrentExp(), 5);
}

TEST_F(GameDataTest, MainAndSubLevelsGoUpOnlyFromTheCurrentOne)
{
    GameDataService* d = data();
    d->setMainLevel(2);
    // The flag starts out true, so it is cleared first. Otherwise the checks could not tell
    // whether setMainLevelUp had raised it.
    d->setMainLevelDirty(false);
    d->setMainLevelUp(1);  // an older level: nothing
    EXPECT_EQ(d->getCurrentMainLevel(), 2);
    EXPECT_FALSE(d->isMainLevelDirty());
    // The argument equals the current level, so the level goes up by one and is marked dirty.
    d->setMainLevelUp(2);
    EXPECT_EQ(d->getCurrentMainLevel(), 3);
    EXPECT_TRUE(d->isMainLevelDirty());

    EXPECT_FALSE(d->isSubLevelDirty(1));
    // Place 1 stands at sub level 0, which matches the argument. One call raises the sub level,
    // marks it dirty, announces a new mini game and moves the user level from 1 to 2.
    d->setSubLevelUp(1, 0);
    EXPECT_EQ(d->getCurrentSubLevel(1), 1);
    EXPECT_TRUE(d->isSubLevelDirty(1));
    EXPECT_TRUE(d->hasNewMiniGame(1));
    EXPECT_EQ(d->getUserLevel(), 2);

    // Cleared so that the next call, which must be ignored, would be noticed if it announced a
    // mini game again.
    d->setNewMiniGame(1, false);
    d->setSubLevelUp(1, 0);  // below the current sub level: nothing
    EXPECT_EQ(d->getCurrentSubLevel(1), 1);
    EXPECT_FALSE(d->hasNewMiniGame(1));
    EXPECT_EQ(d->getUserLevel(), 2);

    // A dirty flag reads false again once the sub level is back to 0.
    d->resetAllSubLevel();
    EXPECT_EQ(d->getCurrentSubLevel(1), 0);
    EXPECT_FALSE(d->isSubLevelDirty(1));
    // The stored flag is still true. The false answer above comes from the sub level being 0, not
    // from a cleared key.
    EXPECT_TRUE(store()->getBoolForKey("1SubLevelDirty"));
}

TEST_F(GameDataTest, UpgradePlaceMarksTheCurrentPlace)
{
    // The place must be set before the upgrade index, because the new mini game is marked for the
    // current place, 4, and not for the index, 2.
    data()->setCurrentPlace(4);
    data()->setUpgradeSceneIndex(2);
    EXPECT_EQ(data()->getUpgradeSceneIndex(), 2);
    EXPECT_TRUE(data()->hasNewMiniGame(4));
    EXPECT_FALSE(data()->hasNewMiniGame(2));
}

TEST_F(GameDataTest, DayPassResetsTheClock)
{
    GameDayService* clock = GameDayService::getInstance();
    data()->setTodayEnter(true);
    // The forenoon lasts 10 and noon 0, so 12 ends 2 into the afternoon.
    clock->passTime(12);  // into the afternoon
    ASSERT_EQ(clock->getCurrentTimeType(), GameDayService::TimeTypeAfternoon);
    data()->setDayPass();
    EXPECT_EQ(data()->getCurrentDay(), 2);
    EXPECT_FALSE(data()->isTodayEnter());
    EXPECT_EQ(clock->getCurrentTimeType(), GameDayService::TimeTypeForenoon);
    EXPECT_EQ(clock->getCurrentTime(), 0.0f);

    clock->passTime(3);
    // Setting the day directly also puts the clock back, not only the move to the next day through
    // setDayPass.
    data()->setCurrentDay(9);
    EXPECT_EQ(clock->getCurrentTime(), 0.0f);
}

TEST_F(GameDataTest, InMemoryFlags)
{
    GameDataService* d = data();
    EXPECT_EQ(d->getCurrentRacingMap(), GameDataService::RacingMap::Meadow);
    d->setEnterFromHandBook(true);
    EXPECT_TRUE(d->isEnterFromHandBook());
    d->setEnterFromHandBook(false);
    EXPECT_FALSE(d->isEnterFromHandBook());

    // The second pair is set before the first, to show that the number decides the position: 1
    // fills entries 0 and 1, and 2 fills entries 2 and 3. Other numbers change nothing.
    d->setPlierTexture(2, "c", "d");
    d->setPlierTexture(1, "a", "b");
    d->setPlierTexture(3, "x", "y");  // ignored
    d->setPlierTexture(0, "x", "y");  // ignored
    auto pliers = d->getPlierState();
    EXPECT_EQ(pliers[0], "a");
    EXPECT_EQ(pliers[1], "b");
    EXPECT_EQ(pliers[2], "c");
    EXPECT_EQ(pliers[3], "d");
}

// --- the day clock (Times.csv: forenoon 10, afternoon 5.5, night 8; noon has no row)

TEST_F(GameDataTest, ClockMovesThroughThePeriods)
{
    GameDayService* clock = GameDayService::getInstance();
    clock->reset();
    struct Step {
        float pass;
        bool changed;
        int type;
        float time;
    };
    // Time left over is carried into the next period. 4 + 6 = 10 ends the forenoon exactly, with 0
    // over, and 5 + 1 = 6 passes the afternoon's 5.5 and starts the night at 0.5.
    const Step steps[] = {
        {4, false, GameDayService::TimeTypeForenoon, 4},
        {6, true, GameDayService::TimeTypeAfternoon, 0},  // noon lasts 0 and is passed over
        {5, false, GameDayService::TimeTypeAfternoon, 5},
        {1, true, GameDayService::TimeTypeNight, 0.5f},
        {100, false, GameDayService::TimeTypeNight, 100.5f},  // night never ends by itself
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.pass);
        EXPECT_EQ(clock->passTime(s.pass), s.changed);
        EXPECT_EQ(clock->getCurrentTimeType(), s.type);
        EXPECT_FLOAT_EQ(clock->getCurrentTime(), s.time);
    }
    // The clock saves its time and period as it moves, so both can be read from the store without
    // a separate save call.
    EXPECT_FLOAT_EQ(store()->getFloatForKey("CurrentTime"), 100.5f);
    EXPECT_EQ(store()->getIntegerForKey("CurrentTimeType"), 3);
    clock->reset();
    EXPECT_EQ(clock->getCurrentTimeType(), GameDayService::TimeTypeForenoon);
    // The fallback of -1 shows that reset really wrote a 0; a missing key would answer -1.
    EXPECT_EQ(store()->getIntegerForKey("CurrentTimeType", -1), 0);
}

TEST_F(GameDataTest, StoredPeriodIsClampedOnLoad)
{
    struct Case {
        int stored, loaded;
    };
    // The stored period is held between 0 (forenoon) and 3 (night), while the stored time is taken
    // over as it is.
    const Case cases[] = {{2, 2}, {3, 3}, {7, 3}, {-4, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store()->setIntegerForKey("CurrentTimeType", c.stored);
        store()->setFloatForKey("CurrentTime", 1.5f);
        // The clock works on values held in memory, so a change in the store has no effect until
        // it is loaded.
        GameDayService::getInstance()->loadTime();
        EXPECT_EQ(GameDayService::getInstance()->getCurrentTimeType(), c.loaded);
        EXPECT_FLOAT_EQ(GameDayService::getInstance()->getCurrentTime(), 1.5f);
    }
    // A clamped night still stays night.
    store()->setIntegerForKey("CurrentTimeType", 42);
    GameDayService::getInstance()->loadTime();
    // Goes through the night branch with a period that was out of range in the store. It must
    // behave like a true night and not move on.
    GameDayService::getInstance()->passTime(50);
    EXPECT_EQ(GameDayService::getInstance()->getCurrentTimeType(), GameDayService::TimeTypeNight);
}

TEST_F(GameDataTest, ClockTicksOnTheSchedulerAndPauses)
{
    GameDayService* clock = GameDayService::getInstance();
    clock->reset();
    eng::Director* director = eng::Director::getInstance();
    // GameTimeToRealTime is 2: a tick of 0.25 game time every 0.5 s.
    clock->start();
    EXPECT_TRUE(clock->isRunning());
    // Two seconds hold four ticks of 0.5 s, and 4 * 0.25 = 1 of game time.
    director->advanceTime(2.0f);
    EXPECT_FLOAT_EQ(clock->getCurrentTime(), 1.0f);

    clock->pause();
    EXPECT_FALSE(clock->isRunning());
    // The scheduler goes on while the clock is paused, so an unchanged time shows that no tick
    // reaches it.
    director->advanceTime(2.0f);
    EXPECT_FLOAT_EQ(clock->getCurrentTime(), 1.0f);

    clock->start();  // resumes the same tick
    // One second adds two ticks, 1 + 0.5 = 1.5. A second tick registered by start would have
    // counted double and given 2.
    director->advanceTime(1.0f);
    EXPECT_FLOAT_EQ(clock->getCurrentTime(), 1.5f);
    director->reset();
}

}  // namespace
