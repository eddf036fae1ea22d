// The pour-out and shake sprites driven by injected acceleration and touches.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/Device.h"
#include "extension/utils/QVPourOutAccelerateSprite.h"
#include "extension/utils/QVShakeAccelerateSprite.h"
#include "support/toolkit_env.h"

using toolkit_test::TempDir;

namespace {

struct PourRecorder : QVPourOutAccelerateSpriteDelegate {
    std::vector<float> rotations;
    int finished = 0;
    void pourOutRotationChanged(float rotation) override { rotations.push_back(rotation); }
    void pourOutFinished(QVPourOutAccelerateSprite*) override { ++finished; }
};

struct ShakeRecorder : QVShakeAccelerateSpriteDelegate {
    int shaken = 0;
    void spriteShaken(QVShakeAccelerateSprite*) override { ++shaken; }
};

class TiltSpritesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        toolkit_test::resetEngine(writable.path(), images.path());
        eng::Accelerometer::getInstance()->reset();
        images.writePng("jug.png", 60, 80);
        images.writePng(QVPourOutAccelerateSprite::kTipImage, 20, 20);
        images.writePng(QVShakeAccelerateSprite::kTipImageLeft, 10, 10);
        images.writePng(QVShakeAccelerateSprite::kTipImageRight, 10, 10);
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        step();
    }
    void TearDown() override
    {
        eng::Director::getInstance()->reset();
        eng::Accelerometer::getInstance()->reset();
    }
    static void step(int frames = 1) { eng::Director::getInstance()->advance(frames, 1.0f / 60); }
    static void tilt(double x, double y, double z) { eng::Accelerometer::getInstance()->inject({x, y, z, 0}); }

    QVPourOutAccelerateSprite* jug(float start, float minimum, float maximum)
    {
        auto* s = QVPourOutAccelerateSprite::spriteWithFileName("jug.png");
        s->setPosition(160, 240);  // covers (130..190, 200..280) when upright
        s->setDelegate(&pour);
        s->setPourOutAngleRange(start, minimum, maximum);
        scene->addChild(s);
        return s;
    }

    QVShakeAccelerateSprite* bottle()
    {
        auto* s = QVShakeAccelerateSprite::spriteWithFileName("jug.png");
        s->setPosition(160, 240);
        s->setDelegate(&shake);
        scene->addChild(s);
        return s;
    }

    TempDir writable, images;
    eng::Scene* scene = nullptr;
    PourRecorder pour;
    ShakeRecorder shake;
};

TEST_F(TiltSpritesTest, PourFinishesWhenItTurnsDownToTheMinimumPlusAStep)
{
    QVPourOutAccelerateSprite* s = jug(90, 0, 90);
    EXPECT_TRUE(eng::Device::isAccelerometerEnabled());
    step(60);
    EXPECT_EQ(pour.finished, 1);
    EXPECT_FLOAT_EQ(s->getRotation(), 2);  // finished in the frame that set 2
    ASSERT_FALSE(pour.rotations.empty());
    EXPECT_FLOAT_EQ(pour.rotations.front(), 88);
    EXPECT_FLOAT_EQ(pour.rotations.back(), 4);  // the finishing frame reports no rotation
    EXPECT_EQ(pour.rotations.size(), 43u);
    EXPECT_FALSE(s->isStepping());
    EXPECT_FALSE(s->getAccelerometerStatu());
    EXPECT_FALSE(eng::Device::isAccelerometerEnabled());
}

