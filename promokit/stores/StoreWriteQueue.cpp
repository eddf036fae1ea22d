#include "promokit/stores/StoreWriteQueue.h"

#include "promokit/core/runtime/AsyncTask.h"

namespace tolvane {

namespace {

// A write that throws fails alone: the run's transaction still has to end, or every later
// write would land in a transaction nobody commits.
bool runWrite(const StoreWriteQueue::Write& write)
{
    if (!write) {
        return false;
    }
    try {
        return write();
    } catch (...) {
        return false;
    }
}

}  // namespace

StoreWriteQueue::StoreWriteQueue(Transaction transaction, size_t maxPerTransaction)
    : transaction_(std::move(transaction)), maxPerTransaction_(maxPerTransaction)
{}

void StoreWriteQueue::push(Write write, Done done)
{
    bool queue = false;
    {
        Lock lock(mutex_);
        pending_.push_back(Entry{std::move(write), std::move(done), false});
        if (!drainQueued_) {
            drainQueued_ = true;
            queue = true;
        }
    }
    if (queue) {
        queueDrain();
    }
}

void StoreWriteQueue::queueDrain()
{
    auto batch = std::make_shared<Batch>();
    addAsyncTask(
        [this, batch]() {
            drain(*batch);
            bool all = true;
            for (const auto& e : *batch) {
                all = all && e.ok;
            }
            return all;
        },
        [batch](bool) {
            for (auto& e : *batch) {
                if (e.done) {
                    e.done(e.ok);
                }
            }
        });
}

void StoreWriteQueue::drain(Batch& taken)
{
    bool more = false;
    {
        Lock lock(mutex_);
        if (pending_.size() <= maxPerTransaction_) {
            taken.swap(pending_);
            drainQueued_ = false;
        } else {
            auto cut = pending_.begin() + static_cast<std::ptrdiff_t>(maxPerTransaction_);
            taken.assign(std::make_move_iterator(pending_.begin()), std::make_move_iterator(cut));
            pending_.erase(pending_.begin(), cut);
            more = true;  // drainQueued_ stays set: the next drain is queued below
        }
    }
    if (more) {
        queueDrain();
    }
    if (taken.empty()) {
        return;
    }
    // Without a transaction (the database is absent or busy) each write stands alone.
    const bool inTransaction = transaction_.begin && transaction_.begin();
    for (auto& e : taken) {
        e.ok = runWrite(e.write);
    }
    if (inTransaction && !transaction_.commit()) {
        for (auto& e : taken) {
            e.ok = false;
        }
    }
}

}  // namespace tolvane
