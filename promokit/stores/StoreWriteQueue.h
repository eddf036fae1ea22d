#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "promokit/core/runtime/Mutex.h"

namespace tolvane {

// Gathers the inserts of a store so that a run of them queued before the worker reaches them
// shares one worker task and one transaction: SQLite pays one sync per transaction, not per
// row. Each write still gets its own result, handed to its own completion on the kit main
// thread in the order the writes were pushed.
class StoreWriteQueue {
public:
    using Write = std::function<bool()>;     // runs on the worker
    using Done = std::function<void(bool)>;  // runs on the kit main thread; may be empty

    struct Transaction {
        std::function<bool()> begin;
        std::function<bool()> commit;  // rolls back itself when it fails
    };

    explicit StoreWriteQueue(Transaction transaction, size_t maxPerTransaction = 4096);
    StoreWriteQueue(const StoreWriteQueue&) = delete;
    StoreWriteQueue& operator=(const StoreWriteQueue&) = delete;

    // Any thread. Queues a worker task unless one is already waiting for writes.
    void push(Write write, Done done);

private:
    struct Entry {
        Write write;
        Done done;
        bool ok = false;
    };
    using Batch = std::vector<Entry>;

    void queueDrain();
    void drain(Batch& taken) EXCLUDES(mutex_);

    Transaction transaction_;
    const size_t maxPerTransaction_;
    Mutex mutex_;
    Batch pending_ GUARDED_BY(mutex_);
    bool drainQueued_ GUARDED_BY(mutex_) = false;
};

}  // namespace tolvane
