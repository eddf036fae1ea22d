// The kart runner: its road of segments and items, the car's lane changes, bumps and
// crashes, the pick-ups, the speed controller, and a seeded round through the shell.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Game/GameDefine.h"
#include "MiniGames/Parkour/MiniGameParkourScene.h"
#include "MiniGames/Parkour/MiniHeroSprite.h"
#include "MiniGames/Parkour/MiniMapNode.h"
#include "MiniGames/Parkour/MiniNewFollow.h"
#include "MiniGames/Parkour/MiniPropSprite.h"
#include "MiniGames/Parkour/MiniQKNewTMX.h"
#include "MiniGames/Parkour/MiniSpeedService.h"
#include "MiniGames/Shell/MiniGameBaseLayer.h"
#include "MiniGames/Shell/MiniGameResult.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/TileMap.h"
#include "support/foundation_env.h"
#include "support/minigame_env.h"

namespace {

// Builds the parts of the kart runner by hand on a bare scene with the sample assets. Cars and
// items become children of the world layer, and time passes only through step() or advanceTime(),
// so a test decides how many frames lie between two collision checks. The lanes stand at x 64, 160
// and 256, which are roads 1, 2 and 3.
class Parkour : public foundation_test::GameEnv {
protected:
    void SetUp() override
    {
        GameEnv::SetUp();
        resetAll(foundation_test::sampleAssets());
        auto* director = eng::Director::getInstance();
        director->setOpenGLView(eng::GLView::createWithRect("test", eng::Rect(0, 0, 320, 480)));
        scene = eng::Scene::create();
        director->runWithScene(scene);
        world = eng::Layer::create();
        scene->addChild(world);
        // The road draws its object groups at random; a fixed seed makes each test see the same
        // road every run.
        srand48(11);
        // The road loads the item pictures; tests of the items alone load them here.
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("MiniGames/Parkour/prop_default.plist");
        step();
    }
    void TearDown() override
    {
        // The speed service is a singleton that would carry its speed and running steps into the
        // next test.
        MiniSpeedService::destroyInstance();
        eng::Director::getInstance()->reset();
    }
    static void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) eng::Director::getInstance()->step(1.0f / 60);
    }
    // Makes a car that stands idle with all its actions stopped, at a place in the world layer.
    // The check is an EXPECT because the ASSERT macros work only in functions that return nothing.
    MiniHeroSprite* car(float x, float y)
    {
        MiniHeroSprite* hero = MiniHeroSprite::create(kHeroTypeDefault);
        EXPECT_NE(hero, nullptr);
        hero->RunHeroAction(kHeroIdle, kStopAll);
        hero->setPosition(eng::Vec2(x, y));
        world->addChild(hero);
        return hero;
    }
    // The items of one overlay by row, each as (pick-up or not, kind, x): the object groups
    // of the sample maps all differ in these.
    static std::vector<std::set<std::tuple<int, int, int>>> rowsIn(const MiniMapNode* road, int overlay, float h)
    {
        // Row 0 is the top third of the segment and row 2 the lowest.
        std::vector<std::set<std::tuple<int, int, int>>> rows(3);
        eng::Node* batch = road->getOverlay(overlay)->getChildByTag(1);
        for (MiniPropSprite* item : road->getItems()) {
            // The road keeps the items of all its segments in one list; the batch they hang under
            // tells which overlay they belong to.
            if (item->getParent() != batch) continue;
            // With h = 960 a row is 320 high: y = 100 gives 2 - 0 = row 2, and y = 700 gives 2 - 2
            // = row 0. An item at or above h would give a negative row, which the check below
            // drops.
            const int row = 2 - static_cast<int>(item->getPositionY() / (h / 3));
            const auto* p = dynamic_cast<MiniGamePropSprite*>(item);
            const auto* o = dynamic_cast<MiniObstacleSprite*>(item);
            // Pick-ups and obstacles number their kinds separately, so the tuple also says which
            // of the two an item is; otherwise a pick-up and an obstacle with the same number
            // would look alike.
            const int kind = p != nullptr ? static_cast<int>(p->getKind()) : static_cast<int>(o->getKind());
            if (row >= 0 && row < 3) rows[row].insert({p != nullptr, kind, static_cast<int>(item->getPositionX())});
        }
        return rows;
    }

    eng::Scene* scene = nullptr;
    eng::Layer* world = nullptr;
};

TEST_F(Parkour, RoadBeginsWithSegmentZeroWhoseLowestThirdIsFree)
{
    MiniMapNode* road = MiniMapNode::create();
    ASSERT_NE(road, nullptr);
    const float h = road->getMapLayer(0)->getContentSize().height;
    EXPECT_FLOAT_EQ(road->getMapsHeight(), h);
    ASSERT_FALSE(road->getItems().empty());
    for (MiniPropSprite* item : road->getItems()) {
        EXPECT_GE(item->getPositionY(), h / 3) << "nothing in the lowest third of the start";
        EXPECT_EQ(item->getParent(), road->getOverlay(0)->getChildByTag(1)) << "the even overlay's batch";
    }
    EXPECT_EQ(road->getTileSize(), eng::Size(32, 32));
    // Tiles sample half a texel inside their rectangle.
    eng::Sprite* tile = road->getMapLayer(0)->getTileAt(eng::Vec2(0, 0));
    ASSERT_NE(tile, nullptr);
    // Half a texel in from x 32 is 32.5 / 64 = 65 / 128. The right edge is 31 texels further, at
    // 63.5 / 64, so smoothing never blends in a neighbouring tile.
    EXPECT_FLOAT_EQ(tile->getTextureCoords().left, 65.0f / 128) << "gid 2 starts at x 32 of the 64-pixel picture";
    EXPECT_FLOAT_EQ(tile->getTextureCoords().right, 65.0f / 128 + 62.0f / 128);
    EXPECT_TRUE(tile->getTexture()->isAntiAliased());
}

TEST_F(Parkour, NeighbouringRowsNeverUseTheSameObjectGroup)
{
    // The groups are drawn at random, so one lucky seed proves little; forty roads are tried.
    for (long seed = 1; seed <= 40; ++seed) {
        srand48(seed);
        MiniMapNode* road = MiniMapNode::create();
        ASSERT_NE(road, nullptr);
        const float h = road->getMapsHeight();
        // The arguments are the map to show, the segment's number and the height at which it
        // begins. Segment 1 is a stretch, which unlike segment 0 has items in its lowest third.
        road->addMap(1, 1, h);
        const auto rows = rowsIn(road, 1, h);
        EXPECT_FALSE(rows[2].empty()) << "a stretch fills all three rows";
        // Only neighbours are compared: the top and the lowest row may well share a group.
        EXPECT_NE(rows[0], rows[1]) << "seed " << seed;
        EXPECT_NE(rows[1], rows[2]) << "seed " << seed;
    }
}

