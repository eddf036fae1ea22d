// Odd picture out: right picks grow the grid, every pick deals anew with another pair after
// 40 locked frames, and the 1200-frame clock ends the round on the result.
#include <gtest/gtest.h>

#include <cstdlib>

#include "MiniGames/FindDifferences/MiniGameFindDiffScene.h"
#include "MiniGames/Shell/MiniGameResult.h"
#include "engine/eng.h"
#include "support/minigame_env.h"

namespace {

// Brings each test to the first playable frame. The game state is -1 during the count-down, 0
// while the round runs and 1 once the clock has ended it.
class FindDiff : public minigame_test::MiniGameScreens {
protected:
    void SetUp() override
    {
        MiniGameScreens::SetUp();
        // The seed is fixed before the scene is made, so that its first deal comes out the same on
        // each run.
        qv::RandomSeed::setRunSeed(21);
        eng::Scene* scene = MiniGameFindDiffScene::scene();
        ASSERT_NE(scene, nullptr);
        eng::Director::getInstance()->runWithScene(scene);
        step();
        game = layerOf<MiniGameFindDiffScene>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->getGameState(), -1);
        wait(4.1f);  // the count-down
        ASSERT_EQ(game->getGameState(), 0);
    }
    // A picture's position is relative to its parent, while touches take world coordinates, hence
    // the conversion. The index must lie within the current grid, whose size changes with the
    // right picks.
    void tapCell(int index)
    {
        eng::Sprite* picture = game->getPictures()[static_cast<size_t>(index)]->pictureSprite;
        const eng::Vec2 at = picture->getParent()->convertToWorldSpace(picture->getPosition());
        eng::input::touchBegan(1, at);
        eng::input::touchEnded(1, at);
    }
    // Gives cell 0 unless that is the odd one, then cell 1. The smallest grid has four cells, so
    // both exist.
    int wrongCell() const { return game->getOddIndex() == 0 ? 1 : 0; }

    MiniGameFindDiffScene* game = nullptr;
};

TEST_F(FindDiff, RightPicksGrowTheGridAndTheClockEndsOnTheResult)
{
    // Grid size before each pick: three picks each on 4, 6, 9 and 12 cells, then 16 from the
    // twelfth right pick on. The 14 picks take 14 * 40 = 560 frames, well inside the 1200 of the
    // clock.
    const size_t expectedCells[] = {4, 4, 4, 6, 6, 6, 9, 9, 9, 12, 12, 12, 16, 16};
    int lastPair = game->getLastPairId();
    for (size_t pick = 0; pick < sizeof expectedCells / sizeof expectedCells[0]; ++pick) {
        SCOPED_TRACE(pick);
        EXPECT_EQ(game->getPictures().size(), expectedCells[pick]);
        ASSERT_GE(game->getOddIndex(), 0);
        ASSERT_LT(game->getOddIndex(), static_cast<int>(game->getPictures().size()));
        tapCell(game->getOddIndex());
        EXPECT_TRUE(game->getIsPickLocked());
        // The lock lasts exactly these 40 frames, and the new grid is dealt by the time it opens.
        step(40);
        EXPECT_FALSE(game->getIsPickLocked());
        EXPECT_NE(game->getLastPairId(), lastPair) << "two grids in a row never share a pair";
        lastPair = game->getLastPairId();
    }
    // Two points for each of the 14 right picks.
    EXPECT_EQ(game->getScore(), 28);
    EXPECT_EQ(game->getRowCount(), 4);
    EXPECT_EQ(effects("sound/MiniGames/FindDifferences/touchWrong.mp3"), 14u) << "the right pick's sound";

    while (game->getGameState() == 0) step();
    EXPECT_EQ(game->getFrameCount(), 1200);
    MiniGameResult* result = okToResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getShownScore(), 28);
    EXPECT_EQ(stored(game->getEntry().getKey()), 28) << "the new best score";
}

