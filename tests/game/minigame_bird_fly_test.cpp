// Bird flight: a held finger lifts the bird, what it meets adds or takes time or stuns it, and
// the round ends on the ground after the clock, also on the short start-up window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "MiniGames/BirdFly/MiniGameBirdFlyScene.h"
#include "MiniGames/Shell/MiniGameResult.h"
#include "engine/eng.h"
#include "support/minigame_env.h"

namespace {

class BirdFly : public minigame_test::MiniGameScreens {
protected:
    void open()
    {
        qv::RandomSeed::setRunSeed(6);
        eng::Scene* scene = MiniGameBirdFlyScene::scene();
        ASSERT_NE(scene, nullptr);
        eng::Director::getInstance()->runWithScene(scene);
        step();
        game = layerOf<MiniGameBirdFlyScene>();
        ASSERT_NE(game, nullptr);
        fly = game->getFlyLayer();
        bird = fly->getBird();
        EXPECT_EQ(game->getGameState(), -1);
        EXPECT_EQ(bird->flyPhase, 0);
        step(30);
        EXPECT_EQ(game->getGameState(), -1) << "the tap layer waits";
        const float glided = bird->getPositionX();
        EXPECT_GT(glided, 0.4f * 320) << "the bird glides while the tap layer shows";
        eng::input::tap(eng::Vec2(160, 240));
        step(2);
        ASSERT_EQ(game->getGameState(), 0);
        ASSERT_EQ(bird->flyPhase, 1);
    }
    void hold() { eng::input::touchBegan(1, eng::Vec2(160, 240)); }
    void release() { eng::input::touchEnded(1, eng::Vec2(160, 240)); }
    int flyingElements() const
    {
        int n = 0;
        for (eng::Node* child : fly->getChildren()) {
            auto* element = dynamic_cast<BirdFlyElement*>(child);
            n += element != nullptr && element->elementKind <= BirdFlyElement::kThundercloud;
        }
        return n;
    }
    // Plays on to the game-over screen, taps OK and answers the result.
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
    // Where the bird will be after the next step.
    eng::Vec2 ahead() const { return bird->getPosition() + eng::Vec2(bird->xSpeed, bird->ySpeed - 0.5f); }
    int distanceScore() const { return static_cast<int>((bird->getPositionX() - game->getStartX()) / 10) * 2; }

    MiniGameBirdFlyScene* game = nullptr;
    BirdFlyGameLayer* fly = nullptr;
    Bird* bird = nullptr;
};

TEST_F(BirdFly, AHeldFingerKeepsTheBirdUpUntilTheClockThenItLandsOnTheResult)
{
    open();
    int frames = 0;
    float lowest = 1e9f;
    while (game->getGameState() == 0 && frames < 6000) {
        // Bursts of lift keep the bird between ground and ceiling.
        if (frames % 40 == 0) hold();
        if (frames % 40 == 20) release();
        step();
        ++frames;
        if (bird->flyPhase == 1 && bird->xSpeed > 0) lowest = std::min(lowest, bird->getPositionY());
        ASSERT_EQ(fly->elementCount, flyingElements()) << "frame " << frames;
        if (bird->getPositionY() > 480 - 100 - 12) {
            ASSERT_FALSE(fly->isTouching) << "the ceiling line stops the climb";
        }
    }
    ASSERT_NE(game->getGameState(), 0) << "the round ends";
    EXPECT_GE(game->getFrameCount(), game->getTotalFrames()) << "the bird came down after the clock";
    EXPECT_GT(game->getFrameCount(), 1200 - 180) << "it flew until the time ran out";
    EXPECT_EQ(bird->flyPhase, 2);
    EXPECT_EQ(game->getScore(), distanceScore()) << "distance over 10, doubled on the small classes";
    EXPECT_GT(game->getScore(), 500);
    EXPECT_GT(effects("sound/MiniGames/WhackBoo/WhackBoo_time.mp3"), 0u) << "stars were met";
    const int score = game->getScore();
    step(10);
    EXPECT_EQ(game->getGameOverCount(), 1);
    MiniGameResult* result = finish();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getShownScore(), score);
    EXPECT_EQ(stored(game->getEntry().getKey()), score) << "the new best score";
}

