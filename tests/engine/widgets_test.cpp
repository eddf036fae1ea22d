/*
 * Drives the widgets with simulated touches and timed steps and checks the positions, values,
 * sizes and callbacks that result. The fixture supplies a running scene and two images, 100 x 20
 * and 10 x 10, whose sizes return in many of the expected numbers. Scrolling, sliders, check boxes
 * and control buttons are tested through touches, while labels, particles, layout files and
 * cloning are tested through the state they leave. Since scrolling and particles advance with
 * time, the split of a duration into steps is part of what those tests check.
 */
#include "EngineFixture.h"

using namespace eng;
using engtest::EngineTest;

namespace {

class WidgetsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        asset("img.png", engtest::pngBytes(100, 20));
        asset("ball.png", engtest::pngBytes(10, 10));
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        steps(1);
    }
    Scene* scene = nullptr;
};

TEST_F(WidgetsTest, ScrollViewKeepsContentInItsInnerContainer)
{
    auto* sv = ui::ScrollView::create();
    sv->setContentSize(Size(100, 100));
    sv->setInnerContainerSize(Size(100, 400));
    Node* item = Node::create();
    item->setName("item");
    sv->addChild(item);
    scene->addChild(sv);
    // addChild on the view hands the node to the inner container, and the child queries and
    // removeChild below work on that container too. Code that walks up from item therefore meets
    // the container before the view.
    EXPECT_EQ(item->getParent(), sv->getInnerContainer());
    EXPECT_EQ(sv->getChildren().size(), 1u);
    EXPECT_EQ(sv->getChildByName("item"), item);
    EXPECT_EQ(scene->findDescendantByName("item"), item);
    // The lower left corner of the container is at 100 - 400 = -300, which lines up the two top
    // edges; at y = 0 the bottom would show.
    EXPECT_EQ(sv->getInnerContainerPosition(), Vec2(0, -300)) << "starts showing the top";
    sv->removeChild(item);
    EXPECT_TRUE(sv->getChildren().empty());
}

TEST_F(WidgetsTest, TimedScrollMovesLinearlyOrEasesOut)
{
    auto* sv = ui::ScrollView::create();
    sv->setContentSize(Size(100, 100));
    sv->setInnerContainerSize(Size(100, 500));
    scene->addChild(sv);
    steps(1);
    sv->scrollToBottom(1.0f, false);
    steps(1, 0.25f);  // the update was scheduled on entry
    // The way goes from -400 to 0 in one second, so a quarter of it gives -300. The three steps
    // that follow use up the duration exactly, and the scroll ends.
    EXPECT_FLOAT_EQ(sv->getInnerContainerPosition().y, -300);
    EXPECT_TRUE(sv->isAutoScrolling());
    steps(3, 0.25f);
    EXPECT_FLOAT_EQ(sv->getInnerContainerPosition().y, 0);
    EXPECT_FALSE(sv->isAutoScrolling());
    sv->scrollToPercentVertical(0, 0.5f, true);  // easing out: more than half the way at half time
    steps(1, 0.25f);
    // Zero percent is the top, at -400. A linear scroll would be at -200 after half the time, so
    // anything lower shows the easing.
    EXPECT_LT(sv->getInnerContainerPosition().y, -200);
    steps(1, 0.25f);
    EXPECT_FLOAT_EQ(sv->getInnerContainerPosition().y, -400);
}

TEST_F(WidgetsTest, DraggingAScrollViewMovesAlongItsDirectionOnly)
{
    auto* sv = ui::ScrollView::create();
    sv->setContentSize(Size(100, 100));
    sv->setInnerContainerSize(Size(300, 300));
    scene->addChild(sv);
    input::touchBegan(0, Vec2(50, 50));
    input::touchMoved(0, Vec2(30, 90));
    // The container starts at (0, -200). The finger moves by (-20, 40) and a view scrolls
    // vertically unless told otherwise, so x is dropped and y becomes -160.
    EXPECT_EQ(sv->getInnerContainerPosition(), Vec2(0, -160));
    sv->setDirection(ui::ScrollView::Direction::BOTH);
    input::touchMoved(0, Vec2(10, 100));
    // This move is (-20, 10) from the last finger position. The x distance dropped earlier is not
    // made up for, which would have given -40.
    EXPECT_EQ(sv->getInnerContainerPosition(), Vec2(-20, -150));
    input::touchEnded(0, Vec2(10, 100));
}

