// Tilt jump: the jumper bounces before the start and launches after the tap, tilt steers it
// with wrap-around, touched platforms are used up and throw it up again, the patterns lay the
// platforms their tables hold, and a fall of more than a screen ends the round on the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "MiniGames/Jump/MiniGameJumpScene.h"
#include "MiniGames/Shell/MiniGameResult.h"
#include "engine/Trace.h"
#include "engine/eng.h"
#include "support/minigame_env.h"

namespace {

// Drives the jump scene one frame at a time with taps and tilt, then reads the state left in the
// layer, its world and its jumper. SetUp runs a seeded scene and keeps three borrowed pointers
// into it: game holds score and round state, world the platforms and clouds, jumper the speeds and
// phase. start() takes jumpPhase from 0 through 1 to 2, where the flight tests begin. Helpers that
// add or remove platforms by hand also change world->elementCount, because tests compare that
// count with the real children.
class TiltJump : public minigame_test::MiniGameScreens {
protected:
    void SetUp() override
    {
        MiniGameScreens::SetUp();
        // The seed has to be set before the scene is built, so that what the scene draws while it
        // is laid out is the same in each run.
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
    // One tap must bring phase 1 within two frames; the launch to phase 2 then gets at most 120
    // frames, so a jumper that stays in phase 1 fails the test instead of hanging it. The ASSERT
    // macros need a function that returns void.
    void start()
    {
        eng::input::tap(eng::Vec2(160, 240));
        step(2);
        ASSERT_EQ(jumper->jumpPhase, 1);
        for (int i = 0; i < 120 && jumper->jumpPhase != 2; ++i) step();
        ASSERT_EQ(jumper->jumpPhase, 2);
    }
    // Counts from the child list itself, so it can check elementCount independently. Children of
    // another type give a null cast and add 0.
    int platforms() const
    {
        int n = 0;
        for (eng::Node* child : world->getChildren()) {
            auto* element = dynamic_cast<GameElement*>(child);
            n += element != nullptr && element->isCloud == 0;
        }
        return n;
    }
    // The world holds the platform once it is added. A test that looks at it after a step in which
    // the world may drop it must retain it first.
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
    // Takes every platform off the world, so the jumper flies its own arc.
    void clearPlatforms()
    {
        // The platforms are gathered first and removed afterwards, since removeFromParent changes
        // the child list that the first loop walks.
        std::vector<eng::Node*> gone;
        for (eng::Node* child : world->getChildren()) {
            auto* element = dynamic_cast<GameElement*>(child);
            if (element != nullptr && element->isCloud == 0) gone.push_back(element);
        }
        for (eng::Node* element : gone) {
            element->removeFromParent();
            --world->elementCount;
        }
    }
    // The list follows the order of the world's children, so two calls can be compared index by
    // index while that order stands.
    std::vector<GameElement*> clouds() const
    {
        std::vector<GameElement*> found;
        for (eng::Node* child : world->getChildren()) {
            auto* element = dynamic_cast<GameElement*>(child);
            if (element != nullptr && element->isCloud == 1) found.push_back(element);
        }
        return found;
    }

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
    // The 30000 frames are only a stop for a round that does not end; the check for state 2 below
    // then fails.
    while (game->getGameState() == 0 && frames < 30000) {
        // Steer under the nearest platform above while falling.
        float target = jumper->getPositionX();
        float best = 1e9f;
        for (eng::Node* child : world->getChildren()) {
            auto* element = dynamic_cast<GameElement*>(child);
            if (element == nullptr || element->isCloud) continue;
            const float dy = element->getPositionY() - jumper->getPositionY();
            // A platform up to 20 points below the jumper still counts as a target. With platforms
            // at dy -30, 15 and 60, the one at 15 wins. With none, target stays the jumper's own x
            // and the tilt is 0.
            if (dy > -20 && dy < best) {
                best = dy;
                target = element->getPositionX();
            }
        }
        const float dx = target - jumper->getPositionX();
        // The tilt grows with the distance and stops at 0.6, where the steering speed reaches its
        // limit: dx 3 gives 0.3, dx 50 gives 0.6.
        tilt(frames > 3000 ? 0 : std::max(-0.6f, std::min(0.6f, dx / 10)));  // then let it fall
        step();
        ++frames;
        highest = std::max(highest, jumper->getPositionY());
        ASSERT_EQ(world->elementCount, platforms()) << "frame " << frames;
    }
    ASSERT_EQ(game->getGameState(), 2) << "the fall ends the round";
    // The cast drops the fraction after doubling, so a best height of 1000.3 scores 2000.
    EXPECT_EQ(game->getScore(), static_cast<int>(2 * highest)) << "the best height, doubled on the small classes";
    EXPECT_GT(highest, 1000) << "it climbed";
    EXPECT_GT(jumper->fallStartY - jumper->getPositionY(), 480);
    for (eng::Node* child : world->getChildren()) {
        auto* element = dynamic_cast<GameElement*>(child);
        if (element != nullptr && !element->isCloud) {
            // Platforms further than 0.8 of the 480-point screen below the start of the fall must
            // be gone: 384 points, with 20 more as tolerance.
            EXPECT_GE(element->getPositionY(), jumper->fallStartY - 0.8f * 480 - 20);
        }
    }
    const int score = game->getScore();
    step(10);
    // Ten more frames in state 2 must not end the round a second time.
    EXPECT_EQ(game->getGameOverCount(), 1);
    MiniGameResult* result = okToResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getShownScore(), score);
    EXPECT_EQ(stored(game->getEntry().getKey()), score);
}

TEST_F(TiltJump, TiltSteersUpToItsLimitAndTheSidesWrap)
{
    start();
    // The speed is 12.5 times the tilt, held within 7.5 either way: 0.3 gives 3.75, while 0.6 and
    // 2 both give 7.5.
    const struct {
        double tilt;
        float speed;
    } rows[] = {{-1, -7.5f}, {-0.6, -7.5f}, {-0.3, -3.75f}, {0, 0}, {0.3, 3.75f}, {0.6, 7.5f}, {2, 7.5f}};
    for (const auto& row : rows) {
        tilt(row.tilt);
        step();
        EXPECT_FLOAT_EQ(jumper->xSpeed, row.speed) << row.tilt;
    }
    // The last row left the tilt at 2, so the speed is 7.5 and 318 would become 325.5. Past 320
    // the x is set to 0 exactly, not to the 5.5 left over.
    jumper->setPositionX(318);
    const float y = jumper->getPositionY();
    step();
    EXPECT_FLOAT_EQ(jumper->getPositionX(), 0) << "out on the right, in on the left";
    EXPECT_NE(jumper->getPositionY(), y);
    tilt(-0.6);
    // Here 3 - 7.5 is -4.5, below 0, so the jumper comes in at 320.
    jumper->setPositionX(3);
    step();
    EXPECT_FLOAT_EQ(jumper->getPositionX(), 320);
}

TEST_F(TiltJump, APlatformMetFromBelowGivesTheFullJumpSpeedAndIsUsedUp)
{
    start();
    step(30);
    jumper->ySpeed = 2;  // rising slowly
    // Read before the platform is added: adding raises the count by one and the touch must bring
    // it back.
    const int before = world->elementCount;
    const size_t bounces = effects("sound/MiniGames/WhackBoo/WhackBoo_normal.mp3");
    GameElement* platform = addPlatform(jumper->getPosition() + eng::Vec2(4, 6));
    // Without this reference the platform could be freed when the world drops it, and getParent()
    // would read freed memory.
    platform->retain();
    step();
    EXPECT_EQ(platform->getParent(), nullptr);
    EXPECT_EQ(world->elementCount, before);
    // The touch sets the speed to 9, whatever the 2 before it was; the launch uses twice that, 18.
    EXPECT_FLOAT_EQ(jumper->ySpeed, 9);
    EXPECT_EQ(effects("sound/MiniGames/WhackBoo/WhackBoo_normal.mp3"), bounces + 1);
    platform->release();
    // This one lies 394 points down, 10 past the 384 at which platforms are dropped, and is out of
    // the jumper's reach.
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
    // Each pair is rows, then places in a row. The counts below are the ones in each table:
    // pattern 1 is full with 20 x 4 = 80, pattern 0 fills 57 of its 112 places.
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
    // Index 21, one past the patterns listed above, must read the same 15 x 3 table as pattern 9.
    for (int r = 0; r < 15; ++r) {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(JumpGameLayer::getMatrixInfo(21, r, c), JumpGameLayer::getMatrixInfo(9, r, c));
    }
    EXPECT_EQ(world->elementCount, platforms());
}

// The flight after the launch: 18 points a frame, 0.25 less every frame (no platform on the way).
TEST_F(TiltJump, ALaunchClimbsTheArcOfItsSpeedAndGravity)
{
    // start() is not used here, because its frames leave the platforms in place and it does not
    // keep the height before the launch.
    eng::input::tap(eng::Vec2(160, 240));
    step(2);
    ASSERT_EQ(jumper->jumpPhase, 1);
    float y0 = 0;
    for (int i = 0; i < 120 && jumper->jumpPhase != 2; ++i) {
        clearPlatforms();
        // Read before every step, so when the loop ends y0 is the height just before the launch
        // frame.
        y0 = jumper->getPositionY();
        step();
    }
    ASSERT_EQ(jumper->jumpPhase, 2);
    EXPECT_FLOAT_EQ(jumper->getPositionY(), y0) << "the launch frame does not move";
    const struct {
        // Frames are counted from the launch, not from the row before. After 10 frames the rise is
        // 180 - 13.75 = 166.25. The speed reaches 0 at frame 72 (18 / 0.25), so 639 is the peak
        // and frame 100 is on the way down.
        int frames;
        float rise;  // 18 n - 0.25 n (n + 1) / 2
    } rows[] = {{1, 17.75f}, {10, 166.25f}, {36, 481.5f}, {72, 639}, {100, 537.5f}};
    int done = 0;
    for (const auto& row : rows) {
        while (done < row.frames) {
            clearPlatforms();
            step();
            ++done;
        }
        EXPECT_NEAR(jumper->getPositionY() - y0, row.rise, 1e-2) << row.frames << " frames";
    }
    EXPECT_EQ(game->getScore(), static_cast<int>(2 * (y0 + 639))) << "the peak, doubled";
}

// The camera keeps the jumper at 0.4 of the window's height and never shows below the start;
// the backgrounds move a quarter as far.
TEST_F(TiltJump, TheCameraHoldsTheJumperAtFourTenthsOfTheScreen)
{
    start();
    // The world sits at 192 - jumperY (0.4 x 480 = 192), but not above 0: 1000 gives -808. The
    // last row shows the lower limit: 192 - 47900 would be -47708, yet the world stops at -47520,
    // which is 99 screens of 480.
    const struct {
        float jumperY, worldY;
    } rows[] = {{100, 0}, {192, 0}, {193, -1}, {1000, -808}, {5000, -4808}, {47900, -47520}};
    for (const auto& row : rows) {
        clearPlatforms();
        jumper->setPositionY(row.jumperY);
        jumper->ySpeed = 0.25f;  // still for a frame: gravity takes it to 0
        step();
        SCOPED_TRACE(row.jumperY);
        ASSERT_FLOAT_EQ(jumper->getPositionY(), row.jumperY);
        EXPECT_FLOAT_EQ(world->getPositionY(), row.worldY);
        EXPECT_NEAR(game->getRepeatBackground()->getPositionY(), 0.25f * world->getPositionY(), 1e-2);
        EXPECT_NEAR(game->getSkyBackground()->getPositionY(), 0.25f * world->getPositionY(), 1e-2);
        EXPECT_FLOAT_EQ(world->getPositionX(), 0) << "the world never scrolls sideways";
    }
}

// Between two patterns: 40 or 80 points above the last row (plus a platform's height) below
// 3840, 80 or 100 up to 8640, then 110, 100 or 120; within a pattern the rows and places stand
// their table's gaps apart.
TEST_F(TiltJump, PatternsStandTheirGapsApart)
{
    const float ph = eng::Sprite::create("MiniGames/Jump/d10.png")->getContentSize().height;
    const float pw = eng::Sprite::create("MiniGames/Jump/d10.png")->getContentSize().width;
    std::vector<std::vector<float>> seen(3);
    while (world->getBuildHeight() < 12000) {
        const float before = world->getBuildHeight();
        world->InitOneMatrix(12);  // one platform, one row
        // The build height grows by the gap plus one platform's height for this pattern, so taking
        // off ph leaves the gap alone.
        const float gap = world->getBuildHeight() - before - ph;
        // The height before the pattern is laid picks the band: 3839 falls in the first, 3840 in
        // the second, 8640 in the third. Both directions are checked below, that each allowed gap
        // comes and that no other does.
        seen[before < 3840 ? 0 : before < 8640 ? 1 : 2].push_back(gap);
    }
    const std::vector<std::vector<float>> allowed = {{40, 80}, {80, 100}, {100, 110, 120}};
    for (size_t band = 0; band < 3; ++band) {
        SCOPED_TRACE(band);
        for (float gap : allowed[band]) {
            EXPECT_NE(std::find(seen[band].begin(), seen[band].end(), gap), seen[band].end()) << gap << " comes";
        }
        for (float gap : seen[band]) {
            EXPECT_NE(std::find(allowed[band].begin(), allowed[band].end(), gap), allowed[band].end()) << gap;
        }
    }
    // Within patterns: the step from row to row and from place to place.
    const struct {
        int pattern;
        float rowStep, placeStep, shift;
    } rows[] = {{0, 5 + ph, 5 + pw, 0},      {1, 12.5f + ph, 10 + pw, 0},  {2, 100 + ph, 2.5f + pw, 0},
                {7, 20 + ph, 0, 0.25f * pw}, {8, 20 + ph, 0, -0.25f * pw}, {13, 0, 60 + pw, 0},
                {16, 0, 175 + pw, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pattern);
        // The children already there are remembered, so that those found afterwards are the ones
        // this pattern laid.
        std::vector<eng::Node*> before(world->getChildren().begin(), world->getChildren().end());
        world->InitOneMatrix(row.pattern);
        std::vector<eng::Vec2> laid;
        for (eng::Node* child : world->getChildren()) {
            if (std::find(before.begin(), before.end(), child) == before.end()) laid.push_back(child->getPosition());
        }
        ASSERT_GE(laid.size(), 2u);
        // The first two platforms of the pattern: the same row or the next.
        const int places = JumpGameLayer::placesOf(row.pattern);
        int row0 = -1, c0 = -1, row1 = -1, c1 = -1;
        for (int r = 0; r < JumpGameLayer::rowsOf(row.pattern) && row1 < 0; ++r) {
            for (int c = 0; c < places && row1 < 0; ++c) {
                if (JumpGameLayer::getMatrixInfo(row.pattern, r, c) == 0) continue;
                if (row0 < 0) {
                    row0 = r;
                    c0 = c;
                } else {
                    row1 = r;
                    c1 = c;
                }
            }
        }
        // Pattern 7 has one place in a row, so its second platform is one row up: 20 + ph higher
        // and a quarter of a width to the right. Pattern 16 has one row, so only x changes, by 175
        // + pw.
        EXPECT_NEAR(laid[1].y - laid[0].y, (row1 - row0) * row.rowStep, 1e-2);
        EXPECT_NEAR(laid[1].x - laid[0].x, (c1 - c0) * row.placeStep + (row1 - row0) * row.shift, 1e-2);
    }
}

// A round that ends level with the best score stores it again (the best is "at least").
TEST_F(TiltJump, AnEqualScoreIsStoredAsTheBestAgain)
{
    const std::string key = game->getEntry().getKey();
    MiniGameService::getInstance()->setIntegerForKey(key, 600);
    // From here a second scene runs, built after the 600 was stored. Only game is fetched again;
    // world and jumper still point into the first scene and must not be used in this test.
    eng::Director::getInstance()->reset();
    eng::Scene* scene = MiniGameJumpScene::scene();
    eng::Director::getInstance()->runWithScene(scene);
    step();
    game = layerOf<MiniGameJumpScene>();
    ASSERT_NE(game, nullptr);
    game->reachHeight(300);  // 600 on the small classes
    ASSERT_EQ(game->getScore(), 600);
    int writes = 0;
    // The stored value is 600 with or without a new write, so the writes themselves are counted.
    // The observer captures locals by reference and has to be removed before they go.
    const int watch = eng::trace::addObserver([&](const eng::TraceEvent& e) {
        if (e.kind == eng::TraceEvent::Kind::SettingWritten && e.name == key) ++writes;
    });
    game->ToResult();
    step();  // the settings are written at the frame's end
    eng::trace::removeObserver(watch);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(stored(key), 600);
    MiniGameResult* result = layerOf<MiniGameResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getHighScore(), 600);
}