TEST_F(Parkour, BridgesCountTheDistanceWithDigitFramesFromTen)
{
    MiniMapNode* road = MiniMapNode::create();
    ASSERT_NE(road, nullptr);
    struct Case {
        int segment;
        std::vector<std::string> frames;
        std::vector<float> xs;
    };
    // The number on a bridge is segment / 2 + 1: segment 0 shows 1, 18 shows 10 and 198 shows 100.
    // Numbers below ten use the plain frames, longer ones the frames with a leading 0. The digits
    // are centred on 160, 20 apart when there are two and 30 apart when there are three.
    const Case cases[] = {
        {0, {"dq_1.png"}, {160}},
        {2, {"dq_2.png"}, {160}},
        {18, {"dq_01.png", "dq_00.png"}, {150, 170}},
        {198, {"dq_01.png", "dq_00.png", "dq_00.png"}, {130, 160, 190}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segment);
        // The same map takes every segment in turn, so digits left over from a longer or earlier
        // number would show up here.
        road->addMap(0, c.segment, road->getMapsHeight());
        eng::Node* overlay = road->getOverlay(0);
        std::vector<std::string> frames;
        std::vector<float> xs;
        // Digits are tagged 100, 200 and 300 from left to right; a shorter number simply lacks the
        // later tags.
        for (int tag : {100, 200, 300}) {
            if (auto* digit = dynamic_cast<eng::Sprite*>(overlay->getChildByTag(tag))) {
                frames.push_back(digit->getSpriteFrameName());
                xs.push_back(digit->getPositionX());
                EXPECT_FLOAT_EQ(digit->getPositionY(), overlay->getContentSize().height * 0.2f);
            }
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(xs, c.xs);
    }
}

TEST_F(Parkour, RestartLeavesOnlySegmentZero)
{
    MiniMapNode* road = MiniMapNode::create();
    ASSERT_NE(road, nullptr);
    const float h = road->getMapsHeight();
    road->addMap(1, 1, h);
    // Map 0 is used again for segment 2, so restart() also has to bring a recycled map back to the
    // start.
    road->addMap(0, 2, 2 * h);
    road->addMap(2, 3, 3 * h);
    EXPECT_FLOAT_EQ(road->getMapsHeight(), 4 * h);
    std::vector<MiniPropSprite*> before(road->getItems().begin(), road->getItems().end());
    // Restarting drops the road's hold on its items; without a reference of its own the test would
    // read freed sprites below.
    for (MiniPropSprite* item : before) item->retain();
    road->restart();
    EXPECT_FLOAT_EQ(road->getMapsHeight(), h);
    for (MiniPropSprite* item : before) {
        EXPECT_EQ(item->getParent(), nullptr) << "every earlier item left the road";
        item->release();
    }
    for (MiniPropSprite* item : road->getItems()) EXPECT_GE(item->getPositionY(), h / 3);
    EXPECT_TRUE(road->getMapLayer(0)->isVisible());
    EXPECT_FALSE(road->getMapLayer(1)->isVisible());
    EXPECT_FALSE(road->getMapLayer(2)->isVisible());
}

// The check looks along the car's planned move. From the left lane, 96 points to the left reach
// the kerb, while 96 to the right only lead into the next lane. A map index that does not exist
// gives false.
TEST_F(Parkour, KerbTilesBesideTheCarCollide)
{
    MiniMapNode* road = MiniMapNode::create();
    ASSERT_NE(road, nullptr);
    world->addChild(road);
    MiniHeroSprite* hero = car(64, 200);
    hero->setMovePoint(eng::Vec2(-96, 0));
    EXPECT_TRUE(road->SideCollideWitchHero(0, hero)) << "the left kerb lies within three tiles";
    hero->setMovePoint(eng::Vec2(96, 0));
    EXPECT_FALSE(road->SideCollideWitchHero(0, hero));
    EXPECT_FALSE(road->SideCollideWitchHero(9, hero)) << "no such map";
}

// A swipe during a lane change waits until the change has ended. Starting from road 1, the first
// turn sets the road to 2 at once and two swipes wait; the second takes the car to 3, and the
// third finds no lane there and is dropped, leaving the car free to move.
TEST_F(Parkour, SwipesQueueBehindALaneChangeAndStopAtTheEdge)
{
    MiniHeroSprite* hero = car(64, 115);
    hero->setRoadId(1);
    // The move point is the sideways distance of one lane change, three tiles of 32, with its sign
    // giving the direction.
    hero->setMovePoint(eng::Vec2(96, 0));
    for (int i = 0; i < 3; ++i) hero->RunHeroAction(kHeroTurnRight, kStopNothing);
    EXPECT_EQ(hero->getRoadId(), 2);
    EXPECT_EQ(hero->pendingCount(), 2u);
    // Fifteen frames, a quarter of a second, are enough for one lane change.
    step(15);
    EXPECT_EQ(hero->getRoadId(), 3) << "the queued swipe ran when the first change ended";
    step(15);
    EXPECT_EQ(hero->getRoadId(), 3) << "the third swipe found the edge and was dropped";
    EXPECT_EQ(hero->pendingCount(), 0u);
    EXPECT_TRUE(hero->getCanMove());
    // 64 + 2 x 96: two changes were made, not three.
    EXPECT_FLOAT_EQ(hero->getPositionX(), 256);
    hero->setMovePoint(eng::Vec2(-96, 0));
    hero->RunHeroAction(kHeroTurnLeft, kStopNothing);
    step(15);
    EXPECT_EQ(hero->getRoadId(), 2) << "still steerable";
    EXPECT_EQ(eng::AudioEngine::getInstance()->countCalls("playEffect", "sound/MiniGames/Parkour/Turn2.mp3"), 2u);
}

// A boost's climb and a lane change run on the car at once: the turn still lands in the next
// lane and the boost still carries the car up and back to its line.
TEST_F(Parkour, ATurnDuringABoostLandsInTheNextLane)
{
    struct Case {
        HeroActions boost;
        HeroActions turn;
        int framesBefore;  // between the pick-up and the swipe
        float x;
        int road;
        float peak;  // the height the boost climbs to
    };
    // The boost up climbs 100 from the line at 115, to 215; the slow-down sinks 40, to 75. Turns
    // are tried both early in the boost and later on.
    const Case cases[] = {
        {kHeroSpeedUp, kHeroTurnRight, 3, 256, 3, 215},
        {kHeroSpeedUp, kHeroTurnLeft, 20, 64, 1, 215},
        {kHeroSlowDown, kHeroTurnLeft, 3, 64, 1, 75},
        {kHeroSlowDown, kHeroTurnRight, 40, 256, 3, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "boost " << c.boost << " turn " << c.turn << " after " << c.framesBefore);
        MiniHeroSprite* hero = car(160, 115);
        float extreme = 115;
        // Runs frame by frame to catch the farthest height reached, the highest for a speed-up and
        // the lowest for a slow-down; the final position alone would not show that the peak was
        // reached.
        auto run = [&](int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                step();
                const float y = hero->getPositionY();
                extreme = c.peak > 115 ? std::max(extreme, y) : std::min(extreme, y);
            }
        };
        hero->RunHeroAction(c.boost, kStopNothing);
        run(c.framesBefore);
        // Set after the boost has begun, so the turn has to work out its way while the boost is
        // already moving the car.
        hero->setMovePoint(eng::Vec2(c.turn == kHeroTurnRight ? 96.0f : -96.0f, 0));
        hero->RunHeroAction(c.turn, kStopNothing);
        run(15);
        EXPECT_EQ(hero->getRoadId(), c.road);
        EXPECT_NEAR(hero->getPositionX(), c.x, 1e-3) << "the turn was not lost to the boost";
        // The climb to the peak, 0.1 s there, then 2 s back towards the line.
        run(180);
        EXPECT_NEAR(extreme, c.peak, 1e-3);
        EXPECT_NEAR(hero->getPositionY(), 115, 1e-3) << "215 - 100 and 75 + 40 both end on the line";
        EXPECT_NEAR(hero->getPositionX(), c.x, 1e-3);
        hero->removeFromParent();
    }
}

