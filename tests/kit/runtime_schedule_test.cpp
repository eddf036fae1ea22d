// The kit scheduler: timer counting and catch-up, renaming and removal during a walk, the
// main-thread queue, failing callbacks, and use from several threads at once.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "promokit/core/runtime/Schedule.h"

using tolvane::Schedule;

namespace {

struct TimerCase {
    const char* what;
    float interval;
    std::vector<float> steps;
    std::vector<int> firesPerUpdate;
};

class TimerCounting : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerCounting, FiresOncePerWholeIntervalAndKeepsTheRemainder)
{
    const TimerCase& c = GetParam();
    Schedule schedule;
    int fired = 0;
    schedule.schedule([&] { ++fired; }, c.interval, "t");
    ASSERT_EQ(c.steps.size(), c.firesPerUpdate.size());
    for (size_t i = 0; i < c.steps.size(); ++i) {
        fired = 0;
        schedule.update(c.steps[i]);
        EXPECT_EQ(fired, c.firesPerUpdate[i]) << c.what << ", update " << i << " of step " << c.steps[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerCounting,
                         ::testing::Values(
                             // The first update only starts the count; 0.5 + 0.6 passes 1.0 once and keeps 0.1,
                             // so 0.85 more is not enough and 0.06 more is.
                             TimerCase{"one second", 1.0f, {0.5f, 0.5f, 0.6f, 0.85f, 0.06f}, {0, 0, 1, 0, 1}},
                             // Behind by three intervals: three firings in one update, 0.05 kept.
                             TimerCase{"catch-up", 0.1f, {0.0f, 0.35f, 0.04f, 0.02f}, {0, 3, 0, 1}},
                             // Interval 0 or less fires once per update, also on a zero step, never more.
                             TimerCase{"zero interval", 0.0f, {0.0f, 0.0f, 5.0f}, {0, 1, 1}},
                             TimerCase{"negative interval", -2.0f, {0.3f, 0.0f, 0.3f}, {0, 1, 1}},
                             TimerCase{"a long first step is not counted", 1.0f, {30.0f, 0.5f, 0.5f}, {0, 0, 1}}),
                         [](const ::testing::TestParamInfo<TimerCase>& testInfo) {
                             std::string name;
                             for (const char* p = testInfo.param.what; *p; ++p) {
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

TEST(Schedule, SelfUnschedulingTimerFiresOnceAndStaysAliveThroughItsCallback)
{
    Schedule schedule;
    int fired = 0;
    std::string seenAfterRemoval;
    auto payload = std::make_shared<std::string>("still here");
    schedule.schedule(
        [&, payload] {
            ++fired;
            schedule.unschedule("once");
            // The lambda (and the capture) must outlive the removal of its own timer.
            seenAfterRemoval = *payload;
        },
        0.1f, "once");
    std::weak_ptr<std::string> watch = payload;
    payload.reset();

    schedule.update(0.0f);
    schedule.update(1.0f);  // ten intervals behind
    schedule.update(1.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(seenAfterRemoval, "still here");
    EXPECT_FALSE(schedule.isScheduled("once"));
    EXPECT_TRUE(watch.expired()) << "a removed timer releases its callback";
}

TEST(Schedule, ReschedulingKeepsTheCountAndRemovingRestartsIt)
{
    Schedule schedule;
    std::vector<std::string> log;
    schedule.schedule([&] { log.push_back("old"); }, 1.0f, "t");
    schedule.update(0.0f);
    schedule.update(0.8f);
    ASSERT_TRUE(log.empty());

    // 0.8 already counted passes the new 0.5 at once, even on a zero step, and keeps 0.3.
    schedule.schedule([&] { log.push_back("new"); }, 0.5f, "t");
    schedule.update(0.0f);
    EXPECT_EQ(log, std::vector<std::string>{"new"});
    schedule.update(0.19f);
    EXPECT_EQ(log.size(), 1u);
    schedule.update(0.02f);
    EXPECT_EQ(log.size(), 2u);

    // Removal followed by scheduling starts from nothing: the next update only starts the count.
    log.clear();
    schedule.update(0.4f);  // count 0.4 + 0.01
    schedule.unschedule("t");
    schedule.schedule([&] { log.push_back("again"); }, 0.5f, "t");
    schedule.update(0.45f);
    schedule.update(0.45f);
    EXPECT_TRUE(log.empty());
    schedule.update(0.06f);
    EXPECT_EQ(log, std::vector<std::string>{"again"});
}

TEST(Schedule, CallbackReplacedWhileRunningFinishesOnTheOldCallable)
{
    Schedule schedule;
    std::vector<std::string> log;
    auto token = std::make_shared<std::string>("first");
    schedule.schedule(
        [&, token] {
            schedule.schedule([&] { log.push_back("second"); }, 0.0f, "t");
            log.push_back(*token);  // the old callable is still whole
        },
        0.0f, "t");
    token.reset();
    schedule.update(0.0f);
    schedule.update(0.0f);
    schedule.update(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST(Schedule, WalkSurvivesRemovalsAndAdditionsFromCallbacks)
{
    Schedule schedule;
    std::vector<std::string> log;
    schedule.schedule([&] { log.push_back("a"); }, 0.0f, "a");
    schedule.schedule(
        [&] {
            log.push_back("b");
            schedule.unschedule("c");                                   // not yet visited: never fires
            schedule.unschedule("b");                                   // itself: the walk goes on at d
            schedule.unschedule("nobody");                              // unknown: nothing
            schedule.schedule([&] { log.push_back("e"); }, 0.0f, "e");  // visited, only counted
        },
        0.0f, "b");
    schedule.schedule([&] { log.push_back("c"); }, 0.0f, "c");
    schedule.schedule([&] { log.push_back("d"); }, 0.0f, "d");
    schedule.update(0.0f);  // first visit of every timer
    schedule.update(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "d"}));
    log.clear();
    schedule.update(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "d", "e"}));
}

TEST(Schedule, QueueRunsAfterTimersAndWorkPostedWhileItRunsWaitsOneUpdate)
{
    Schedule schedule;
    std::vector<std::string> log;
    schedule.performFunctionInMainThread([&] {
        log.push_back("queued");
        schedule.performFunctionInMainThread([&] { log.push_back("posted by queued"); });
    });
    schedule.schedule(
        [&] {
            log.push_back("timer");
            schedule.performFunctionInMainThread([&] { log.push_back("posted by timer"); });
            schedule.unschedule("t");
        },
        0.0f, "t");
    schedule.update(0.0f);  // the timer's first visit: only the queue runs
    EXPECT_EQ(log, (std::vector<std::string>{"queued"}));
    schedule.update(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"queued", "timer", "posted by queued", "posted by timer"}));
    schedule.update(0.0f);
    EXPECT_EQ(log.size(), 4u);
}

TEST(Schedule, ThrowingCallbacksDoNotStopTheUpdate)
{
    Schedule schedule;
    int thrower = 0;
    std::vector<std::string> log;
    schedule.schedule(
        [&] {
            ++thrower;
            throw std::runtime_error("timer");
        },
        0.0f, "bad");
    schedule.schedule([&] { log.push_back("timer after"); }, 0.0f, "good");
    schedule.performFunctionInMainThread([] { throw 42; });
    schedule.performFunctionInMainThread([&] { log.push_back("queued after"); });
    schedule.update(0.0f);
    schedule.update(0.0f);
    schedule.update(0.0f);
    EXPECT_EQ(thrower, 2) << "a timer that threw stays scheduled";
    EXPECT_EQ(log, (std::vector<std::string>{"queued after", "timer after", "timer after"}));
}

TEST(Schedule, QueueIsFirstInFirstOutAcrossThreads)
{
    Schedule schedule;
    constexpr int kThreads = 6;
    constexpr int kEach = 300;
    std::mutex order;
    int nextTicket = 0;
    std::vector<int> ran;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                // The ticket and the post happen together, so tickets give the posting order.
                std::lock_guard<std::mutex> lock(order);
                const int ticket = nextTicket++;
                schedule.performFunctionInMainThread([&ran, ticket] { ran.push_back(ticket); });
            }
        });
    }
    // The main thread keeps updating while the posters run.
    std::atomic<bool> done{false};
    std::thread joiner([&] {
        for (auto& p : posters) p.join();
        done = true;
    });
    while (!done) {
        schedule.update(0.001f);
    }
    joiner.join();
    schedule.update(0.001f);
    ASSERT_EQ(ran.size(), static_cast<size_t>(kThreads * kEach));
    for (int i = 0; i < kThreads * kEach; ++i) {
        ASSERT_EQ(ran[i], i) << "out of posting order at " << i;
    }
}

