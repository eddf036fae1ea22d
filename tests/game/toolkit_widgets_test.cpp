// The draggable button's event sequence, the effect sprite's passes and outline effect, and
// the sticker's stroke, shadow and held textures.
#include <gtest/gtest.h>

#include <vector>

#include "Game/UICommon/Widgets/EffectSprite.h"
#include "Game/UICommon/Widgets/QVTouchableButton.h"
#include "Game/UICommon/Widgets/Sticker.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/RenderTexture.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Renderer.h"
#include "support/toolkit_env.h"

using toolkit_test::TempDir;

namespace {

// Drives the widgets through simulated touches, draws and setter calls, and checks recorded
// events, uniform values, pass order and reference counts. WidgetsTest starts each test with a
// running scene, and knob() adds a button that reports to a ButtonRecorder; EffectsTest builds on
// it with the shader folder and a sprite picture. The recorder notes the button's position
// together with each event, which shows whether the move came before the report. Objects from
// create() are held by the autorelease pool until the next director step, so tests that step
// retain what they still need, and lifetime tests step before they count references.
struct ButtonRecorder : eng::Ref {
    std::vector<int> events;
    std::vector<eng::Vec2> positions;
    void onButton(qv::QVTouchableButton* button, qv::QVTouchableButtonEventType type)
    {
        events.push_back(type);
        positions.push_back(button->getPosition());
    }
};

class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        toolkit_test::resetEngine(writable.path(), images.path());
        eng::render::reset();
        images.writePng("knob.png", 40, 40);
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        // One frame is run so that the scene is already on when a test adds its widgets and sends
        // touches.
        eng::Director::getInstance()->step(1.0f / 60);
    }
    void TearDown() override
    {
        eng::Director::getInstance()->reset();
        eng::render::reset();
    }

    qv::QVTouchableButton* knob()
    {
        qv::QVTouchableButton* b = qv::QVTouchableButton::create("knob.png");
        // The 40x40 picture is centred on (100, 100) and covers 80 to 120 on both axes, so touches
        // that begin at (100, 100) or (105, 95) land on it.
        b->setPosition(100, 100);
        // The recorder is a fixture member, so it is still there when TearDown drops the scene
        // with the button.
        b->addTouchEventListener(&recorder, qvtouchablebutton_selector(ButtonRecorder::onButton));
        scene->addChild(b);
        return b;
    }

    TempDir writable, images;
    eng::Scene* scene = nullptr;
    ButtonRecorder recorder;
};