TEST_F(BirdFly, WhatTheBirdMeetsChangesTimeAndLift)
{
    open();
    struct Row {
        int kind;
        int frames;
        bool lifts;
        const char* sound;
        const char* picture;
    };
    const Row rows[] = {
        {BirdFlyElement::kBonus, 180, false, "sound/MiniGames/WhackBoo/WhackBoo_time.mp3", "add3.png"},
        {BirdFlyElement::kWhiteBalloon, 60, true, "sound/MiniGames/WhackBoo/WhackBoo_normal.mp3", "add1.png"},
        {BirdFlyElement::kBlackBalloon, -180, true, "sound/MiniGames/WhackBoo/WhackBoo_baohu.mp3", "reduce3.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        const int total = game->getTotalFrames();
        const size_t sounds = effects(row.sound);
        BirdFlyElement* element = fly->addElement(row.kind, ahead());
        element->retain();
        step();
        EXPECT_EQ(game->getTotalFrames(), total + row.frames);
        EXPECT_EQ(effects(row.sound), sounds + 1);
        EXPECT_EQ(element->getParent(), nullptr) << "taken";
        EXPECT_EQ(fly->elementCount, 0);
        if (row.lifts) {
            EXPECT_FLOAT_EQ(bird->ySpeed, 9);
        }
        bool floating = false;
        for (eng::Node* child : game->getChildren()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(child);
            floating |=
                sprite != nullptr && sprite->getTextureFileName() == "MiniGames/BirdFly/" + std::string(row.picture);
        }
        EXPECT_TRUE(floating) << "the floating picture on the scene layer";
        element->release();
        hold();  // lift between rows
        step(10);
        release();
    }
    EXPECT_TRUE(fly->canTouch);
}

TEST_F(BirdFly, AThundercloudStunsOnceAndTheBirdFallsToTheEnd)
{
    open();
    step(10);
    fly->addElement(BirdFlyElement::kThundercloud, bird->getPosition() + eng::Vec2(0, -5));
    int sparks = 0;
    for (int i = 0; i < 30; ++i) {
        step();
        int shown = 0;
        for (eng::Node* child : fly->getChildren()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(child);
            shown += sprite != nullptr && sprite->getLocalZOrder() == 2 && sprite != bird;
        }
        sparks = std::max(sparks, shown);
    }
    EXPECT_EQ(sparks, 1) << "one spark, not one a frame";
    EXPECT_EQ(effects("sound/MiniGames/WhackBoo/WhackBoo_boom.mp3"), 1u) << "once while the bird falls through";
    EXPECT_EQ(bird->xSpeed, 0);
    EXPECT_FALSE(fly->canTouch);
    EXPECT_EQ(bird->bodySprite->getTextureFileName(), "MiniGames/BirdFly/n4.png");
    EXPECT_EQ(fly->elementCount, 1) << "the cloud stays";
    hold();
    EXPECT_FALSE(fly->isTouching) << "a stunned bird takes no lift";
    const float x = bird->getPositionX();
    for (int i = 0; i < 600 && game->getGameState() == 0; ++i) step();
    EXPECT_EQ(game->getGameState(), 2);
    EXPECT_EQ(bird->getPositionX(), x) << "no more forward motion";
    EXPECT_LT(game->getFrameCount(), 1200) << "down before the clock";
    wait(1);
    int left = 0;
    for (eng::Node* child : fly->getChildren()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child);
        left += sprite != nullptr && sprite->getLocalZOrder() == 2 && sprite != bird;
    }
    EXPECT_EQ(left, 0) << "the spark leaves after its flashes";
    MiniGameResult* result = finish();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getShownScore(), distanceScore());
}

TEST_F(BirdFly, ABlackBalloonTakingTheClockPastTheCountEndsTheFlight)
{
    open();
    while (game->getFrameCount() < 1100) {
        if (bird->getPositionY() < 200) hold();
        if (bird->getPositionY() > 300) release();
        step();
    }
    release();
    ASSERT_EQ(game->getGameState(), 0);
    ASSERT_LT(game->getFrameCount(), game->getTotalFrames());
    while (game->getTotalFrames() > game->getFrameCount()) {
        fly->addElement(BirdFlyElement::kBlackBalloon, ahead());
        step();
    }
    step();  // the clock reads the new total in the next frame
    EXPECT_LT(game->getTotalFrames(), game->getFrameCount()) << "the total is now below the count";
    EXPECT_FALSE(fly->canTouch) << "the clock ran out";
    for (int i = 0; i < 600 && game->getGameState() == 0; ++i) step();
    EXPECT_EQ(game->getGameState(), 2);
    EXPECT_NE(finish(), nullptr);
}