TEST_F(WidgetsTest, SliderFollowsTheFingerAndReportsChanges)
{
    auto* s = ui::Slider::create();
    s->loadBarTexture("img.png");
    s->loadSlidBallTextures("ball.png");
    s->setPosition(Vec2(100, 100));  // spans x 50..150
    scene->addChild(s);
    std::vector<int> seen;
    s->addEventListener([&](Ref* r, ui::Slider::EventType t) {
        if (t == ui::Slider::EventType::ON_PERCENTAGE_CHANGED)
            seen.push_back(static_cast<ui::Slider*>(r)->getPercent());
    });
    input::touchBegan(0, Vec2(75, 100));
    input::touchMoved(0, Vec2(500, 100));
    input::touchEnded(0, Vec2(500, 100));
    // x = 75 is 25 of 100 units along the bar, and the press alone reports it. x = 500 lies past
    // the end and is held at 100; the release at the same place reports nothing more.
    EXPECT_EQ(seen, (std::vector<int>{25, 100}));
    s->setPercent(150);
    EXPECT_EQ(s->getPercent(), 100);
    EXPECT_EQ(seen.size(), 2u) << "setting sends nothing";
    s->setEnabled(false);
    // An enabled slider would go to 10 percent here, as x = 60 is 10 units along the bar.
    input::tap(Vec2(60, 100));
    EXPECT_EQ(s->getPercent(), 100);
}

TEST_F(WidgetsTest, CheckBoxTogglesOnTapAndLoadingBarClamps)
{
    auto* c = ui::CheckBox::create("img.png", "ball.png");
    c->setPosition(Vec2(100, 100));
    scene->addChild(c);
    input::tap(Vec2(100, 100));
    EXPECT_TRUE(c->isSelected());
    input::tap(Vec2(100, 100));
    EXPECT_FALSE(c->isSelected());
    // Values are held between 0 and 100 both at creation and when set later.
    auto* bar = ui::LoadingBar::create("img.png", 140);
    EXPECT_EQ(bar->getPercent(), 100);
    bar->setPercent(-3);
    EXPECT_EQ(bar->getPercent(), 0);
    // The size stays that of the image, however little of the bar is filled.
    EXPECT_EQ(bar->getContentSize(), Size(100, 20));
}

// Placed before Node in the bases of Owner, so that the Node part does not sit at the start of an
// Owner. A callback target passed as a plain Ref pointer then needs adjusting before the member
// function is called.
class FirstBase {
public:
    virtual ~FirstBase() = default;
    int offset = 1;
};
// Multiplying by offset makes a wrong this pointer visible: with the right one the factor is 1 and
// the event value is stored unchanged, with a wrong one something else would be read.
class Owner : public FirstBase, public Node {
public:
    ENG_CREATE_FUNC(Owner)
    void onTap(Ref*, ext::Control::EventType e) { events.push_back(static_cast<int>(e) * offset); }
    std::vector<int> events;
};

