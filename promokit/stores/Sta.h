#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "promokit/core/runtime/KitJson.h"
#include "promokit/core/runtime/Mutex.h"
#include "promokit/core/runtime/Singleton.h"
#include "promokit/stores/StaDatabase.h"

namespace tolvane {

namespace network {
class HttpResponse;
}

// The statistics store: the kit's outbox of the game's usage events. Each event becomes one
// compact JSON row of "sta.db" in the kit's writable folder and is posted, one row per request
// and gzip-compressed, to its path under "/sta/" on the statistics server. A row leaves the
// table only once the server accepted it; a batch with rows that were not accepted is read
// again ten seconds after its last row was tried.
class Sta : public Singleton<Sta> {
public:
    using JsonWriter = tljson::Writer<tljson::StringBuffer>;

    Sta() = default;
    virtual ~Sta();

    virtual std::string getAppId() const;
    virtual std::string getAppVersion() const;
    virtual std::string getCountryCode() const;

    // Once per process, from any thread: keeps the app id, the major version ("002" for 2.5.1)
    // and the country, and opens the database as the first task of the kit's worker. Events
    // given before start are dropped.
    void start(const std::string& appId);
    bool isStarted() const { return started_.load(std::memory_order_acquire); }

    // Event operations; any thread. Each builds its JSON on the calling thread and queues it.
    void onEventStart(bool pay);
    void onEventPay(float value);
    void onEventData(const tljson::Value& object);
    void onEventUserReviews(const std::string& content, int star, int maxLevel);
    void onEventLevel(bool pay, int level, int usedHp, int usedGoldHp, int usedVideoHp, bool fbUser);
    void onEventAdAction(const std::string& action, const std::string& adType, bool pay, int adId, int level);
    void onEventAction(const std::string& action, bool pay);
    void onEventAdPresent(const std::string& mode, int adId, int eventId, bool isShow);

    // Whole seconds since 1970 on the system clock.
    static double getTimeSinceEpoch();
    // The version text of an app version: its first piece's leading digits with at least three
    // digits ("2.5.1" gives "002"); empty when the version has no piece.
    static std::string majorVersionText(const std::string& appVersion);

    // The statistics server base, without a trailing slash. Empty (the default): the host of
    // the kit server's base on port 7777.
    static void setServerBase(const std::string& base);
    static std::string serverBase();

    // Hears, on the kit main thread, whether each event's row was stored: its path, its JSON and
    // the outcome. For diagnostics and tests; an empty listener stops it. Any thread.
    using StoredListener = std::function<void(const std::string& path, const std::string& json, bool stored)>;
    static void setStoredListener(StoredListener listener);

    // Kit main thread: true when no read, upload or retry wait is under way.
    bool isIdle() const;

private:
    bool writeCommonData(JsonWriter& writer) const;
    // Builds one event once the store is started: the common members, then the event's own
    // (written by `members`), then stores it.
    template <typename Members>
    void buildEvent(const char* path, Members members);
    void addEvent(const std::string& path, const std::string& json);
    void initDB();
    void checkDB();
    void sendEvent();
    void onResponse(const network::HttpResponse* response, int64_t key);
    void deleteDB(int64_t key);
    void onRetryTime();

    mutable Mutex mutex_;  // the texts below, set once by start
    std::atomic<bool> started_{false};
    std::string appId_ GUARDED_BY(mutex_);
    std::string version_ GUARDED_BY(mutex_);
    std::string country_ GUARDED_BY(mutex_);

    // Upload state, kit main thread only.
    bool reading_ = false;
    int position_ = 0;
    std::vector<StaDBData> batch_;
};

}  // namespace tolvane