TEST_F(BirdFly, TheDistanceMarksChooseWhatComes)
{
    open();
    using K = BirdFlyElement;
    struct Row {
        float mark;
        float beyond;
        int r;
        int kind;
    };
    const Row rows[] = {
        {fly->hardMark1, 0, 99, K::kBonus},        {fly->hardMark1, 1, 41, K::kWhiteBalloon},
        {fly->hardMark1, 1, 40, K::kBonus},        {fly->hardMark2, 1, 51, K::kBlackBalloon},
        {fly->hardMark2, 1, 26, K::kWhiteBalloon}, {fly->hardMark2, 1, 25, K::kBonus},
        {fly->hardMark3, 1, 61, K::kThundercloud}, {fly->hardMark3, 1, 41, K::kBlackBalloon},
        {fly->hardMark3, 1, 21, K::kWhiteBalloon}, {fly->hardMark3, 1, 20, K::kBonus},
        {fly->hardMark3, 0, 99, K::kBlackBalloon},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(fly->spawnKind(row.mark + row.beyond, row.r), row.kind)
            << row.mark << "+" << row.beyond << " r " << row.r;
    }
    EXPECT_FLOAT_EQ(fly->hardMark1 - game->getStartX(), 2000) << "the marks count from the start";
}

// The frame on which the bird lands moves it once more: the score is the distance it reached.
TEST_F(BirdFly, TheLandingFramesMoveCountsInTheScore)
{
    open();
    step(30);
    // Eight points short of the next ten, falling onto the ground within one frame.
    const float tens = std::floor((bird->getPositionX() - game->getStartX()) / 10);
    bird->setPosition(eng::Vec2(game->getStartX() + 10 * tens + 8, bird->halfHeight() + 1));
    bird->ySpeed = -5;
    step();
    ASSERT_EQ(game->getGameState(), 2);
    EXPECT_EQ(game->getScore(), distanceScore());
    EXPECT_EQ(game->getScore(), static_cast<int>(tens + 1) * 2);
    step();
    EXPECT_EQ(game->getHud()->getScoreLable()->getText(), std::to_string(game->getScore()));
    MiniGameResult* result = finish();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getShownScore(), distanceScore());
}

// A finger lifted while the pause shows never reaches the flight layer; after resume the bird
// flies on from no touch and only gravity moves it.
TEST_F(BirdFly, ResumeAfterTheFingerLeftDuringThePauseStartsFromNoTouch)
{
    open();
    hold();
    step(5);
    ASSERT_TRUE(fly->isTouching);
    ASSERT_TRUE(eng::input::tapNode("pauseButton"));
    step();
    ASSERT_EQ(running()->getName(), "MiniGamePause");
    release();  // lands on the pause screen
    ASSERT_TRUE(eng::input::tapNode("resumeButton"));
    wait(0.7f);
    ASSERT_EQ(running()->getName(), "MiniGameBirdFly");
    EXPECT_FALSE(fly->isTouching);
    const float before = bird->ySpeed;
    step(3);
    EXPECT_FLOAT_EQ(bird->ySpeed, before - 1.5f) << "no lift: gravity alone";
}

