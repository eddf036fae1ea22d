/*
 * Runs actions on nodes of a live scene and checks the nodes between hand-driven time steps. The
 * fixture puts a scene on stage and adds a node; a test then calls runAction(), advances time with
 * steps(count, seconds), and reads position, rotation, opacity or the number of running actions.
 * Without a second argument a step is 1/60 s. Wobble and Tweened are small recorders that let a
 * test see the raw times and values an action hands out.
 */
#include <cmath>
#include "EngineFixture.h"

using namespace eng;
using engtest::EngineTest;

namespace {

class ActionsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        // runWithScene() only queues the scene; this step puts it on stage. Without it the scene
        // would not be running yet when a test starts its first action.
        steps(1);
        node = Node::create();
        scene->addChild(node);
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(ActionsTest, TimedActionsReachExactEndValuesInTheStepTheirTimeIsUp)
{
    struct Case {
        const char* what;
        // A factory, so that the action is made right before its node runs it. An action made with
        // the table would have no owner during the steps of the earlier cases.
        std::function<ActionInterval*()> make;
        std::function<void(Node*)> check;
    };
    // The nodes start at (5, 5), rotation 10, scale (2, 1). MoveBy gives 5 - 3 = 2 and 5 + 7 = 12.
    // RotateBy gives 10 + 720 = 730, so angles are not wrapped. RotateTo 350 from 10 takes the
    // short turn of -20 and ends at -10. JumpBy ends at (5 + 10, 5) with nothing left of its
    // height of 50.
    const Case cases[] = {
        {"MoveTo", [] { return MoveTo::create(1, Vec2(10, 20)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(10, 20)); }},
        {"MoveBy", [] { return MoveBy::create(1, Vec2(-3, 7)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(2, 12)); }},
        {"ScaleTo", [] { return ScaleTo::create(1, 0.3f); }, [](Node* n) { EXPECT_EQ(n->getScaleX(), 0.3f); }},
        {"RotateBy", [] { return RotateBy::create(1, 720); }, [](Node* n) { EXPECT_EQ(n->getRotation(), 730.0f); }},
        {"RotateTo short way", [] { return RotateTo::create(1, 350); },
         [](Node* n) { EXPECT_EQ(n->getRotation(), -10.0f); }},
        {"FadeOut", [] { return FadeOut::create(1); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"FadeTo", [] { return FadeTo::create(1, 77); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
        {"JumpBy lands", [] { return JumpBy::create(1, Vec2(10, 0), 50, 3); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(15, 5)); }},
        {"eased MoveTo", [] { return ActionEase::create("EaseElasticOut", MoveTo::create(1, Vec2(9, 9))); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(9, 9)); }},
        {"eased bounce", [] { return ActionEase::create("EaseBounceInOut", ScaleTo::create(1, 2)); },
         [](Node* n) { EXPECT_EQ(n->getScale(), 2.0f); }},
    };
    for (const auto& c : cases) {
        Node* n = Node::create();
        n->setPosition(5, 5);
        n->setRotation(10);
        n->setScale(2, 1);
        scene->addChild(n);
        n->runAction(c.make());
        steps(59);
        EXPECT_EQ(n->getNumberOfRunningActions(), 1u) << c.what;
        steps(1);  // 60 steps of 1/60 s make the second
        // Sixty float additions of 1/60 need not give exactly 1, so the end has to allow for
        // rounding, or the action would run on into step 61.
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u) << c.what;
        c.check(n);
    }
}

TEST_F(ActionsTest, ProgressIsLinearInTime)
{
    node->runAction(MoveTo::create(1, Vec2(100, 0)));
    steps(1, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    steps(1, 0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 75);
    // 5.75 s have now passed for an action of 1 s. Progress is held at 1, so x stops at 100 and
    // does not run on to 575.
    steps(1, 5.0f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
}

TEST_F(ActionsTest, AnActionStartedInsideAStepFirstMovesInTheNext)
{
    int target = 0;
    Director::getInstance()->getScheduler()->schedule([&](float) { node->runAction(MoveBy::create(1, Vec2(100, 0))); },
                                                      &target, 0, 0, 0, false, "start");
    steps(1, 0.5f);
    // The action starts during this 0.5 s step but gets none of its time. Were the step counted, x
    // would already be 50 here.
    EXPECT_EQ(node->getPositionX(), 0);
    steps(1, 0.5f);
    EXPECT_EQ(node->getPositionX(), 50);
}

// A boost's climb and a lane change run on one node at once: relative moves add up, and a
// position set by the game while one runs is kept too.
TEST_F(ActionsTest, RelativeMovesOnOneNodeAddUp)
{
    struct Case {
        const char* what;
        std::function<void(Node*)> run;
        Vec2 half, end;
    };
    const Case cases[] = {
        {"two MoveBy",
         [](Node* n) {
             n->runAction(MoveBy::create(1, Vec2(0, 100)));
             n->runAction(MoveBy::create(0.5f, Vec2(96, 0)));
         },
         Vec2(96, 50), Vec2(96, 100)},
        {"eased MoveBy and a later MoveBy",
         [](Node* n) {
             n->runAction(EaseInOut::create(MoveBy::create(1, Vec2(0, 100)), 2));
             n->runAction(Sequence::create(DelayTime::create(0.25f), MoveBy::create(0.25f, Vec2(-96, 0))));
         },
         Vec2(-96, 50), Vec2(-96, 100)},
        {"JumpBy and MoveBy",
         [](Node* n) {
             // At half time the jump is at its top: 50 from the jump and -10 from the MoveBy make
             // 40. At the end the height is back to 0 and only -20 remains.
             n->runAction(JumpBy::create(1, Vec2(10, 0), 50, 1));
             n->runAction(MoveBy::create(1, Vec2(0, -20)));
         },
         Vec2(5, 40), Vec2(10, -20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* n = Node::create();
        scene->addChild(n);
        c.run(n);
        steps(30);
        EXPECT_NEAR(n->getPositionX(), c.half.x, 1e-3);
        EXPECT_NEAR(n->getPositionY(), c.half.y, 1e-3);
        steps(30);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        EXPECT_NEAR(n->getPositionX(), c.end.x, 1e-3);
        EXPECT_NEAR(n->getPositionY(), c.end.y, 1e-3);
    }

    // A position the game sets during a move is moved on from, not undone.
    node->setPosition(0, 0);
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    steps(30);
    // A move that wrote start plus progress would put y back to 0 in the next step. One that adds
    // only its own increment leaves 25 alone and still brings x to 60.
    node->setPositionY(25);
    steps(30);
    EXPECT_EQ(node->getPosition(), Vec2(60, 25));
}

TEST_F(ActionsTest, SequenceRunsInOrderAndCallsAtTheRightStep)
{
    std::vector<std::string> log;
    // The move fills 0 to 0.5 s and the delay 0.5 to 1 s. The callbacks and RemoveSelf take no
    // time, so they run in the step in which the action before them ends.
    node->runAction(
        Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)),
                         CallFunc::create([&] { log.push_back("a@" + std::to_string(node->getPositionX())); }),
                         DelayTime::create(0.5f), CallFunc::create([&] { log.push_back("b"); }), RemoveSelf::create()));
    steps(1, 0.25f);
    EXPECT_TRUE(log.empty());
    steps(1, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"a@10.000000"}));
    steps(1, 0.25f);
    EXPECT_EQ(log.size(), 1u);
    // RemoveSelf takes the node from its parent in the next step, which could free it. This
    // reference keeps it valid for getParent().
    node->retain();
    steps(1, 0.25f);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(node->getParent(), nullptr) << "RemoveSelf ran";
    node->release();
}

