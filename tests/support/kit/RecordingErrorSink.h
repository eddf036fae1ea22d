#pragma once
// Records the kit's error reports for tests. Reports reach the kit's error callback through
// the kit main-thread queue, so drain() runs that queue (one update of the process scheduler,
// which also fires its due timers) before it answers.
//
//   testsupport::RecordingErrorSink errors;          // installs itself as the error callback
//   ... run the code under test ...
//   const auto reports = errors.drain();
//   ASSERT_EQ(reports.size(), 1u);
//   EXPECT_EQ(reports[0].name, "TLError_JsonError");
//   EXPECT_EQ(reports[0].event, "AppScreenItem");
//
// The destructor removes the callback again. One sink at a time per process.

#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "promokit/core/runtime/Error.h"
#include "promokit/core/runtime/Schedule.h"

namespace testsupport {

struct ErrorReport {
    std::string name;  // "TLError_" + domain name
    std::string event;
    std::string reason;

    bool operator==(const ErrorReport& other) const
    {
        return name == other.name && event == other.event && reason == other.reason;
    }
};

inline std::ostream& operator<<(std::ostream& out, const ErrorReport& r)
{
    return out << "{" << r.name << ", " << r.event << ", " << r.reason << "}";
}

class RecordingErrorSink {
public:
    RecordingErrorSink() : store_(std::make_shared<Store>())
    {
        std::shared_ptr<Store> store = store_;
        tolvane::Error::setCallback(
            [store](const std::string& name, const std::string& event, const std::string& reason) {
                std::lock_guard<std::mutex> lock(store->mutex);
                store->reports.push_back({name, event, reason});
            });
    }
    ~RecordingErrorSink() { tolvane::Error::setCallback(nullptr); }
    RecordingErrorSink(const RecordingErrorSink&) = delete;
    RecordingErrorSink& operator=(const RecordingErrorSink&) = delete;

    // Delivers the reports waiting in the queue, then answers every report so far.
    std::vector<ErrorReport> drain(tolvane::Schedule* schedule = tolvane::Schedule::getInstance())
    {
        schedule->update(0.0f);
        return reports();
    }

    // The reports delivered so far, without running the queue.
    std::vector<ErrorReport> reports() const
    {
        std::lock_guard<std::mutex> lock(store_->mutex);
        return store_->reports;
    }

    void clear()
    {
        std::lock_guard<std::mutex> lock(store_->mutex);
        store_->reports.clear();
    }

private:
    struct Store {
        std::mutex mutex;
        std::vector<ErrorReport> reports;
    };
    std::shared_ptr<Store> store_;
};

}  // namespace testsupport