// The members of a spawned group stand i gaps from the first one, each gap drawn anew for its
// member (30 to 50 points plus the member before it), in the order x, height, rise speed.
TEST_F(BirdFly, AGroupsMembersStandTheirIndexInGapsFromTheFirst)
{
    open();
    fly->hardMark1 = -1e9f;  // white balloons from here on, stars only below the 41st draw
    fly->hardMark2 = fly->hardMark3 = 1e9f;
    const float balloonWidth = BirdFlyElement::create(game, BirdFlyElement::kWhiteBalloon)->getElementSize().width;
    // A seed that makes a group of at least three white balloons.
    long seed = 1;
    for (;; ++seed) {
        srand48(seed);
        if (createRandomInt(1, 99) > 40 && createRandomInt(2, 5) >= 3) break;
    }
    srand48(seed);
    createRandomInt(1, 99);
    const int count = createRandomInt(2, 5);
    const float first = bird->getPositionX() + 0.8f * 320;
    std::vector<float> xs, ys;
    for (int i = 0; i < count; ++i) {
        const int gap = i > 0 ? createRandomInt(30, 50) : 0;
        xs.push_back(first + static_cast<float>(i) * (static_cast<float>(gap) + balloonWidth));
        ys.push_back(static_cast<float>(createRandomInt(-48, 96)));
        createRandomInt(1, 3);  // the rise speed
    }
    const std::vector<eng::Node*> before(fly->getChildren().begin(), fly->getChildren().end());
    fly->nextSpawnX = bird->getPositionX() - 1;
    srand48(seed);
    fly->CreatWhiteBalloon_BlackBalloon();
    std::vector<float> gotX, gotY;
    for (eng::Node* child : fly->getChildren()) {
        if (std::find(before.begin(), before.end(), child) != before.end()) continue;
        auto* element = dynamic_cast<BirdFlyElement*>(child);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->elementKind, BirdFlyElement::kWhiteBalloon);
        gotX.push_back(element->getPositionX());
        gotY.push_back(element->getPositionY());
    }
    EXPECT_EQ(gotX, xs);
    EXPECT_EQ(gotY, ys);
}

// A cloud that left on the left comes back beyond the last one: its x drawn first, then its
// height.
TEST_F(BirdFly, AReturningCloudDrawsItsPlaceBeforeItsHeight)
{
    open();
    BirdFlyElement* cloud = nullptr;
    for (eng::Node* child : game->getMiddleLayer()->getChildren()) {
        auto* element = dynamic_cast<BirdFlyElement*>(child);
        if (element != nullptr && element->elementKind == BirdFlyElement::kCloud) cloud = element;
    }
    ASSERT_NE(cloud, nullptr);
    const float last = game->getLastCloudX();
    cloud->setPositionX(-2000);
    srand48(17);
    const int x = createRandomInt(160, 320);  // half the width to the width beyond the last
    const int y = createRandomInt(192, 288);  // 0.4 to 0.6 of the height
    srand48(17);
    cloud->update(0);
    EXPECT_FLOAT_EQ(cloud->getPositionX(), last + static_cast<float>(x));
    EXPECT_FLOAT_EQ(cloud->getPositionY(), static_cast<float>(y));
    EXPECT_FLOAT_EQ(game->getLastCloudX(), cloud->getPositionX());
}

TEST_F(BirdFly, OnTheStartUpWindowTheRoundStillEnds)
{
    // The desktop start-up frame, 900 x 640, shows the design width 320 with no border:
    // the window is lower than the game's frame, so the spawn heights invert.
    view->setFrameSize(900, 640);
    view->setDesignResolutionSize(320, 320 * 640 / 900.0f, eng::ResolutionPolicy::NO_BORDER);
    open();
    hold();
    int frames = 0;
    while (game->getGameState() == 0 && frames < 8000) {
        step();
        ++frames;
    }
    EXPECT_NE(game->getGameState(), 0) << "the round finishes";
    EXPECT_NE(finish(), nullptr);
}

// The ground strip is smooth, repeated across and clamped upwards, W x 10000 wide.
TEST_F(BirdFly, TheGroundStripRepeatsAcross)
{
    open();
    eng::Sprite* ground = fly->getForeground();
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(ground->getTexture(), nullptr);
    EXPECT_TRUE(ground->getTexture()->isAntiAliased());
    EXPECT_EQ(ground->getTexture()->getWrapS(), eng::Texture2D::Wrap::REPEAT);
    EXPECT_EQ(ground->getTexture()->getWrapT(), eng::Texture2D::Wrap::CLAMP_TO_EDGE);
    EXPECT_FLOAT_EQ(ground->getTextureRect().size.width, 320 * 10000);
    EXPECT_FLOAT_EQ(ground->getTextureRect().size.height, ground->getTexture()->getPixelsHigh());
}

}  // namespace