TEST_F(Parkour, AnObstacleMetFromBesideBumpsFromBehindCrashes)
{
    // Gives the road a speed, so that a bump which keeps it moving differs from a crash which
    // stops it.
    MiniSpeedService::getInstance()->restart();
    // From beside: the car slides right into an obstacle in the next lane.
    MiniHeroSprite* hero = car(64, 115);
    hero->setRoadId(1);
    MiniObstacleSprite* block = MiniObstacleSprite::create(kObstacleRoadblock);
    ASSERT_NE(block, nullptr);
    block->setPosition(eng::Vec2(160, 115));
    world->addChild(block);
    // Checked once before the car moves: the obstacle notes that it stands to the side, and this
    // decides that the later meeting is a bump.
    block->CollideWitchHero(hero);
    hero->setMovePoint(eng::Vec2(96, 0));
    hero->RunHeroAction(kHeroTurnRight, kStopNothing);
    // Stops at the first loss of blood, so the same contact is not counted again while the car
    // slides back.
    for (int i = 0; i < 12 && hero->getBlood() == 3; ++i) {
        step();
        block->CollideWitchHero(hero);
    }
    EXPECT_EQ(hero->getBlood(), 2) << "a side bump costs one";
    EXPECT_EQ(hero->getRoadId(), 1) << "back to the old lane";
    step(20);
    EXPECT_FLOAT_EQ(hero->getPositionX(), 64);
    EXPECT_TRUE(hero->getCanMove());
    EXPECT_GT(MiniSpeedService::getInstance()->getSpeed(), 0);

    // From behind: an obstacle in the car's lane comes down onto it.
    MiniObstacleSprite* rock = MiniObstacleSprite::create(kObstacleStone);
    rock->setPosition(eng::Vec2(64, 300));
    world->addChild(rock);
    // At 4 points a frame the stone needs about 46 frames for the 185 points down to the car; 120
    // leave ample room.
    for (int i = 0; i < 120 && hero->getBlood() > 0; ++i) {
        rock->setPositionY(rock->getPositionY() - 4);
        rock->CollideWitchHero(hero);
        step();
    }
    // The bump left two blood and a head-on crash takes three, so the result is -1 and not 0.
    EXPECT_LE(hero->getBlood(), 0) << "head-on";
    EXPECT_FLOAT_EQ(MiniSpeedService::getInstance()->getSpeed(), 0) << "the crash stops the road";
    EXPECT_NE(hero->getChildByName("Exhaust"), nullptr);
}

// The obstacles' boxes: 0.8 of their height for road blocks and boxes, 0.56 for motorbikes and
// stones, from 0.4 below their origin. A car whose box starts 0.3 of an obstacle's height above
// the origin meets the tall ones head-on (three blood) and passes over the low ones.
TEST_F(Parkour, TallObstaclesReachHigherThanLowOnes)
{
    // Measured from an obstacle's origin, a tall box ends at -0.4 + 0.8 = 0.4 of its height and a
    // low one at -0.4 + 0.56 = 0.16. The car's box starts at 0.3, below the first top edge and
    // above the second.
    const struct {
        MiniObstacleTypes kind;
        bool meets;
    } rows[] = {{kObstacleRoadblock, true}, {kObstacleMotor, false}, {kObstacleStone, false}, {kObstacleBox, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        MiniHeroSprite* hero = car(160, 115);
        MiniObstacleSprite* block = MiniObstacleSprite::create(row.kind);
        ASSERT_NE(block, nullptr);
        world->addChild(block);
        // Boxes are measured from the local origins (the lower-left corners) in world space.
        const eng::Size os = block->getContentSize();
        const eng::Vec2 carOrigin = hero->convertToWorldSpace(eng::Vec2::ZERO);
        // The car's own box begins a tenth of its height below its origin.
        const float carBottom = carOrigin.y - 0.1f * hero->getContentSize().height;
        // Setting a position places the sprite's centre, while the boxes are reckoned from the
        // lower-left corner; the added half width and half height turn one into the other.
        block->setPosition(eng::Vec2(carOrigin.x + 0.5f * os.width, carBottom - 0.3f * os.height + 0.5f * os.height));
        block->CollideWitchHero(hero);
        EXPECT_EQ(hero->getBlood(), row.meets ? 0 : 3);
        block->removeFromParent();
        hero->removeFromParent();
    }
}

// How a meeting in the next frame counts, from where the obstacle stands beside the car now: a
// side bump when it is more than half the two widths to one side and within that half plus 25
// up or down; head-on otherwise.
TEST_F(Parkour, TheSideReachDecidesABumpFromAHeadOnCrash)
{
    MiniHeroSprite* hero = car(160, 115);
    MiniObstacleSprite* block = MiniObstacleSprite::create(kObstacleRoadblock);
    ASSERT_NE(block, nullptr);
    world->addChild(block);
    const eng::Size cs = hero->getContentSize();
    const eng::Vec2 carOrigin = hero->convertToWorldSpace(eng::Vec2::ZERO);
    // The middle of the car's box: it starts 0.1 of the height below the origin and is 0.75 high,
    // so half of it is 0.375. Sideways the box is centred on the origin.
    const eng::Vec2 carMid(carOrigin.x, carOrigin.y - 0.1f * cs.height + 0.375f * cs.height);
    block->setPosition(eng::Vec2(0, 0));
    const eng::Rect box = block->hitBox();
    // The distance from the obstacle's position to the middle of its box, measured once at (0, 0).
    // It stays the same wherever the obstacle goes and is subtracted below to place the box
    // itself.
    const eng::Vec2 offset = eng::Vec2(box.getMidX(), box.getMidY()) - block->getPosition();
    // At this sideways distance between the two middles the boxes just touch.
    const float half = (box.size.width + cs.width) / 2;
    // All rows keep the boxes apart. The side distances lie beyond half; the heights of half + 24
    // and half + 26 fall on either side of the limit of half + 25, above and below the car.
    // Straight ahead or behind is a front hit.
    const struct {
        float dx, dy;
        PropActions hit;
    } rows[] = {
        {-(half + 5), half + 24, kPropHitLeft},
        {-(half + 5), -(half + 24), kPropHitLeft},
        {-(half + 5), half + 26, kPropHitFront},
        {half + 5, half + 24, kPropHitRight},
        {half + 5, -(half + 26), kPropHitFront},
        {half + 40, 0, kPropHitRight},
        {0, 1000, kPropHitFront},
        {0, -1000, kPropHitFront},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.dx << ", " << row.dy);
        block->setPosition(carMid + eng::Vec2(row.dx, row.dy) - offset);
        // With no contact yet, the call only updates the pending hit, which a meeting in the next
        // frame would use.
        block->CollideWitchHero(hero);
        EXPECT_EQ(hero->getBlood(), 3) << "not met yet";
        EXPECT_EQ(block->getPendingHit(), row.hit);
    }
}

