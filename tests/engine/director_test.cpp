/*
 * Drives the director through scene switches and compares the order in which scenes enter, exit,
 * are cleaned up and are deleted. NamedScene appends a line to the shared g_events list from its
 * lifecycle hooks and its destructor, so one list shows how the hooks of two scenes interleave. A
 * switch is only requested by the call and takes effect in the next step, which is why the tests
 * call steps() before they look. The last tests cover touch blocking, tracing, view sizes and
 * application start.
 */
#include "EngineFixture.h"

using namespace eng;
using engtest::EngineTest;

namespace {

// A global rather than a fixture member, because scenes write to it from their destructors and a
// scene can outlive the test body that made it.
std::vector<std::string> g_events;

// The hooks call the base class first and log afterwards, so a line means that the base's part of
// that stage is done. make() hands out a scene the caller does not own: the tests see it deleted
// without ever releasing it.
class NamedScene : public Scene {
public:
    static NamedScene* make(const std::string& n)
    {
        auto* s = createObject<NamedScene>();
        s->setName(n);
        return s;
    }
    void onEnter() override
    {
        Scene::onEnter();
        g_events.push_back(getName() + ".enter");
    }
    void onEnterTransitionDidFinish() override
    {
        Scene::onEnterTransitionDidFinish();
        g_events.push_back(getName() + ".enterDone");
    }
    void onExitTransitionDidStart() override
    {
        Scene::onExitTransitionDidStart();
        g_events.push_back(getName() + ".exitStart");
    }
    void onExit() override
    {
        Scene::onExit();
        g_events.push_back(getName() + ".exit");
    }
    void cleanup() override
    {
        Scene::cleanup();
        g_events.push_back(getName() + ".cleanup");
    }
    std::string getDescription() const override { return getName(); }
    ~NamedScene() override { g_events.push_back(getName() + ".deleted"); }
};

using Events = std::vector<std::string>;

class DirectorTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Cleared after the base set-up, so that anything scenes log during that set-up does not
        // show up in the test's list.
        g_events.clear();
    }
    Director* d = Director::getInstance();
};

TEST_F(DirectorTest, FirstSceneRunsInTheNextStep)
{
    auto* a = NamedScene::make("A");
    d->runWithScene(a);
    EXPECT_EQ(d->getRunningScene(), nullptr);
    EXPECT_TRUE(g_events.empty());
    steps(1);
    EXPECT_EQ(d->getRunningScene(), a);
    EXPECT_EQ(g_events, (Events{"A.enter", "A.enterDone"}));
    EXPECT_TRUE(a->isRunning());
}

TEST_F(DirectorTest, PlainReplaceExitsCleansAndFreesTheOldScene)
{
    d->runWithScene(NamedScene::make("A"));
    steps(1);
    g_events.clear();
    auto* b = NamedScene::make("B");
    d->replaceScene(b);
    EXPECT_NE(d->getRunningScene(), b);
    steps(1);
    EXPECT_EQ(d->getRunningScene(), b);
    // In a plain replace the old scene is gone completely, destructor included, before the new one
    // enters. The two are never on stage together.
    EXPECT_EQ(g_events, (Events{"A.exitStart", "A.exit", "A.cleanup", "A.deleted", "B.enter", "B.enterDone"}));
}

TEST_F(DirectorTest, PushKeepsTheSceneBelowAndPopReturnsToIt)
{
    auto* a = NamedScene::make("A");
    d->runWithScene(a);
    steps(1);
    g_events.clear();
    d->pushScene(NamedScene::make("B"));
    steps(1);
    // A gets no cleanup here, unlike in a replace: it stays on the stack below B, and popping B
    // lets the same object enter again.
    EXPECT_EQ(g_events, (Events{"A.exitStart", "A.exit", "B.enter", "B.enterDone"}));
    EXPECT_EQ(d->getSceneCount(), 2u);
    g_events.clear();
    d->popScene();
    steps(1);
    EXPECT_EQ(d->getRunningScene(), a);
    EXPECT_EQ(g_events, (Events{"B.exitStart", "B.exit", "B.cleanup", "B.deleted", "A.enter", "A.enterDone"}));
    g_events.clear();
    d->popScene();  // the last scene: the director ends
    steps(1);
    EXPECT_EQ(d->getRunningScene(), nullptr);
    EXPECT_EQ(g_events, (Events{"A.exitStart", "A.exit", "A.cleanup", "A.deleted"}));
}

