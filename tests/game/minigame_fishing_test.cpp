// Fishing: the line swings and casts on a tap, the first fish or opened shell the hook meets is
// reeled in and scores when it lands in the basket, a golden fish adds time, and a catch still
// on its way when the clock ends scores nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "MiniGames/Fishing/MiniGameFishingScene.h"
#include "MiniGames/Shell/MiniGameResult.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "engine/eng.h"
#include "support/minigame_env.h"

namespace {

// Starts each test on a running round with five fish in the sea. The helpers place fish and shells
// on the cast line, so that most tests need not wait for a lucky catch.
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
    // Returns a list of its own, so a caller may remove fish from the game while walking through
    // it. The pointers are not retained and hold just as long as the fish stays in the scene.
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
    // Takes the shells off the sea floor, so that none is on the hook before a fish.
    void clearShells()
    {
        // The shells are gathered first, because removing one changes the children being walked
        // through.
        std::vector<ShellTag*> shells;
        for (eng::Node* child : game->getChildren()) {
            if (auto* shell = dynamic_cast<ShellTag*>(child)) shells.push_back(shell);
        }
        for (ShellTag* shell : shells) {
            shell->removeFromParent();
            // The node is taken out here and not by the game, so the game has to be told, or its
            // shell count would still include it.
            game->shellGone();
        }
    }
    static void tap() { eng::input::tap(eng::Vec2(160, 240)); }
    // The point of the cast line at height y.
    eng::Vec2 onLine(float y) const
    {
        // The swing angle is in degrees from straight down, and a positive one leans to the left.
        // For a point 100 below the pivot at 60 degrees the line is 100 / 0.5 = 200 long and
        // reaches about 173 to the left. The swing ends at 60 degrees, so the cosine never gets
        // near zero.
        const float a = game->getSwingAngle() * 0.017453292f;
        const float length = (game->getPivot().y - y) / std::cos(a);
        return eng::Vec2(game->getPivot().x - length * std::sin(a), y);
    }
    // Casts, puts a still fish on the line below the hook and steps until it is hooked.
    FishTag* hookAFish(bool golden = false)
    {
        // Pushes the counter past its interval, which makes the next fish added a golden one.
        if (golden) game->goldenFrames = game->goldenInterval + 1;
        FishTag* fish = game->addOneFishToScene();
        // A swimming fish could leave the line before the hook reaches it.
        fish->swimSpeed = 0;
        tap();
        EXPECT_EQ(game->getHookState(), MiniGameFishingScene::kCasting);
        // Placed after the tap, because the line keeps its angle once it is cast. Before that the
        // swing could still move it off the fish.
        fish->setPosition(onLine(game->getHook()->getPositionY() - 30));
        // The limit turns a missed fish into a failed check instead of an endless loop.
        for (int i = 0; i < 60 && fish->fishState == FishTag::kSwimming; ++i) step();
        EXPECT_EQ(fish->fishState, FishTag::kHooked);
        return fish;
    }
    MiniGameResult* finish()
    {
        MiniGameGameOver* over = layerOf<MiniGameGameOver>();
        EXPECT_NE(over, nullptr);
        if (over == nullptr) return nullptr;
        // The OK button is not enabled at once, so this steps until it is, for at most 240 frames.
        // The step after the tap lets the result appear.
        for (int i = 0; i < 240 && !over->getOkMenu()->isEnabled(); ++i) step();
        EXPECT_TRUE(eng::input::tapNode("okButton"));
        step();
        return layerOf<MiniGameResult>();
    }

    MiniGameFishingScene* game = nullptr;
};

// The points of a catch by what it is: fish 1 to 5 are small (2), 6 to 16 big (5), a shell 10.
int pointsOf(eng::Node* catchOnHook)
{
    if (auto* fish = dynamic_cast<FishTag*>(catchOnHook)) return fish->fishNumber <= 5 ? 2 : 5;
    return 10;
}