// A head-on crash takes three blood, a side bump one.
TEST_F(Parkour, AHeadOnCrashTakesThreeBloodASideBumpOne)
{
    // Blood is not held at zero: a crash with two left gives -1, so code that asks whether the run
    // is over has to test for zero or less.
    const struct {
        HeroActions action;
        int before, after;
    } rows[] = {{kHeroCrashFront, 3, 0},
                {kHeroCrashFront, 2, -1},
                {kHeroBumpLeft, 3, 2},
                {kHeroBumpRight, 2, 1},
                {kHeroBumpLeft, 1, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.action << " at " << row.before);
        MiniHeroSprite* hero = car(160, 115);
        hero->setBlood(row.before);
        // The second argument says which running actions to stop: a crash stops them all, a bump
        // names only itself.
        hero->RunHeroAction(row.action, row.action == kHeroCrashFront ? kStopAll : row.action);
        EXPECT_EQ(hero->getBlood(), row.after);
        hero->removeFromParent();
    }
}

// A bump that takes the last blood ends as a crash, with the crash's animation and a single crash
// sound.
TEST_F(Parkour, SideBumpAtTheLastBloodCrashes)
{
    MiniHeroSprite* hero = car(160, 115);
    hero->setBlood(1);
    hero->RunHeroAction(kHeroBumpLeft, kHeroBumpLeft);
    EXPECT_EQ(hero->getBlood(), 0);
    EXPECT_EQ(hero->currentAnimation(), "Animation_crash_front");
    EXPECT_EQ(eng::AudioEngine::getInstance()->countCalls("playEffect", "sound/MiniGames/Parkour/crash.mp3"), 1u);
}

TEST_F(Parkour, MagnetPullsEveryPickUpWithinReach)
{
    MiniHeroSprite* hero = car(160, 115);
    hero->RunHeroAction(kHeroMagnet, kStopNothing);
    MiniSpeedService::getInstance()->restart();
    MiniGamePropSprite* boost = MiniGamePropSprite::create(kPropSpeedUp);
    MiniGamePropSprite* far = MiniGamePropSprite::create(kPropCoin);
    // Seen from the car, the speed-up is 96 to the side and 150 up, about 178 away; the coin is 96
    // to the other side and 300 up, about 315 away. Only the first is within the magnet's reach.
    boost->setPosition(eng::Vec2(256, 265));  // 150 above, two lanes over
    far->setPosition(eng::Vec2(64, 415));     // 300 above
    world->addChild(boost);
    world->addChild(far);
    // Collecting the item removes it from the world, and the test still asks for its parent
    // afterwards.
    boost->retain();
    bool collected = false;
    // The pull works through repeated checks, one a frame; the loop ends at the pick-up so that it
    // is taken once.
    for (int i = 0; i < 60 && !collected; ++i) {
        collected = boost->CollideWitchHero(hero);
        EXPECT_FALSE(far->CollideWitchHero(hero));
        step();
    }
    EXPECT_TRUE(collected) << "the speed-up flew to the car";
    EXPECT_EQ(boost->getParent(), nullptr);
    boost->release();
    EXPECT_FALSE(far->isAttracted());
    // The speed rises in steps after the pick-up, so it needs some frames to pass the standard
    // 200.
    step(30);
    EXPECT_GT(MiniSpeedService::getInstance()->getSpeed(), 200) << "the boost runs";
    eng::Director::getInstance()->advanceTime(4.1f);
    EXPECT_FALSE(hero->getSuperCar()) << "the magnet wears off after 4 s";
}