TEST_F(DirectorTest, FadeTransitionOrderAndTiming)
{
    auto* a = NamedScene::make("A");
    d->runWithScene(a);
    steps(1);
    g_events.clear();
    auto* b = NamedScene::make("B");
    d->replaceScene(TransitionFade::create(0.1f, b));
    steps(1);
    auto* t = dynamic_cast<TransitionFade*>(d->getRunningScene());
    ASSERT_NE(t, nullptr) << "the transition runs first";
    EXPECT_EQ(g_events, (Events{"A.exitStart", "B.enter"}));
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(b->isVisible());
    // The first step only installed the transition, so its time starts here. Three steps make 0.05
    // s, the moment of full cover when the scenes change places. Five make 0.083 s, and the sixth
    // reaches 0.1 s.
    steps(3);  // half time (0.05 s): the new scene shows
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(t->getOverlayOpacity(), 255);
    steps(2);
    EXPECT_EQ(d->getRunningScene(), t) << "five steps of 1/60 s do not reach 0.1 s";
    g_events.clear();
    steps(1);
    EXPECT_EQ(d->getRunningScene(), b);
    // With a transition the new scene finishes entering before the old one is cleaned up and
    // deleted. In a plain replace the old scene goes first.
    EXPECT_EQ(g_events, (Events{"A.exit", "B.enterDone", "A.cleanup", "A.deleted"}));
    EXPECT_TRUE(b->isVisible());
}

TEST_F(DirectorTest, CrossFadeShowsBothAndFinishesAtItsDuration)
{
    d->runWithScene(NamedScene::make("A"));
    steps(1);
    auto* b = NamedScene::make("B");
    d->replaceScene(TransitionCrossFade::create(0.5f, b));
    steps(1);
    auto* t = dynamic_cast<TransitionCrossFade*>(d->getRunningScene());
    ASSERT_NE(t, nullptr);
    steps(1, 0.25f);
    EXPECT_EQ(t->getOutOpacity(), 128);
    EXPECT_TRUE(t->getOutScene()->isVisible());
    EXPECT_TRUE(b->isVisible());
    steps(1, 0.25f);
    EXPECT_EQ(d->getRunningScene(), b);
}

TEST_F(DirectorTest, PushWithTransitionKeepsTheOldSceneAlive)
{
    auto* a = NamedScene::make("A");
    d->runWithScene(a);
    steps(1);
    g_events.clear();
    d->pushScene(TransitionFade::create(0.1f, NamedScene::make("B")));
    // One step installs the transition, six more make its 0.1 s, and one is to spare.
    steps(8);
    EXPECT_EQ(g_events, (Events{"A.exitStart", "B.enter", "A.exit", "B.enterDone"}));
    g_events.clear();
    d->popScene();
    steps(1);
    EXPECT_EQ(d->getRunningScene(), a);
    // The fade hid A at half time, so A must have been made visible again for its return.
    EXPECT_TRUE(a->isVisible());
}

TEST_F(DirectorTest, ReplacingDuringATransitionLeavesNoSceneHalfEntered)
{
    auto* a = NamedScene::make("A");
    // A and B are both dropped by the switch to C. The extra references keep them valid for the
    // isRunning() checks.
    a->retain();
    d->runWithScene(a);
    steps(1);
    auto* b = NamedScene::make("B");
    b->retain();
    d->replaceScene(TransitionFade::create(0.5f, b));
    steps(2);
    g_events.clear();
    auto* c = NamedScene::make("C");
    d->replaceScene(c);
    steps(1);
    EXPECT_EQ(d->getRunningScene(), c);
    EXPECT_TRUE(c->isRunning());
    EXPECT_FALSE(b->isRunning()) << "the abandoned new scene left again";
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "C.enter"), 1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "B.exit"), 1);
    steps(60);
    EXPECT_EQ(d->getRunningScene(), c) << "the old transition never comes back";
    b->release();
    a->release();
}

