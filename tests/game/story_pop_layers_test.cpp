// Pop layers, the overlay scene, popovers and the warning dialog frames, driven through the
// frame loop.
#include <gtest/gtest.h>

#include <algorithm>

#include "Game/UICommon/PopLayer/QVLayers.h"
#include "Game/UICommon/PopLayer/TrasitionCurtainEffectInL.h"
#include "engine/Actions.h"
#include "engine/Extensions.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "engine/spine/SkeletonAnimation.h"
#include "support/story_env.h"
#include "template/ui/CPPopLayer.h"
#include "template/ui/NotificationScene.h"
#include "template/ui/PopoverLayer.h"
#include "template/ui/QVWarningPopLayer.h"

namespace {

// Runs the pop-up classes on a blank scene and samples their opacity, position and parent while
// frames pass. SetUp writes the pictures the dialogs need before any is created, and each test
// then shows, hides or replaces something and checks the states in between. The overlay scene, the
// popover manager and the white flash are reached through getInstance(), so a test that puts nodes
// on the overlay has to think of what stays there. Nodes that are read after they leave their
// parent are retained first.
class PopLayerTest : public story_test::StoryEnv {
protected:
    void SetUp() override
    {
        StoryEnv::SetUp();
        // The size of 400 by 300 matters: the warning frame test works out its button and content
        // positions from it.
        for (const char* image : {"new/ui/ui_dbj_1.png", "extensions/commonui/ui_dbj_1.png"})
            assets.writePng(image, 400, 300);
        for (const char* image : {"new/ui/ui_gb_3.png", "new/ui/ui_gb_4.png", "extensions/commonui/ui_gb_3.png"})
            assets.writePng(image, 40, 40);
        for (const char* image : {"new/ui/ui_ok_1.png", "new/ui/ui_ok_2.png", "extensions/commonui/ui_ok_1.png"})
            assets.writePng(image, 120, 50);
        for (const char* image : {"new/ui/ui_tkwz_1.png", "new/ui/ui_tkwz_2.png", "new/ui/ui_tkwz_3.png"})
            assets.writePng(image, 100, 60);
        scene = runBlankScene();
    }

    // Records the hide target's calls.
    struct Target : eng::Ref {
        int willHide = 0, didHide = 0;
        void onWill(eng::Ref*) { ++willHide; }
        void onDid(eng::Ref*) { ++didHide; }
    };

    // Set to the scene made by SetUp, and set again by the curtain test, which restarts the
    // engine.
    eng::Scene* scene = nullptr;
};

TEST_F(PopLayerTest, SubNodeReplacementKeepsOneSubNode)
{
    auto* pop = WendaroDraw::CPFadePopLayer::create(320, 480);
    scene->addChild(pop);
    auto* first = eng::Node::create();
    pop->setSubNode(first);
    pop->setSubNode(first);  // same node: stays, once
    EXPECT_EQ(first->getParent(), pop);
    // The sub node is put at the middle of the 320 by 480 layer and stays fully transparent until
    // the layer is shown.
    EXPECT_EQ(first->getPosition(), eng::Vec2(160, 240));
    EXPECT_EQ(first->getOpacity(), 0);
    auto* second = eng::Node::create();
    // This reference keeps the first node readable after the replacement has taken it out of its
    // parent.
    first->retain();
    pop->setSubNode(second);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(pop->getSubNode(), second);
    first->release();
}

TEST_F(PopLayerTest, AnimatedShowAndHideWaitWhileTheFlagIsSet)
{
    auto* pop = WendaroDraw::CPPopUpPopLayer::create(320, 480);
    scene->addChild(pop);
    // With the flag set, an animated show leaves the mask at 0 for the whole half second. The flag
    // is then cleared and show() called again, which brings the mask to 90.
    pop->setBAnimating(true);
    pop->show(true);
    wait(0.5f);
    EXPECT_EQ(pop->getMaskLayer()->getOpacity(), 0);
    pop->setBAnimating(false);
    pop->show(true);
    wait(0.5f);
    EXPECT_EQ(pop->getMaskLayer()->getOpacity(), 90);
    pop->setBAnimating(true);
    // Hiding is held back in the same way: although removal is asked for, the mask keeps its 90
    // and the layer stays in the scene.
    pop->hide(true, true);
    wait(0.5f);
    EXPECT_EQ(pop->getMaskLayer()->getOpacity(), 90);
    EXPECT_EQ(pop->getParent(), scene);
}

// The rest position is the layer's height less half the dialog's: 960 - 100 / 2 = 910. The fall
// goes 60 below that, to 850, and the bounce 40 above it, to 950.
TEST_F(PopLayerTest, DropDownBouncesPastItsRestAndSettlesBelowTheTop)
{
    auto* pop = WendaroDraw::CPDropDownPopLayer::create(640, 960);
    scene->addChild(pop);
    auto* dialog = eng::Node::create();
    dialog->setContentSize(eng::Size(200, 100));
    pop->setSubNode(dialog);
    EXPECT_FLOAT_EQ(dialog->getPositionY(), 960);
    pop->show(true);
    // Both start far outside the possible positions, so the first frame replaces them.
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 40; ++i) {
        step();
        lowest = std::min(lowest, dialog->getPositionY());
        highest = std::max(highest, dialog->getPositionY());
    }
    EXPECT_NEAR(lowest, 850, 0.5f);
    EXPECT_NEAR(dialog->getPositionY(), 910, 0.01f);
    EXPECT_GE(highest, 949.5f);  // from 960 it falls to 850, climbs to 950 and settles
}