TEST_F(Parkour, CoinsInQuickSuccessionRiseInPitch)
{
    MiniHeroSprite* hero = car(160, 115);
    std::vector<float> pitches;
    for (int i = 0; i < 9; ++i) {
        hero->RunHeroAction(kHeroCoin, kStopNothing);
        // Five frames are about 0.08 s, well within the half second that keeps a series of coins
        // going.
        step(5);
    }
    // The sound call carries the pitch as its value, so the recorded calls give the pitches in the
    // order they were played.
    for (const eng::AudioCall& call : eng::AudioEngine::getInstance()->calls())
        if (call.op == "playEffect" && call.path == "sound/MiniGames/Parkour/StarPickup.mp3")
            pitches.push_back(call.value);
    ASSERT_EQ(pitches.size(), 9u);
    // Each coin adds 0.1 up to 1.6 at the seventh; the eighth starts again from 1.0.
    const std::vector<float> expected = {1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.0f, 1.1f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(pitches[i], expected[i], 1e-4) << i;
    eng::Director::getInstance()->advanceTime(0.6f);
    EXPECT_FLOAT_EQ(hero->getPickupPitch(), 1.0f) << "half a second without coins";
}

TEST_F(Parkour, SpeedClimbsOneStepPerBridgeUpTo300)
{
    MiniSpeedService* speed = MiniSpeedService::getInstance();
    speed->restart();
    std::vector<float> standards;
    for (int bridge = 0; bridge < 6; ++bridge) {
        // Each call raises the standard speed by 25 from 200. The fourth reaches 300, and the last
        // two change nothing.
        speed->startAddSpeed();
        eng::Director::getInstance()->advanceTime(1.0f);
        standards.push_back(speed->getStandardSpeed());
    }
    EXPECT_EQ(standards, (std::vector<float>{225, 250, 275, 300, 300, 300}));
    EXPECT_FLOAT_EQ(speed->getSpeed(), 300);

    // Back to the standard 200, from which the slow-down takes 50.
    speed->restart();
    speed->startDownSpeed();
    eng::Director::getInstance()->advanceTime(1.0f);
    EXPECT_FLOAT_EQ(speed->getSpeed(), 150) << "a slow-down holds 50 below";
    // Three seconds after the start the speed is still held; one more second covers the end of the
    // hold and the way back up.
    eng::Director::getInstance()->advanceTime(2.0f);
    EXPECT_FLOAT_EQ(speed->getSpeed(), 150) << "for 3 s";
    eng::Director::getInstance()->advanceTime(1.0f);
    EXPECT_FLOAT_EQ(speed->getSpeed(), 200) << "then eases back to the standard speed";
    speed->stopAllSpeed();
    EXPECT_FLOAT_EQ(speed->getSpeed(), 0);
}

// Two follow actions share one car: the world layer pans sideways by half the car's distance from
// the middle, and the road takes over its downward moves in full.
TEST_F(Parkour, CameraPansDampedAndFollowsOnlyDownwardMoves)
{
    MiniHeroSprite* hero = car(256, 300);
    eng::Node* road = eng::Node::create();
    world->addChild(road);
    world->runAction(MiniNewFollow::create(hero, kFollowPan));
    road->runAction(MiniNewFollow::create(hero, kFollowDown));
    // The first frame takes the car's height of 300 as the starting point for the downward follow.
    step();
    EXPECT_FLOAT_EQ(world->getPositionX(), -48) << "(160 - 256) / 2";
    hero->setPositionY(250);
    step();
    EXPECT_FLOAT_EQ(road->getPositionY(), -50);
    hero->setPositionY(400);
    step();
    EXPECT_FLOAT_EQ(road->getPositionY(), -50) << "upward moves are not followed";
    // This is a fall of 300 from the last height, but it ends below the car's line at 115, so the
    // road stays where it is.
    hero->setPositionY(100);
    step();
    EXPECT_FLOAT_EQ(road->getPositionY(), -50) << "nor moves below 115";
}

TEST_F(Parkour, ABrokenOrMissingRoadMapGivesNoRoad)
{
    resetAll(assets.path());  // a scratch folder without the sample maps
    EXPECT_EQ(MiniMapNode::create(), nullptr);
    EXPECT_TRUE(eng::logContains("road map MiniGames/Parkour/Tile/BridgeTile.tmx is missing"));
    // The text breaks off inside a tag, so the file exists but cannot be parsed.
    asset("MiniGames/Parkour/Tile/BridgeTile.tmx", "<map width=\"2\"><layer name=\"MapLayer\"");
    // The first message names the same file; unless it is cleared, the check below would pass
    // without a new one.
    eng::clearCapturedLog();
    EXPECT_EQ(MiniMapNode::create(), nullptr);
    EXPECT_TRUE(eng::logContains("BridgeTile.tmx"));
}

// The road on maps written by the test: each object's place tells which map and group it came
// from, and its type which item it must make.
class ParkourMaps : public Parkour {
protected:
    // Starts from the sample set-up, then moves to a scratch folder that holds only the pictures
    // and their frame lists. The maps are left out on purpose: each test has to write its own
    // before it creates a road.
    void SetUp() override
    {
        Parkour::SetUp();
        resetAll(assets.path());
        for (const char* file :
             {"prop_default.plist", "prop_default.png", "Num_default.plist", "Num_default.png", "Tile/road.png"}) {
            // Read as binary, because the pictures must arrive byte for byte.
            std::ifstream in(foundation_test::sampleAssets() + "/MiniGames/Parkour/" + file, std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            asset(std::string("MiniGames/Parkour/") + file, bytes.str());
        }
    }
    // A 10 x 30 map of 32-point tiles whose six object groups all hold the given objects.
    void writeMap(const char* file, const std::vector<std::pair<int, int>>& typesAtX)
    {
        std::string map =
            "<?xml version=\"1.0\"?>\n<map version=\"1.0\" orientation=\"orthogonal\" width=\"10\" height=\"30\" "
            "tilewidth=\"32\" tileheight=\"32\">\n <tileset firstgid=\"1\" name=\"t\" tilewidth=\"32\" "
            "tileheight=\"32\">\n  <image source=\"road.png\" width=\"64\" height=\"32\"/>\n </tileset>\n"
            " <layer name=\"MapLayer\" width=\"10\" height=\"30\">\n  <data encoding=\"csv\">\n";
        // Every row but the last ends with a comma, as a single list of 300 tile numbers needs.
        for (int row = 0; row < 30; ++row) map += std::string("1,1,1,1,1,1,1,1,1,1") + (row < 29 ? ",\n" : "\n");
        map += "</data>\n </layer>\n";
        int id = 1;
        // The groups are all alike, so the road's random choice among them cannot change what a
        // test sees.
        for (int g = 1; g <= 6; ++g) {
            map += " <objectgroup name=\"Object" + std::to_string(g) + "\">\n";
            for (const auto& [type, x] : typesAtX) {
                // Objects are 20 wide and items stand at their centre, so an object at x = 100
                // gives an item at 110.
                map += "  <object id=\"" + std::to_string(id++) + "\" type=\"" + std::to_string(type) + "\" x=\"" +
                       std::to_string(x) + "\" y=\"100\" width=\"20\" height=\"20\"/>\n";
            }
            map += " </objectgroup>\n";
        }
        map += "</map>\n";
        asset(std::string("MiniGames/Parkour/Tile/") + file, map);
    }
    // The x of every item of the road laid out after the first `skip`.
    static std::vector<int> itemXs(const MiniMapNode* road, size_t skip)
    {
        // New items are added at the end of the road's list, so skipping the number counted before
        // addMap() leaves just those of the new segment.
        std::vector<int> xs;
        for (size_t i = skip; i < road->getItems().size(); ++i)
            xs.push_back(static_cast<int>(road->getItems()[i]->getPositionX()));
        return xs;
    }
};

// Object types 1 to 4 are the obstacles of kinds 2, 1, 0 and 3; 11, 12 and 13 the speed-up,
// slow-down and magnet; any other type a coin.
TEST_F(ParkourMaps, EachObjectTypeMakesItsItem)
{
    struct Row {
        int type;
        bool pickUp;
        int kind;
    };
    const Row rows[] = {
        {1, false, kObstacleStone}, {2, false, kObstacleMotor}, {3, false, kObstacleRoadblock},
        {4, false, kObstacleBox},   {11, true, kPropSpeedUp},   {12, true, kPropSlowDown},
        {13, true, kPropMagnet},    {0, true, kPropCoin},       {5, true, kPropCoin},
        {14, true, kPropCoin},
    };
    std::vector<std::pair<int, int>> objects;
    // Objects stand 30 apart, so an item's x leads back to its row in the table.
    for (size_t i = 0; i < std::size(rows); ++i) objects.push_back({rows[i].type, 10 + 30 * static_cast<int>(i)});
    // All five maps get the same objects, so the result does not depend on which of them the road
    // reads.
    for (const char* file : {"BridgeTile.tmx", "CityTile.tmx", "BeachTile.tmx", "DesertTile.tmx", "ForsetTile.tmx"}) {
        writeMap(file, objects);
    }
    MiniMapNode* road = MiniMapNode::create();
    ASSERT_NE(road, nullptr);
    // Segment 0 keeps its lowest third free, so the ten objects appear in two rows and give 20
    // items.
    ASSERT_EQ(road->getItems().size(), 2 * std::size(rows)) << "two rows of segment 0";
    for (MiniPropSprite* item : road->getItems()) {
        // The object of row i begins at 10 + 30 x i and its centre is 10 further: x = 80 gives (80
        // - 20) / 30 = 2, the third row of the table.
        const int i = (static_cast<int>(item->getPositionX()) - 20) / 30;  // the object's centre
        ASSERT_GE(i, 0);
        ASSERT_LT(i, static_cast<int>(std::size(rows)));
        SCOPED_TRACE(rows[i].type);
        const auto* pickUp = dynamic_cast<MiniGamePropSprite*>(item);
        const auto* obstacle = dynamic_cast<MiniObstacleSprite*>(item);
        ASSERT_EQ(pickUp != nullptr, rows[i].pickUp);
        EXPECT_EQ(pickUp != nullptr ? static_cast<int>(pickUp->getKind()) : static_cast<int>(obstacle->getKind()),
                  rows[i].kind);
    }
}

// Bridges (even segments) take the bridge map's objects; the n-th stretch takes City, Beach,
// Desert, then Forest objects for ever, whatever map it shows.
TEST_F(ParkourMaps, EachSegmentTakesTheObjectsOfItsMap)
{
    const char* files[] = {"BridgeTile.tmx", "CityTile.tmx", "BeachTile.tmx", "DesertTile.tmx", "ForsetTile.tmx"};
    for (int m = 0; m < 5; ++m) writeMap(files[m], {{0, 100 + 10 * m}});  // one coin, its x names the map
    MiniMapNode* road = MiniMapNode::create();
    ASSERT_NE(road, nullptr);
    // Pairs of a segment and the index of the file its objects must come from. Segments 1, 3 and 5
    // walk through City, Beach and Desert; from 7 on it stays with the fifth file.
    const std::pair<int, int> segments[] = {{1, 1}, {2, 0}, {3, 2}, {4, 0}, {5, 3}, {7, 4}, {9, 4}, {11, 4}};
    for (const auto& [segment, map] : segments) {
        SCOPED_TRACE(segment);
        const size_t before = road->getItems().size();
        // All odd segments are shown on map 1 here, which proves that the objects follow the
        // segment's number and not the map on show.
        road->addMap(segment % 2 == 0 ? 0 : 1, segment, road->getMapsHeight());
        // The single coin appears once in each of the three rows, so three equal x values are
        // expected.
        EXPECT_EQ(itemXs(road, before), std::vector<int>(3, 110 + 10 * map));
    }
}

// A whole round from its scene, steered as a player would: swipes away from obstacles ahead,
// for more than one map length, then into one.
class ParkourRound : public minigame_test::MiniGameScreens {
protected:
    // Some tests end while the round is still running, with the speed service alive; it is
    // released before the shared clean-up.
    void TearDown() override
    {
        MiniSpeedService::destroyInstance();
        MiniGameScreens::TearDown();
    }
    // The car and the items have different parents that move on their own, so distances between
    // them make sense only in world space.
    static eng::Vec2 world(eng::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    // The item of kind T nearest ahead of the car in lane x (world), within `reach` points.
    template <class T>
    static T* ahead(MiniGameParkourScene* game, float x, float reach)
    {
        const eng::Vec2 car = world(game->getHero());
        T* nearest = nullptr;
        // Starting from the reach makes it the limit too: only an item nearer than this can
        // replace it.
        float best = reach;
        for (MiniPropSprite* item : game->getRoadMap()->getItems()) {
            auto* found = dynamic_cast<T*>(item);
            if (found == nullptr) continue;
            const eng::Vec2 p = world(found);
            const float dy = p.y - car.y;
            // Lanes are 96 apart, so 40 to either side takes in one lane without touching its
            // neighbours. An item up to 10 behind the car still counts, as it may yet be touched.
            if (std::fabs(p.x - x) < 40 && dy > -10 && dy < best) {
                best = dy;
                nearest = found;
            }
        }
        return nearest;
    }
    static MiniObstacleSprite* obstacleAhead(MiniGameParkourScene* game, float x, float reach)
    {
        return ahead<MiniObstacleSprite>(game, x, reach);
    }
    static void swipe(float dx)
    {
        eng::input::touchBegan(1, eng::Vec2(160, 240));
        eng::input::touchMoved(1, eng::Vec2(160 + dx, 240));
        eng::input::touchMoved(1, eng::Vec2(160 + 2 * dx, 240));  // a second swipe in one touch: ignored
        eng::input::touchEnded(1, eng::Vec2(160 + 2 * dx, 240));
    }
};

TEST_F(ParkourRound, SeededRoundRecyclesTheRoadAndEndsOnTheResult)
{
    // Fixes the random road, so the steering below meets the same obstacles on every run.
    qv::RandomSeed::setRunSeed(1);
    eng::Scene* scene = MiniGameParkourScene::scene();
    ASSERT_NE(scene, nullptr);
    eng::Director::getInstance()->runWithScene(scene);
    step();
    MiniGameParkourScene* game = layerOf<MiniGameParkourScene>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->getHud(), nullptr);
    EXPECT_FALSE(game->getHud()->getClock()->isVisible());
    EXPECT_EQ(game->getGameState(), -1);
    swipe(40);
    EXPECT_EQ(game->getHero()->getRoadId(), 2) << "no steering during the count-down";
    wait(4.1f);
    EXPECT_EQ(game->getGameState(), 1);
    step(2);
    EXPECT_EQ(game->getHud()->getTimeLable()->getText(), "1") << "the number counts stretches, from 1";
    // A lane is three tiles wide: 96 points with tiles of 32.
    const float lane = 3 * game->getRoadMap()->getTileSize().width;

    // Drive, steering away from obstacles, until the road has shown more than one map length.
    float driven = 0;
    const float mapLength = game->getRoadMap()->getMapLayer(0)->getContentSize().height;
    // The frame limit, 40 s of play, keeps the loop from running for ever if segments stop coming.
    for (int frame = 0; frame < 60 * 40 && game->getSegmentCount() < 4; ++frame) {
        MiniHeroSprite* hero = game->getHero();
        const float x = world(hero).x;
        const int road = hero->getRoadId();
        // Steers only when no lane change is running: a swipe made during one would wait and then
        // act on an outdated view of the road.
        if (hero->getCanMove() && obstacleAhead(game, x, 220) != nullptr) {
            // The other lane has to be clear for 260 points, further than the 220 that trigger the
            // move, so that the car does not leave one obstacle for another.
            const bool leftFree = road > 1 && obstacleAhead(game, x - lane, 260) == nullptr;
            // From the right lane the only way is left; elsewhere left is taken when it is clear,
            // and right otherwise.
            swipe(road == 3 || leftFree ? -15 : 15);
        } else if (hero->getCanMove() && ahead<MiniGamePropSprite>(game, x, 300) == nullptr) {
            // Go for a coin in a neighbouring lane that is clear.
            for (int side : {-1, 1}) {
                const float other = x + side * lane;
                if (road + side < 1 || road + side > 3) continue;
                auto* coin = ahead<MiniGamePropSprite>(game, other, 300);
                // Boosts and magnets are left alone, and the lane must be clear for 360 points,
                // beyond the coin itself.
                if (coin != nullptr && coin->getKind() == kPropCoin && obstacleAhead(game, other, 360) == nullptr) {
                    swipe(side * 15.0f);
                    break;
                }
            }
        }
        step();
        // The speed is in points a second, so one frame adds a sixtieth of it.
        driven += MiniSpeedService::getInstance()->getSpeed() / 60;
    }
    EXPECT_GE(game->getSegmentCount(), 4) << "segments kept coming";
    EXPECT_GT(driven, mapLength);
    EXPECT_EQ(game->getGameState(), 1) << "steered clear so far";
    // At most one side bump is allowed for on the way.
    EXPECT_GE(game->getHero()->getBlood(), 2);
    EXPECT_GT(MiniSpeedService::getInstance()->getStandardSpeed(), 200) << "bridges raised the speed";
    EXPECT_EQ(game->getHud()->getTimeLable()->getText(), std::to_string(game->getStretchCount()));

    // Now into an obstacle: stay in whatever lane has one coming.
    for (int frame = 0; frame < 60 * 60 && game->getGameState() == 1; ++frame) {
        MiniHeroSprite* hero = game->getHero();
        const float x = world(hero).x;
        // A car with an obstacle ahead in its own lane just waits for it; otherwise it changes to
        // a neighbouring lane that has one within 400 points.
        if (hero->getCanMove() && obstacleAhead(game, x, 400) == nullptr) {
            if (hero->getRoadId() > 1 && obstacleAhead(game, x - lane, 400) != nullptr)
                swipe(-15);
            else if (hero->getRoadId() < 3 && obstacleAhead(game, x + lane, 400) != nullptr)
                swipe(15);
        }
        step();
    }
    ASSERT_EQ(game->getGameState(), 3) << "the run ended";
    const int score = game->getGameScore();
    EXPECT_GT(score, 0);
    EXPECT_EQ(static_cast<size_t>(score), effects("sound/MiniGames/Parkour/StarPickup.mp3")) << "one point a coin";
    wait(3.1f);
    MiniGameResult* result = okToResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getShownScore(), score);
    EXPECT_EQ(result->getCoins(), 0) << "the run pays no coins";
    EXPECT_EQ(stored("GAME_PARKOUR_HIGHSCORE"), score);
    EXPECT_EQ(MiniGameService::getInstance()->getGlobleGameId(), MiniGameParkourScene::kGameId);
    EXPECT_FALSE(MiniSpeedService::hasInstance()) << "released with the round";
}

// Quick swipes of any mix, each in its own touch, keep the car on a road: every lane change
// it makes is one lane in the direction of its own swipe.
TEST_F(ParkourRound, AnySwipeSequenceKeepsTheCarOnARoad)
{
    eng::Scene* scene = MiniGameParkourScene::scene();
    ASSERT_NE(scene, nullptr);
    eng::Director::getInstance()->runWithScene(scene);
    step();
    MiniGameParkourScene* game = layerOf<MiniGameParkourScene>();
    ASSERT_NE(game, nullptr);
    wait(4.1f);
    ASSERT_EQ(game->getGameState(), 1);
    MiniSpeedService::getInstance()->setSpeed(0);  // the road stands still: no item comes near
    const float lane = 3 * game->getRoadMap()->getTileSize().width;
    // The car starts on road 2, so its x is the reference from which the places of the other two
    // lanes are worked out.
    const float middle = game->getHero()->getPositionX();
    struct Case {
        const char* swipes;  // R or L, one touch each; '.' lets a frame pass
        int road;
    };
    // In RLRL the first R turns to road 3, L waits, the next R is refused because the car is
    // already bound for the edge, and the last L waits too: 3, 2, 1. In LRRR the car goes to 1,
    // then 2 and 3, and the last R is dropped.
    const Case cases[] = {
        // A swipe towards the edge the car is turning to is refused at once; the others wait
        // their turn, and one that finds the edge when its turn comes drops the rest.
        {"RLR", 2},  {"RRR", 3},  {"LLL", 1},   {"R.L.R", 2},  {"RLRL", 1},
        {"LRRR", 3}, {"RRLL", 1}, {"LRLRL", 3}, {"R...LR", 2},
    };
    int road = game->getHero()->getRoadId();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swipes);
        ASSERT_EQ(road, 2) << "each case starts from the middle";
        for (const char* p = c.swipes; *p != '\0'; ++p) {
            if (*p == '.') {
                step();
                continue;
            }
            eng::input::touchBegan(1, eng::Vec2(160, 240));
            eng::input::touchMoved(1, eng::Vec2(*p == 'R' ? 175.0f : 145.0f, 240));
            eng::input::touchEnded(1, eng::Vec2(*p == 'R' ? 175.0f : 145.0f, 240));
        }
        // Long enough for the three lane changes that the longest cases make, at about 15 frames
        // each.
        step(60);
        MiniHeroSprite* hero = game->getHero();
        EXPECT_EQ(hero->getRoadId(), c.road);
        // Road 1 is one lane left of the middle and road 3 one lane right, so the number of the
        // road and the car's x must agree.
        EXPECT_NEAR(hero->getPositionX(), middle + (c.road - 2) * lane, 1e-3) << "on the lane of its road";
        EXPECT_TRUE(hero->getCanMove());
        EXPECT_EQ(hero->pendingCount(), 0u);
        // Back to the middle for the next case.
        const char back = c.road == 3 ? 'L' : 'R';
        // Runs once from an outer road and not at all from the middle, where the direction chosen
        // above goes unused.
        for (int i = 0; i < std::abs(c.road - 2); ++i) {
            eng::input::touchBegan(1, eng::Vec2(160, 240));
            eng::input::touchMoved(1, eng::Vec2(back == 'R' ? 175.0f : 145.0f, 240));
            eng::input::touchEnded(1, eng::Vec2(back == 'R' ? 175.0f : 145.0f, 240));
            step(20);
        }
        road = hero->getRoadId();
        EXPECT_NEAR(hero->getPositionX(), middle + (road - 2) * lane, 1e-3);
    }
    EXPECT_EQ(game->getGameState(), 1);
}