// Where the odd picture goes, by the right picks made so far: the row is drawn before the
// column, each from its own range, and read through the table's halves, thirds or quarters.
TEST_F(FindDiff, TheOddCellFollowsTheTableOfItsStage)
{
    using Read = int (*)();
    // These functions repeat the game's draws. Here 5 of 100 numbers give row 1, so the odd
    // picture of the first grid is mostly in row 0.
    const Read topRowOneIn20 = [] { return createRandomInt(1, 100) <= 5 ? 1 : 0; };
    const Read half = [] { return createRandomInt(1, 10) <= 5 ? 1 : 0; };
    // The numbers are read from the top down: 61 to 90 give 0, 31 to 60 give 1 and 1 to 30 give 2.
    // The quarters below run the same way, with 76 to 100 giving 0.
    const Read third = [] {
        const int d = createRandomInt(1, 90);
        return d > 60 ? 0 : d > 30 ? 1 : 2;
    };
    const Read quarter = [] {
        const int d = createRandomInt(1, 100);
        return d > 75 ? 0 : d > 50 ? 1 : d > 25 ? 2 : 3;
    };
    struct Stage {
        int rightPicks;
        Read row;
        Read column;
    };
    // Each stage starts at the right pick that changes the grid: 2 rows by 2 columns, then 2 by 3,
    // 3 by 3, 3 by 4 and 4 by 4.
    const Stage stages[] = {
        {0, topRowOneIn20, half}, {3, half, third}, {6, third, third}, {9, third, quarter}, {12, quarter, quarter},
    };
    for (const Stage& stage : stages) {
        // Picks add up from one stage to the next. The redraws of the stage before have moved the
        // odd cell, so its index is asked for anew at each pick.
        while (game->getRightCount() < stage.rightPicks) {
            tapCell(game->getOddIndex());
            step(40);
        }
        SCOPED_TRACE(stage.rightPicks);
        ASSERT_EQ(game->getRightCount(), stage.rightPicks);
        for (long seed = 1; seed <= 300; ++seed) {
            // Both sides start from the same seed, first the test's own two draws and then the
            // game's. One more draw in the game, or column before row, would shift the numbers and
            // fail. Over 300 seeds the rare row 1 of the first stage should turn up about 15
            // times.
            srand48(seed);
            const int row = stage.row();
            const int column = stage.column();
            srand48(seed);
            game->confirmRuleDifId();
            ASSERT_EQ(game->getOddRow(), row) << "seed " << seed;
            ASSERT_EQ(game->getOddColumn(), column) << "seed " << seed;
        }
    }
}

TEST_F(FindDiff, AWrongPickScoresNothingButTheGridIsDealtAnew)
{
    const int pair = game->getLastPairId();
    tapCell(wrongCell());
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_TRUE(game->getIsPickLocked());
    EXPECT_EQ(effects("sound/MiniGames/FindDifferences/touchCorrect.mp3"), 1u);
    EXPECT_TRUE(game->getSelectMark()->isVisible());
    // Half of the 40 locked frames. The tap below would score 2 if the lock let it through, and
    // the second half then opens the grid again.
    step(20);
    tapCell(game->getOddIndex());  // locked: ignored
    EXPECT_EQ(game->getScore(), 0);
    step(20);
    EXPECT_FALSE(game->getIsPickLocked());
    EXPECT_FALSE(game->getSelectMark()->isVisible());
    EXPECT_EQ(game->getPictures().size(), 4u) << "the grid keeps its size";
    EXPECT_NE(game->getLastPairId(), pair);
}

TEST_F(FindDiff, ATouchBetweenCellsDoesNothing)
{
    // A point near the corner of the screen, outside the pictures.
    eng::input::touchBegan(1, eng::Vec2(2, 2));
    eng::input::touchEnded(1, eng::Vec2(2, 2));
    EXPECT_FALSE(game->getIsPickLocked());
    EXPECT_FALSE(game->getSelectMark()->isVisible());
}

TEST_F(FindDiff, TheClockEndingDuringTheLockClearsIt)
{
    while (game->getFrameCount() < 1190) step();
    // Ten frames are left, but the lock would last 40, so the round ends while it is still on. The
    // end has to clear it, as its own count can no longer run out.
    tapCell(game->getOddIndex());
    ASSERT_TRUE(game->getIsPickLocked());
    step(10);
    EXPECT_EQ(game->getGameState(), 1);
    EXPECT_FALSE(game->getIsPickLocked());
    EXPECT_NE(layerOf<MiniGameGameOver>(), nullptr);
    // The 2 points come from the pick made before the end, so the score must stay there.
    tapCell(0);
    EXPECT_EQ(game->getScore(), 2) << "no picks after the end";
}

}  // namespace
