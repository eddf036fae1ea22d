// Tilt jump: the jumper bounces before the start and launches after the tap, tilt steers it
// with wrap-around, touched platforms are used up and throw it up again, the patterns lay the
// platforms their tables hold, and a fall of more than a screen ends the round on the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "MiniGames/Jump/MiniGameJumpScene.h"
#include "MiniGames/Shell/MiniGameResult.h"
#include "engine/eng.h"
#include "support/minigame_env.h"

namespace {

class TiltJump : public minigame_test::MiniGameScreens {
protected:
    void SetUp() override
    {
        MiniGameScreens::SetUp();
        qv::RandomSeed::setRunSeed(5);
        eng::Scene* scene = MiniGameJumpScene::scene();
        ASSERT_NE(scene, nullptr);
        eng::Director::getInstance()->runWithScene(scene);
        step();
        game = layerOf<MiniGameJumpScene>();
        ASSERT_NE(game, nullptr);
        world = game->getJumpLayer();
        jumper = world->getJumper();
    }
    void start()
    {
        eng::input::tap(eng::Vec2(160, 240));
        step(2);
        ASSERT_EQ(jumper->jumpPhase, 1);
        for (int i = 0; i < 120 && jumper->jumpPhase != 2; ++i) step();
        ASSERT_EQ(jumper->jumpPhase, 2);
    }
    int platforms() const
    {
        int n = 0;
        for (eng::Node* child : world->getChildren()) {
            auto* element = dynamic_cast<GameElement*>(child);
            n += element != nullptr && element->isCloud == 0;
        }
        return n;
    }
    GameElement* addPlatform(const eng::Vec2& at)
    {
        GameElement* platform = GameElement::create(world, "d1.png", false);
        platform->setPosition(at);
        world->addChild(platform, 1);
        platform->scheduleUpdate();
        ++world->elementCount;
        return platform;
    }
    static void tilt(double x) { eng::input::acceleration(x, 0, 0); }

    MiniGameJumpScene* game = nullptr;
    JumpGameLayer* world = nullptr;
    Jumper* jumper = nullptr;
};

TEST_F(TiltJump, BouncesBeforeTheTapThenClimbsUntilAFallEndsOnTheResult)
{
    const float startY = jumper->getPositionY();
    step(120);
    EXPECT_EQ(jumper->jumpPhase, 0);
    EXPECT_GT(effects("sound/MiniGames/WhackBoo/WhackBoo_normal.mp3"), 0u) << "it bounces in place";
    EXPECT_NEAR(jumper->getPositionY(), startY, 140);
    start();
    EXPECT_FLOAT_EQ(jumper->ySpeed, 18) << "launched at twice the jump speed";
    float highest = 0;
    int frames = 0;
    while (game->getGameState() == 0 && frames < 30000) {
        // Steer under the nearest platform above while falling.
        float target = jumper->getPositionX();
        float best = 1e9f;
        for (eng::Node* child : world->getChildren()) {
            auto* element = dynamic_cast<GameElement*>(child);
            if (element == nullptr || element->isCloud) continue;
            const float dy = element->getPositionY() - jumper->getPositionY();
            if (dy > -20 && dy < best) {
                best = dy;
                target = element->getPositionX();
            }
        }
        const float dx = target - jumper->getPositionX();
        tilt(frames > 3000 ? 0 : std::max(-0.6f, std::min(0.6f, dx / 10)));  // then let it fall
        step();
        ++frames;
        highest = std::max(highest, jumper->getPositionY());
        ASSERT_EQ(world->elementCount, platforms()) << "frame " << frames;
    }
    ASSERT_EQ(game->getGameState(), 2) << "the fall ends the round";
    EXPECT_EQ(game->getScore(), static_cast<int>(2 * highest)) << "the best height, doubled on the small classes";
    EXPECT_GT(highest, 1000) << "it climbed";
    EXPECT_GT(jumper->fallStartY - jumper->getPositionY(), 480);
    for (eng::Node* child : world->getChildren()) {
        auto* element = dynamic_cast<GameElement*>(child);
        if (element != nullptr && !element->isCloud) {
            EXPECT_GE(element->getPositionY(), jumper->fallStartY - 0.8f * 480 - 20);
        }
    }
    const int score = game->getScore();
    step(10);
    EXPECT_EQ(game->getGameOverCount(), 1);
    MiniGameGameOver* over = layerOf<MiniGameGameOver>();
    ASSERT_NE(over, nullptr);
    for (int i = 0; i < 240 && !over->getOkMenu()->isEnabled(); ++i) step();
    ASSERT_TRUE(eng::input::tapNode("okButton"));
    step();
    MiniGameResult* result = layerOf<MiniGameResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getShownScore(), score);
    EXPECT_EQ(stored(game->getEntry().getKey()), score);
}

