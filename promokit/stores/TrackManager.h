#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "promokit/core/runtime/Singleton.h"

namespace tolvane {

class TracedItemShowSingle;
class TracedItemShowGroup;
class TracedItemClickSingle;
class UserTracedItemAd;
class UserTracedItemAdEcpm;

extern const float kTrackingDataSendIntervalShort;   // 60 s, the first upload interval
extern const int kTrackingDatasPerSending;           // 100 rows at most per upload batch
extern const float kTrackingServiceRestartInterval;  // 90 s, the restart callback's interval

// The tracking store: the kit's outbox of shows, clicks and user ad records. Every event is
// one row of "trackers.db" in the kit's writable folder until an upload that carried it was
// taken by the server. Writes only queue work for the kit's background worker and return;
// uploads run on the kit main thread, one batch chain per table at a time.
class TrackManager {
public:
    using ResultCallback =
        std::function<void(const std::string& name, const std::string& country, const std::string& seconds)>;
    // Runs on the kit main thread once the event's row is stored (true) or refused (false).
    using StoredCallback = std::function<void(bool stored)>;

    TrackManager();
    ~TrackManager();
    TrackManager(const TrackManager&) = delete;
    TrackManager& operator=(const TrackManager&) = delete;

    // Once per process, from any thread: opens the database (first task of the worker), then,
    // on the kit main thread, begins an upload cycle and starts the upload timer; registers the
    // "TrackingService" restart callback.
    void start();
    bool isStarted() const { return started_.load(); }

    // Restarts the "doAutoUpload" timer with the current interval; nothing before start.
    void scheduleUpload();
    // Changes the upload interval when it differs by more than 0.1 s.
    void setInterval(float seconds);
    float getInterval() const { return interval_.load(); }
    // Begins an upload of each table whose batch chain is not running (kit main thread).
    void doAutoUpload();
    // True while a batch chain of either table runs (kit main thread).
    bool isUploading() const;

    // Respond times of the kit's requests go to this callback as ("TLRequest_" + kind, country,
    // seconds capped at 60); an empty callback stops them.
    void setTrackResultCallback(const ResultCallback& callback);
    void trackRequestRespondTime(const std::string& kind, int seconds);

    // Writes from any thread; the row is pending until an upload carries it. A write made
    // before the database is open waits for the open.
    void trackShow(const TracedItemShowSingle& event, StoredCallback stored = nullptr);
    void trackShow(const TracedItemShowGroup& group);
    void trackClick(const TracedItemClickSingle& event, StoredCallback stored = nullptr);
    void trackUserAd(const UserTracedItemAd& record, StoredCallback stored = nullptr);
    void trackUserAd(const UserTracedItemAdEcpm& record, StoredCallback stored = nullptr);

private:
    std::atomic<bool> started_{false};
    std::atomic<float> interval_;
};

}  // namespace tolvane