// Clouds drift with the jumper in phase 2 whatever the game state: after the fall too.
TEST_F(TiltJump, CloudsDriftWithTheJumperAfterTheRoundToo)
{
    start();
    ASSERT_FALSE(clouds().empty());
    for (int state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        game->setGameState(state);
        clearPlatforms();
        jumper->setPositionY(300);  // at 0.5H or higher the clouds move with it
        jumper->ySpeed = -6;
        std::vector<float> before;
        for (GameElement* cloud : clouds()) {
            cloud->setPositionY(jumper->getPositionY());
            before.push_back(cloud->getPositionY());
        }
        step();
        // Clouds move by half the jumper's speed as it is after the step. In state 0 gravity first
        // takes -6 to -6.25, giving -3.125; in the other states it stays -6, giving -3.
        const float moved = state == 0 ? jumper->ySpeed / 2 : -3;  // playing, the jumper's own fall goes on
        const std::vector<GameElement*> now = clouds();
        ASSERT_EQ(now.size(), before.size());
        for (size_t i = 0; i < now.size(); ++i) EXPECT_NEAR(now[i]->getPositionY() - before[i], moved, 1e-3);
    }
    game->setGameState(0);
}

// The repeating background is smooth, clamped across and repeated upwards, and a hundred
// screens high.
TEST_F(TiltJump, TheBackgroundRepeatsUpwardsOnly)
{
    eng::Sprite* background = game->getRepeatBackground();
    ASSERT_NE(background->getTexture(), nullptr);
    EXPECT_TRUE(background->getTexture()->isAntiAliased());
    EXPECT_EQ(background->getTexture()->getWrapS(), eng::Texture2D::Wrap::CLAMP_TO_EDGE);
    EXPECT_EQ(background->getTexture()->getWrapT(), eng::Texture2D::Wrap::REPEAT);
    // The rectangle is far taller than one screen, and the vertical REPEAT wrap is what fills it.
    EXPECT_EQ(background->getTextureRect().size, eng::Size(320, 100 * 480));
}

}  // namespace
