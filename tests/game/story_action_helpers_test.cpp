// Reusable effects: frame animations, hint arrows, the joystick, grey sprites and shakes.
#include <gtest/gtest.h>

#include <set>

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "extension/utils/QVActionHelper.h"
#include "support/story_env.h"

namespace {

class ActionHelperTest : public story_test::StoryEnv {
protected:
    void SetUp() override
    {
        StoryEnv::SetUp();
        for (int i = 0; i <= 4; ++i) {
            assets.writePng("Images/f/frame_" + std::to_string(i) + ".png", 10 + i, 10);
            assets.writePng(
                "Images/ui/common/framework/jiantou/ui_comon_framework_jiantou_" + std::to_string(i) + ".png", 30, 20);
        }
        scene = runBlankScene();
        sprite = eng::Sprite::create("Images/f/frame_1.png");
        scene->addChild(sprite);
    }
    std::string frameShown() const
    {
        const std::string& path = sprite->getTexture()->getPath();
        return path.substr(path.rfind('/') + 1);
    }

    qv::QVActionHelper* helper = qv::QVActionHelper::getInstance();
    eng::Scene* scene = nullptr;
    eng::Sprite* sprite = nullptr;
};

TEST_F(ActionHelperTest, ForwardAnimationOnceWithoutCallbackPlaysOneRun)
{
    helper->playSpriteAnimationAction(sprite, 0.3f, "Images/f/frame_", 3, 2, nullptr, 1);
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        step();
        seen.insert(frameShown());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"frame_2.png", "frame_3.png", "frame_4.png"}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionHelperTest, ForwardAnimationRunsTheCallbackByTimes)
{
    int calls = 0;
    helper->playSpriteAnimationAction(
        sprite, 0.2f, "Images/f/frame_", 2, 1, [&] { ++calls; }, 1);
    wait(0.5f);
    EXPECT_EQ(calls, 1);
    helper->playSpriteAnimationAction(
        sprite, 0.2f, "Images/f/frame_", 2, 1, [&] { ++calls; }, 3);
    wait(1.0f);
    EXPECT_EQ(calls, 4);
    helper->playSpriteAnimationAction(
        sprite, 0.2f, "Images/f/frame_", 2, 1, [&] { ++calls; }, -1);
    wait(1.0f);
    EXPECT_EQ(calls, 4);                                 // for ever, never called
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);  // the earlier runs were stopped
}

TEST_F(ActionHelperTest, BackwardAnimationShowsEachFrameForItsShare)
{
    helper->rePlaySpriteAnimationAction(sprite, 0.8f, "Images/f/frame_", 4, 1, nullptr, 1);
    const char* expected[] = {"frame_4.png", "frame_3.png", "frame_2.png", "frame_1.png"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        step(6);  // 0.1 s into the frame's 0.2 s
        EXPECT_EQ(frameShown(), expected[k]);
        step(6);
    }
}

TEST_F(ActionHelperTest, BackwardAnimationFromFrameZeroKeepsAFiniteFrameTime)
{
    int calls = 0;
    helper->rePlaySpriteAnimationAction(
        sprite, 0.2f, "Images/f/frame_", 0, 0, [&] { ++calls; }, 1);
    wait(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(frameShown(), "frame_0.png");
    EXPECT_EQ(helper->rePlaySpriteAnimationAction(sprite, 0.2f, "Images/f/frame_", 1, 3, nullptr, 1), nullptr);
}

TEST_F(ActionHelperTest, ArrowSitsOnTheCornerOfItsDirection)
{
    auto* target = eng::Node::create();
    target->setContentSize(eng::Size(100, 60));
    target->setName("Tool7");
    scene->addChild(target);
    struct Case {
        int direction;
        eng::Vec2 at;
        float sx, sy;
    };
    for (const Case& c : {Case{1, {100, 60}, 1, 1}, Case{2, {100, 0}, 1, -1}, Case{3, {0, 60}, -1, 1},
                          Case{4, {0, 0}, -1, -1}, Case{0, {0, 0}, 0, 0}}) {
        SCOPED_TRACE(c.direction);
        eng::Node* arrow = helper->playArrowAction(target, c.direction);
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->getName(), "Tool7");
        EXPECT_EQ(arrow->getPosition(), c.at);
        EXPECT_FLOAT_EQ(arrow->getScaleX(), c.sx);
        EXPECT_FLOAT_EQ(arrow->getScaleY(), c.sy);
    }
    wait(0.3f);
    auto* arrow = dynamic_cast<eng::Sprite*>(target->getChildren().front());
    const std::string path = arrow->getTexture()->getPath();
    EXPECT_NE(path.find("jiantou_3.png"), std::string::npos);  // 0.125 s per frame, for ever
}