TEST_F(WidgetsTest, TouchableButtonFollowsTheFinger)
{
    qv::QVTouchableButton* b = knob();
    EXPECT_EQ(b->getNormalFile(), "knob.png");
    // With one file given, the pressed picture falls back to the normal one, while the disabled
    // one stays empty.
    EXPECT_EQ(b->getPressedFile(), "knob.png");
    EXPECT_EQ(b->getDisabledFile(), "");
    // The button moves by the finger's steps and does not jump to the finger. From (105, 95) to
    // (125, 85) is (20, -10), which takes it from (100, 100) to (120, 90); the next step of (10,
    // 0) gives (130, 90). The grip offset of (5, -5) is kept throughout.
    eng::input::touchBegan(0, eng::Vec2(105, 95));
    eng::input::touchMoved(0, eng::Vec2(125, 85));
    eng::input::touchMoved(0, eng::Vec2(135, 85));
    eng::input::touchEnded(0, eng::Vec2(135, 85));
    EXPECT_EQ(recorder.events, (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(b->getPosition(), eng::Vec2(130, 90));
    EXPECT_EQ(recorder.positions[1], eng::Vec2(120, 90));  // moved before the event went out
    // The remembered point is cleared at the end, so a later drag cannot measure its first step
    // from this one.
    EXPECT_EQ(b->getLastTouchPosition(), eng::Vec2::ZERO);
}

TEST_F(WidgetsTest, CancelledTouchSendsReleaseThenCancel)
{
    knob();
    eng::input::touchBegan(0, eng::Vec2(100, 100));
    eng::input::touchCancelled(0, eng::Vec2(100, 100));
    // A cancel reports the release, 2, before the cancel, 3, so a listener that acts on the
    // release also acts on a cancelled touch.
    EXPECT_EQ(recorder.events, (std::vector<int>{0, 2, 3}));
}

TEST_F(WidgetsTest, DisabledTouchOrNoListenerSendsNothing)
{
    qv::QVTouchableButton* b = knob();
    b->setTouchEnabled(false);
    eng::input::tap(eng::Vec2(100, 100));
    EXPECT_TRUE(recorder.events.empty());
    b->setTouchEnabled(true);
    // This replaces the recorder set by knob() and does not add a second listener; otherwise the
    // drag below would still be recorded.
    b->addTouchEventListener(nullptr, nullptr);
    eng::input::touchBegan(0, eng::Vec2(100, 100));
    eng::input::touchMoved(0, eng::Vec2(110, 100));
    eng::input::touchEnded(0, eng::Vec2(110, 100));
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(b->getPosition(), eng::Vec2(110, 100));  // it still follows the finger
}

class EffectsTest : public WidgetsTest {
protected:
    void SetUp() override
    {
        // The base goes first because it resets the engine; the search path has to be added to the
        // engine the test will use.
        WidgetsTest::SetUp();
        eng::FileUtils::getInstance()->addSearchPath(toolkit_test::gameDataPath("shaders"));
        images.writePng("hero.png", 50, 50);
    }
    // Counts the listeners for a recreated renderer. The tests use it to see whether an effect has
    // signed up and whether it has signed off.
    size_t recreateListeners()
    {
        return eng::Director::getInstance()->getEventDispatcher()->listenerCount(eng::EVENT_RENDERER_RECREATED);
    }
};

TEST_F(EffectsTest, OutlineUniformsFromItsArgumentsOrDefaults)
{
    EffectOutline* plain = EffectOutline::create();
    ASSERT_NE(plain, nullptr);
    eng::GLProgramState* s = plain->getGLProgramState();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getUniformValue("u_outlineColor")->floats, (std::vector<float>{1, 1, 1}));
    EXPECT_FLOAT_EQ(s->getUniformValue("u_radius")->floats[0], 0.02f);
    EXPECT_FLOAT_EQ(s->getUniformValue("u_threshold")->floats[0], 1.75f);

    EffectOutline* red = EffectOutline::create(eng::Vec3(1, 0, 0), 0.05f, 2.5f);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getGLProgramState()->getUniformValue("u_outlineColor")->floats, (std::vector<float>{1, 0, 0}));
    EXPECT_FLOAT_EQ(red->getGLProgramState()->getUniformValue("u_threshold")->floats[0], 2.5f);
    // Each effect has a state of its own, so the red one's values cannot leak into the plain one.
    EXPECT_NE(red->getGLProgramState(), plain->getGLProgramState());
}

TEST_F(EffectsTest, MissingShaderFileMakesNoEffect)
{
    // Replacing the search paths drops the shader folder added in SetUp, so the shader file can no
    // longer be found.
    eng::FileUtils::getInstance()->setSearchPaths({""});
    EXPECT_EQ(EffectOutline::create(), nullptr);
    EXPECT_EQ(recreateListeners(), 0u);  // the failed effect left no listener behind
}

TEST_F(EffectsTest, RecreatedRendererRebuildsTheProgramAndKeepsTheValues)
{
    EffectOutline* outline = EffectOutline::create(eng::Vec3(0, 1, 0), 0.1f, 1);
    outline->retain();
    eng::GLProgram* program = outline->getGLProgramState()->getGLProgram();
    // The id and the update count are noted before the rebuild. Afterwards the same GLProgram
    // object must be linked under a new id with its uniforms sent again, so pointers held by
    // states stay good.
    unsigned before = program->getProgram();
    unsigned updates = program->getUniformUpdateCount();
    EXPECT_EQ(recreateListeners(), 1u);
    eng::render::recreateRenderer();
    EXPECT_TRUE(program->isLinked());
    EXPECT_NE(program->getProgram(), before);
    EXPECT_GT(program->getUniformUpdateCount(), updates);
    EXPECT_NE(program->getUniform("u_outlineColor"), nullptr);
    EXPECT_EQ(outline->getGLProgramState()->getUniformValue("u_outlineColor")->floats, (std::vector<float>{0, 1, 0}));
    // This gives back the test's reference only; the pool still holds the outline until the step
    // below, and its listener goes when the outline does.
    outline->release();
    eng::Director::getInstance()->step(1.0f / 60);
    EXPECT_EQ(recreateListeners(), 0u);
}