TEST_F(ActionsTest, SpawnEndsWithItsLongestAction)
{
    node->runAction(Spawn::create(MoveTo::create(0.5f, Vec2(10, 10)), FadeOut::create(1)));
    steps(1, 0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
    // The move is finished, but the Spawn still counts as one running action, because it lasts as
    // long as the 1 s fade.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    steps(1, 0.5f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RotateTo3DTurnsAboutXAndYTheShorterWayAndLeavesTheRestAlone)
{
    node->setRotation(30);
    node->setPosition(4, 4);
    node->runAction(Sequence::create(RotateTo3D::create(0.2f, 0, 90), RotateTo3D::create(0.2f, 0, 180),
                                     RotateTo3D::create(0.2f, 0, 270), RotateTo3D::create(0.2f, 0, 360)));
    steps(1, 0.1f);
    EXPECT_FLOAT_EQ(node->getRotationY(), 45);
    steps(1, 0.1f);
    EXPECT_FLOAT_EQ(node->getRotationY(), 90) << "edge-on after the first turn";
    steps(6, 0.1f);
    EXPECT_FLOAT_EQ(node->getRotationY(), 360);
    EXPECT_FLOAT_EQ(node->getRotationX(), 0);
    EXPECT_EQ(node->getRotation(), 30.0f) << "the 2D rotation is not touched";
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Taken at a y rotation of 360 and compared below at x 370 and y -20, with the 2D rotation and
    // position unchanged in between.
    const Vec2 world = node->convertToWorldSpace(Vec2(1, 0));

    node->setRotation3D(350, 10);
    node->runAction(RotateTo3D::create(1, 10, -20));
    steps(1, 0.5f);
    EXPECT_FLOAT_EQ(node->getRotationX(), 360) << "350 to 10 goes forward through 360";
    EXPECT_FLOAT_EQ(node->getRotationY(), -5);
    steps(1, 0.5f);
    EXPECT_FLOAT_EQ(node->getRotationX(), 370);
    EXPECT_FLOAT_EQ(node->getRotationY(), -20);
    EXPECT_EQ(node->convertToWorldSpace(Vec2(1, 0)), world) << "the turns do not enter the transform";
    EXPECT_FLOAT_EQ(RotateTo3D::create(1, 5, 6)->clone()->getDuration(), 1);
}

TEST_F(ActionsTest, RepeatAndRepeatForever)
{
    node->runAction(Repeat::create(RotateBy::create(0.5f, 90), 3));
    steps(1, 1.0f);  // two runs in one step
    EXPECT_FLOAT_EQ(node->getRotation(), 180);
    steps(1, 0.5f);
    EXPECT_FLOAT_EQ(node->getRotation(), 270);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    Node* spinner = Node::create();
    scene->addChild(spinner);
    spinner->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    steps(10, 0.25f);
    EXPECT_FLOAT_EQ(spinner->getRotation(), 900);
    // The spinner is halfway through its third run, which needs 0.5 s of this step. The other 0.25
    // s goes to the fourth run and adds 90; dropping it would give 1080.
    steps(1, 0.75f);  // crosses a run: the extra time carries over
    EXPECT_FLOAT_EQ(spinner->getRotation(), 1170);
    EXPECT_EQ(spinner->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, BlinkTogglesAndRestoresVisibility)
{
    node->runAction(Blink::create(1, 2));
    std::vector<bool> seen;
    for (int i = 0; i < 4; ++i) {
        // A blink lasts 0.5 s, hidden first and then visible. The samples at 0.2 and 0.6 s fall in
        // hidden parts, those at 0.4 and 0.8 s in visible ones.
        steps(1, 0.2f);
        seen.push_back(node->isVisible());
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
    // The node is visible at this point anyway, so it is hidden by hand. The check below then
    // passes only if Blink itself writes the start state as it ends.
    node->setVisible(false);
    steps(1, 0.2f);
    EXPECT_TRUE(node->isVisible()) << "the start state comes back";
    Node* hidden = Node::create();
    scene->addChild(hidden);
    hidden->runAction(Sequence::create(Hide::create(), DelayTime::create(0.1f), Show::create()));
    steps(1, 0.05f);
    EXPECT_FALSE(hidden->isVisible());
    steps(1, 0.05f);
    EXPECT_TRUE(hidden->isVisible());
}

TEST_F(ActionsTest, StopByTagAndStopAll)
{
    Action* a = node->runAction(MoveBy::create(1, Vec2(10, 0)));
    a->setTag(7);
    node->runAction(FadeOut::create(1));
    EXPECT_EQ(node->getActionByTag(7), a);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    steps(1, 0.5f);
    EXPECT_EQ(node->getPositionX(), 0);
    // Half of the fade leaves 127.5 of 255, rounded to 128. Stopping the fade then keeps that
    // value; it is neither finished nor put back.
    EXPECT_EQ(node->getOpacity(), 128);
    node->stopAllActions();
    steps(1, 0.5f);
    EXPECT_EQ(node->getOpacity(), 128);
}

TEST_F(ActionsTest, ActionsWaitWhileTheNodeIsOffStage)
{
    Node* off = Node::create();
    off->retain();
    off->runAction(MoveTo::create(1, Vec2(10, 0)));
    // 1.5 s is more than the whole action takes, yet none of it counts. On stage the move begins
    // from its start, so 0.5 s gives x = 5.
    steps(3, 0.5f);
    EXPECT_EQ(off->getPositionX(), 0);
    scene->addChild(off);
    steps(1, 0.5f);
    EXPECT_EQ(off->getPositionX(), 5);
    off->release();
}

// Records what an interval action is told: -1 when it starts, then the time of each update. As -1
// lies outside 0 to 1, it cannot be mistaken for a time. The vector is borrowed and must outlive
// the action and its copies.
class Wobble : public ActionInterval {
public:
    static Wobble* create(float d, std::vector<float>* seen)
    {
        auto* w = createObject<Wobble>();
        w->initWithDuration(d);
        w->seen_ = seen;
        return w;
    }
    bool init() { return true; }
    void startWithTarget(Node* t) override
    {
        ActionInterval::startWithTarget(t);
        seen_->push_back(-1);
    }
    void update(float t) override { seen_->push_back(t); }
    Wobble* clone() const override { return create(duration_, seen_); }
    // Also a plain copy that writes to the same vector. It does not turn the time round, so a
    // reversed Wobble still records rising times.
    Wobble* reverse() const override { return create(duration_, seen_); }
    std::vector<float>* seen_ = nullptr;
};

TEST_F(ActionsTest, CustomIntervalActionsSeeStartAndNormalisedTime)
{
    std::vector<float> seen;
    node->runAction(Sequence::create(Wobble::create(1, &seen), Wobble::create(1, &seen)->reverse()));
    steps(4, 0.5f);
    // The second action starts (and gets t = 0) in the step the first one ends.
    EXPECT_EQ(seen, (std::vector<float>{-1, 0.5f, 1, -1, 0, 0.5f, 1}));
}

class Tweened : public Node, public ActionTweenDelegate {
public:
    ENG_CREATE_FUNC(Tweened)
    void updateTweenAction(float v, const std::string& key) override
    {
        values.push_back(key + "=" + std::to_string(static_cast<int>(v)));
    }
    std::vector<std::string> values;
};

TEST_F(ActionsTest, TweenSendsValuesByKey)
{
    Tweened* t = Tweened::create();
    scene->addChild(t);
    t->runAction(ActionTween::create(1, "coins", 10, 30));
    steps(2, 0.5f);
    EXPECT_EQ(t->values, (std::vector<std::string>{"coins=20", "coins=30"}));
}

TEST_F(ActionsTest, AnimateShowsFramesInTurnAndLoops)
{
    for (int i = 1; i <= 4; ++i) asset("Images/f" + std::to_string(i) + ".png", engtest::pngBytes(10 * i, 10));
    Sprite* s = Sprite::create("Images/f1.png");
    scene->addChild(s);
    Animation* anim = Animation::create();
    for (int i = 1; i <= 4; ++i) anim->addSpriteFrameWithFile("Images/f" + std::to_string(i) + ".png");
    anim->addSpriteFrameWithFile("Images/missing.png");
    anim->setDelayPerUnit(0.125f);
    ASSERT_EQ(anim->getFrames().size(), 4u);
    s->runAction(RepeatForever::create(Animate::create(anim)));
    std::vector<std::string> shown;
    for (int i = 0; i < 6; ++i) {
        // The frame shown is the one that begins at the new time: f2 after 0.125 s, and f1 again
        // after 0.5 s. 0.125 is exact in binary, so the steps fall right on the frame borders.
        steps(1, 0.125f);
        shown.push_back(s->getTextureFileName());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Images/f2.png", "Images/f3.png", "Images/f4.png", "Images/f1.png",
                                               "Images/f2.png", "Images/f3.png"}));
    EXPECT_EQ(s->getContentSize(), Size(30, 10));
}

TEST(Easing, EndpointsAreExactAndMidpointsMatchTheCurves)
{
    const char* names[] = {
        "EaseIn",        "EaseOut",           "EaseInOut",          "EaseSineIn",           "EaseSineOut",
        "EaseSineInOut", "EaseExponentialIn", "EaseExponentialOut", "EaseExponentialInOut", "EaseBackIn",
        "EaseBackOut",   "EaseBackInOut",     "EaseElasticIn",      "EaseElasticOut",       "EaseElasticInOut",
        "EaseBounceIn",  "EaseBounceOut",     "EaseBounceInOut"};
    for (const char* n : names) {
        bool known = false;
        EXPECT_NEAR(easing::byName(n, 0, 0, &known), 0, 1e-6) << n;
        EXPECT_TRUE(known) << n;
        EXPECT_EQ(easing::byName(n, 1), 1.0f) << n;
    }
    struct Mid {
        const char* name;
        float param;
        float value;
    };
    // Values at t = 0.5. EaseIn with 2 is 0.5^2 = 0.25, EaseOut with 2 is 0.5^(1/2) = 0.7071,
    // EaseExponentialOut is 1 - 2^-5 = 0.96875. The bounce pair adds up to 1. Results outside 0 to
    // 1 are valid: EaseBackIn first dips below 0 and EaseElasticOut overshoots.
    const Mid mids[] = {
        {"EaseIn", 2, 0.25f},
        {"EaseOut", 2, 0.70710678f},
        {"EaseInOut", 3, 0.5f},
        {"EaseSineOut", 0, 0.70710678f},
        {"EaseSineInOut", 0, 0.5f},
        {"EaseExponentialOut", 0, 0.96875f},
        {"EaseExponentialIn", 0, 0.03125f},
        {"EaseBackIn", 0, -0.0876975f},
        {"EaseBounceOut", 0, 0.765625f},
        {"EaseBounceIn", 0, 0.234375f},
        {"EaseElasticOut", 0, 1.015625f},
        {"EaseBackInOut", 0, 0.5f},
    };
    for (const auto& m : mids) EXPECT_NEAR(easing::byName(m.name, 0.5f, m.param), m.value, 1e-4) << m.name;
    bool known = true;
    // An unknown name falls back to linear: t comes back unchanged and the flag is cleared.
    // ActionEase::create() is stricter and returns null.
    EXPECT_EQ(easing::byName("EaseNope", 0.3f, 0, &known), 0.3f);
    EXPECT_FALSE(known);
    EXPECT_EQ(ActionEase::create("EaseNope", DelayTime::create(1)), nullptr);
}

TEST_F(ActionsTest, EaseReversesToItsCounterpart)
{
    ActionEase* e = ActionEase::create("EaseSineIn", MoveBy::create(1, Vec2(10, 0)));
    // Reversing swaps In and Out, while an InOut curve is its own counterpart.
    ActionEase* r = e->reverse();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getKind(), "EaseSineOut");
    EXPECT_EQ(ActionEase::create("EaseBackInOut", MoveBy::create(1, Vec2(1, 0)))->reverse()->getKind(),
              "EaseBackInOut");
    EXPECT_EQ(EaseOut::create(MoveBy::create(1, Vec2(1, 0)), 2)->reverse()->getKind(), "EaseIn");
}

TEST_F(ActionsTest, FollowKeepsTheFollowedNodeCentredWithinBounds)
{
    Director::getInstance()->setOpenGLView(GLView::createWithRect("qelvo", Rect(0, 0, 320, 480)));
    Node* world = Node::create();
    scene->addChild(world);
    Node* hero = Node::create();
    world->addChild(hero);
    hero->setPosition(100, 1000);
    world->runAction(Follow::create(hero, Rect(0, 0, 320, 4800)));
    steps(1);
    // Centring y gives 240 - 1000 = -760. Centring x would give 160 - 100 = 60, but the bounds are
    // just as wide as the view, so x has no room to move and stays 0.
    EXPECT_EQ(world->getPosition(), Vec2(0, 240 - 1000));
    hero->setPosition(100, 10);
    steps(1);
    EXPECT_EQ(world->getPosition(), Vec2(0, 0)) << "never below the start";
    Director::getInstance()->setOpenGLView(nullptr);
}

}  // namespace
