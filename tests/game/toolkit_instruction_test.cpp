// The how-to-play scene: first-entry set-up, its timeline (card, then the upper part with
// fireworks on the "emitter" frames), and the play and close buttons.
#include <gtest/gtest.h>

#include "Game/UICommon/CommonInstructionScene/CommonInstructionScene.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/Particles.h"
#include "engine/Widgets.h"
#include "support/toolkit_env.h"
#include "template/exports/JSBCommonFunctions.h"
#include "template/jni/KRJni.h"

using toolkit_test::TempDir;

namespace {

// Drives the how-to-play scene on a clock the tests move by hand, then checks its nodes, sounds,
// scene stack and logged Java calls. SetUp writes images of known size, opens a 320 x 480 view and
// starts a home scene, so that there is something underneath to return to. The open helper pushes
// the instruction scene over it and gives back its layer, or null on failure, which callers check
// before going on. Scene changes are followed by a step before their effect is read. The director
// and audio engine are shared singletons, so TearDown resets both.
class InstructionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        toolkit_test::resetEngine(writable.path(), images.path());
        eng::FileUtils::getInstance()->addSearchPath(toolkit_test::gameDataPath("instruction"));
        // The sizes feed later checks: the 100 x 100 background leads to the 4.8 scale, and the
        // 200 x 150 card image puts the card's centre at (100, 75).
        images.writePng("Images/ui/instruction/bg.png", 100, 100);
        images.writePng("Images/ui/instruction/card.png", 200, 150);
        images.writePng("Images/ui/instruction/play.png", 80, 40);
        images.writePng("Images/ui/instruction/close.png", 30, 30);
        view = eng::GLView::create("toolkit");
        view->setFrameSize(320, 480);
        // Frame and design size are equal, so one design point is one screen point and the
        // expected positions need no conversion.
        view->setDesignResolutionSize(320, 480, eng::ResolutionPolicy::EXACT_FIT);
        eng::Director::getInstance()->setOpenGLView(view);
        eng::AudioEngine::getInstance()->reset();
        // Starts from false so that the play test can see the tap turn it on.
        JSBCommonFunctions::getInstance()->setMopubBanner(false);
        home = eng::Scene::create();
        home->setName("home");
        eng::Director::getInstance()->runWithScene(home);
        step();
    }
    void TearDown() override
    {
        eng::Director::getInstance()->reset();
        eng::AudioEngine::getInstance()->reset();
    }
    // Runs whole frames of 1/60 s, mostly to let a pushed or popped scene take effect; wait below
    // moves the clock by seconds, for delays and the timeline.
    static void step(int frames = 1) { eng::Director::getInstance()->advance(frames, 1.0f / 60); }
    static void wait(float seconds) { eng::Director::getInstance()->advanceTime(seconds); }

    // Pushes the instruction scene over the home scene; gives its layer.
    CommonInstructionScene* open(bool push, int* created = nullptr)
    {
        card = eng::Node::create();
        card->setContentSize(eng::Size(50, 50));
        // The creator holds a raw pointer to the caller's counter and runs later, after the play
        // button's delay, so the counter must stay alive until then. It also stores the scene in
        // next, which lets a test compare it with the running one.
        auto creator = [this, created]() -> eng::Scene* {
            if (created) ++*created;
            next = eng::Scene::create();
            next->setName("next");
            return next;
        };
        eng::Scene* scene = CommonInstructionScene::scene("How to pack a tent", card, creator, push);
        EXPECT_NE(scene, nullptr);
        // EXPECT_NE records a failure but carries on, so this return keeps a null scene from being
        // pushed.
        if (!scene) return nullptr;
        instruction = scene;
        eng::Director::getInstance()->pushScene(scene);
        step();
        return dynamic_cast<CommonInstructionScene*>(scene->getChildByTag(CommonInstructionScene::kNodeTag));
    }

    // Counts calls rather than answering yes or no, so a sound played twice shows up as 2.
    static size_t effects(const std::string& path)
    {
        return eng::AudioEngine::getInstance()->countCalls("playEffect", path);
    }
    // Counts the particle systems that are direct children of the layer now. The layer's own
    // getFireworkCount is a running total: it still reads 3 after the particles have gone.
    static int fireworksOn(eng::Node* layer)
    {
        int n = 0;
        for (eng::Node* c : layer->getChildren()) n += dynamic_cast<eng::ParticleSystem*>(c) != nullptr;
        return n;
    }

    TempDir writable, images;
    eng::GLView* view = nullptr;
    eng::Scene* home = nullptr;
    eng::Scene* instruction = nullptr;
    // Stays null until the creator has run.
    eng::Scene* next = nullptr;
    eng::Node* card = nullptr;
};

