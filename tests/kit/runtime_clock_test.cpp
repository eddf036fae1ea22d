// The kit's main-loop step, the server-corrected clock and the restart callbacks run after a
// long pause, all on a fake clock.
#include <gtest/gtest.h>

#include <jni.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "promokit/core/runtime/KitClock.h"
#include "promokit/core/runtime/MainLoop.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/core/runtime/TimeManager.h"
#include "support/FakeKitClock.h"

extern "C" {
// These are declared by hand with C linkage because Java finds a native method by its exported
// name. The linker matches on the name alone, so a change to the parameter list of an export must
// be repeated here; nothing would report the difference.
void Java_com_marpo_qelvogameshow_QelvoGameShow_nativeMainLoop(JNIEnv*, jclass);
void Java_com_marpo_qelvogameshow_QelvoGameShow_nativeOnPause(JNIEnv*, jclass);
void Java_com_marpo_qelvogameshow_QelvoGameShow_nativeOnResume(JNIEnv*, jclass);
}

using testsupport::FakeKitClock;
using tolvane::MainLoop;
using tolvane::Schedule;
using tolvane::TimeManager;

namespace {

// A step is the current monotonic reading minus the previous one, so each expectation depends on
// which reading the tick before it left behind. The first tick has nothing to subtract and only
// stores its reading, which is why the 0.25 that follows comes out exactly.
TEST(MainLoop, StepIsZeroOnTheFirstCallAfterRestartAndWhenTheClockDoesNotMoveForward)
{
    auto clock = std::make_shared<FakeKitClock>();
    Schedule schedule;
    MainLoop loop(schedule, clock);

    EXPECT_EQ(loop.tick(), 0.0f) << "first call";
    clock->advance(0.25);
    EXPECT_FLOAT_EQ(loop.tick(), 0.25f);

    clock->advance(0.5);
    // The half second above has to vanish: without the restart the next tick would return 0.5. The
    // restart only drops the earlier reading, so the 0.125 after it is measured normally.
    loop.restart();
    EXPECT_EQ(loop.tick(), 0.0f) << "first call after a resume";
    clock->advance(0.125);
    EXPECT_FLOAT_EQ(loop.tick(), 0.125f) << "the restart is used up";

    // A backwards reading gives 0 instead of a negative step, yet it still becomes the new base,
    // so 500.0 to 500.5 yields 0.5. If the higher reading were kept, steps would stay 0 until the
    // clock had caught up with it.
    clock->setMonotonic(500.0);  // backwards
    EXPECT_EQ(loop.tick(), 0.0f);
    clock->advance(0.5);
    EXPECT_FLOAT_EQ(loop.tick(), 0.5f) << "measured from the backwards reading";

    EXPECT_EQ(loop.tick(), 0.0f) << "no time passed";
    // The last step follows every tick, zeros included, and does not hold on to the last positive
    // value.
    EXPECT_EQ(loop.getLastStep(), 0.0f);
}

// A failed read differs from a backwards one: it must leave the base alone. Time passed before and
// during the failure is then delivered late instead of lost, here 0.2 + 0.3 = 0.5.
TEST(MainLoop, FailedClockReadGivesZeroAndKeepsThePreviousReading)
{
    auto clock = std::make_shared<FakeKitClock>();
    Schedule schedule;
    MainLoop loop(schedule, clock);
    loop.tick();
    clock->advance(0.2);
    clock->setMonotonicFailing(true);
    EXPECT_EQ(loop.tick(), 0.0f);
    clock->setMonotonicFailing(false);
    clock->advance(0.3);
    EXPECT_FLOAT_EQ(loop.tick(), 0.5f) << "the step spans the failed read";
}

TEST(MainLoop, WallClockChangeDoesNotFireTimers)
{
    auto clock = std::make_shared<FakeKitClock>();
    Schedule schedule;
    MainLoop loop(schedule, clock);
    int fired = 0;
    // Registered before the first tick, whose step is 0, so the timer's one second starts counting
    // from that tick.
    schedule.schedule([&] { ++fired; }, 1.0f, "retry");
    loop.tick();
    clock->setWall(clock->wallSeconds() + 6 * 3600);  // the user moves the clock six hours on
    // An ordinary frame of 16 ms. If steps came from the wall clock, this tick would carry 21600
    // seconds and the timer would be due at once.
    clock->advance(0.016);
    loop.tick();
    EXPECT_EQ(fired, 0);
    // The timer has now collected 0.016 + 1.0 seconds, past its 1.0 interval.
    clock->advance(1.0);
    loop.tick();
    EXPECT_EQ(fired, 1) << "one firing for one real second";
}

// The manager keeps the difference between server and device time and adds it to each later device
// reading. With a server time 10 ahead the offset is +10, so five seconds later the result is
// device + 5 + 10.
TEST(TimeManager, ClientTimeIsCorrectedByTheLastServerTime)
{
    auto clock = std::make_shared<FakeKitClock>();
    Schedule schedule;
    TimeManager tm(&schedule, clock);
    const double device = static_cast<double>(clock->wallSeconds());
    EXPECT_EQ(tm.getClientTime(), device) << "no offset before a server time";
    tm.setServerTime(device + 10);
    EXPECT_EQ(tm.getClientTime(), device + 10);
    EXPECT_EQ(tm.getClientUncorrectedTime(), device);
    clock->advance(5);
    EXPECT_EQ(tm.getClientTime(), device + 15);
    // The device now reads device + 5, so the new offset is -25. It takes the place of the earlier
    // +10 and is not added to it, and the uncorrected time is untouched by either.
    tm.setServerTime(device - 20);  // replaced; the server may be behind
    EXPECT_EQ(tm.getClientTime(), device - 20);
    EXPECT_EQ(tm.getClientUncorrectedTime(), device + 5);
}

// One pause length in seconds, with whether a callback registered for 90 seconds should run after
// it. The text is shown only when the expectation fails.
struct RestartCase {
    const char* what;
    double pausedFor;
    bool runs;
};

class RestartAfterPause : public ::testing::TestWithParam<RestartCase> {};

// The comparison is strict: 91 > 90 runs the callback, while 90 > 90 does not.
TEST_P(RestartAfterPause, RunsOnlyWhenThePauseIsStrictlyLongerThanTheInterval)
{
    auto clock = std::make_shared<FakeKitClock>();
    Schedule schedule;
    TimeManager tm(&schedule, clock);
    int runs = 0;
    tm.setRestartCallback("AppConfig", 90, [&] { ++runs; });
    // The order matters: sleep notes the time, the clock moves, and wake compares. Waking only
    // queues the callbacks that are due; the schedule's update is what calls them.
    tm.onSleep();
    clock->advance(GetParam().pausedFor);
    tm.onWake();
    EXPECT_EQ(runs, 0) << "restart callbacks wait for the kit's main loop";
    // A step of 0 runs the queued functions without moving any timer forward.
    schedule.update(0);
    EXPECT_EQ(runs, GetParam().runs ? 1 : 0) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(AppConfig90, RestartAfterPause,
                         ::testing::Values(RestartCase{"91 s", 91, true}, RestartCase{"exactly 90 s", 90, false},
                                           RestartCase{"30 s", 30, false}, RestartCase{"a day", 86400, true}),
                         [](const ::testing::TestParamInfo<RestartCase>& testInfo) {
                             return "Paused" + std::to_string(static_cast<long>(testInfo.param.pausedFor)) + "s";
                         });

TEST(TimeManager, WakeWithoutPauseRunsNothingAndEveryWakeComparesWithTheLastPause)
{
    auto clock = std::make_shared<FakeKitClock>();
    Schedule schedule;
    TimeManager tm(&schedule, clock);
    int runs = 0;
    tm.setRestartCallback("TrackingService", 1, [&] { ++runs; });
    // Far beyond the interval of 1, so only the absence of a recorded pause can keep the callback
    // from running.
    clock->advance(100);
    tm.onWake();
    schedule.update(0);
    EXPECT_EQ(runs, 0) << "never paused";

    // Waking does not clear the recorded pause. The first wake sees 5 seconds and the second 10,
    // both above 1, so each queues one run and the single update makes both.
    tm.onSleep();
    clock->advance(5);
    tm.onWake();
    clock->advance(5);
    tm.onWake();
    schedule.update(0);
    EXPECT_EQ(runs, 2) << "both resumes compare with the one pause";
}

TEST(TimeManager, DueCallbacksRunInNameOrderAndMayReRegisterThemselves)
{
    auto clock = std::make_shared<FakeKitClock>();
    Schedule schedule;
    TimeManager tm(&schedule, clock);
    std::vector<std::string> ran;
    // Registered in reverse name order on purpose: the expected order can then only come from
    // sorting by name, not from the order of registration.
    tm.setRestartCallback("TrackingService", 90, [&] { ran.push_back("TrackingService"); });
    tm.setRestartCallback("Screen", 7200, [&] { ran.push_back("Screen"); });
    tm.setRestartCallback("AppConfig", 90, [&] {
        ran.push_back("AppConfig");
        // Re-registering during the resume leaves the callbacks already picked alone.
        tm.setRestartCallback("AppConfig", 90, [&] { ran.push_back("AppConfig again"); });
        tm.setRestartCallback("TrackingService", 90, [&] { ran.push_back("replaced"); });
    });
    // Due after 100 seconds as well, but with no callback under this name there is nothing to
    // call.
    tm.setRestartTimeInterval("Banner", 1);   // an interval alone runs nothing
    // Changing the interval keeps the callback already registered. With the original 7200 the 100
    // second pause would be too short and Screen would be absent from both lists below.
    tm.setRestartTimeInterval("Screen", 60);  // lowered by a reply: due after 100 s

    tm.onSleep();
    clock->advance(100);
    tm.onWake();
    std::thread::id ranOn;
    // Queued after the wake, so the same update runs it too and shows which thread queued
    // functions run on.
    schedule.performFunctionInMainThread([&] { ranOn = std::this_thread::get_id(); });
    schedule.update(0);
    EXPECT_EQ(ran, (std::vector<std::string>{"AppConfig", "Screen", "TrackingService"}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());

    ran.clear();
    // No new sleep: this wake still measures 100 seconds from the first pause. The functions
    // registered during the previous update are the ones picked now.
    tm.onWake();
    schedule.update(0);
    EXPECT_EQ(ran, (std::vector<std::string>{"AppConfig again", "Screen", "replaced"}));
}

TEST(TimeManager, ResumeFromAJavaThreadRunsCallbacksOnTheKitMainThread)
{
    auto clock = std::make_shared<FakeKitClock>();
    Schedule schedule;
    TimeManager tm(&schedule, clock);
    std::thread::id ranOn;
    tm.setRestartCallback("Native", 10, [&] { ranOn = std::this_thread::get_id(); });
    tm.onSleep();
    clock->advance(11);
    std::thread java([&] { tm.onWake(); });
    // Joining first means the wake has finished, and makes it sound to read the id from this
    // thread.
    java.join();
    // A default-constructed id stands for no thread, so equality here means the callback has not
    // run yet.
    EXPECT_EQ(ranOn, std::thread::id()) << "nothing ran on the resuming thread";
    schedule.update(0);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// The exports drive the process-wide loop, scheduler and time manager.
TEST(KitExports, PauseResumeAndMainLoopWorkTogether)
{
    auto clock = std::make_shared<FakeKitClock>();
    // Installed before the loop and manager are used, so that the process-wide objects read this
    // fake clock.
    tolvane::setKitClock(clock);
    auto* tm = tolvane::Singleton<TimeManager>::getInstance();

    Java_com_marpo_qelvogameshow_QelvoGameShow_nativeOnPause(nullptr, nullptr);  // before start: nothing
    tm->start();
    // Starting twice must not hook up pause and resume twice; otherwise the one resume below would
    // queue the callback twice and the final count would be 2.
    tm->start();
    int restarted = 0;
    tm->setRestartCallback("Stickee", 7200, [&] { ++restarted; });

    // Sets the base reading, so that the next call measures exactly the 0.5 seconds advanced in
    // between.
    Java_com_marpo_qelvogameshow_QelvoGameShow_nativeMainLoop(nullptr, nullptr);
    clock->advance(0.5);
    Java_com_marpo_qelvogameshow_QelvoGameShow_nativeMainLoop(nullptr, nullptr);
    EXPECT_FLOAT_EQ(MainLoop::getInstance()->getLastStep(), 0.5f);

    Java_com_marpo_qelvogameshow_QelvoGameShow_nativeOnPause(nullptr, nullptr);
    // One second above the 7200 interval. The resume export has to both queue the restart callback
    // and reset the loop; without the reset the next step would be 7201.
    clock->advance(7201);
    Java_com_marpo_qelvogameshow_QelvoGameShow_nativeOnResume(nullptr, nullptr);
    EXPECT_EQ(restarted, 0);
    Java_com_marpo_qelvogameshow_QelvoGameShow_nativeMainLoop(nullptr, nullptr);
    EXPECT_EQ(MainLoop::getInstance()->getLastStep(), 0.0f) << "the step after a resume is 0";
    EXPECT_EQ(restarted, 1);

    // The manager outlives this test, and the callback refers to a local counter, so it must be
    // removed before the function returns. The clock is taken back for the same reason: later
    // users of the process-wide objects should not run on this fake.
    tm->setRestartCallback("Stickee", 7200, nullptr);
    tolvane::setKitClock(nullptr);
}

}  // namespace
