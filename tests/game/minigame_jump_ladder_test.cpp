// Jump ladder: one- and two-step jumps up the staircase, bombs that end the game 18 frames
// after a landing, presses during a jump, and the clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "MiniGames/JumpLadder/MiniGameJumpLadderScene.h"
#include "MiniGames/Shell/MiniGameResult.h"
#include "engine/eng.h"
#include "support/minigame_env.h"

namespace {

class JumpLadder : public minigame_test::MiniGameScreens {
protected:
    void SetUp() override
    {
        MiniGameScreens::SetUp();
        qv::RandomSeed::setRunSeed(4);
        eng::Scene* scene = MiniGameJumpLadderScene::scene();
        ASSERT_NE(scene, nullptr);
        eng::Director::getInstance()->runWithScene(scene);
        step();
        game = layerOf<MiniGameJumpLadderScene>();
        ASSERT_NE(game, nullptr);
        wait(4.1f);
        ASSERT_EQ(game->getGameState(), 0);
    }
    bool bombAt(int index) const
    {
        const auto& steps = game->getSteps();
        return index >= 0 && index < static_cast<int>(steps.size()) &&
               steps[static_cast<size_t>(index)]->propKind == LadderProp::kBomb;
    }
    // Presses a button and waits until the jump has landed.
    void press(const char* button)
    {
        ASSERT_TRUE(eng::input::tapNode(button));
        for (int i = 0; i < 30 && !game->getOneStepButton()->isEnabled() && !game->getIsBombHit(); ++i) step();
    }
    // One step, or two over a bomb; false when both are bombs (never: no two bombs in a row).
    void climbSafely()
    {
        const int next = game->getRunnerIndex() + 1;
        press(bombAt(next) ? "twoStepButton" : "oneStepButton");
    }

    MiniGameJumpLadderScene* game = nullptr;
};

TEST_F(JumpLadder, OnlyTheSixthOfTheFirstStepsIsABomb)
{
    ASSERT_EQ(game->getSteps().size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bombAt(i), i == 5) << i;
    EXPECT_EQ(game->getSteps()[0]->itemSprite, nullptr) << "the first step is a plain cloud";
    for (int i = 1; i <= 4; ++i) EXPECT_GE(game->getSteps()[static_cast<size_t>(i)]->propKind, 1);
}

TEST_F(JumpLadder, ClimbingOverBombsScoresEveryStepAndABombEndsTheGame)
{
    int climbed = 0;
    for (int jump = 0; jump < 40; ++jump) {
        climbed += bombAt(game->getRunnerIndex() + 1) ? 2 : 1;
        climbSafely();
        ASSERT_FALSE(game->getIsBombHit()) << "jump " << jump;
        for (size_t i = 1; i < game->getSteps().size(); ++i)
            EXPECT_FALSE(bombAt(static_cast<int>(i)) && bombAt(static_cast<int>(i) - 1)) << "two bombs in a row";
    }
    EXPECT_EQ(game->getScore(), climbed) << "every step climbed scores, two for a two-step jump";
    EXPECT_EQ(static_cast<size_t>(40), effects("sound/MiniGames/FindDifferences/touchWrong.mp3"));

    // Now onto a bomb: one step at a time until the next is one.
    while (!bombAt(game->getRunnerIndex() + 1)) climbSafely();
    const int before = game->getScore();
    press("oneStepButton");
    ASSERT_TRUE(game->getIsBombHit());
    EXPECT_EQ(game->getScore(), before) << "the bomb step scores nothing";
    EXPECT_EQ(effects("sound/MiniGames/WhackBoo/WhackBoo_boom.mp3"), 1u);
    eng::input::tapNode("oneStepButton");  // ignored after the bomb
    int frames = 0;
    while (game->getGameState() == 0 && frames < 30) {
        step();
        ++frames;
    }
    EXPECT_EQ(game->getGameState(), 1);
    EXPECT_GE(frames, 17) << "18 frames after the landing";
    EXPECT_LE(frames, 18);
    EXPECT_EQ(game->getGameOverCount(), 1);
    MiniGameResult* result = okToResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getShownScore(), before);
}

TEST_F(JumpLadder, PressesDuringAJumpDoNothing)
{
    ASSERT_TRUE(eng::input::tapNode("oneStepButton"));
    ASSERT_TRUE(eng::input::tapNode("twoStepButton"));
    EXPECT_EQ(game->getRunnerIndex(), 1);
    step(20);
    EXPECT_EQ(game->getScore(), 1);
    EXPECT_TRUE(game->getOneStepButton()->isEnabled());
}

// A jump pressed in the last frames lands after the clock: it scores nothing, so the panel,
// the result and the stored best agree.
TEST_F(JumpLadder, AJumpLandingAfterTheClockScoresNothing)
{
    while (game->getFrameCount() < 1195) step();
    ASSERT_FALSE(bombAt(1));
    ASSERT_TRUE(eng::input::tapNode("oneStepButton"));
    step(20);
    ASSERT_EQ(game->getGameState(), 1);
    EXPECT_EQ(game->getScore(), 0);
    MiniGameResult* result = okToResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getShownScore(), 0);
    EXPECT_EQ(stored(game->getEntry().getKey()), 0);
}

// A background decoration that left on the left comes back beyond the right edge, 0 or 5
// points further, and above the top by its height and 0, 2 or -2 points; then it moves down
// the staircase with the world.
TEST_F(JumpLadder, AReturningDecorationStandsAtOneOfThreeHeights)
{
    std::set<int> shifts, heights;
    for (int seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        qv::RandomSeed::setRunSeed(static_cast<std::uint64_t>(seed));
        eng::Director::getInstance()->replaceScene(MiniGameJumpLadderScene::scene());
        step();
        game = layerOf<MiniGameJumpLadderScene>();
        ASSERT_NE(game, nullptr);
        wait(4.1f);
        climbSafely();  // the first jump moves the runner, not the world
        eng::Sprite* gone = game->getDecoSprites().front();
        gone->retain();
        gone->setPositionX(-gone->getContentSize().width - 1);
        const int k = bombAt(game->getRunnerIndex() + 1) ? 2 : 1;
        climbSafely();
        step(5);
        ASSERT_EQ(game->getDecoSprites().size(), 2u);
        eng::Sprite* back = game->getDecoSprites().back();
        EXPECT_EQ(gone->getParent(), nullptr);
        ASSERT_NE(back, gone);
        gone->release();
        const eng::Size size = back->getContentSize();
        shifts.insert(static_cast<int>(std::lround(back->getPositionX() + 62.0f * k - 320 - size.width / 2)));
        heights.insert(static_cast<int>(std::lround(back->getPositionY() + 44.0f * k - 480 - size.height)));
    }
    EXPECT_EQ(shifts, (std::set<int>{0, 5}));
    EXPECT_EQ(heights, (std::set<int>{-2, 0, 2}));
}

TEST_F(JumpLadder, TheClockEndsTheGameOnce)
{
    while (game->getGameState() == 0) step();
    EXPECT_EQ(game->getFrameCount(), 1200);
    EXPECT_EQ(game->getGameOverCount(), 1);
    step(30);
    EXPECT_EQ(game->getGameOverCount(), 1);
}

}  // namespace
