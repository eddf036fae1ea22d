/*
 * Runs queued tasks one after another on a background thread and posts their results to a
 * scheduler's main-thread queue. add() starts the thread on first use, queues the pair and wakes
 * taskThread(), which takes entries from the front. The queue and the stop flag are shared between
 * callers and the worker under one mutex.
 */
#include "promokit/core/runtime/AsyncTask.h"

#include "promokit/core/runtime/Schedule.h"

namespace tolvane {

void addAsyncTask(const std::function<bool()>& task, const std::function<void(bool)>& completion)
{
    AsyncWorker::getInstance()->add(task, completion);
}

AsyncWorker* AsyncWorker::getInstance()
{
    static AsyncWorker* instance = new AsyncWorker;
    return instance;
}

AsyncWorker::AsyncWorker(Schedule* schedule) : schedule_(schedule) {}

AsyncWorker::~AsyncWorker()
{
    {
        Lock lock(mutex_);
        // Set under the mutex, so the worker cannot miss it between testing its condition and
        // starting to wait.
        stopping_ = true;
    }
    wake_.notifyAll();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void AsyncWorker::add(const std::function<bool()>& task, const std::function<void(bool)>& completion)
{
    // Exactly one worker, also when several threads queue their first tasks at once.
    std::call_once(started_, [this] { thread_ = std::thread(&AsyncWorker::taskThread, this); });
    {
        Lock lock(mutex_);
        queue_.push_back(AsyncTask{task, completion});
    }
    wake_.notifyOne();
}

void AsyncWorker::taskThread()
{
    for (;;) {
        AsyncTask entry;
        {
            Lock lock(mutex_);
            while (!stopping_ && queue_.empty()) {
                wake_.wait(mutex_);
            }
            // Stopping wins over pending work: entries still queued are dropped and their
            // completions are not posted.
            if (stopping_) {
                return;
            }
            // Moved out so that the task runs with the mutex released and add() is not held up by
            // it.
            entry = std::move(queue_.front());
            queue_.pop_front();
        }
        if (!entry.task) {
            continue;
        }
        bool result = false;
        try {
            result = entry.task();
        } catch (...) {
            result = false;
        }
        if (entry.completion) {
            Schedule* target = schedule_ ? schedule_ : Schedule::getInstance();
            target->performFunctionInMainThread(
                [completion = std::move(entry.completion), result] { completion(result); });
        }
    }
}

}  // namespace tolvane
