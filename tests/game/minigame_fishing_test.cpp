// Fishing: the line swings and casts on a tap, the first fish or opened shell the hook meets is
// reeled in and scores when it lands in the basket, a golden fish adds time, and a catch still
// on its way when the clock ends scores nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "MiniGames/Fishing/MiniGameFishingScene.h"
#include "MiniGames/Shell/MiniGameResult.h"
#include "engine/eng.h"
#include "support/minigame_env.h"

namespace {

class Fishing : public minigame_test::MiniGameScreens {
protected:
    void SetUp() override
    {
        MiniGameScreens::SetUp();
        qv::RandomSeed::setRunSeed(7);
        eng::Scene* scene = MiniGameFishingScene::scene();
        ASSERT_NE(scene, nullptr);
        eng::Director::getInstance()->runWithScene(scene);
        step();
        game = layerOf<MiniGameFishingScene>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->getGameState(), -1);
        wait(4.1f);  // the count-down
        ASSERT_EQ(game->getGameState(), 0);
        EXPECT_EQ(fishes().size(), 5u);
    }
    std::vector<FishTag*> fishes() const
    {
        std::vector<FishTag*> found;
        for (eng::Node* child : game->getChildren()) {
            if (auto* fish = dynamic_cast<FishTag*>(child)) found.push_back(fish);
        }
        return found;
    }
    void clearFish()
    {
        for (FishTag* fish : fishes()) fish->removeFromParent();
    }
    static void tap() { eng::input::tap(eng::Vec2(160, 240)); }
    // The point of the cast line at height y.
    eng::Vec2 onLine(float y) const
    {
        const float a = game->getSwingAngle() * 0.017453292f;
        const float length = (game->getPivot().y - y) / std::cos(a);
        return eng::Vec2(game->getPivot().x - length * std::sin(a), y);
    }
    // Casts, puts a still fish on the line below the hook and steps until it is hooked.
    FishTag* hookAFish(bool golden = false)
    {
        if (golden) game->goldenFrames = game->goldenInterval + 1;
        FishTag* fish = game->addOneFishToScene();
        fish->swimSpeed = 0;
        tap();
        EXPECT_EQ(game->getHookState(), MiniGameFishingScene::kCasting);
        fish->setPosition(onLine(game->getHook()->getPositionY() - 30));
        for (int i = 0; i < 60 && fish->fishState == FishTag::kSwimming; ++i) step();
        EXPECT_EQ(fish->fishState, FishTag::kHooked);
        return fish;
    }
    MiniGameResult* finish()
    {
        MiniGameGameOver* over = layerOf<MiniGameGameOver>();
        EXPECT_NE(over, nullptr);
        if (over == nullptr) return nullptr;
        for (int i = 0; i < 240 && !over->getOkMenu()->isEnabled(); ++i) step();
        EXPECT_TRUE(eng::input::tapNode("okButton"));
        step();
        return layerOf<MiniGameResult>();
    }

    MiniGameFishingScene* game = nullptr;
};

TEST_F(Fishing, AimedCastsLandFishUntilTheClockEndsOnTheResult)
{
    size_t landings = 0;
    int expected = 0;
    int casts = 0;
    while (game->getGameState() == 0) {
        const int state = game->getHookState();
        if (state == MiniGameFishingScene::kSwingRight || state == MiniGameFishingScene::kSwingLeft) {
            for (FishTag* fish : fishes()) {
                const eng::Vec2 d = game->getPivot() - fish->getPosition();
                const float angle = std::atan2(d.x, d.y) * 57.29578f;
                if (fish->fishState == FishTag::kSwimming && std::fabs(angle - game->getSwingAngle()) < 3) {
                    tap();
                    ++casts;
                    break;
                }
            }
        }
        step();
        for (eng::Node* child : game->getChildren()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(child);
            if (sprite == nullptr || sprite->getName() == "counted") continue;
            const std::string& file = sprite->getTextureFileName();
            const int points = file == "MiniGames/Fishing/j2.png"    ? 2
                               : file == "MiniGames/Fishing/j5.png"  ? 5
                               : file == "MiniGames/Fishing/j10.png" ? 10
                                                                     : 0;
            if (points > 0) {
                sprite->setName("counted");
                ++landings;
                expected += points;
            }
        }
        ASSERT_LE(game->getShellCount(), 2);
    }
    EXPECT_GE(game->getFrameCount(), 1800);
    EXPECT_GE(landings, 3u) << casts << " casts";
    EXPECT_EQ(game->getScore(), expected) << "2 a small fish, 5 a big one, 10 a shell";
    EXPECT_EQ(effects("sound/MiniGames/WhackBoo/WhackBoo_normal.mp3"), landings);
    EXPECT_GT(effects("sound/MiniGames/Fishing/lagan.mp3"), 0u);
    EXPECT_FALSE(game->isReelSoundOn()) << "the reel stops with the round";
    const int score = game->getScore();
    MiniGameResult* result = finish();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getShownScore(), score);
    EXPECT_EQ(stored(game->getEntry().getKey()), score);
}