TEST_F(TiltJump, TiltSteersUpToItsLimitAndTheSidesWrap)
{
    start();
    const struct {
        double tilt;
        float speed;
    } rows[] = {{-1, -7.5f}, {-0.6, -7.5f}, {-0.3, -3.75f}, {0, 0}, {0.3, 3.75f}, {0.6, 7.5f}, {2, 7.5f}};
    for (const auto& row : rows) {
        tilt(row.tilt);
        step();
        EXPECT_FLOAT_EQ(jumper->xSpeed, row.speed) << row.tilt;
    }
    jumper->setPositionX(318);
    const float y = jumper->getPositionY();
    step();
    EXPECT_FLOAT_EQ(jumper->getPositionX(), 0) << "out on the right, in on the left";
    EXPECT_NE(jumper->getPositionY(), y);
    tilt(-0.6);
    jumper->setPositionX(3);
    step();
    EXPECT_FLOAT_EQ(jumper->getPositionX(), 320);
}

TEST_F(TiltJump, APlatformMetFromBelowGivesTheFullJumpSpeedAndIsUsedUp)
{
    start();
    step(30);
    jumper->ySpeed = 2;  // rising slowly
    const int before = world->elementCount;
    const size_t bounces = effects("sound/MiniGames/WhackBoo/WhackBoo_normal.mp3");
    GameElement* platform = addPlatform(jumper->getPosition() + eng::Vec2(4, 6));
    platform->retain();
    step();
    EXPECT_EQ(platform->getParent(), nullptr);
    EXPECT_EQ(world->elementCount, before);
    EXPECT_FLOAT_EQ(jumper->ySpeed, 9);
    EXPECT_EQ(effects("sound/MiniGames/WhackBoo/WhackBoo_normal.mp3"), bounces + 1);
    platform->release();
    GameElement* below = addPlatform(jumper->getPosition() - eng::Vec2(0, 0.8f * 480 + 10));
    below->retain();
    step();
    EXPECT_EQ(below->getParent(), nullptr) << "left behind below";
    below->release();
}

TEST_F(TiltJump, EveryPatternLaysThePlatformsOfItsTable)
{
    EXPECT_EQ(JumpGameLayer::getMatrixInfo(0, 0, 7), 1);
    EXPECT_EQ(JumpGameLayer::getMatrixInfo(0, 1, 0), 0);
    EXPECT_EQ(JumpGameLayer::getMatrixInfo(0, 13, 5), 1);
    EXPECT_EQ(JumpGameLayer::getMatrixInfo(0, 13, 6), 0);
    EXPECT_EQ(JumpGameLayer::getMatrixInfo(19, 7, 1), 0);
    EXPECT_EQ(JumpGameLayer::getMatrixInfo(19, 9, 0), 1);
    EXPECT_EQ(JumpGameLayer::getMatrixInfo(0, 14, 0), 0) << "outside the pattern";
    const int sizes[21][2] = {{14, 8}, {20, 4}, {5, 10}, {3, 3},  {13, 5}, {13, 5}, {7, 7},
                              {20, 1}, {20, 1}, {15, 3}, {15, 3}, {8, 2},  {1, 1},  {1, 4},
                              {4, 7},  {5, 7},  {1, 2},  {13, 3}, {4, 6},  {24, 3}, {24, 3}};
    const int counts[21] = {57, 80, 30, 5, 26, 26, 25, 20, 20, 15, 15, 8, 1, 2, 7, 10, 2, 13, 4, 24, 24};
    for (int k = 0; k < 21; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(JumpGameLayer::rowsOf(k), sizes[k][0]);
        EXPECT_EQ(JumpGameLayer::placesOf(k), sizes[k][1]);
        int ones = 0;
        for (int r = 0; r < sizes[k][0]; ++r) {
            for (int c = 0; c < sizes[k][1]; ++c) ones += JumpGameLayer::getMatrixInfo(k, r, c);
        }
        EXPECT_EQ(ones, counts[k]);
        const int before = world->elementCount;
        world->InitOneMatrix(k);
        EXPECT_EQ(world->elementCount - before, counts[k]);
    }
    for (int r = 0; r < 15; ++r) {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(JumpGameLayer::getMatrixInfo(21, r, c), JumpGameLayer::getMatrixInfo(9, r, c));
    }
    EXPECT_EQ(world->elementCount, platforms());
}

}  // namespace