TEST_F(TiltSpritesTest, PourFinishesEvenWhenTheStepsMissTheMinimumExactly)
{
    struct Case {
        float start, minimum;
        float end;
    };
    const Case cases[] = {{89.9f, 0, 1.9f}, {45.3f, 10.25f, 11.3f}, {33.33f, 0.5f, 1.33f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        pour = PourRecorder();
        QVPourOutAccelerateSprite* s = jug(c.start, c.minimum, 100);
        step(80);
        EXPECT_EQ(pour.finished, 1);
        EXPECT_NEAR(s->getRotation(), c.end, 1e-3);
        s->removeFromParent();
    }
}

TEST_F(TiltSpritesTest, TiltSetsTheTargetOutsideTheThreshold)
{
    QVPourOutAccelerateSprite* s = jug(-90, -90, 0);
    step();
    struct Reading {
        double x;
        float target;
    };
    const Reading readings[] = {
        {0.2, 0},                    // x of 0 or above leaves the target
        {0.0, 0},     {-0.05, 0},    // -15: within 20 of the target
        {-0.1, -30},  {-0.15, -30},  // -45: 15 away
        {-0.2, -60},  {-0.5, -90},   // -150, held at the minimum
        {-0.25, -90},                // -75: 15 away from -90
    };
    for (const auto& r : readings) {
        SCOPED_TRACE(r.x);
        tilt(r.x, 0, -1);
        EXPECT_FLOAT_EQ(s->getTargetAngle(), r.target);
    }
}

TEST_F(TiltSpritesTest, PourTurnsTowardsTheTargetAndHoldsNearIt)
{
    QVPourOutAccelerateSprite* s = jug(-90, -90, 0);
    step();
    tilt(-0.1, 0, -1);  // target -30
    step(60);
    EXPECT_FLOAT_EQ(s->getRotation(), -32);  // stops within a step of the target
    EXPECT_EQ(pour.finished, 0);
    size_t before = pour.rotations.size();
    step(3);
    EXPECT_EQ(pour.rotations.size(), before + 3);  // still reported every frame
    EXPECT_FLOAT_EQ(pour.rotations.back(), -32);
}

TEST_F(TiltSpritesTest, TurningUpStopsAtTheMaximum)
{
    QVPourOutAccelerateSprite* s = jug(-3, -90, -2);
    // The target starts at 0, above the range: each frame turns up, capped at -2.
    step(5);
    EXPECT_FLOAT_EQ(s->getRotation(), -2);
    EXPECT_EQ(pour.finished, 0);
}

TEST_F(TiltSpritesTest, RotationOutsideTheRangeIsOnlyReported)
{
    QVPourOutAccelerateSprite* s = jug(50, 0, 40);
    step(5);
    EXPECT_FLOAT_EQ(s->getRotation(), 50);
    EXPECT_EQ(pour.rotations, (std::vector<float>{50, 50, 50, 50, 50}));
}

TEST_F(TiltSpritesTest, TapTurnsItToTheMinimumByItself)
{
    QVPourOutAccelerateSprite* s = jug(80, 0, 90);
    s->setAccelerometerEnabled(false);  // held still until tapped
    step(2);
    eng::input::tap(eng::Vec2(20, 20));  // outside: nothing
    step(2);
    EXPECT_EQ(s->getSpritePourOutMode(), PourOutModeAccelerate);
    eng::input::tap(eng::Vec2(160, 240));
    EXPECT_EQ(s->getSpritePourOutMode(), PourOutModeTouch);
    EXPECT_FALSE(s->isTouchEnabled());
    step(1);
    EXPECT_FALSE(s->isStepping());
    eng::Director::getInstance()->advanceTime(0.3f);  // 80 degrees take 0.4 s
    EXPECT_EQ(pour.finished, 0);
    EXPECT_GT(s->getRotation(), 0);
    eng::Director::getInstance()->advanceTime(0.15f);
    EXPECT_EQ(pour.finished, 1);
    EXPECT_FLOAT_EQ(s->getRotation(), 0);
}

TEST_F(TiltSpritesTest, ModesAndOrientation)
{
    QVPourOutAccelerateSprite* s = jug(80, 0, 90);
    s->setSpritePourOutMode(PourOutModeAccelerate);
    EXPECT_TRUE(s->getAccelerometerStatu());
    EXPECT_FALSE(s->isTouchEnabled());
    eng::input::tap(eng::Vec2(160, 240));  // touch is off in tilt mode
    EXPECT_EQ(s->getSpritePourOutMode(), PourOutModeAccelerate);

    // Another mode switches the step off without finishing.
    s->setSpritePourOutMode(5);
    step(10);
    EXPECT_FLOAT_EQ(s->getRotation(), 80);
    EXPECT_EQ(pour.finished, 0);

    // A non-zero orientation ignores the range and does not turn.
    QVPourOutAccelerateSprite* t = jug(0, 0, 90);
    t->setPourOutOrientationEnum(1);
    t->setPourOutAngleRange(45, 10, 20);
    EXPECT_FLOAT_EQ(t->getRotation(), 0);
    float before = t->getRotation();
    step(10);
    EXPECT_FLOAT_EQ(t->getRotation(), before);
}

TEST_F(TiltSpritesTest, PourTipArrowRocksAndGoes)
{
    QVPourOutAccelerateSprite* s = jug(0, 0, 0);
    s->startAccelerateTipAction();
    eng::Sprite* tip = s->getTipSprite();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), scene);
    EXPECT_EQ(tip->getLocalZOrder(), 15);
    EXPECT_EQ(tip->getPosition(), eng::Vec2(160, 240));
    eng::Director::getInstance()->advanceTime(0.2f);
    EXPECT_NEAR(tip->getRotation(), -20, 2);
    eng::Director::getInstance()->advanceTime(0.2f);
    EXPECT_NEAR(tip->getRotation(), -40, 2);
    eng::Director::getInstance()->advanceTime(0.2f);  // and back
    EXPECT_NEAR(tip->getRotation(), -20, 2);
    tip->retain();
    s->stopAccelerateTipAction();
    EXPECT_EQ(tip->getParent(), nullptr);
    EXPECT_EQ(s->getTipSprite(), nullptr);
    tip->release();
}