TEST_F(Fishing, AimedCastsLandFishUntilTheClockEndsOnTheResult)
{
    size_t landings = 0;
    int expected = 0;
    // The wait for the count-down may run a little into the round, so the count starts from the
    // game's own frames and not from zero.
    int casts = 0, goldens = 0, frames = game->getFrameCount();
    std::vector<eng::Node*> onTheWay;  // hooked or carried, held until they land
    while (game->getGameState() == 0) {
        const int state = game->getHookState();
        if (state == MiniGameFishingScene::kSwingRight || state == MiniGameFishingScene::kSwingLeft) {
            for (FishTag* fish : fishes()) {
                // The vector runs from the fish to the pivot, which gives the angle the same zero
                // and sign as the swing: straight down is 0, and a fish to the left is positive.
                const eng::Vec2 d = game->getPivot() - fish->getPosition();
                const float angle = std::atan2(d.x, d.y) * 57.29578f;
                // Casts when the line points within 3 degrees of a free fish. One cast is enough,
                // so the search stops there; a fish that swims off is simply missed.
                if (fish->fishState == FishTag::kSwimming && std::fabs(angle - game->getSwingAngle()) < 3) {
                    tap();
                    ++casts;
                    break;
                }
            }
        }
        step();
        ++frames;
        for (eng::Node* child : game->getChildren()) {
            auto* fish = dynamic_cast<FishTag*>(child);
            auto* shell = dynamic_cast<ShellTag*>(child);
            const bool hooked = (fish != nullptr && fish->fishState == FishTag::kHooked) ||
                                (shell != nullptr && shell->shellState == ShellTag::kHooked);
            // A catch stays hooked for many frames, so it is looked up first and retained once.
            // Holding it keeps the node alive after the game removes it, which is how a landing is
            // noticed below.
            if (hooked && std::find(onTheWay.begin(), onTheWay.end(), child) == onTheWay.end()) {
                child->retain();
                onTheWay.push_back(child);
                // Counted at the hook and not at the landing, since the extra time is given there.
                goldens += fish != nullptr && fish->isGolden;
            }
        }
        for (auto it = onTheWay.begin(); it != onTheWay.end();) {
            // Still in the scene, so it has not landed yet.
            if ((*it)->getParent() != nullptr) {
                ++it;
                continue;
            }
            // A catch that leaves the scene on the frame that ends the round is not counted as
            // landed and adds no points.
            if (game->getGameState() == 0) {
                ++landings;
                expected += pointsOf(*it);
            }
            (*it)->release();
            // Erasing gives the next position, so the loop moves on by itself only in the branch
            // above.
            it = onTheWay.erase(it);
        }
        ASSERT_LE(game->getShellCount(), 2);
    }
    // Catches that never landed are still held by the test and have to be let go here.
    for (eng::Node* left : onTheWay) left->release();
    // With two golden fish, for example, the round lasts 1800 + 600 = 2400 frames.
    EXPECT_EQ(frames, 1800 + 300 * goldens) << "30 s, and 5 s more for each golden fish";
    // Without a few landings the score check below could pass on 0 equal to 0.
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
    // Waits until the line hangs straight down and is in state 0, so that the table starts from a
    // known point of the swing.
    for (int i = 0; i < 300 && !(game->getHookState() == 0 && game->getSwingAngle() == 0); ++i) step();
    // The line moves one degree a frame. After 59 frames it is at 59, the next one reaches 60 and
    // turns it round, 120 more take it to -60, where it turns again, and then it stands at -59.
    const Row rows[] = {{59, 59, 0}, {1, 60, 1}, {60, 0, 1}, {60, -60, 0}, {1, -59, 0}};
    for (const Row& row : rows) {
        step(row.frames);
        EXPECT_FLOAT_EQ(game->getSwingAngle(), row.angle);
        EXPECT_EQ(game->getHookState(), row.state);
        EXPECT_FLOAT_EQ(game->getLine()->getRotation(), row.angle);
    }
    tap();
    EXPECT_EQ(game->getHookState(), MiniGameFishingScene::kCasting);
    // The direction is kept at the cast, so that the line can go on with it after reeling in.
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
    // Past the left, the lower or the right edge; the sea is 320 wide.
    EXPECT_TRUE(out.x < 0 || out.y < 0 || out.x > 320) << out.x << "," << out.y;
    while (game->getHookState() == MiniGameFishingScene::kReeling && frames < 800) {
        step();
        ++frames;
    }
    EXPECT_EQ(game->getHookState(), 0) << "back to the swing it was cast from";
    // An empty hook comes back at full speed.
    EXPECT_FLOAT_EQ(game->getReelSpeed(), 1.0f);
    EXPECT_FALSE(game->getIsHooked());
}