TEST_F(WidgetsTest, ControlButtonSendsTouchUpInsideToItsTarget)
{
    auto* bg = ext::Scale9Sprite::create("img.png");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getOriginalSize(), Size(100, 20));
    // A missing image gives null instead of an empty sprite, so callers have to check the result.
    EXPECT_EQ(ext::Scale9Sprite::create("missing.png"), nullptr);
    auto* b = ext::ControlButton::create(bg);
    b->setBackgroundSpriteForState(ext::Scale9Sprite::create("ball.png"), ext::Control::State::HIGH_LIGHTED);
    b->setPosition(Vec2(100, 100));
    scene->addChild(b);
    Owner* owner = Owner::create();
    scene->addChild(owner);
    // The action is bound to this one event type, so the press that highlights the button adds
    // nothing to owner->events.
    b->addTargetWithActionForControlEvents(owner, ENG_CONTROL_SELECTOR(Owner::onTap),
                                           ext::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(b->getContentSize(), Size(100, 20));
    input::touchBegan(0, Vec2(100, 100));
    EXPECT_EQ(b->getBackgroundSprite()->getTextureFileName(), "ball.png") << "highlighted image";
    input::touchEnded(0, Vec2(100, 100));
    EXPECT_EQ(owner->events, (std::vector<int>{static_cast<int>(ext::Control::EventType::TOUCH_UP_INSIDE)}));
    input::touchBegan(0, Vec2(100, 100));
    input::touchEnded(0, Vec2(400, 400));
    EXPECT_EQ(owner->events.size(), 1u) << "released outside";
    b->setEnabled(false);
    input::tap(Vec2(100, 100));
    EXPECT_EQ(owner->events.size(), 1u);
}

// Keeps the offset of each notification, so a test can check both the values and how often the
// delegate was told.
class Watcher : public ext::ScrollViewDelegate {
public:
    void scrollViewDidScroll(ext::ScrollView* v) override { offsets.push_back(v->getContentOffset()); }
    std::vector<Vec2> offsets;
};

TEST_F(WidgetsTest, ExtensionScrollViewMovesItsContainerAndTellsItsDelegate)
{
    // The scroll view under every table view, made as a table view makes it.
    auto* sv = createObject<ext::ScrollView>();
    ASSERT_TRUE(sv->initWithViewSize(Size(100, 100)));
    sv->getContainer()->setContentSize(Size(100, 400));
    sv->setDirection(ext::ScrollView::Direction::VERTICAL);
    Watcher w;
    sv->setDelegate(&w);
    scene->addChild(sv);
    // The least offset is the view size less the container size, 100 - 400 = -300 in y, and 0 in x
    // where both are 100 wide.
    EXPECT_EQ(sv->minContainerOffset(), Vec2(0, -300));
    sv->setContentOffset(Vec2(0, -300));
    input::touchBegan(0, Vec2(50, 50));
    input::touchMoved(0, Vec2(80, 100));
    input::touchEnded(0, Vec2(80, 100));
    // The finger moved by (30, 50). The direction is vertical, so only the 50 counts, from -300 to
    // -250.
    EXPECT_EQ(sv->getContentOffset(), Vec2(0, -250));
    sv->setContentOffsetInDuration(Vec2(0, -50), 0.5f);
    steps(1, 0.25f);
    // Half of the 0.5 s covers half of the way from -250 to -50.
    EXPECT_EQ(sv->getContentOffset(), Vec2(0, -150));
    steps(1, 0.25f);
    EXPECT_EQ(sv->getContentOffset(), Vec2(0, -50));
    // One call for the direct setContentOffset, one for the drag and one for each of the two timed
    // steps.
    EXPECT_EQ(w.offsets.size(), 4u);
    input::tap(Vec2(300, 300));  // outside the view: not taken
    EXPECT_FALSE(sv->isDragging());
}

TEST_F(WidgetsTest, LabelSizeFollowsItsText)
{
    Label* l = Label::createWithTTF("ab\nabcd", "Fonts/cn.ttf", 10);
    // At font size 10 a character counts as 6 wide and a line as 12 high. The longer line has four
    // characters and there are two lines, hence 24 x 24.
    EXPECT_EQ(l->getContentSize(), Size(24, 24));
    l->setString("");
    EXPECT_EQ(l->getContentSize(), Size(0, 0));
    // The text is six bytes of UTF-8. The width of 12 shows that characters are counted, not
    // bytes.
    l->setString("\xE4\xBD\xA0\xE5\xA5\xBD");  // two characters
    EXPECT_EQ(l->getContentSize(), Size(12, 12));
    // Given dimensions replace the size measured from the text.
    l->setDimensions(200, 500);
    EXPECT_EQ(l->getContentSize(), Size(200, 500));
    auto* t = ui::Text::create("Hi", "Fonts/TaiLeb.ttf", 24);
    EXPECT_FALSE(t->isOutlineEnabled());
    t->enableOutline(Color4B(1, 2, 3, 255), 2);
    t->enableShadow(Color4B::BLACK, Size(2, -2), 1);
    EXPECT_TRUE(t->isOutlineEnabled());
    EXPECT_EQ(t->getOutlineColor(), Color4B(1, 2, 3, 255));
    EXPECT_EQ(t->getOutlineSize(), 2);
    EXPECT_EQ(t->getShadowOffset(), Size(2, -2));
    EXPECT_EQ(t->getShadowBlurRadius(), 1);
}

