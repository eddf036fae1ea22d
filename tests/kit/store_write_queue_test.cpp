// Runs of inserts share one worker task and one transaction, yet each insert keeps its own
// result and completion.
#include "promokit/core/runtime/AsyncTask.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/stores/StoreWriteQueue.h"
#include "store_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace tolvane {
namespace {

using storetest::pumpUntil;

// Holds the worker inside a task until released, so writes pile up behind it. The state is
// shared with the task, which may still be waking up when the gate goes out of scope.
class WorkerGate {
public:
    WorkerGate() : state_(std::make_shared<State>())
    {
        std::shared_ptr<State> state = state_;
        addAsyncTask(
            [state] {
                std::unique_lock<std::mutex> lock(state->m);
                state->entered = true;
                state->cv.notify_all();
                state->cv.wait(lock, [&state] { return state->open; });
                return true;
            },
            nullptr);
        std::unique_lock<std::mutex> lock(state_->m);
        state_->cv.wait(lock, [this] { return state_->entered; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(state_->m);
        state_->open = true;
        state_->cv.notify_all();
    }
    ~WorkerGate() { release(); }

private:
    struct State {
        std::mutex m;
        std::condition_variable cv;
        bool entered = false;
        bool open = false;
    };
    std::shared_ptr<State> state_;
};

struct FakeTransactions {
    std::atomic<int> begins{0};
    std::atomic<int> commits{0};
    std::atomic<bool> failCommit{false};
    std::atomic<bool> failBegin{false};
    StoreWriteQueue::Transaction hooks()
    {
        return StoreWriteQueue::Transaction{[this] {
                                                ++begins;
                                                return !failBegin.load();
                                            },
                                            [this] {
                                                ++commits;
                                                return !failCommit.load();
                                            }};
    }
};

TEST(StoreWriteQueue, WritesQueuedWhileTheWorkerIsBusyShareOneTransactionAndKeepTheirOwnResults)
{
    FakeTransactions tx;
    StoreWriteQueue queue(tx.hooks());
    std::vector<int> written;
    std::vector<std::pair<int, bool>> completed;
    {
        WorkerGate gate;
        for (int i = 0; i < 6; ++i) {
            queue.push(
                [i, &written] {
                    written.push_back(i);
                    return i != 3;  // one write of the run fails alone
                },
                [i, &completed](bool ok) { completed.emplace_back(i, ok); });
        }
    }
    ASSERT_TRUE(pumpUntil([&] { return completed.size() == 6; }));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5}), written);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(i, completed[static_cast<size_t>(i)].first);
        EXPECT_EQ(i != 3, completed[static_cast<size_t>(i)].second);
    }
    EXPECT_EQ(1, tx.begins.load());
    EXPECT_EQ(1, tx.commits.load());
}

TEST(StoreWriteQueue, AFailedCommitFailsEveryWriteOfItsRun)
{
    FakeTransactions tx;
    tx.failCommit = true;
    StoreWriteQueue queue(tx.hooks());
    std::vector<bool> results;
    {
        WorkerGate gate;
        for (int i = 0; i < 3; ++i) {
            queue.push([] { return true; }, [&results](bool ok) { results.push_back(ok); });
        }
    }
    ASSERT_TRUE(pumpUntil([&] { return results.size() == 3; }));
    EXPECT_EQ((std::vector<bool>{false, false, false}), results);
}

TEST(StoreWriteQueue, AWriteThatThrowsFailsAloneAndItsRunIsStillCommitted)
{
    FakeTransactions tx;
    StoreWriteQueue queue(tx.hooks());
    std::vector<int> written;
    std::vector<bool> results;
    {
        WorkerGate gate;
        for (int i = 0; i < 3; ++i) {
            queue.push(
                [i, &written]() -> bool {
                    if (i == 1) {
                        throw std::runtime_error("out of memory");
                    }
                    written.push_back(i);
                    return true;
                },
                [&results](bool ok) { results.push_back(ok); });
        }
    }
    ASSERT_TRUE(pumpUntil([&] { return results.size() == 3; }));
    EXPECT_EQ((std::vector<int>{0, 2}), written);
    EXPECT_EQ((std::vector<bool>{true, false, true}), results);
    EXPECT_EQ(1, tx.begins.load());
    EXPECT_EQ(1, tx.commits.load()) << "the transaction begun for the run is not left open";
}

TEST(StoreWriteQueue, WithoutATransactionEachWriteStandsAlone)
{
    FakeTransactions tx;
    tx.failBegin = true;
    StoreWriteQueue queue(tx.hooks());
    std::vector<bool> results;
    queue.push([] { return true; }, [&results](bool ok) { results.push_back(ok); });
    queue.push([] { return false; }, [&results](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(pumpUntil([&] { return results.size() == 2; }));
    EXPECT_EQ((std::vector<bool>{true, false}), results);
    EXPECT_EQ(0, tx.commits.load()) << "no commit without a begun transaction";
}

TEST(StoreWriteQueue, LongRunsAreCutIntoBoundedTransactionsInOrder)
{
    FakeTransactions tx;
    StoreWriteQueue queue(tx.hooks(), 4);
    std::vector<int> written;
    std::atomic<int> done{0};
    {
        WorkerGate gate;
        for (int i = 0; i < 10; ++i) {
            queue.push(
                [i, &written] {
                    written.push_back(i);
                    return true;
                },
                [&done](bool) { ++done; });
        }
    }
    ASSERT_TRUE(pumpUntil([&] { return done.load() == 10; }));
    EXPECT_EQ(10u, written.size());
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(i, written[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(3, tx.begins.load());
}

TEST(StoreWriteQueue, WritesFromManyThreadsAllCompleteInEachThreadsOrder)
{
    FakeTransactions tx;
    StoreWriteQueue queue(tx.hooks());
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    std::mutex m;
    std::vector<std::vector<int>> written(kThreads);
    std::atomic<int> done{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                queue.push(
                    [&, t, i] {
                        std::lock_guard<std::mutex> lock(m);
                        written[static_cast<size_t>(t)].push_back(i);
                        return true;
                    },
                    [&done](bool ok) { done += ok ? 1 : 0; });
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    ASSERT_TRUE(pumpUntil([&] { return done.load() == kThreads * kEach; }));
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(static_cast<size_t>(kEach), written[static_cast<size_t>(t)].size());
        for (int i = 0; i < kEach; ++i) {
            ASSERT_EQ(i, written[static_cast<size_t>(t)][static_cast<size_t>(i)]);
        }
    }
}

}  // namespace
}  // namespace tolvane
