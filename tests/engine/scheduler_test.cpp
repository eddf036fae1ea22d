/*
 * Checks when scheduled functions run, by stepping the director by hand with a known time step and
 * comparing the calls made. A timer is found by its target together with a key or a selector; the
 * target can be a plain address, so several tests use a local int. Timers of a node wait while it
 * is off stage and go away with cleanup or deletion.
 */
#include <thread>
#include "EngineFixture.h"

using namespace eng;
using engtest::EngineTest;

namespace {

struct TimingCase {
    const char* what;
    float interval;
    // Counts the calls after the first one: 2 gives three calls, 0 gives one.
    unsigned repeat;
    float delay;
    float dt;
    int stepsToRun;
    std::vector<int> expectedSteps;  // 1-based step numbers in which a call happens
};

class SchedulerTiming : public EngineTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SchedulerTiming, CallsHappenInTheDocumentedSteps)
{
    const TimingCase& c = GetParam();
    Scheduler* s = Director::getInstance()->getScheduler();
    int target = 0;
    int step = 0;
    std::vector<int> calls;
    s->schedule([&](float) { calls.push_back(step); }, &target, c.interval, c.repeat, c.delay, false, "k");
    for (step = 1; step <= c.stepsToRun; ++step) Director::getInstance()->step(c.dt);
    EXPECT_EQ(calls, c.expectedSteps) << c.what;
}

// In the "delay then interval" row the first call comes at 0.5 s, step 2 of 0.25 s, and the second
// 1.0 s later, step 6. A step of 0.35 s holds three intervals of 0.1 s, hence three calls in it.
// Where ten would fit, a repeat of 1 allows two.
INSTANTIATE_TEST_SUITE_P(
    Rules, SchedulerTiming,
    ::testing::Values(TimingCase{"once after 0.1 s at 60 fps fires in step 6", 0, 0, 0.1f, 1 / 60.f, 20, {6}},
                      TimingCase{"once with no delay fires in the first step", 0, 0, 0, 1 / 60.f, 5, {1}},
                      TimingCase{"interval 0.5 repeat 2 gives three calls", 0.5f, 2, 0, 0.25f, 20, {2, 4, 6}},
                      TimingCase{"delay then interval", 1.0f, 1, 0.5f, 0.25f, 20, {2, 6}},
                      TimingCase{"interval 0 repeat 3 is one call per step", 0, 3, 0, 0.1f, 10, {1, 2, 3, 4}},
                      TimingCase{"interval 0 after delay waits for the next step", 0, 2, 0.2f, 0.1f, 10, {2, 3, 4}},
                      TimingCase{
                          "a long step catches up every missed interval", 0.1f, kRepeatForever, 0, 0.35f, 1, {1, 1, 1}},
                      TimingCase{"catch-up stops at the repeat count", 0.1f, 1, 0, 1.0f, 3, {1, 1}},
                      TimingCase{"0.3 s once at 60 fps fires in step 18", 0, 0, 0.3f, 1 / 60.f, 40, {18}}),
    [](const auto& testInfo) { return "case" + std::to_string(testInfo.index); });

class SchedulerTest : public EngineTest {};