TEST_F(DirectorTest, ANewTransitionOverARunningOneStartsFromItsNewScene)
{
    auto* a = NamedScene::make("A");
    d->runWithScene(a);
    steps(1);
    auto* b = NamedScene::make("B");
    b->retain();
    d->replaceScene(TransitionFade::create(0.5f, b));
    steps(2);
    g_events.clear();
    auto* c = NamedScene::make("C");
    d->replaceScene(TransitionFade::create(0.1f, c));
    EXPECT_TRUE(g_events.empty());
    steps(1);  // the first one ends as at its end; the second starts from B
    // One step does it all. The first fade is cut short but still runs its closing part, so A
    // leaves and B counts as fully entered. Only then does B begin to exit and C enter, which
    // makes B the outgoing scene.
    EXPECT_EQ(g_events, (Events{"A.exit", "B.enterDone", "A.cleanup", "A.deleted", "B.exitStart", "C.enter"}));
    auto* t = dynamic_cast<TransitionScene*>(d->getRunningScene());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getOutScene(), b);
    steps(6);
    EXPECT_EQ(d->getRunningScene(), c);
    EXPECT_FALSE(b->isRunning());
    EXPECT_TRUE(c->isRunning());
    b->release();
}

class HastyScene : public NamedScene {
public:
    static HastyScene* make(const std::string& n)
    {
        auto* s = createObject<HastyScene>();
        s->setName(n);
        return s;
    }
    // Leaves at once, from its own entry, while the fade into it still runs.
    void onEnter() override
    {
        NamedScene::onEnter();
        if (!left) {
            // Set before the request, so that a second entry of this scene would not ask for Home
            // again. The replace is only queued, so the entry in progress can finish first.
            left = true;
            Director::getInstance()->replaceScene(TransitionFade::create(0.1f, NamedScene::make("Home")));
        }
    }
    bool left = false;
};

TEST_F(DirectorTest, ATransitionAskedFromTheIncomingScenesEntryRunsToItsEnd)
{
    d->runWithScene(NamedScene::make("A"));
    steps(1);
    d->replaceScene(TransitionFade::create(0.1f, HastyScene::make("Hasty")));
    // Enough for both fades of six steps and for the steps that install them.
    steps(20);
    ASSERT_NE(d->getRunningScene(), nullptr);
    EXPECT_EQ(d->getRunningScene()->getDescription(), "Home");
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Home.enterDone"), 1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Hasty.exit"), 1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "A.exit"), 1);
}

TEST_F(DirectorTest, TouchesAreIgnoredWhileATransitionRuns)
{
    d->runWithScene(NamedScene::make("A"));
    steps(1);
    int touches = 0;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        ++touches;
        return true;
    };
    // A fixed-priority listener belongs to no scene, so the silence during the fade comes from the
    // transition itself and not from a scene being off stage.
    d->getEventDispatcher()->addEventListenerWithFixedPriority(l, -1);
    d->replaceScene(TransitionFade::create(0.1f, NamedScene::make("B")));
    steps(1);
    input::tap(Vec2(10, 10));
    EXPECT_EQ(touches, 0);
    steps(10);
    input::tap(Vec2(10, 10));
    EXPECT_EQ(touches, 1);
}