TEST_F(PopLayerTest, HideWithRemovalCallsTheTargetAndLeavesTheParent)
{
    struct Case {
        const char* kind;
        // The three kinds have different create functions, so each lambda casts its result to the
        // common base that has setWillHideTarget. The lambdas capture nothing and so convert to a
        // plain function pointer.
        WendaroDraw::CPHideTargetPopLayer* (*make)();
    };
    const Case cases[] = {
        {"drop-down",
         [] {
             return static_cast<WendaroDraw::CPHideTargetPopLayer*>(WendaroDraw::CPDropDownPopLayer::create(320, 480));
         }},
        {"pop-up",
         [] {
             return static_cast<WendaroDraw::CPHideTargetPopLayer*>(WendaroDraw::CPPopUpPopLayer::create(320, 480));
         }},
        {"fade",
         [] { return static_cast<WendaroDraw::CPHideTargetPopLayer*>(WendaroDraw::CPFadePopLayer::create(320, 480)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Target target;
        auto* pop = c.make();
        scene->addChild(pop);
        pop->setSubNode(eng::Node::create());
        pop->setWillHideTarget(&target, qv_pop_selector(Target::onWill), qv_pop_selector(Target::onDid));
        pop->show(true);
        wait(0.6f);
        // hide(true, true) takes the layer out of the scene, which could free it; the reference
        // keeps getParent() valid until the last check.
        pop->retain();
        pop->hide(true, true);
        // The first callback comes inside hide() itself, before any frame has passed. The second
        // is checked after the layer has left its parent, between 0.3 and 0.5 s later.
        EXPECT_EQ(target.willHide, 1);
        wait(0.3f);
        EXPECT_EQ(pop->getParent(), scene);  // the mask still fades
        wait(0.2f);
        EXPECT_EQ(pop->getParent(), nullptr);
        EXPECT_EQ(target.didHide, 1);
        pop->release();
    }
}

TEST_F(PopLayerTest, OverlayTagsKeepIncreasingAndOrdersStack)
{
    NotificationScene* overlay = NotificationScene::getInstance();
    EXPECT_EQ(eng::Director::getInstance()->getNotificationNode(), overlay);
    auto* center = eng::Node::create();
    auto* top = eng::Node::create();
    auto* loading = eng::Node::create();
    // Each call hands out the next tag, whichever kind of node it places, so the three results are
    // consecutive.
    const int a = overlay->setCenterNode(center);
    const int b = overlay->setTopNode(top);
    const int c = overlay->setLoadingNode(loading);
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(c, b + 1);
    EXPECT_LT(center->getLocalZOrder(), top->getLocalZOrder());
    EXPECT_LT(top->getLocalZOrder(), loading->getLocalZOrder());
    // A reset of the director lets go of the overlay; the next use puts it back.
    eng::Director::getInstance()->reset();
    EXPECT_EQ(NotificationScene::getInstance(), overlay);
    EXPECT_EQ(eng::Director::getInstance()->getNotificationNode(), overlay);
    // The counter survives the director's reset, so a tag given out earlier is not used again.
    EXPECT_GT(overlay->setNode(eng::Node::create()), c);
    // The overlay is shared and outlives this test, so these nodes are taken off it by hand.
    for (eng::Node* n : {center, top, loading}) n->removeFromParent();
}

// Content that slides away in 0.3 s and then reports.
class SlideContent : public qv::PopoverContentNode {
public:
    ENG_CREATE_FUNC(SlideContent)
    bool init() override { return true; }
    void show() override { ++shows; }
    // The popover waits for hidingDidFinish() before it starts to leave, so a content node that
    // never calls it would keep its popover open. The callback may capture this because the node
    // runs the action itself.
    void hide() override
    {
        ++hides;
        runAction(
            eng::Sequence::create(eng::DelayTime::create(0.3f), eng::CallFunc::create([this] { hidingDidFinish(); })));
    }
    int shows = 0, hides = 0;
};

TEST_F(PopLayerTest, PopoverOpensOnTheOverlayAndLeavesAfterItsContentHid)
{
    auto* manager = qv::Singleton<QVPopoverManager>::getInstance();
    auto* content = SlideContent::create();
    auto* popover = qv::PopoverLayer::createWithContentNode(content);
    // Keeps the popover alive after the manager and the overlay have let go of it, since its
    // parent is read again at the end.
    popover->retain();
    popover->show();
    popover->show();  // listed once; the dim layer is reused
    EXPECT_EQ(std::count(manager->getPopoverLayers().begin(), manager->getPopoverLayers().end(), popover), 1);
    EXPECT_EQ(popover->getParent(), manager->getRootLayer());
    int dims = 0;
    // Each comparison adds 0 or 1, so the sum is the number of dim layers.
    for (eng::Node* child : popover->getChildren()) dims += child->getTag() == qv::PopoverLayer::kDimLayerTag;
    EXPECT_EQ(dims, 1);
    // The second show() does repeat the sound and the stickee pause, even though the listing and
    // the dim layer are not doubled.
    EXPECT_EQ(effects("sound/full_game_in.mp3"), 2u);
    EXPECT_EQ(javaCalls("pauseMCAdStickee"), 2u);
    wait(0.3f);
    EXPECT_EQ(popover->getChildByTag(qv::PopoverLayer::kDimLayerTag)->getOpacity(), 120);

    // A touch on the game beneath is swallowed by the dim layer.
    int taps = 0;
    auto* button = eng::ui::Button::create();
    // The button fills the whole 320 by 480 view, so a tap in the middle would hit it if nothing
    // lay above.
    button->setContentSize(eng::Size(320, 480));
    button->setPosition(eng::Vec2(160, 240));
    button->addClickEventListener([&](eng::Ref*) { ++taps; });
    scene->addChild(button);
    step();
    eng::input::tap(eng::Vec2(160, 240));
    EXPECT_EQ(taps, 0);

    // Closing runs in two stages: the content's hide() is called at once and takes 0.3 s, then the
    // stickee resumes while the dim layer fades for up to another 0.25 s. After that the popover
    // leaves both its parent and the manager's list.
    popover->close();
    EXPECT_EQ(content->hides, 1);
    wait(0.3f);
    EXPECT_EQ(javaCalls("resumeMCAdStickee"), 1u);
    EXPECT_EQ(popover->getParent(), manager->getRootLayer());  // the dim layer fades first
    wait(0.25f);
    EXPECT_EQ(popover->getParent(), nullptr);
    EXPECT_TRUE(manager->getPopoverLayers().empty());
    manager->removePopoverLayer(popover);  // not listed: nothing
    popover->release();
    step();
    // The same tap now reaches the button, which shows that no touch blocker was left behind.
    eng::input::tap(eng::Vec2(160, 240));
    EXPECT_EQ(taps, 1);
}

TEST_F(PopLayerTest, PopoversQueueInOpeningOrderAndLeaveOneByOne)
{
    auto* manager = qv::Singleton<QVPopoverManager>::getInstance();
    auto* first = SlideContent::create();
    auto* second = SlideContent::create();
    auto* a = qv::PopoverLayer::createWithContentNode(first);
    auto* b = qv::PopoverLayer::createWithContentNode(second);
    a->show();
    b->show();
    EXPECT_EQ(manager->getPopoverLayers(), (std::vector<qv::PopoverLayer*>{a, b}));
    const auto& stack = manager->getRootLayer()->getChildren();
    // The difference of the two places is 1, so the popover opened second lies directly above the
    // first.
    EXPECT_EQ(std::find(stack.begin(), stack.end(), b) - std::find(stack.begin(), stack.end(), a), 1);  // b on top
    a->close();
    // Long enough for the 0.3 s slide and the dim layer's fade that follows it.
    wait(0.6f);
    EXPECT_EQ(manager->getPopoverLayers(), (std::vector<qv::PopoverLayer*>{b}));
    // Closing the lower popover must not start the hiding of the one above.
    EXPECT_EQ(second->hides, 0);
    b->close();
    wait(0.6f);
    EXPECT_TRUE(manager->getPopoverLayers().empty());
}

TEST_F(PopLayerTest, ManagerTornDownLeavesTheDirectorAndOverlayAlone)
{
    auto* overlay = NotificationScene::getInstance();
    // A separate manager, not the shared one, so that it can be deleted here without taking the
    // shared list away from other tests.
    auto* manager = new QVPopoverManager();
    eng::Layer* root = manager->getRootLayer();
    delete manager;
    EXPECT_EQ(eng::Director::getInstance()->getNotificationNode(), overlay);
    // The root layer stays on the overlay after its manager is gone, so the pointer is still valid
    // and the test removes the layer itself.
    EXPECT_EQ(root->getParent(), overlay);
    root->removeFromParent();
}

TEST_F(PopLayerTest, WarningFramesAddDecorationsAndReplaceContent)
{
    auto* warning = WarningPopLayer::create();
    ASSERT_NE(warning, nullptr);
    const size_t before = warning->getFrame()->getChildrenCount();
    warning->setVideoTitle();
    warning->setVideoTitle();  // nothing is replaced
    // The two calls together add four children: the decorations of the first call stay when the
    // second adds its own.
    EXPECT_EQ(warning->getFrame()->getChildrenCount(), before + 4);
    // The cancel button sits at 93% of both sides of the 400 by 300 frame, which is (372, 279);
    // the OK button is centred across at a height of 60.
    EXPECT_EQ(warning->getCancleButton()->getPosition(), eng::Vec2(400 * 0.93f, 300 * 0.93f));
    EXPECT_EQ(warning->getOKButton()->getPosition(), eng::Vec2(200, 60));

    auto* frame = qv::QVWarningPopLayer::create();
    ASSERT_NE(frame, nullptr);
    frame->setContentNode(eng::Node::create());
    auto* second = eng::Node::create();
    frame->setContentNode(second);
    int tagged = 0;
    // Counting the tagged children shows that the first content is gone, which a lookup by tag
    // alone would not prove.
    for (eng::Node* child : frame->getFrame()->getChildren())
        tagged += child->getTag() == qv::QVWarningPopLayer::kContentTag;
    EXPECT_EQ(tagged, 1);
    EXPECT_EQ(frame->getFrame()->getChildByTag(qv::QVWarningPopLayer::kContentTag), second);
    // Half the frame's width, and 57% of its height of 300, which is 171.
    EXPECT_EQ(second->getPosition(), eng::Vec2(200, 300 * 0.57f));
}

TEST_F(PopLayerTest, WarningFrameKeepsTheContentItIsGivenAgain)
{
    auto* frame = qv::QVWarningPopLayer::create();
    ASSERT_NE(frame, nullptr);
    // The frame is in no scene, so without this reference the step below would free it along with
    // its content.
    frame->retain();
    auto* content = eng::Node::create();
    frame->setContentNode(content);
    step();  // the frame now holds the content's only reference
    // Removing the node before adding it back would destroy it here, as no one else holds it. A
    // count of 1 afterwards also shows that no extra reference is left over.
    frame->setContentNode(content);
    EXPECT_EQ(frame->getFrame()->getChildByTag(qv::QVWarningPopLayer::kContentTag), content);
    EXPECT_EQ(content->getParent(), frame->getFrame());
    EXPECT_EQ(content->getReferenceCount(), 1u);
    frame->release();
}

TEST_F(PopLayerTest, WarningFrameWithoutItsPictureIsNotMade)
{
    // Undoes the pictures that SetUp wrote and starts the engine anew. Both create functions then
    // answer null, so callers have to check their result.
    foundation_test::GameEnv::resetAll("");
    startEngine();
    EXPECT_EQ(WarningPopLayer::create(), nullptr);
    EXPECT_EQ(qv::QVWarningPopLayer::create(), nullptr);
}

TEST_F(PopLayerTest, BaseLayerRegistersSubLayersByNameAndCoversTouches)
{
    auto* base = qv::BaseLayer::create();
    scene->addChild(base);
    eng::Layer* a = base->createLayer(3, "hud");
    // A known name returns the layer already registered and moves it to the new order, here from 3
    // to 5.
    EXPECT_EQ(base->createLayer(5, "hud"), a);
    EXPECT_EQ(a->getLocalZOrder(), 5);
    EXPECT_NE(base->createLayer(1, ""), base->createLayer(1, ""));  // the empty name never finds one
    qv::CoverLayer* cover = base->openCutTaIn(300);
    EXPECT_TRUE(cover->isVisible());
    // The opacity keeps the low eight bits of the argument: 300 - 256 = 44.
    EXPECT_EQ(cover->getOpacity(), 300 & 0xff);
    base->closeCutTaIn();
    EXPECT_FALSE(cover->isVisible());
    auto* ui = qv::UILayer::create();
    auto* widget = eng::ui::Widget::create();
    ui->addWidget(widget);
    EXPECT_EQ(widget->getParent(), ui);
}

TEST_F(PopLayerTest, WhiteFlashPushesThenPopsAndBlocksTouchesOnlyWhileItRuns)
{
    int taps = 0;
    auto* button = eng::ui::Button::create();
    button->setContentSize(eng::Size(320, 480));
    button->setPosition(eng::Vec2(160, 240));
    button->addClickEventListener([&](eng::Ref*) { ++taps; });
    scene->addChild(button);
    auto* flash = qv::Singleton<TransitionFadeWithWhite>::getInstance();
    // The flash object exists already, and this first tap shows that it lets touches through while
    // idle.
    step();
    eng::input::tap(eng::Vec2(160, 240));
    EXPECT_EQ(taps, 1);

    eng::Scene* menu = eng::Scene::create();
    menu->setName("menu");
    flash->pushOrPopScene(menu);
    EXPECT_EQ(effects("sound/full_game_in.mp3"), 1u);
    eng::input::tap(eng::Vec2(160, 240));
    EXPECT_EQ(taps, 1);  // swallowed by the flash
    // The switch falls between 0.25 and 0.35 s, when the screen is nearly or fully white. The
    // flash is clear again by 0.7 s.
    wait(0.25f);
    EXPECT_GT(flash->getWhiteLayer()->getOpacity(), 200);  // white before the switch
    wait(0.1f);
    EXPECT_EQ(running(), menu);
    wait(0.35f);
    EXPECT_EQ(flash->getWhiteLayer()->getOpacity(), 0);
    // A null scene means pop: the menu leaves and the blank scene beneath it, with its button,
    // runs again.
    flash->pushOrPopScene(nullptr);
    EXPECT_EQ(effects("sound/full_game_out.mp3"), 1u);
    wait(0.7f);
    EXPECT_EQ(running(), scene);
    eng::input::tap(eng::Vec2(160, 240));
    EXPECT_EQ(taps, 2);
}

TEST_F(PopLayerTest, CurtainSwitchEndsWhenItsCurtainHasOpened)
{
    // The engine is restarted with the sample assets, so the scene from SetUp is no longer used
    // and a new one takes its place. The view becomes 320 by 640 to test the scaling on a tall
    // screen.
    resetAll(foundation_test::sampleAssets());
    startEngine();
    view->setFrameSize(320, 640);
    view->setDesignResolutionSize(320, 640, eng::ResolutionPolicy::EXACT_FIT);
    scene = runBlankScene();
    eng::Scene* next = eng::Scene::create();
    next->setName("next");
    auto* curtain = TrasitionCurtainEffectInL::create(9.0f, next);
    ASSERT_NE(curtain, nullptr);
    ASSERT_NE(curtain->getCurtain(), nullptr);
    // The 9 s passed to create() are not kept; the duration is 2.2 s.
    EXPECT_FLOAT_EQ(curtain->getDuration(), 2.2f);
    // The screen's ratio of 640 / 320 = 2 is divided by 1.7777778, so the curtain is enlarged to
    // 1.125.
    EXPECT_NEAR(curtain->getCurtain()->getScale(), 2.0f / 1.7777778f, 1e-4);  // a 2:1 screen
    eng::Director::getInstance()->replaceScene(curtain);
    step();
    EXPECT_EQ(effects("sound/full_game_in.mp3"), 1u);
    EXPECT_TRUE(scene->isVisible());
    EXPECT_FALSE(next->isVisible());
    // The two scenes swap visibility behind the closed curtain, and the closing sound follows by
    // 1.1 s. The last wait ends at about 1.95 s.
    wait(0.85f);  // the curtain has closed
    EXPECT_FALSE(scene->isVisible());
    EXPECT_TRUE(next->isVisible());
    wait(0.25f);
    EXPECT_EQ(effects("sound/full_game_out.mp3"), 1u);
    wait(0.85f);  // open again: the switch is done before 2.2 s
    EXPECT_EQ(running(), next);
}

}  // namespace