TEST_F(SchedulerTest, PausedTargetAccumulatesNothingAndResumes)
{
    Scheduler* s = Director::getInstance()->getScheduler();
    int target = 0, calls = 0;
    s->schedule([&](float) { ++calls; }, &target, 0.5f, kRepeatForever, 0, false, "k");
    steps(1, 0.25f);
    s->pauseTarget(&target);
    steps(10, 0.25f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(s->isTargetPaused(&target));
    s->resumeTarget(&target);
    steps(1, 0.25f);  // 0.25 before the pause + 0.25 now
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, UnscheduleInsideCallbackStopsCatchUp)
{
    Scheduler* s = Director::getInstance()->getScheduler();
    int target = 0, calls = 0;
    s->schedule(
        [&](float) {
            ++calls;
            // Removes the timer that is running right now: the loop that catches up must see this
            // after the first call and drop the other nine.
            s->unschedule("k", &target);
        },
        &target, 0.1f, kRepeatForever, 0, false, "k");
    steps(1, 1.0f);  // ten intervals in one step
    steps(5, 1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(s->isScheduled("k", &target));
}

TEST_F(SchedulerTest, OneShotCanRescheduleItselfFromItsCallback)
{
    Scheduler* s = Director::getInstance()->getScheduler();
    int target = 0;
    std::vector<unsigned long long> frames;
    std::function<void(float)> cb = [&](float) {
        frames.push_back(Director::getInstance()->getTotalFrames());
        // The finished one-shot must no longer count as scheduled here, or this would merely
        // change its interval. Two steps of 0.05 s make up each 0.1 s delay, giving frames 2, 4
        // and 6.
        if (frames.size() < 3) s->schedule(cb, &target, 0, 0, 0.1f, false, "again");
    };
    s->schedule(cb, &target, 0, 0, 0.1f, false, "again");
    steps(30, 0.05f);
    EXPECT_EQ(frames, (std::vector<unsigned long long>{2, 4, 6}));
}

TEST_F(SchedulerTest, SchedulingTheSameKeyAgainOnlyChangesTheInterval)
{
    Scheduler* s = Director::getInstance()->getScheduler();
    int target = 0, first = 0, second = 0;
    s->schedule([&](float) { ++first; }, &target, 1.0f, kRepeatForever, 0, false, "k");
    // The second callback is dropped and the new interval kept: 4 steps of 0.25 s make 1.0 s, so
    // first runs twice at 0.5 s.
    s->schedule([&](float) { ++second; }, &target, 0.5f, kRepeatForever, 0, false, "k");
    steps(4, 0.25f);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(logContains("already scheduled"));
}

class Counter : public Node {
public:
    ENG_CREATE_FUNC(Counter)
    void tick(float) { ++ticks; }
    void update(float dt) override
    {
        updated += dt;
        order.push_back(id);
    }
    int ticks = 0;
    float updated = 0;
    int id = 0;
    static std::vector<int> order;
};
std::vector<int> Counter::order;

TEST_F(SchedulerTest, NodeCallbacksWaitUntilTheNodeEntersAndStopOnExit)
{
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    steps(1);
    Counter* c = Counter::create();
    // Without a parent, the node would be freed by the pool at the next step.
    c->retain();
    c->schedule([c](float dt) { c->tick(dt); }, 0.1f, "tick");
    steps(12, 0.1f);
    EXPECT_EQ(c->ticks, 0) << "a node off stage schedules paused";
    scene->addChild(c);
    steps(3, 0.1f);
    EXPECT_EQ(c->ticks, 3);
    // No cleanup: the timer is kept, paused, and goes on when the node enters again. The plain
    // removeFromParent further down deletes it.
    c->removeFromParentAndCleanup(false);
    steps(3, 0.1f);
    EXPECT_EQ(c->ticks, 3) << "exit pauses";
    EXPECT_TRUE(c->isScheduled("tick"));
    scene->addChild(c);
    steps(1, 0.1f);
    EXPECT_EQ(c->ticks, 4);
    c->removeFromParent();  // with cleanup
    EXPECT_FALSE(c->isScheduled("tick"));
    c->release();
}

TEST_F(SchedulerTest, SelectorOnAnUnattachedTargetRunsWhenNotPaused)
{
    Counter* listener = Counter::create();
    listener->retain();
    // The last argument is the paused flag; as it is false, a node outside a scene still gets its
    // call. 0.3 s falls in the 18th step, hence 17 steps without one.
    Director::getInstance()->getScheduler()->schedule(ENG_SCHEDULE_SELECTOR(Counter::tick), listener, 0, 0, 0.3f,
                                                      false);
    steps(17);
    EXPECT_EQ(listener->ticks, 0);
    steps(1);
    EXPECT_EQ(listener->ticks, 1);
    steps(60);
    EXPECT_EQ(listener->ticks, 1);
    listener->release();
}

// Ref is not this class's first base: selector calls must still reach the right object.
class SecondBase {
public:
    virtual ~SecondBase() = default;
    int padding = 7;
};
// Node sits behind SecondBase in the object, so a Node pointer and a Mixed pointer differ. Adding
// padding shows that the selector got the right address: a correct call adds 7.
class Mixed : public SecondBase, public Node {
public:
    ENG_CREATE_FUNC(Mixed)
    void tick(float) { ticks += padding; }
    int ticks = 0;
};

TEST_F(SchedulerTest, SelectorsOfClassesWithOtherFirstBasesReachTheirObject)
{
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    steps(1);
    Mixed* m = Mixed::create();
    scene->addChild(m);
    Scheduler* s = Director::getInstance()->getScheduler();
    s->schedule(ENG_SCHEDULE_SELECTOR(Mixed::tick), m, 0, 0, 0.1f, false);
    // Same target and selector, so the delay and the single call of the first schedule stay;
    // taking over the repeat would give 14 instead of 7.
    s->schedule(ENG_SCHEDULE_SELECTOR(Mixed::tick), m, 0.5f, 1, 0, false);
    EXPECT_TRUE(s->isScheduled(ENG_SCHEDULE_SELECTOR(Mixed::tick), m));
    steps(10, 0.1f);
    EXPECT_EQ(m->ticks, 7) << "the second schedule of the same selector only changed the interval";
    s->unschedule(ENG_SCHEDULE_SELECTOR(Mixed::tick), m);
    EXPECT_FALSE(s->isScheduled(ENG_SCHEDULE_SELECTOR(Mixed::tick), m));
    SEL_SCHEDULE plain = ENG_SCHEDULE_SELECTOR(Counter::tick);  // still converts
    EXPECT_NE(plain, nullptr);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenOrderOfScheduling)
{
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    steps(1);
    Counter::order.clear();
    int ids[] = {1, 2, 3, 4};
    // Lower numbers go first: -1 belongs to ids 2 and 4, which keep their scheduling order, then 0
    // (id 3) and 5 (id 1).
    int prios[] = {5, -1, 0, -1};
    for (int i = 0; i < 4; ++i) {
        Counter* c = Counter::create();
        c->id = ids[i];
        scene->addChild(c);
        c->scheduleUpdateWithPriority(prios[i]);
    }
    steps(1);
    EXPECT_EQ(Counter::order, (std::vector<int>{2, 4, 3, 1}));
}

TEST_F(SchedulerTest, DeletedTargetLeavesNoTimer)
{
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    steps(1);
    size_t before = Director::getInstance()->getScheduler()->timerCount();
    Counter* c = Counter::create();
    scene->addChild(c);
    c->schedule([c](float dt) { c->tick(dt); }, 0.1f, "tick");
    EXPECT_EQ(Director::getInstance()->getScheduler()->timerCount(), before + 1);
    c->removeFromParentAndCleanup(false);  // last reference goes: the destructor unschedules
    // The pool still has its reference to c until it drains in the first step; after that a
    // leftover timer would call through a dead pointer.
    steps(5, 0.1f);
    EXPECT_EQ(Director::getInstance()->getScheduler()->timerCount(), before);
}

TEST_F(SchedulerTest, FunctionsQueuedFromAnotherThreadRunAtTheNextStep)
{
    int ran = 0;
    std::thread t([&] { Director::getInstance()->getScheduler()->runOnEngineThread([&] { ++ran; }); });
    // After the join the function is queued for certain, yet ran stays 0: it waits for the
    // engine's own step.
    t.join();
    EXPECT_EQ(ran, 0);
    steps(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(SchedulerTest, StoppedAnimationFreezesTime)
{
    Scheduler* s = Director::getInstance()->getScheduler();
    int target = 0, calls = 0;
    s->schedule([&](float) { ++calls; }, &target, 0, 0, 0.1f, false, "k");
    Director::getInstance()->stopAnimation();
    // The stopped director refuses the step and drops its 1.0 s, which would have been enough to
    // fire the 0.1 s timer.
    EXPECT_FALSE(Director::getInstance()->step(1.0f));
    EXPECT_EQ(calls, 0);
    Director::getInstance()->startAnimation();
    steps(1, 0.1f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