TEST_F(Fishing, TheLineSwingsToSixtyDegreesAndATapWhileItIsOutDoesNothing)
{
    clearFish();
    struct Row {
        int frames;
        float angle;
        int state;
    };
    for (int i = 0; i < 300 && !(game->getHookState() == 0 && game->getSwingAngle() == 0); ++i) step();
    const Row rows[] = {{59, 59, 0}, {1, 60, 1}, {60, 0, 1}, {60, -60, 0}, {1, -59, 0}};
    for (const Row& row : rows) {
        step(row.frames);
        EXPECT_FLOAT_EQ(game->getSwingAngle(), row.angle);
        EXPECT_EQ(game->getHookState(), row.state);
        EXPECT_FLOAT_EQ(game->getLine()->getRotation(), row.angle);
    }
    tap();
    EXPECT_EQ(game->getHookState(), MiniGameFishingScene::kCasting);
    EXPECT_EQ(game->getSavedSwing(), 0);
    step(5);
    tap();
    EXPECT_EQ(game->getHookState(), MiniGameFishingScene::kCasting) << "ignored while the line is out";
    int frames = 0;
    while (game->getHookState() == MiniGameFishingScene::kCasting && frames < 400) {
        step();
        ++frames;
    }
    EXPECT_EQ(game->getHookState(), MiniGameFishingScene::kReeling) << "the hook left the sea";
    const eng::Vec2 out = game->getHook()->getPosition();
    EXPECT_TRUE(out.x < 0 || out.y < 0 || out.x > 320) << out.x << "," << out.y;
    while (game->getHookState() == MiniGameFishingScene::kReeling && frames < 800) {
        step();
        ++frames;
    }
    EXPECT_EQ(game->getHookState(), 0) << "back to the swing it was cast from";
    EXPECT_FLOAT_EQ(game->getReelSpeed(), 1.0f);
    EXPECT_FALSE(game->getIsHooked());
}

TEST_F(Fishing, OnlyAnOpenedShellIsCaughtAndItScoresTen)
{
    clearFish();
    step(10);
    tap();
    ShellTag* young = game->addShell(onLine(150));
    ShellTag* opened = game->addShell(onLine(60));
    opened->ageFrames = 150;
    opened->lifeFrames = 100000;
    for (int i = 0; i < 120 && opened->shellState == ShellTag::kLying; ++i) step();
    EXPECT_EQ(young->shellState, ShellTag::kLying) << "passed by: under 90 frames old";
    ASSERT_EQ(opened->shellState, ShellTag::kHooked);
    EXPECT_TRUE(game->getIsHooked());
    EXPECT_TRUE(game->isReelSoundOn());
    for (int i = 0; i < 400 && game->getScore() == 0; ++i) step();
    EXPECT_EQ(game->getScore(), 10);
    EXPECT_EQ(game->getShellCount(), 1);
    EXPECT_FALSE(game->isReelSoundOn());
}

TEST_F(Fishing, AGoldenFishGivesFiveSecondsAtOnceAndScoresFive)
{
    clearFish();
    const int before = game->getFrameCount();
    FishTag* fish = hookAFish(true);
    EXPECT_TRUE(fish->isGolden);
    EXPECT_TRUE(fish->getTextureFileName() == "MiniGames/Fishing/y11_1.png" ||
                fish->getTextureFileName() == "MiniGames/Fishing/y12_1.png");
    EXPECT_LT(game->getFrameCount(), before) << "300 frames back before it lands";
    EXPECT_FLOAT_EQ(game->getReelSpeed(), 0.5f) << "a big fish reels in slowly";
    for (int i = 0; i < 600 && game->getScore() == 0; ++i) step();
    EXPECT_EQ(game->getScore(), 5);
}

TEST_F(Fishing, ACatchStillOnItsWayWhenTimeRunsOutScoresNothing)
{
    clearFish();
    while (game->getFrameCount() < 1730) step();
    game->goldenFrames = 0;  // a plain fish, which gives no time
    FishTag* fish = hookAFish();
    EXPECT_FALSE(fish->isGolden);
    fish->retain();
    for (int i = 0; i < 200 && game->getGameState() == 0; ++i) step();
    EXPECT_EQ(game->getGameState(), 1);
    EXPECT_EQ(fish->fishState, FishTag::kCarried) << "on its way to the basket";
    step(200);
    EXPECT_EQ(game->getScore(), 0);
    fish->release();
    MiniGameResult* result = finish();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getShownScore(), 0);
}

}  // namespace