// A boost picked up before the pause holds through it: its rise, its 3 s hold and its easing
// back wait while the pause screen shows and go on from where they stood.
TEST_F(ParkourRound, ABoostWaitsThroughThePause)
{
    eng::Scene* scene = MiniGameParkourScene::scene();
    ASSERT_NE(scene, nullptr);
    eng::Director::getInstance()->runWithScene(scene);
    step();
    MiniGameParkourScene* game = layerOf<MiniGameParkourScene>();
    ASSERT_NE(game, nullptr);
    wait(4.1f);
    game->getHero()->setPositionX(-2000);  // out of every item's way
    MiniSpeedService* speed = MiniSpeedService::getInstance();
    speed->startUpSpeed();
    // Ten frames leave the boost partway through its rise, so the pause catches it while the speed
    // is still changing.
    step(10);
    ASSERT_TRUE(eng::input::tapNode("pauseButton"));
    step();
    ASSERT_EQ(running()->getName(), "MiniGamePause");
    EXPECT_TRUE(speed->areStepsPaused());
    const float rising = speed->getSpeed();
    ASSERT_GT(rising, speed->getStandardSpeed());
    // Longer than the whole boost would last, so any step that ran during the pause would show.
    wait(10);
    EXPECT_FLOAT_EQ(speed->getSpeed(), rising) << "no step while paused";
    ASSERT_TRUE(eng::input::tapNode("resumeButton"));
    wait(0.7f);
    ASSERT_EQ(running(), scene);
    EXPECT_FALSE(speed->areStepsPaused());
    // The rest of the rise: 50 above the standard speed is the top, and the hold begins there.
    step(30);
    EXPECT_FLOAT_EQ(speed->getSpeed(), speed->getStandardSpeed() + 50) << "risen, now holding";
    wait(2.5f);
    EXPECT_FLOAT_EQ(speed->getSpeed(), speed->getStandardSpeed() + 50) << "still within the 3 s hold";
    // Together with the 2.5 s before, this goes past the 3 s hold and leaves time for easing back.
    wait(1.5f);
    EXPECT_FLOAT_EQ(speed->getSpeed(), speed->getStandardSpeed()) << "then back";
}