TEST_F(WidgetsTest, ParticlesRemoveThemselvesAfterTheirFilesDuration)
{
    // A particle lives 0.25 s give or take 0.25, so one sent out last may stay for another 0.5 s
    // after the emission stops at 0.5 s.
    asset("Particles/fire.plist",
          "<plist><dict><key>duration</key><real>0.5</real><key>particleLifespan</key><real>0.25</real>"
          "<key>particleLifespanVariance</key><real>0.25</real></dict></plist>");
    // JSON text under the same extension: the loader has to go by the content, not by the file
    // name.
    asset("Particles/json.plist", R"({"duration": -1})");
    asset("Particles/bad.plist", "<plist></plist>");
    auto* p = ParticleSystemQuad::create("Particles/fire.plist");
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->getDuration(), 0.5f);
    p->setAutoRemoveOnFinish(true);
    scene->addChild(p);
    steps(2, 0.25f);
    // After 0.5 s the emission is over, but the node stays in the scene for the particles still in
    // flight.
    EXPECT_FALSE(p->isActive());
    EXPECT_EQ(p->getParent(), scene);
    // Removal may drop the last reference, and p is still asked for its parent afterwards.
    p->retain();
    steps(1, 0.25f);
    EXPECT_EQ(p->getParent(), scene);
    steps(1, 0.25f);
    // 1.0 s in total: 0.5 s of emission plus the longest life of 0.5 s.
    EXPECT_EQ(p->getParent(), nullptr) << "gone once its last particles died";
    p->release();
    auto* forever = ParticleSystemQuad::create("Particles/json.plist");
    ASSERT_NE(forever, nullptr);
    forever->setAutoRemoveOnFinish(true);
    scene->addChild(forever);
    // A duration of -1 means without end, so 50 s must neither stop the system nor remove it.
    steps(100, 0.5f);
    EXPECT_TRUE(forever->isActive());
    // A file without a duration still gives a system, with duration 0 and a log entry, whereas a
    // file that does not exist gives null.
    auto* noDuration = ParticleSystemQuad::create("Particles/bad.plist");
    ASSERT_NE(noDuration, nullptr);
    EXPECT_EQ(noDuration->getDuration(), 0);
    EXPECT_TRUE(logContains("has no duration"));
    EXPECT_EQ(ParticleSystemQuad::create("Particles/none.plist"), nullptr);
}