TEST_F(EffectsTest, PassesRunInOrderAroundTheSprite)
{
    EffectSprite* sprite = EffectSprite::create("hero.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    EffectOutline* a = EffectOutline::create();
    EffectOutline* b = EffectOutline::create();
    EffectOutline* c = EffectOutline::create();
    EffectOutline* d = EffectOutline::create();
    // Negative orders run before the sprite's own pass and positive ones after it, lowest first: c
    // at -5, b at -1, the sprite, then a and d at 2.
    sprite->addEffect(a, 2);
    sprite->addEffect(b, -1);
    sprite->addEffect(c, -5);
    sprite->addEffect(d, 2);  // same order: after the earlier one
    std::vector<EffectSprite::DrawPass> passes = sprite->draw();
    ASSERT_EQ(passes.size(), 5u);
    // Looked up by name, this is the shared state a sprite without an effect uses, so the pointers
    // can be compared.
    eng::GLProgramState* own =
        eng::GLProgramState::getOrCreateWithGLProgramName(eng::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    std::vector<eng::GLProgramState*> order;
    for (const auto& p : passes) order.push_back(p.programState);
    EXPECT_EQ(order, (std::vector<eng::GLProgramState*>{c->getGLProgramState(), b->getGLProgramState(), own,
                                                        a->getGLProgramState(), d->getGLProgramState()}));
    for (const auto& p : passes) EXPECT_EQ(p.texture, sprite->getTexture());
    EXPECT_EQ(a->getGLProgramState()->getApplyCount(), 1u);

    // The sprite's own pass uses the effect set on it.
    EffectOutline* self = EffectOutline::create(eng::Vec3(0, 0, 1), 0.01f, 1);
    sprite->setEffect(self);
    EXPECT_EQ(sprite->getGLProgramState(), self->getGLProgramState());
    sprite->setEffect(self);  // the same: nothing
    // One reference is the pool's and one the sprite's; a second setEffect that retained again
    // would make it 3.
    EXPECT_EQ(self->getReferenceCount(), 2u);
    passes = sprite->draw();
    // Index 2 is the sprite's own pass, since b and c come before it.
    EXPECT_EQ(passes[2].programState, self->getGLProgramState());
}

TEST_F(EffectsTest, OffScreenSpritesDrawNothing)
{
    EffectSprite* sprite = EffectSprite::create("hero.png");
    scene->addChild(sprite);
    sprite->addEffect(EffectOutline::create(), 1);
    sprite->setPosition(-500, -500);
    EXPECT_TRUE(sprite->draw().empty());
    sprite->setPosition(100, 100);  // a changed transform is checked again
    // Two passes: the sprite's own and the one effect.
    EXPECT_EQ(sprite->draw().size(), 2u);
    EXPECT_EQ(EffectSprite::create("nothing.png"), nullptr);
    // The cast selects the overload that takes a frame, not the one that takes a file name.
    EXPECT_EQ(EffectSprite::create(static_cast<eng::SpriteFrame*>(nullptr)), nullptr);
}

}  // namespace

namespace {

TEST_F(WidgetsTest, StickerGivesItsLabelStrokeShadowAndPlace)
{
    eng::ui::Text* label = eng::ui::Text::create("Camp!", "fonts/round.ttf", 24);
    qv::Sticker* sticker =
        qv::Sticker::create(label, 2.7f, eng::Color4F(1, 0.5f, 0, 1), eng::Size(4, -6), eng::Color4F(0, 0, 0, 0.5f));
    ASSERT_NE(sticker, nullptr);
    EXPECT_EQ(sticker->getSprite(), label);
    EXPECT_EQ(label->getParent(), sticker);
    EXPECT_EQ(label->getLocalZOrder(), 3);
    EXPECT_TRUE(label->isOutlineEnabled());
    EXPECT_EQ(label->getOutlineColor(), eng::Color4B(255, 127, 0, 255));
    // The width is cut to a whole number, not rounded: 2.7 gives 2. Colours are cut the same way,
    // as 0.5 * 255 = 127.5 gives 127.
    EXPECT_EQ(label->getOutlineSize(), 2);
    EXPECT_EQ(label->getShadowColor(), eng::Color4B(0, 0, 0, 127));
    EXPECT_EQ(label->getShadowOffset(), eng::Size(4, -6));
    EXPECT_EQ(label->getShadowBlurRadius(), 1);

    sticker->setContentSize(eng::Size(200, 100));
    sticker->reload();
    // The label sits at the centre less half the shadow offset, so that text and shadow together
    // look centred: (100 - 4 / 2, 50 + 6 / 2) = (98, 53).
    EXPECT_EQ(label->getPosition(), eng::Vec2(98, 53));
    EXPECT_EQ(sticker->getChildrenCount(), 1u);  // not added twice
}

TEST_F(WidgetsTest, StickerSettersReloadOnlyOnChange)
{
    eng::ui::Text* label = eng::ui::Text::create("A", "", 20);
    qv::Sticker* s = qv::Sticker::create(label, 1, eng::Color4F(1, 1, 1, 1), eng::Size(1, 1), eng::Color4F(0, 0, 0, 1));
    unsigned reloads = s->getReloadCount();
    // These five calls repeat the values given to create(), so none of them may reload.
    s->setBorderWidth(1);
    s->setBorderColor(eng::Color4F(1, 1, 1, 1));
    s->setShadowOffset(eng::Size(1, 1));
    s->setShadowColor(eng::Color4F(0, 0, 0, 1));
    s->setSprite(label);
    EXPECT_EQ(s->getReloadCount(), reloads);

    s->setBorderWidth(3);
    s->setBorderColor(eng::Color4F(1, 1, 1, 0.5f));  // one component differs
    s->setShadowOffset(eng::Size(1, 2));
    s->setShadowColor(eng::Color4F(0.2f, 0, 0, 1));
    // Four real changes make four reloads, one each; a difference in alpha alone is enough for a
    // colour.
    EXPECT_EQ(s->getReloadCount(), reloads + 4);
    EXPECT_EQ(label->getOutlineSize(), 3);
    EXPECT_EQ(label->getOutlineColor().a, 127);

    eng::ui::Text* other = eng::ui::Text::create("B", "", 20);
    s->setSprite(other);
    EXPECT_EQ(s->getReloadCount(), reloads + 5);
    // The old label is detached but can still be read, because no step has run and the pool still
    // holds it.
    EXPECT_EQ(label->getParent(), nullptr);
    EXPECT_EQ(other->getParent(), s);
}

TEST_F(WidgetsTest, StickerHoldsItsRenderTextures)
{
    // A sticker may be made without a label.
    qv::Sticker* s = qv::Sticker::create(nullptr, 1, eng::Color4F(), eng::Size(), eng::Color4F());
    ASSERT_NE(s, nullptr);
    s->retain();
    eng::RenderTexture* first = eng::RenderTexture::create(10, 10);
    first->retain();
    s->setBorderRenderTexture(first);
    eng::Director::getInstance()->step(1.0f / 60);
    EXPECT_EQ(first->getReferenceCount(), 2u);  // ours and the sticker's
    eng::RenderTexture* second = eng::RenderTexture::create(10, 10);
    s->setBorderRenderTexture(second);
    EXPECT_EQ(s->getBorderRenderTexture(), second);
    eng::Director::getInstance()->step(1.0f / 60);
    EXPECT_EQ(first->getReferenceCount(), 1u);  // the old one went through the pool
    // Only the sticker's reference is left, the pool's having gone with the step.
    EXPECT_EQ(second->getReferenceCount(), 1u);
    // The sticker takes hold of the first texture again, so the test can give up its own reference
    // below.
    s->setShadowRenderTexture(first);
    EXPECT_EQ(s->getShadowRenderTexture(), first);
    first->release();
    s->release();
}

}  // namespace

namespace {

TEST_F(EffectsTest, AnEffectTakesItsProgramAlongWhenItGoes)
{
    EffectOutline* outline = EffectOutline::create();
    ASSERT_NE(outline, nullptr);
    eng::GLProgramState* state = outline->getGLProgramState();
    eng::GLProgram* program = state->getGLProgram();
    // Both are retained before the step, since their counts are read after the effect that owned
    // them has gone.
    state->retain();
    program->retain();
    eng::Director::getInstance()->step(1.0f / 60);  // the pool lets go of the effect
    EXPECT_EQ(state->getReferenceCount(), 1u);      // only ours is left
    EXPECT_EQ(program->getReferenceCount(), 2u);    // ours and the state's
    state->release();
    // The state dies with its last reference and lets go of the program, which leaves the test as
    // the only owner.
    EXPECT_EQ(program->getReferenceCount(), 1u);
    program->release();
}

}  // namespace
