#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "promokit/core/runtime/Mutex.h"

namespace tolvane {

class Schedule;

// Queues `task` for the kit's single background worker (started on first use) and returns at
// once; any thread. Tasks run one at a time in queue order; after each, completion(result) is
// posted to the kit's main-thread queue, so completions run on the kit's main thread in task
// order. A task that throws counts as failed (result false). An empty completion posts nothing.
void addAsyncTask(const std::function<bool()>& task, const std::function<void(bool)>& completion);

struct AsyncTask {
    std::function<bool()> task;
    std::function<void(bool)> completion;
};

// The worker behind addAsyncTask. The kit's instance is never destroyed (its thread runs until
// the process ends); other instances are for tests and stop their thread when destroyed.
class AsyncWorker {
public:
    static AsyncWorker* getInstance();

    // Completions go to `schedule` (default: the kit's scheduler).
    explicit AsyncWorker(Schedule* schedule = nullptr);
    ~AsyncWorker();
    AsyncWorker(const AsyncWorker&) = delete;
    AsyncWorker& operator=(const AsyncWorker&) = delete;

    void add(const std::function<bool()>& task, const std::function<void(bool)>& completion);

private:
    void taskThread();

    Schedule* schedule_;
    std::once_flag started_;
    std::thread thread_;
    Mutex mutex_;
    CondVar wake_;
    std::deque<AsyncTask> queue_ GUARDED_BY(mutex_);
    bool stopping_ GUARDED_BY(mutex_) = false;
};

}  // namespace tolvane
