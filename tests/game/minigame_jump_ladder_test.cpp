// Jump ladder: one- and two-step jumps up the staircase, bombs that end the game 18 frames
// after a landing, presses during a jump, and the clock.
#include <gtest/gtest.h>

#include <cstdlib>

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
    MiniGameGameOver* over = layerOf<MiniGameGameOver>();
    ASSERT_NE(over, nullptr);
    for (int i = 0; i < 240 && !over->getOkMenu()->isEnabled(); ++i) step();
    ASSERT_TRUE(eng::input::tapNode("okButton"));
    step();
    MiniGameResult* result = layerOf<MiniGameResult>();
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

TEST_F(JumpLadder, TheClockEndsTheGameOnce)
{
    while (game->getGameState() == 0) step();
    EXPECT_EQ(game->getFrameCount(), 1200);
    EXPECT_EQ(game->getGameOverCount(), 1);
    step(30);
    EXPECT_EQ(game->getGameOverCount(), 1);
}

}  // namespace
