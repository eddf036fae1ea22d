// The kit's background worker: one thread, queue order, completions on the main thread in task
// order, also when the first uses race.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "promokit/core/runtime/AsyncTask.h"
#include "promokit/core/runtime/Schedule.h"

using tolvane::AsyncWorker;
using tolvane::Schedule;

namespace {

// Runs the scheduler until `done` holds or two seconds pass.
template <typename Pred>
bool pumpUntil(Schedule& schedule, Pred done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        schedule.update(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(AsyncWorker, TasksRunInOrderOnOneThreadAndCompletionsFollowOnTheMainThread)
{
    Schedule schedule;
    AsyncWorker worker(&schedule);
    std::mutex m;
    std::vector<int> ran;
    std::set<std::thread::id> taskThreads;
    std::vector<std::pair<int, bool>> completed;
    std::set<std::thread::id> completionThreads;

    for (int i = 0; i < 3; ++i) {
        worker.add(
            [&, i] {
                std::lock_guard<std::mutex> lock(m);
                ran.push_back(i);
                taskThreads.insert(std::this_thread::get_id());
                return i != 1;  // the middle one fails
            },
            [&, i](bool ok) {
                completed.emplace_back(i, ok);
                completionThreads.insert(std::this_thread::get_id());
            });
    }
    ASSERT_TRUE(pumpUntil(schedule, [&] { return completed.size() == 3; }));
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(completed, (std::vector<std::pair<int, bool>>{{0, true}, {1, false}, {2, true}}));
    ASSERT_EQ(taskThreads.size(), 1u);
    EXPECT_NE(*taskThreads.begin(), std::this_thread::get_id());
    EXPECT_EQ(completionThreads, std::set<std::thread::id>{std::this_thread::get_id()});
}

TEST(AsyncWorker, RacingFirstUsesStartOneWorkerAndKeepTheQueueOrder)
{
    for (int round = 0; round < 20; ++round) {
        Schedule schedule;
        AsyncWorker worker(&schedule);
        constexpr int kThreads = 8;
        constexpr int kEach = 25;
        std::mutex ticketMutex;
        int nextTicket = 0;
        std::mutex runMutex;
        std::vector<int> ran;
        std::set<std::thread::id> ranOn;
        std::vector<int> completed;
        std::atomic<int> ready{0};
        std::vector<std::thread> callers;
        for (int t = 0; t < kThreads; ++t) {
            callers.emplace_back([&] {
                ++ready;
                while (ready.load() < kThreads) {
                    std::this_thread::yield();
                }
                for (int i = 0; i < kEach; ++i) {
                    std::lock_guard<std::mutex> lock(ticketMutex);
                    const int ticket = nextTicket++;
                    worker.add(
                        [&, ticket] {
                            std::lock_guard<std::mutex> l(runMutex);
                            ran.push_back(ticket);
                            ranOn.insert(std::this_thread::get_id());
                            return true;
                        },
                        [&completed, ticket](bool) { completed.push_back(ticket); });
                }
            });
        }
        for (auto& c : callers) {
            c.join();
        }
        ASSERT_TRUE(pumpUntil(schedule, [&] { return completed.size() == kThreads * kEach; }));
        std::lock_guard<std::mutex> l(runMutex);
        ASSERT_EQ(ranOn.size(), 1u) << "round " << round;
        for (int i = 0; i < kThreads * kEach; ++i) {
            ASSERT_EQ(ran[i], i) << "task order, round " << round;
            ASSERT_EQ(completed[i], i) << "completion order, round " << round;
        }
    }
}

TEST(AsyncWorker, NestedTasksQueueBehindWaitingOnesAndFailuresDoNotStopTheWorker)
{
    Schedule schedule;
    AsyncWorker worker(&schedule);
    std::mutex m;
    std::condition_variable cv;
    bool release = false;
    std::vector<std::string> ran;
    auto note = [&](const std::string& what) {
        std::lock_guard<std::mutex> lock(m);
        ran.push_back(what);
    };
    std::vector<bool> results;

    worker.add(
        [&] {
            std::unique_lock<std::mutex> lock(m);
            cv.wait(lock, [&] { return release; });  // hold the worker while the queue fills
            ran.push_back("first");
            lock.unlock();
            worker.add(
                [&] {
                    note("nested");
                    return true;
                },
                [&](bool ok) { results.push_back(ok); });
            return true;
        },
        [&](bool ok) { results.push_back(ok); });
    worker.add([]() -> bool { throw std::runtime_error("disk"); }, [&](bool ok) { results.push_back(ok); });
    worker.add(
        [&] {
            note("no completion");
            return true;
        },
        nullptr);
    worker.add(nullptr, [&](bool) { note("completion of an empty task"); });
    worker.add(
        [&] {
            note("waiting");
            return true;
        },
        [&](bool ok) { results.push_back(ok); });
    {
        std::lock_guard<std::mutex> lock(m);
        release = true;
    }
    cv.notify_all();

    ASSERT_TRUE(pumpUntil(schedule, [&] { return results.size() == 4; }));
    schedule.update(0.0f);
    std::lock_guard<std::mutex> lock(m);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "no completion", "waiting", "nested"}));
    EXPECT_EQ(results, (std::vector<bool>{true, false, true, true})) << "a throwing task counts as failed";
}

TEST(AsyncWorker, TasksRunWhileTheMainLoopIsStoppedAndCompletionsWaitForIt)
{
    Schedule schedule;
    AsyncWorker worker(&schedule);
    std::atomic<bool> ran{false};
    bool completed = false;
    worker.add(
        [&] {
            ran = true;
            return true;
        },
        [&](bool) { completed = true; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ran && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(ran);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(completed);
    ASSERT_TRUE(pumpUntil(schedule, [&] { return completed; }));
}

TEST(AsyncWorker, KitWorkerPostsToTheKitScheduler)
{
    std::vector<int> completed;
    std::vector<std::thread> callers;
    for (int t = 0; t < 4; ++t) {
        callers.emplace_back(
            [&, t] { tolvane::addAsyncTask([] { return true; }, [&completed, t](bool) { completed.push_back(t); }); });
    }
    for (auto& c : callers) {
        c.join();
    }
    ASSERT_TRUE(pumpUntil(*Schedule::getInstance(), [&] { return completed.size() == 4; }));
}

}  // namespace