TEST_F(ActionHelperTest, HeartBeatScalesFromTheCurrentScale)
{
    sprite->setScale(2);
    helper->playHeartBeatAction(sprite, 1.2f, 0.9f, 0.1f, 2);
    wait(0.1f);
    EXPECT_NEAR(sprite->getScale(), 2.4f, 1e-4);
    wait(0.1f);
    EXPECT_NEAR(sprite->getScale(), 1.8f, 1e-4);
    wait(0.3f);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

class JoystickTest : public story_test::StoryEnv {
protected:
    void SetUp() override
    {
        StoryEnv::SetUp();
        scene = runBlankScene();
        background = eng::Node::create();
        background->setContentSize(eng::Size(100, 100));
        background->setPosition(eng::Vec2(100, 100));
        scene->addChild(background);
        knob = eng::Node::create();
        knob->setContentSize(eng::Size(30, 30));
        knob->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        knob->setPosition(eng::Vec2(50, 50));
        background->addChild(knob);
        joystick = qv::QVJoyRockerHelper::create();
        scene->addChild(joystick);
        joystick->setRocket(knob);
        joystick->setRocketBg(background);
        joystick->setMaxMove(20);
        joystick->initJoyRocker();
        step();
    }
    static size_t dragSounds() { return eng::AudioEngine::getInstance()->countCalls("playEffect", "sound/zoom1.mp3"); }

    eng::Scene* scene = nullptr;
    eng::Node* background = nullptr;
    eng::Node* knob = nullptr;
    qv::QVJoyRockerHelper* joystick = nullptr;
};

TEST_F(JoystickTest, DragClampsEachAxisAndStartsItsSoundOnce)
{
    eng::input::touchBegan(1, eng::Vec2(150, 150));  // the knob's centre in the world
    ASSERT_TRUE(joystick->isDragging());
    eng::input::touchMoved(1, eng::Vec2(160, 155));
    EXPECT_EQ(knob->getPosition(), eng::Vec2(60, 55));
    EXPECT_FLOAT_EQ(joystick->getMoveDis().x, 0.5f);
    eng::input::touchMoved(1, eng::Vec2(175, 160));  // x would reach 75, beyond 50 + 20
    EXPECT_EQ(knob->getPosition(), eng::Vec2(60, 60));
    eng::input::touchMoved(1, eng::Vec2(170, 158));
    EXPECT_EQ(knob->getPosition(), eng::Vec2(55, 58));
    EXPECT_EQ(dragSounds(), 1u);  // one looping sound for the whole drag

    eng::input::touchEnded(1, eng::Vec2(170, 158));
    EXPECT_EQ(joystick->getMoveDis(), eng::Vec2(0, 0));
    EXPECT_FALSE(joystick->isDragging());
    wait(0.1f);
    EXPECT_EQ(knob->getPosition(), eng::Vec2(50, 50));

    eng::input::touchBegan(2, eng::Vec2(150, 150));
    eng::input::touchMoved(2, eng::Vec2(152, 150));
    eng::input::touchEnded(2, eng::Vec2(152, 150));
    EXPECT_EQ(dragSounds(), 2u);  // a new drag, a new sound
}

TEST_F(JoystickTest, TouchesOutsideTheKnobOrWhileLockedAreNotClaimed)
{
    eng::input::touchBegan(1, eng::Vec2(110, 110));
    EXPECT_FALSE(joystick->isDragging());
    eng::input::touchEnded(1, eng::Vec2(110, 110));
    joystick->setTouchEnter(false);
    eng::input::touchBegan(2, eng::Vec2(150, 150));
    EXPECT_FALSE(joystick->isDragging());
    eng::input::touchEnded(2, eng::Vec2(150, 150));
}

TEST_F(ActionHelperTest, ShakeJittersWithinItsStrengthAndEndsWhereItStarted)
{
    srand48(7);
    sprite->setPosition(eng::Vec2(100, 100));
    sprite->runAction(qv::QVShake::create(0.5f, 4, 2));
    for (int i = 0; i < 20; ++i) {
        step();
        EXPECT_LE(std::abs(sprite->getPositionX() - 100), 4.0f);
        EXPECT_LE(std::abs(sprite->getPositionY() - 100), 2.0f);
    }
    sprite->stopAllActions();
    EXPECT_EQ(sprite->getPosition(), eng::Vec2(100, 100));
    sprite->runAction(qv::QVShake::create(0.2f, 5));
    wait(0.3f);
    EXPECT_EQ(sprite->getPosition(), eng::Vec2(100, 100));
    qv::QVShake* reversed = qv::QVShake::create(0.3f, 4, 2)->reverse();
    EXPECT_FLOAT_EQ(reversed->getDuration(), 0.3f);
    for (int i = 0; i < 1000; ++i) {
        const float r = tlRangeRand(-3, 5);
        ASSERT_GE(r, -3.0f);
        ASSERT_LT(r, 5.0f);
    }
}

TEST_F(ActionHelperTest, GreyAndBackChangeTheSpritesProgram)
{
    qv::QVShaderHelper::spriteToGrayColor(sprite);
    ASSERT_NE(sprite->getGLProgramState(), nullptr);
    EXPECT_EQ(sprite->getGLProgramState()->getGLProgram()->getFragmentShaderSource(), eng::shaders::grayScale_frag);
    qv::QVShaderHelper::revertSpriteColor(sprite);
    EXPECT_EQ(sprite->getGLProgramState()->getGLProgram(),
              eng::GLProgramCache::getInstance()->getGLProgram("ShaderPositionTextureColor_noMVP"));
}

}  // namespace