TEST_F(InstructionTest, FirstEntrySetsUpTheCard)
{
    CommonInstructionScene* layer = open(true);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), 0);
    EXPECT_EQ(layer->getTitle(), "How to pack a tent");
    EXPECT_TRUE(layer->getBPush());
    EXPECT_EQ(layer->getCard(), card);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.8f);

    // The background covers the window.
    eng::Node* bg = layer->findDescendantByName("ui_bsbg_1");
    EXPECT_EQ(bg->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    // Covering takes the larger ratio: 320 / 100 = 3.2 and 480 / 100 = 4.8, so both axes get 4.8
    // and the width overhangs.
    EXPECT_FLOAT_EQ(bg->getScaleX(), 4.8f);
    EXPECT_FLOAT_EQ(bg->getScaleY(), 4.8f);

    auto* title = dynamic_cast<eng::ui::Text*>(layer->findDescendantByName("Text_1"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "How to pack a tent");
    eng::Node* frame = layer->findDescendantByName("ui_smjmbg_0_1");
    EXPECT_EQ(card->getParent(), frame);
    EXPECT_EQ(card->getPosition(), eng::Vec2(100, 75));

    // A single frame, about 0.017 s, has passed since the push and the sound is still pending;
    // 0.05 s more brings it.
    EXPECT_EQ(effects("sound/full_game_in.mp3"), 0u);
    wait(0.05f);
    EXPECT_EQ(effects("sound/full_game_in.mp3"), 1u);
}

TEST_F(InstructionTest, TimelinePlaysCardThenUpperWithFireworks)
{
    CommonInstructionScene* layer = open(true);
    ASSERT_NE(layer, nullptr);
    eng::ActionTimeline* timeline = layer->getTimeline();
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->getPlayingName(), "cardAct");
    // Frame 10 of the card part carries an "emitter" event: nobody listens yet.
    wait(0.3f);
    EXPECT_EQ(layer->getFireworkCount(), 0);
    wait(0.3f);  // past frame 30
    EXPECT_EQ(timeline->getPlayingName(), "UpperAct");
    wait(0.25f);  // past frame 45: the first firework at once, then 0.2 s apart
    // At 60 frames a second frame 45 falls at 0.75 s, which puts the fireworks near 0.75, 0.95 and
    // 1.15 s. This check is at about 0.87 s and sees one; the next, at about 1.27 s, sees three,
    // with the first still alive until about 1.65 s.
    EXPECT_EQ(layer->getFireworkCount(), 1);
    wait(0.4f);
    EXPECT_EQ(layer->getFireworkCount(), 3);
    EXPECT_EQ(fireworksOn(layer), 3);
    wait(1.0f);  // each lives its 0.5 s and its particles' 0.4 s, then goes
    EXPECT_EQ(fireworksOn(layer), 0);
    // The upper part runs once and rests on its last frame instead of looping.
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 60);
}

