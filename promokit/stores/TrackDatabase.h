#pragma once

#include "promokit/stores/StoreSql.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolvane {

// Row states of both tracking tables.
enum TrackRowStatus : int { kTrackRowInFlight = 0, kTrackRowPending = 1 };

struct TrackRow {
    int64_t key = 0;
    int type = 0;  // 0 show, 1 click
    std::string value;
};

struct UserAdRow {
    int64_t key = 0;
    std::string eventType;  // "ads" or "ecpm_ads"
    std::string eventObj;
};

// The tracking database "trackers.db": show/click rows in qelvo_track and user ad rows in
// user_ads_track. Used from one thread at a time (the kit's background worker).
class TrackDatabase {
public:
    TrackDatabase() = default;
    ~TrackDatabase() { close(); }
    TrackDatabase(const TrackDatabase&) = delete;
    TrackDatabase& operator=(const TrackDatabase&) = delete;

    // Opens or creates the file, makes the tables, turns rows left in flight by an earlier
    // process back to pending and prepares the statements. A file that is damaged, cannot be
    // written or is of another schema is set aside ("trackers.db.damaged-<n>") and a fresh one
    // takes its place with every row that could still be read (takeRecoveryNote tells). A
    // failed open leaves the database closed. Opening an open database succeeds at once.
    bool open(const std::string& path);
    // What the last open had to mend, as the text to report; empty when it mended nothing.
    std::string takeRecoveryNote();
    bool isOpen() const { return db_ != nullptr; }
    void close();

    bool begin() { return beginStoreTransaction(db_); }
    bool commit() { return commitStoreTransaction(db_); }
    void rollback() { rollbackStoreTransaction(db_); }

    bool insertTrack(int type, const std::string& value);
    bool insertUserAd(const std::string& eventType, const std::string& eventObj);

    // The oldest pending rows, at most limit of them, in key order.
    bool readPendingTracks(int limit, std::vector<TrackRow>& out);
    bool readPendingUserAds(int limit, std::vector<UserAdRow>& out);

    // Each touches exactly the given rows, all or none (one transaction).
    bool setTrackStatus(int status, const std::vector<int64_t>& keys);
    bool deleteTracks(const std::vector<int64_t>& keys);
    bool setUserAdStatus(int status, const std::vector<int64_t>& keys);
    bool deleteUserAds(const std::vector<int64_t>& keys);

    sqlite3* handle() const { return db_; }

private:
    StoreOpen openAndPrepare(const std::string& path);
    bool forEachKey(StoreStatement& stmt, int status, const std::vector<int64_t>& keys);

    sqlite3* db_ = nullptr;
    StoreStatement insertTrack_;
    StoreStatement readTracks_;
    StoreStatement deleteTrack_;
    StoreStatement statusTrack_;
    StoreStatement insertUserAd_;
    StoreStatement readUserAds_;
    StoreStatement deleteUserAd_;
    StoreStatement statusUserAd_;
    std::string recoveryNote_;
};

}  // namespace tolvane