TEST_F(DirectorTest, TraceNamesEverySwitch)
{
    std::vector<std::string> seen;
    trace::addObserver([&](const TraceEvent& e) {
        seen.push_back(std::string(trace::kindName(e.kind)) + " " + e.name + (e.value.empty() ? "" : " " + e.value));
    });
    d->runWithScene(NamedScene::make("A"));
    steps(1);
    d->replaceScene(TransitionFade::create(0.1f, NamedScene::make("B")));
    steps(10);
    d->pushScene(NamedScene::make("C"));
    steps(1);
    d->popScene();
    steps(1);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"scene-run A", "scene-replace B fade 0.10s", "scene-push C", "scene-pop C B"}));
    seen.clear();
    Scene* plain = Scene::create();
    d->replaceScene(plain);
    plain = Scene::create();
    plain->setName("Named");
    d->replaceScene(plain);
    // No step is run between these two calls, so a switch is traced when it is asked for, not when
    // it happens. A scene without a name is traced by its class.
    EXPECT_EQ(seen, (std::vector<std::string>{"scene-replace eng::Scene", "scene-replace Named"}));
}

TEST_F(DirectorTest, ViewDesignResolutionNoBorder)
{
    struct Case {
        Size frame, design;
        Size visible;
        Vec2 origin;
    };
    // NO_BORDER scales by the larger ratio and centres what is cut off. In the second case the
    // ratios are 1080/320 = 3.375 and 1920/480 = 4. Scale 4 shows 1080/4 = 270 of 320 units, so
    // the origin is (320 - 270)/2 = 25. In the third case width decides, with 900/320 = 2.8125.
    const Case cases[] = {
        {{1080, 1920}, {320, 568.8889f}, {320, 568.8889f}, {0, 0}},
        {{1080, 1920}, {320, 480}, {270, 480}, {25, 0}},
        {{900, 640}, {320, 480}, {320, 227.5556f}, {0, 126.2222f}},
    };
    for (const auto& c : cases) {
        GLView* v = GLView::createWithRect("qelvo", Rect(0, 0, c.frame.width, c.frame.height));
        d->setOpenGLView(v);
        v->setDesignResolutionSize(c.design.width, c.design.height, ResolutionPolicy::NO_BORDER);
        EXPECT_NEAR(d->getVisibleSize().width, c.visible.width, 1e-3);
        EXPECT_NEAR(d->getVisibleSize().height, c.visible.height, 1e-3);
        EXPECT_NEAR(d->getVisibleOrigin().x, c.origin.x, 1e-3);
        EXPECT_NEAR(d->getVisibleOrigin().y, c.origin.y, 1e-3);
        EXPECT_EQ(d->getWinSize(), c.design);
        // View coordinates count down from the top and GL ones up from the bottom. For the third
        // case the result is 126.2222 + 227.5556 = 353.7778.
        Vec2 gl = d->convertToGL(Vec2(0, 0));
        EXPECT_NEAR(gl.y, c.origin.y + c.visible.height, 1e-3) << "the view's top-left is the visible top";
    }
    d->setOpenGLView(nullptr);
}

class TestApp : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        Director* d = Director::getInstance();
        if (!d->hasView()) d->setOpenGLView(GLView::createWithRect("qelvo", Rect(0, 0, 900, 640), 1.0f));
        started = true;
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    bool started = false;
};

TEST_F(DirectorTest, ApplicationIsTheInstanceAndRunsItsStartHandler)
{
    TestApp app;
    EXPECT_EQ(Application::getInstance(), &app);
    // The casts pin the numbers behind the enum names, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(app.getTargetPlatform()), 3);
    app.setTargetPlatform(Platform::OS_IPAD);
    EXPECT_EQ(static_cast<int>(app.getTargetPlatform()), 5);
    app.setCurrentLanguage(LanguageType::JAPANESE);
    EXPECT_EQ(static_cast<int>(app.getCurrentLanguage()), 9);
    // The start handler creates a view only when there is none, so any earlier one must go before
    // run().
    d->setOpenGLView(nullptr);
    EXPECT_TRUE(app.run());
    ASSERT_TRUE(d->hasView());
    EXPECT_EQ(d->getOpenGLView()->getViewName(), "qelvo");
    EXPECT_EQ(d->getOpenGLView()->getFrameSize(), Size(900, 640));
    d->setOpenGLView(nullptr);
}

}  // namespace