TEST_F(TiltSpritesTest, ShakeReportsEveryFrameAtOneAndAHalfG)
{
    struct Case {
        double x, y, z;
        bool reported;
    };
    const Case cases[] = {
        {0, 0, -1, false},  // lying still
        {0, 0, 1, false},     {1.5, 0, 0, true},      {0, -1.5, 0, true},
        {0, 0, -1.49, false}, {0.9, 0.9, 0.9, false}, {0, 0, 2.2, true},
    };
    QVShakeAccelerateSprite* s = bottle();
    eng::Device::setAccelerometerEnabled(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << "," << c.z);
        shake.shaken = 0;
        tilt(c.x, c.y, c.z);
        step(3);
        EXPECT_EQ(shake.shaken, c.reported ? 3 : 0);
    }
    EXPECT_NEAR(s->getLastZ(), 220, 1e-3);
    // Switched off: no reports.
    s->setAccelerometerEnabled(false);
    shake.shaken = 0;
    step(3);
    EXPECT_EQ(shake.shaken, 0);
}

TEST_F(TiltSpritesTest, TapWobblesThenReportsOnce)
{
    QVShakeAccelerateSprite* s = bottle();
    eng::input::tap(eng::Vec2(160, 240));  // touch is off by default
    step(60);
    EXPECT_EQ(shake.shaken, 0);

    s->setTouchEnabled(true);
    eng::input::tap(eng::Vec2(20, 20));
    step(2);
    EXPECT_TRUE(s->getAccelerometerStatu());
    eng::input::tap(eng::Vec2(160, 240));
    EXPECT_FALSE(s->getAccelerometerStatu());
    eng::Director::getInstance()->advanceTime(0.1f);
    EXPECT_NEAR(s->getPositionY(), 255, 0.5);
    eng::Director::getInstance()->advanceTime(0.6f);
    EXPECT_EQ(shake.shaken, 0);
    eng::Director::getInstance()->advanceTime(0.15f);
    EXPECT_EQ(shake.shaken, 1);
    EXPECT_NEAR(s->getPositionY(), 240, 1e-3);
}

TEST_F(TiltSpritesTest, ShakeTipArrowsBobBesideTheSprite)
{
    QVShakeAccelerateSprite* s = bottle();
    s->startAccelerateTipAction();
    eng::Sprite* left = s->getTipSprite(0);
    eng::Sprite* right = s->getTipSprite(1);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->getParent(), scene);
    EXPECT_EQ(left->getLocalZOrder(), 2);
    EXPECT_EQ(left->getPosition(), eng::Vec2(124, 240));   // x - 0.6 * 60
    EXPECT_EQ(right->getPosition(), eng::Vec2(196, 256));  // x + 0.6 * 60, y + 0.2 * 80
    eng::Director::getInstance()->advanceTime(0.2f);
    EXPECT_NEAR(left->getPositionY(), 220, 2);
    EXPECT_NEAR(right->getPositionY(), 236, 2);
    s->stopAccelerateTipAction();
    EXPECT_FALSE(left->isVisible());
    EXPECT_FALSE(right->isVisible());
    float y = left->getPositionY();
    eng::Director::getInstance()->advanceTime(0.2f);
    EXPECT_EQ(left->getPositionY(), y);
}

TEST_F(TiltSpritesTest, OffTheStageTheSpritesHearNothing)
{
    QVShakeAccelerateSprite* s = bottle();
    eng::Device::setAccelerometerEnabled(true);
    s->retain();
    s->removeFromParentAndCleanup(false);
    tilt(3, 0, 0);
    EXPECT_EQ(s->getLastX(), 0);
    scene->addChild(s);
    s->release();
    tilt(3, 0, 0);
    EXPECT_NEAR(s->getLastX(), 300, 1e-3);
}

}  // namespace
