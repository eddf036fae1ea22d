// Sorting: swipes carry the bottom picture into its box, boxes open at 6 and 12 right sorts,
// a wrong swipe blinks and stays, and the 1200-frame clock ends the round on the result.
#include <gtest/gtest.h>

#include <cstdlib>

#include "MiniGames/Shell/MiniGameResult.h"
#include "MiniGames/Sorting/MiniGameSortingScene.h"
#include "engine/eng.h"
#include "support/minigame_env.h"

namespace {

class Sorting : public minigame_test::MiniGameScreens {
protected:
    void SetUp() override
    {
        MiniGameScreens::SetUp();
        qv::RandomSeed::setRunSeed(8);
        eng::Scene* scene = MiniGameSortingScene::scene();
        ASSERT_NE(scene, nullptr);
        eng::Director::getInstance()->runWithScene(scene);
        step();
        game = layerOf<MiniGameSortingScene>();
        ASSERT_NE(game, nullptr);
        wait(4.1f);
        ASSERT_EQ(game->getGameState(), 0);
    }
    // A horizontal swipe of dx from (100, 150); one touch.
    static void swipe(float dx)
    {
        eng::input::touchBegan(1, eng::Vec2(100, 150));
        eng::input::touchMoved(1, eng::Vec2(100 + dx / 2, 150));
        eng::input::touchMoved(1, eng::Vec2(100 + dx, 150));
        eng::input::touchEnded(1, eng::Vec2(100 + dx, 150));
    }
    // The direction that sorts the bottom picture right with the boxes open now.
    float rightWay() const
    {
        const int kind = game->getActors().front()->kindId;
        return kind == game->getBoxKind(1) || (game->getKindCount() >= 3 && kind == game->getBoxKind(2)) ? 40 : -40;
    }
    int bottomKind() const { return game->getActors().front()->kindId; }

    MiniGameSortingScene* game = nullptr;
};

TEST_F(Sorting, RightSortsOpenTheBoxesAndScore)
{
    eng::Node* layer = game->getSortLayer();
    EXPECT_TRUE(layer->getChildByTag(100)->isVisible());
    EXPECT_TRUE(layer->getChildByTag(101)->isVisible());
    EXPECT_FALSE(layer->getChildByTag(102)->isVisible());
    EXPECT_FALSE(layer->getChildByTag(103)->isVisible());
    int run = 0, last = 0;
    for (int sort = 1; sort <= 14; ++sort) {
        SCOPED_TRACE(sort);
        ASSERT_EQ(game->getActors().size(), 4u);
        for (SortActor* actor : game->getActors()) {
            bool open = false;
            for (int b = 0; b < game->getKindCount(); ++b) open = open || actor->kindId == game->getBoxKind(b);
            EXPECT_TRUE(open) << "only the open boxes' pictures are dealt";
        }
        const int kind = bottomKind();
        run = kind == last ? run + 1 : 1;
        last = kind;
        EXPECT_LE(run, 3) << "no picture more than three times in a row";
        swipe(rightWay());
        EXPECT_TRUE(game->getIsSorting());
        step();
        EXPECT_EQ(game->getActors().size(), 5u) << "a fifth picture comes in during the sort";
        step(15);
        EXPECT_FALSE(game->getIsSorting());
        EXPECT_EQ(game->getScore(), sort);
        if (sort == 6) {
            EXPECT_TRUE(layer->getChildByTag(102)->isVisible());
        }
        if (sort == 12) {
            EXPECT_TRUE(layer->getChildByTag(103)->isVisible());
        }
    }
    EXPECT_EQ(game->getKindCount(), 4);

    while (game->getGameState() == 0) step();
    EXPECT_EQ(game->getFrameCount(), 1200);
    MiniGameResult* result = okToResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getShownScore(), 14);
}

TEST_F(Sorting, AWrongSwipeBlinksAndTheLeftBoxTakesOnlyItsOwn)
{
    // With two boxes, a picture of box 0 swiped right is wrong.
    const int kind = bottomKind();
    const float wrong = kind == game->getBoxKind(0) ? 40 : -40;
    swipe(wrong);
    step(16);
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_EQ(bottomKind(), kind) << "the picture stays at the bottom";
    EXPECT_EQ(effects("sound/MiniGames/Sorting/slWrong.mp3"), 1u);
    EXPECT_TRUE(game->getActors().front()->actorSprite->isVisible());
}

// A touch that begins while the previous swipe is still sorting is judged from where it
// began: swiped left from x 180, it is a left swipe, though the touch before began at x 100.
TEST_F(Sorting, ATouchBegunDuringASortIsJudgedFromItsOwnStart)
{
    swipe(rightWay());
    ASSERT_TRUE(game->getIsSorting());
    step(5);
    eng::input::touchBegan(2, eng::Vec2(180, 150));
    step(11);
    ASSERT_FALSE(game->getIsSorting());
    ASSERT_EQ(game->getScore(), 1);
    const bool leftIsRight = bottomKind() == game->getBoxKind(0);
    eng::input::touchMoved(2, eng::Vec2(140, 150));
    eng::input::touchEnded(2, eng::Vec2(140, 150));
    step(16);
    EXPECT_EQ(game->getScore(), leftIsRight ? 2 : 1);
    EXPECT_EQ(effects("sound/MiniGames/Sorting/slWrong.mp3"), leftIsRight ? 0u : 1u);
}

// A touch that swiped and ended while the pause showed leaves the next touch free to swipe.
TEST_F(Sorting, ATouchEndedDuringThePauseLeavesTheNextTouchItsSwipe)
{
    eng::input::touchBegan(1, eng::Vec2(100, 150));
    eng::input::touchMoved(1, eng::Vec2(100 + rightWay(), 150));
    step(16);
    ASSERT_EQ(game->getScore(), 1);
    ASSERT_TRUE(eng::input::tapNode("pauseButton"));
    step();
    ASSERT_EQ(running()->getName(), "MiniGamePause");
    eng::input::touchEnded(1, eng::Vec2(100 + rightWay(), 150));  // lands on the pause screen
    ASSERT_TRUE(eng::input::tapNode("resumeButton"));
    wait(0.7f);
    ASSERT_EQ(running()->getName(), "MiniGameSorting");
    swipe(rightWay());
    step(16);
    EXPECT_EQ(game->getScore(), 2);
}

TEST_F(Sorting, ShortMovesNeverCountAndATouchSwipesOnce)
{
    eng::input::touchBegan(1, eng::Vec2(100, 150));
    eng::input::touchMoved(1, eng::Vec2(131, 150));  // 31 <= 0.1 x 320
    EXPECT_FALSE(game->getIsSorting());
    eng::input::touchMoved(1, eng::Vec2(100 + rightWay(), 150));
    EXPECT_TRUE(game->getIsSorting());
    step(16);
    EXPECT_EQ(game->getScore(), 1);
    eng::input::touchMoved(1, eng::Vec2(100 + 2 * rightWay(), 150));
    step(16);
    EXPECT_EQ(game->getScore(), 1) << "one swipe per touch";
    eng::input::touchEnded(1, eng::Vec2(100, 150));
}

}  // namespace