TEST_F(InstructionTest, PlayLeadsOnToTheNextScene)
{
    struct Case {
        bool push;
        // Home and the instruction scene make two when play is tapped. With push the next scene
        // ends up above one other scene; without it, it is alone on the stack.
        size_t sceneCount;
    };
    for (const Case c : {Case{true, 2u}, Case{false, 1u}}) {
        SCOPED_TRACE(c.push ? "push" : "replace");
        int created = 0;
        CommonInstructionScene* layer = open(c.push, &created);
        ASSERT_NE(layer, nullptr);
        ASSERT_TRUE(eng::input::tapNode("Button_play"));
        // The flag changes with the tap itself, before the delay that holds back the next scene.
        EXPECT_TRUE(JSBCommonFunctions::getInstance()->getMopubBanner());
        auto* play = dynamic_cast<eng::ui::Widget*>(layer->findDescendantByName("Button_play"));
        EXPECT_FALSE(play->isEnabled());
        // The return value is true even for the disabled button, so it does not tell whether the
        // tap had an effect; the count of 1 below does.
        EXPECT_TRUE(eng::input::tapNode("Button_play"));  // a second tap does nothing
        wait(0.5f);
        EXPECT_EQ(created, 0);
        wait(0.2f);  // the 0.6 s button delay has passed
        step();
        EXPECT_EQ(created, 1);
        EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), next);
        EXPECT_EQ(eng::Director::getInstance()->getSceneCount(), c.sceneCount);
        // Back to a plain home scene for the next case.
        eng::Director::getInstance()->reset();
        home = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(home);
        step();
    }
}

// Both the card and the creator may be null. With no scene to go on to, play still waits out its
// delay and then uncovers home.
TEST_F(InstructionTest, PlayWithoutANextSceneJustLeaves)
{
    eng::Scene* scene = CommonInstructionScene::scene("t", nullptr, nullptr, false);
    ASSERT_NE(scene, nullptr);
    eng::Director::getInstance()->pushScene(scene);
    step();
    ASSERT_TRUE(eng::input::tapNode("Button_play"));
    wait(0.7f);
    step();
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), home);
}

TEST_F(InstructionTest, CloseGoesBack)
{
    ASSERT_NE(open(true), nullptr);
    ASSERT_TRUE(eng::input::tapNode("Button_close"));
    EXPECT_EQ(effects("sound/sub_button.mp3"), 1u);
    // One frame is enough here: close has no 0.6 s delay as play does.
    step();
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), home);
}

TEST_F(InstructionTest, ComingBackDoesNotRepeatTheFirstEntry)
{
    CommonInstructionScene* layer = open(true);
    ASSERT_NE(layer, nullptr);
    wait(2.0f);
    ASSERT_EQ(layer->getFireworkCount(), 3);
    eng::Node* bg = layer->findDescendantByName("ui_bsbg_1");
    // A marker: fitting the background again on re-entry would put 4.8 back in place of this 1.
    bg->setScale(1);
    // Covering the scene and popping the cover makes the same instruction scene leave and enter
    // the stage a second time.
    eng::Director::getInstance()->pushScene(eng::Scene::create());
    step();
    eng::Director::getInstance()->popScene();
    step();
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), instruction);
    wait(2.0f);
    EXPECT_EQ(layer->getFireworkCount(), 3);
    EXPECT_EQ(effects("sound/full_game_in.mp3"), 1u);
    EXPECT_FLOAT_EQ(bg->getScaleX(), 1.0f);  // not fitted again
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.8f);
}

TEST_F(InstructionTest, MissingLayoutMakesNoScene)
{
    // Replacing the whole list drops the data directory added in SetUp, so the layout can't be
    // found. The factory then has to answer null, not a half-built scene.
    eng::FileUtils::getInstance()->setSearchPaths({""});
    EXPECT_EQ(CommonInstructionScene::scene("t", nullptr, nullptr, true), nullptr);
}

}  // namespace