// Odd segments show the stretch maps City, Beach, Desert in turn, even ones the bridge.
TEST_F(ParkourRound, StretchesShowTheirMapsInTurnBetweenBridges)
{
    eng::Scene* scene = MiniGameParkourScene::scene();
    ASSERT_NE(scene, nullptr);
    eng::Director::getInstance()->runWithScene(scene);
    step();
    MiniGameParkourScene* game = layerOf<MiniGameParkourScene>();
    ASSERT_NE(game, nullptr);
    wait(4.1f);
    ASSERT_EQ(game->getGameState(), 1);
    game->getHero()->setPositionX(-2000);  // out of every item's way
    MiniMapNode* road = game->getRoadMap();
    // Segment to map index: the bridge is 0, and the stretches take 1, 2, 3 and then 1 again at
    // segment 7.
    const std::map<int, int> expected = {{1, 1}, {2, 0}, {3, 2}, {4, 0}, {5, 3}, {6, 0}, {7, 1}, {8, 0}};
    std::map<int, int> shown;
    while (game->getSegmentCount() < 8) {
        const int segments = game->getSegmentCount();
        // The next segment begins where the road now ends, so this height identifies its layer
        // afterwards.
        const float top = road->getMapsHeight();
        // Stops the road from moving by itself, leaving its place to the line below.
        MiniSpeedService::getInstance()->setSpeed(0);
        road->setPositionY(960 - top);  // the next frame appends a segment
        step();
        ASSERT_EQ(game->getSegmentCount(), segments + 1);
        for (int m = 0; m < MiniMapNode::kMapCount; ++m) {
            // Layers are recycled, so one counts only if it is attached, visible and standing
            // exactly at the height just noted.
            eng::Node* layer = road->getMapLayer(m);
            if (layer->getParent() != nullptr && layer->isVisible() && layer->getPositionY() == top)
                shown[game->getSegmentCount()] = m;
        }
    }
    for (const auto& [segment, map] : shown) EXPECT_EQ(map, expected.at(segment)) << "segment " << segment;
    // The comparison above covers only what was recorded; without this line an empty record would
    // pass.
    EXPECT_GE(shown.size(), 7u);
}

// With no road maps in the folder the scene must come back as null with a message in the log, not
// as a half-built game.
TEST_F(ParkourRound, NoSceneWithoutItsRoad)
{
    resetAll(assets.path());
    EXPECT_EQ(MiniGameParkourScene::scene(), nullptr);
    EXPECT_TRUE(eng::logContains("kart runner: the game cannot be built"));
}

}  // namespace