TEST(Schedule, TimersChangedFromOtherThreadsWhileTheMainThreadUpdates)
{
    Schedule schedule;
    std::atomic<int> fired{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> changers;
    for (int t = 0; t < 4; ++t) {
        changers.emplace_back([&, t] {
            for (int i = 0; i < 400; ++i) {
                const std::string name = "t" + std::to_string((t * 7 + i) % 5);
                if (i % 3 == 2) {
                    schedule.unschedule(name);
                } else {
                    schedule.schedule([&fired] { ++fired; }, (i % 2) ? 0.0f : 0.002f, name);
                }
            }
        });
    }
    std::thread updater([&] {
        while (!stop) {
            schedule.update(0.001f);
        }
    });
    for (auto& c : changers) {
        c.join();
    }
    stop = true;
    updater.join();
    // Whatever is left is still consistent: each name at most once, and every timer fires.
    for (int i = 0; i < 5; ++i) {
        schedule.schedule([&fired] { ++fired; }, 0.0f, "t" + std::to_string(i));
    }
    schedule.update(0.0f);
    fired = 0;
    schedule.update(0.0f);
    EXPECT_EQ(fired.load(), 5);
}

// Another thread can use the scheduler while a timer callback or a queued function runs: no
// scheduler lock is held across them.
TEST(Schedule, NoLockIsHeldWhileCallbacksRun)
{
    Schedule schedule;
    std::vector<std::thread> others;
    // Starts a thread that uses the scheduler and waits up to two seconds for it to get through.
    // The thread is joined only after the update, so a held lock shows as a failure, not a hang.
    auto otherThreadGetsThrough = [&](const std::string& name) {
        auto through = std::make_shared<std::atomic<bool>>(false);
        others.emplace_back([&schedule, through, name] {
            schedule.schedule([] {}, 1.0f, name);
            schedule.unschedule(name);
            schedule.performFunctionInMainThread([] {});
            *through = true;
        });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!*through && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return through->load();
    };
    bool fromTimer = false;
    bool fromQueue = false;
    schedule.schedule(
        [&] {
            fromTimer = otherThreadGetsThrough("from-timer");
            schedule.unschedule("t");
        },
        0.0f, "t");
    schedule.performFunctionInMainThread([&] { fromQueue = otherThreadGetsThrough("from-queue"); });
    schedule.update(0.0f);
    schedule.update(0.0f);
    for (auto& t : others) {
        t.join();
    }
    EXPECT_TRUE(fromTimer);
    EXPECT_TRUE(fromQueue);
}

TEST(Schedule, TimerCancelRemovesItThroughItsOwner)
{
    Schedule schedule;
    int fired = 0;
    schedule.schedule([&] { ++fired; }, 0.0f, "c");
    tolvane::TimerTargetCallback timer(&schedule, 0.0f, nullptr, "c");
    timer.cancel();
    schedule.update(0.0f);
    schedule.update(0.0f);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(schedule.isScheduled("c"));
}

}  // namespace