namespace {

TEST_F(InstructionTest, EntryHidesTheBannerAndStickeeAndExitHidesTheNativeAd)
{
    // Cleared after SetUp, so the log holds just the calls made from opening the scene onwards.
    KRJavaCallLog::clear();
    ASSERT_NE(open(true), nullptr);
    auto calls = KRJavaCallLog::calls();
    bool bannerHidden = false, stickeeHidden = false;
    for (const auto& c : calls) {
        // The flag is the second argument of showBanner but the first of showMCAdStickee; the size
        // checks come first so that a shorter call is not indexed past its end.
        if (c.method == "showBanner" && c.args.size() > 1 && c.args[1] == "false") bannerHidden = true;
        if (c.method == "showMCAdStickee" && !c.args.empty() && c.args[0] == "false") stickeeHidden = true;
    }
    EXPECT_TRUE(bannerHidden);
    EXPECT_TRUE(stickeeHidden);
    // Zero while the scene is showing and one after closing ties the call to the exit, not the
    // entry.
    EXPECT_EQ(KRJavaCallLog::count("hideNativeAD"), 0u);
    ASSERT_TRUE(eng::input::tapNode("Button_close"));
    step();
    EXPECT_EQ(KRJavaCallLog::count("hideNativeAD"), 1u);
}

}  // namespace

namespace {

// The listener count goes 0, 1, 0: registered on entry and removed on exit, so that repeated
// visits don't pile up listeners.
TEST_F(InstructionTest, OnStageItListensAsEveryMainScreenDoes)
{
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    EXPECT_EQ(dispatcher->listenerCount("kWatchVideoFinishedEvent"), 0u);
    CommonInstructionScene* layer = open(true);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(dispatcher->listenerCount("kWatchVideoFinishedEvent"), 1u);
    EXPECT_EQ(layer->getContentSize(), eng::Size(320, 480));
    ASSERT_TRUE(eng::input::tapNode("Button_close"));
    step();
    EXPECT_EQ(dispatcher->listenerCount("kWatchVideoFinishedEvent"), 0u);
}

}  // namespace

namespace {

TEST_F(InstructionTest, NativeAdLayoutFitsTheCardAboveTheAd)
{
    // 320 x 480 visible, size scale 1: the ad is 280 x 210 at y 20, which leaves
    // 480 - 210 - 40 - 72.5 = 157.5 points of room for the card.
    struct Case {
        float cardHeight;
        float frameScale;
    };
    // A card of 150 would allow 157.5 / 150 = 1.05 but stays at 1, as frames are not enlarged;
    // 157.5 just fits; 315 gives 157.5 / 315 = 0.5.
    const Case cases[] = {{150, 1.0f}, {157.5f, 1.0f}, {315, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cardHeight);
        images.writePng("Images/ui/instruction/card.png", 200, static_cast<int>(c.cardHeight));
        // The image is rewritten under the same path for each case, so a cached texture would
        // bring back the previous size.
        eng::Director::getInstance()->getTextureCache()->removeAllTextures();
        CommonInstructionScene* layer = open(true);
        ASSERT_NE(layer, nullptr);
        eng::Node* frame = layer->findDescendantByName("ui_smjmbg_0_1");
        // The PNG height was cut to a whole number, 157 for 157.5, so the exact height is set here
        // before the layout runs.
        frame->setContentSize(eng::Size(200, c.cardHeight));
        layer->layoutForNativeAd();
        eng::Node* panel = layer->findDescendantByName("cardPanel");
        EXPECT_FLOAT_EQ(panel->getScaleX(), 0.9f);
        EXPECT_FLOAT_EQ(frame->getScaleX(), c.frameScale);
        // The panel's middle at 210 + 20 + 157.5 / 2 above the bottom.
        EXPECT_FLOAT_EQ(panel->getBoundingBox().getMidY(), 308.75f);
        // Leaves home on top again, so that the next case opens over the same stack.
        eng::Director::getInstance()->popScene();
        step();
    }
}

}  // namespace