TEST_F(Fishing, OnlyAnOpenedShellIsCaughtAndItScoresTen)
{
    clearFish();
    step(10);
    tap();
    // Both shells lie on the cast line. The young one is higher, at 150, so the hook meets it
    // first and must go past it to reach the opened one at 60.
    ShellTag* young = game->addShell(onLine(150));
    ShellTag* opened = game->addShell(onLine(60));
    opened->ageFrames = 150;
    // A long life keeps the shell from vanishing before the hook arrives.
    opened->lifeFrames = 100000;
    for (int i = 0; i < 120 && opened->shellState == ShellTag::kLying; ++i) step();
    EXPECT_EQ(young->shellState, ShellTag::kLying) << "passed by: under 90 frames old";
    ASSERT_EQ(opened->shellState, ShellTag::kHooked);
    EXPECT_TRUE(game->getIsHooked());
    EXPECT_TRUE(game->isReelSoundOn());
    for (int i = 0; i < 400 && game->getScore() == 0; ++i) step();
    EXPECT_EQ(game->getScore(), 10);
    // The landed shell is off the count, which leaves one.
    EXPECT_EQ(game->getShellCount(), 1);
    EXPECT_FALSE(game->isReelSoundOn());
}

// Each fish by its number: how fast it is reeled in and what it scores when it lands.
TEST_F(Fishing, EachFishReelsAndScoresByItsNumber)
{
    clearFish();
    // Numbers 1 and 5 are the ends of the small range, 6 and 16 those of the big one. A big fish
    // comes in at half speed and scores 5.
    const struct {
        int number;
        float reel;
        int points;
    } rows[] = {{1, 1.0f, 2}, {5, 1.0f, 2}, {6, 0.5f, 5}, {11, 0.5f, 5}, {16, 0.5f, 5}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        clearFish();  // the fish a landing brings stays off the line
        // Restarts the golden counter, so the fish added next is a plain one and the round gets no
        // extra time.
        game->goldenFrames = 0;
        FishTag* fish = game->addOneFishToScene();
        // The number is changed after the fish was made. Reel speed and points must follow it as
        // it stands when the fish is caught.
        fish->fishNumber = row.number;
        fish->swimSpeed = 0;
        // States above kSwingLeft mean the line is out, and a tap would be ignored. This waits for
        // the swing before casting again.
        for (int i = 0; i < 300 && game->getHookState() > MiniGameFishingScene::kSwingLeft; ++i) step();
        clearShells();
        tap();
        fish->setPosition(onLine(game->getHook()->getPositionY() - 30));
        for (int i = 0; i < 60 && fish->fishState == FishTag::kSwimming; ++i) step();
        ASSERT_EQ(fish->fishState, FishTag::kHooked);
        EXPECT_FLOAT_EQ(game->getReelSpeed(), row.reel);
        // The score adds up over the rows, so each row checks its own gain.
        const int before = game->getScore();
        for (int i = 0; i < 900 && game->getScore() == before; ++i) step();
        EXPECT_EQ(game->getScore() - before, row.points);
    }
}