TEST_F(WidgetsTest, NotificationNodeRunsAndTakesTouchesFirst)
{
    std::vector<std::string> order;
    auto listen = [&](Node* n, const std::string& tag) {
        auto* l = EventListenerTouchOneByOne::create();
        // Declines the touch after noting it, so the next listener is asked as well and order
        // shows the full sequence.
        l->onTouchBegan = [&order, tag](Touch*, Event*) {
            order.push_back(tag);
            return false;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    };
    Node* inScene = Node::create();
    // Even z order 100 does not bring a node of the scene in front of the notification node.
    scene->addChild(inScene, 100);
    Node* overlay = Node::create();
    listen(inScene, "scene");
    listen(overlay, "overlay");
    Director::getInstance()->setNotificationNode(overlay);
    // overlay has no parent, so being set as the notification node is what starts it, and clearing
    // that stops it.
    EXPECT_TRUE(overlay->isRunning());
    input::tap(Vec2(1, 1));
    EXPECT_EQ(order, (std::vector<std::string>{"overlay", "scene"}));
    Director::getInstance()->setNotificationNode(nullptr);
    EXPECT_FALSE(overlay->isRunning());
}

TEST_F(WidgetsTest, TouchEnabledPanelSwallowsWhatHitsIt)
{
    int under = 0;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        ++under;
        return true;
    };
    // The listener belongs to the scene itself, behind its children, and has no hit test. It is
    // therefore called unless something in front swallows the touch.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
    auto* panel = ui::Layout::create();
    panel->setContentSize(Size(50, 50));
    panel->setTouchEnabled(true);
    scene->addChild(panel);
    // The first tap falls inside the 50 x 50 panel and stops there; the second, at (80, 80),
    // misses it and reaches the scene.
    input::tap(Vec2(10, 10));
    EXPECT_EQ(under, 0);
    input::tap(Vec2(80, 80));
    EXPECT_EQ(under, 1);
}

TEST_F(WidgetsTest, LayoutFilesMakeTheMoreWidgets)
{
    // The layout below refers to this file, so it has to exist before the layout is loaded.
    asset("Particles/p.plist", R"({"duration": 1})");
    Node* root = LayoutLoader::createNodeFromText(R"({"root": {"children": [
        {"type": "ScrollView", "name": "sv", "size": [100, 100], "innerHeight": 300,
         "children": [{"type": "ImageView", "name": "img", "image": "img.png"}]},
        {"type": "Slider", "name": "slider", "image": "img.png", "ballImage": "ball.png", "percent": 40},
        {"type": "CheckBox", "name": "check", "image": "img.png", "crossImage": "ball.png", "selected": true},
        {"type": "LoadingBar", "name": "bar", "image": "img.png", "percent": 30},
        {"type": "TextAtlas", "name": "digits", "text": "123", "image": "img.png", "itemWidth": 10, "itemHeight": 14},
        {"type": "Particle", "name": "fx", "file": "Particles/p.plist"}]}})");
    ASSERT_NE(root, nullptr);
    auto* sv = dynamic_cast<ui::ScrollView*>(root->getChildByName("sv"));
    ASSERT_NE(sv, nullptr);
    // The text gives just an inner height; the width of 100 comes from the size of the view.
    EXPECT_EQ(sv->getInnerContainerSize(), Size(100, 300));
    // Nested children of a scroll view are found through the view, as if they had been added by
    // hand.
    EXPECT_NE(sv->getChildByName("img"), nullptr);
    EXPECT_EQ(dynamic_cast<ui::Slider*>(root->getChildByName("slider"))->getPercent(), 40);
    EXPECT_TRUE(dynamic_cast<ui::CheckBox*>(root->getChildByName("check"))->isSelected());
    EXPECT_EQ(dynamic_cast<ui::LoadingBar*>(root->getChildByName("bar"))->getPercent(), 30);
    // Three digits of 10 x 14 each.
    EXPECT_EQ(dynamic_cast<ui::TextAtlas*>(root->getChildByName("digits"))->getContentSize(), Size(30, 14));
    auto* fx = dynamic_cast<ParticleSystem*>(root->getChildByName("fx"));
    ASSERT_NE(fx, nullptr);
    EXPECT_FLOAT_EQ(fx->getDuration(), 1);
}

TEST_F(WidgetsTest, CloneCopiesStateCallbacksAndWidgetChildren)
{
    auto* leaf = ui::Button::create("img.png", "ball.png");
    leaf->setName("leaf");
    leaf->setTag(7);
    leaf->setPosition(Vec2(40, 60));
    leaf->setScale(2.0f, 0.5f);
    leaf->setRotation(30);
    leaf->setOpacity(90);
    leaf->setColor(Color3B(10, 20, 30));
    leaf->setLocalZOrder(4);
    leaf->setVisible(false);
    int clicks = 0;
    // Adds 1 when leaf is the sender and 10 for another object, so the total tells who sent the
    // click.
    leaf->addClickEventListener([&](Ref* sender) { clicks += sender == leaf ? 1 : 10; });
    auto* label = ui::Text::create("hi", "font.ttf", 12);
    label->setName("label");
    leaf->addChild(label, 2);
    leaf->addChild(Sprite::create("ball.png"));  // not a widget: not copied
    auto* bar = ui::LoadingBar::create("img.png", 35);
    leaf->addChild(bar);
    leaf->runAction(RepeatForever::create(RotateBy::create(1, 90)));

    auto* copy = dynamic_cast<ui::Button*>(leaf->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, leaf);
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_EQ(copy->getName(), "leaf");
    EXPECT_EQ(copy->getTag(), 7);
    EXPECT_EQ(copy->getPosition(), Vec2(40, 60));
    EXPECT_FLOAT_EQ(copy->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(copy->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(copy->getRotation(), 30);
    EXPECT_EQ(copy->getOpacity(), 90);
    EXPECT_EQ(copy->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(copy->getLocalZOrder(), 4);
    EXPECT_FALSE(copy->isVisible());
    EXPECT_EQ(copy->getNormalFile(), "img.png");
    EXPECT_EQ(copy->getPressedFile(), "ball.png");
    EXPECT_EQ(copy->getContentSize(), Size(100, 20));
    EXPECT_EQ(copy->getNumberOfRunningActions(), 0u);
    // Label and bar are copied, the plain sprite is left out. The running action is left behind
    // too.
    ASSERT_EQ(copy->getChildrenCount(), 2u);
    auto* labelCopy = dynamic_cast<ui::Text*>(copy->getChildByName("label"));
    ASSERT_NE(labelCopy, nullptr);
    EXPECT_NE(labelCopy, label);
    EXPECT_EQ(labelCopy->getString(), "hi");
    EXPECT_EQ(labelCopy->getLocalZOrder(), 2);
    // The bar comes first although it was added after the label, because its z order is 0 and the
    // label's is 2.
    auto* barCopy = dynamic_cast<ui::LoadingBar*>(copy->getChildren()[0]);
    ASSERT_NE(barCopy, nullptr);
    EXPECT_FLOAT_EQ(barCopy->getPercent(), 35);

    // The copy takes touches on its own and reports itself as the sender.
    copy->setVisible(true);
    // Brings the copy back to a plain state after it took over the hidden, turned and scaled one
    // of leaf.
    copy->setRotation(0);
    copy->setScale(1);
    scene->addChild(copy);
    // tapNode searches by name, so a name of its own makes sure that the copy is the node meant.
    copy->setName("copy");
    EXPECT_TRUE(input::tapNode("copy"));
    EXPECT_EQ(clicks, 10) << "the copied callback, sent by the copy";
    // Turning touches off on the copy must not reach leaf, so the two cannot share one listener.
    copy->setTouchEnabled(false);
    EXPECT_TRUE(leaf->isTouchEnabled()) << "the template keeps its own listener";
}

TEST_F(WidgetsTest, ClassesWithoutTheirOwnCloneGiveNull)
{
    // A widget class that does not support cloning returns null and logs it, so the result of
    // clone has to be checked.
    EXPECT_EQ(ui::ScrollView::create()->clone(), nullptr);
    EXPECT_EQ(ui::CheckBox::create("img.png", "ball.png")->clone(), nullptr);
    EXPECT_TRUE(logContains("cannot be cloned"));
    auto* panel = ui::Layout::create();
    panel->setBackGroundImage("img.png");
    panel->addChild(ui::ScrollView::create());  // its clone is dropped, the panel's is made
    auto* copy = dynamic_cast<ui::Layout*>(panel->clone());
    ASSERT_NE(copy, nullptr);
    // The child that could not be cloned is left out without failing the whole copy, so a copy can
    // have fewer children than its template.
    EXPECT_EQ(copy->getChildrenCount(), 0u);
}

}  // namespace