// A golden fish gives 5 s (300 frames) at once, before it lands; it keeps the number drawn for
// it, which decides its reel speed and its points like any fish's.
TEST_F(Fishing, AGoldenFishGivesFiveSecondsAtOnceAndKeepsItsNumber)
{
    clearFish();
    bool small = false, big = false;
    for (long seed = 1; seed <= 12 && !(small && big); ++seed) {
        SCOPED_TRACE(seed);
        clearFish();  // the fish a landing brings stays off the line
        srand48(seed);
        // The test makes the fish's first draw itself and then sets the same seed again, so it
        // knows the number before the fish exists.
        const int drawn = createRandomInt(1, 16);  // the fish's first draw
        srand48(seed);
        game->goldenFrames = game->goldenInterval + 1;
        FishTag* fish = game->addOneFishToScene();
        ASSERT_TRUE(fish->isGolden);
        EXPECT_EQ(fish->fishNumber, drawn);
        // The golden look is one of two pictures, whatever number was drawn.
        EXPECT_TRUE(fish->getTextureFileName() == "MiniGames/Fishing/y11_1.png" ||
                    fish->getTextureFileName() == "MiniGames/Fishing/y12_1.png");
        fish->swimSpeed = 0;
        for (int i = 0; i < 300 && game->getHookState() > MiniGameFishingScene::kSwingLeft; ++i) step();
        clearShells();
        tap();
        fish->setPosition(onLine(game->getHook()->getPositionY() - 30));
        int steps = 0;
        // Each step adds one frame and the hook takes 300 off. Hooked on the fifth step from frame
        // 900, the count reads 900 + 5 - 300 = 605.
        const int frames = game->getFrameCount();
        while (fish->fishState == FishTag::kSwimming && steps < 60) {
            step();
            ++steps;
        }
        ASSERT_EQ(fish->fishState, FishTag::kHooked);
        EXPECT_EQ(game->getFrameCount(), frames + steps - 300) << "300 frames back at once";
        EXPECT_FLOAT_EQ(game->getReelSpeed(), drawn <= 5 ? 1.0f : 0.5f);
        const int before = game->getScore();
        for (int i = 0; i < 900 && game->getScore() == before; ++i) step();
        EXPECT_EQ(game->getScore() - before, drawn <= 5 ? 2 : 5);
        (drawn <= 5 ? small : big) = true;
    }
    // The loop stops as soon as both sizes were seen. This makes sure that it did not just run out
    // of seeds with one of them untested.
    EXPECT_TRUE(small && big) << "seeds with a small and a big golden fish";
}

// A shell opens on its 90th frame: until then the hook passes it by.
TEST_F(Fishing, AShellCanBeCaughtFromItsNinetiethFrame)
{
    clearFish();
    step(10);
    tap();
    step(5);
    ShellTag* shell = game->addShell(game->getHook()->getPosition());
    // The first step makes the shell 89 frames old and still closed, the second 90 and open.
    shell->ageFrames = 88;
    shell->lifeFrames = 100000;
    step();
    EXPECT_EQ(shell->ageFrames, 89);
    EXPECT_EQ(shell->shellState, ShellTag::kLying) << "the hook is on it, but it is still closed";
    EXPECT_FALSE(game->getIsHooked());
    // The hook has moved on during that step, so the shell is put back under it. Otherwise a miss
    // could come from the distance and not from the age.
    shell->setPosition(game->getHook()->getPosition());
    step();
    EXPECT_EQ(shell->shellState, ShellTag::kHooked) << "open on its 90th frame";
}

TEST_F(Fishing, ACatchStillOnItsWayWhenTimeRunsOutScoresNothing)
{
    clearFish();
    while (game->getFrameCount() < 1730) step();
    game->goldenFrames = 0;  // a plain fish, which gives no time
    // About 70 frames are left. That is enough to hook the fish, but not to bring it to the
    // basket.
    FishTag* fish = hookAFish();
    EXPECT_FALSE(fish->isGolden);
    // Held by the test, because its state is read after the round has ended, when the game may
    // already have dropped it.
    fish->retain();
    for (int i = 0; i < 200 && game->getGameState() == 0; ++i) step();
    EXPECT_EQ(game->getGameState(), 1);
    EXPECT_EQ(fish->fishState, FishTag::kCarried) << "on its way to the basket";
    // Gives the fish ample time to finish its way. Nothing was cast before it, so any score above
    // 0 would come from this late landing.
    step(200);
    EXPECT_EQ(game->getScore(), 0);
    fish->release();
    MiniGameResult* result = finish();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getShownScore(), 0);
}

}  // namespace
