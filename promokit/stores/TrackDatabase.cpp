/*
 * Keeps two SQLite tables of events waiting for upload and moves their rows between pending, in
 * flight and deleted. The open path checks the file, creates the tables, resets the row states and
 * compiles one statement per operation; the inserts, reads and key-list changes then reuse those
 * statements. A read leaves the status as it is, so the caller has to mark the rows it took before
 * reading again. All operations share db_ and the prepared statements, so they need a successful
 * open and must not overlap.
 */
#include "promokit/stores/TrackDatabase.h"

namespace tolvane {

namespace {

// AUTOINCREMENT keeps SQLite from reusing the key of a deleted row. Key order is therefore
// insertion order, and a key list held during an upload cannot come to mean a newer row.
const char* const kCreateTracks =
    "CREATE TABLE IF NOT EXISTS qelvo_track(key INTEGER PRIMARY KEY AUTOINCREMENT, "
    "type INTEGER, status INTEGER, value TEXT);";
const char* const kCreateUserAds =
    "CREATE TABLE IF NOT EXISTS user_ads_track(key INTEGER PRIMARY KEY AUTOINCREMENT, "
    "status INTEGER, event_type TEXT, event_obj TEXT);";
// Runs at open, before any read. A row left at status 0 would not match the "status = 1" filter of
// the reads and would stay unsent.
const char* const kRependTracks = "update qelvo_track set status = 1;";
const char* const kRependUserAds = "update user_ads_track set status = 1;";

const char* const kInsertTrack = "insert into qelvo_track (type, value, status) values (?, ?, 1);";
// The column order here is key, value, type, while the salvage statement has key, type, value.
// Both readers pick columns by position, so a changed order needs a changed reader.
const char* const kReadTracks = "select key, value, type from qelvo_track where status = 1 order by key limit ?;";
const char* const kDeleteTrack = "delete from qelvo_track where key = ?;";
const char* const kStatusTrack = "update qelvo_track set status = ? where key = ?;";
const char* const kInsertUserAd = "insert into user_ads_track (event_type, event_obj, status) values (?, ?, 1);";
const char* const kReadUserAds =
    "select key, event_type, event_obj from user_ads_track where status = 1 order by key "
    "limit ?;";
const char* const kDeleteUserAd = "delete from user_ads_track where key = ?;";
const char* const kStatusUserAd = "update user_ads_track set status = ? where key = ?;";

// The rows of a set-aside file, read past damaged stretches.
const char* const kSalvageTracks = "select key, type, value from qelvo_track where key > ? order by key limit 256;";
// Neither salvage statement filters on status, so rows that were in flight are read too;
// reinserting stores them with status 1.
const char* const kSalvageUserAds =
    "select key, event_type, event_obj from user_ads_track where key > ? order by key limit 256;";

// Marks a parameter-free statement so forEachKey binds the key alone.
constexpr int kNoStatus = -1;

// The layout openCheckedStore is given for the file. It has to name the same tables and columns as
// the create statements above.
const std::vector<StoreTable>& trackTables()
{
    static const std::vector<StoreTable> tables = {{"qelvo_track", {"key", "type", "status", "value"}},
                                                   {"user_ads_track", {"key", "status", "event_type", "event_obj"}}};
    return tables;
}

}  // namespace

StoreOpen TrackDatabase::openAndPrepare(const std::string& path)
{
    const StoreOpen outcome = openCheckedStore(path, trackTables(), db_);
    if (outcome != StoreOpen::Ok) {
        return outcome;
    }
    bool ok = execStoreSql(db_, kCreateTracks) && execStoreSql(db_, kCreateUserAds) &&
              execStoreSql(db_, kRependTracks) && execStoreSql(db_, kRependUserAds);
    // SQLite compiles a statement against existing tables, so preparing has to follow the create
    // statements.
    ok = ok && insertTrack_.prepare(db_, kInsertTrack) && readTracks_.prepare(db_, kReadTracks) &&
         deleteTrack_.prepare(db_, kDeleteTrack) && statusTrack_.prepare(db_, kStatusTrack) &&
         insertUserAd_.prepare(db_, kInsertUserAd) && readUserAds_.prepare(db_, kReadUserAds) &&
         deleteUserAd_.prepare(db_, kDeleteUserAd) && statusUserAd_.prepare(db_, kStatusUserAd);
    if (!ok) {
        // Finalizes whatever was already prepared and sets db_ back to null; otherwise the next
        // open would take the half-prepared database for an open one.
        close();
        return StoreOpen::Failed;
    }
    return StoreOpen::Ok;
}

bool TrackDatabase::open(const std::string& path)
{
    // With a database already open the path is not looked at, even if it differs.
    if (db_ != nullptr) {
        return true;
    }
    // What can still be read of a damaged file comes back pending and in key order.
    return openRecoveringStore(
        path, db_, [&] { return openAndPrepare(path); },
        [&](sqlite3* old) {
            // The inserts below use this object's own prepared statements, so the rows land in the
            // fresh database. They get new keys there, given in the order the old rows are read.
            std::size_t kept = 0;
            salvageStoreRows(old, "qelvo_track", kSalvageTracks, [&](sqlite3_stmt* row) {
                const std::string value = storeColumnText(row, 2);
                if (storeTextIsWhole(value)) kept += insertTrack(sqlite3_column_int(row, 1), value) ? 1 : 0;
            });
            salvageStoreRows(old, "user_ads_track", kSalvageUserAds, [&](sqlite3_stmt* row) {
                const std::string type = storeColumnText(row, 1);
                const std::string obj = storeColumnText(row, 2);
                if (storeTextIsWhole(type) && storeTextIsWhole(obj)) kept += insertUserAd(type, obj) ? 1 : 0;
            });
            return kept;
        },
        recoveryNote_);
}

std::string TrackDatabase::takeRecoveryNote()
{
    std::string note;
    // The swap leaves the member empty, so a note is handed out once.
    note.swap(recoveryNote_);
    return note;
}

void TrackDatabase::close()
{
    // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
    // statements.
    insertTrack_.finalize();
    readTracks_.finalize();
    deleteTrack_.finalize();
    statusTrack_.finalize();
    insertUserAd_.finalize();
    readUserAds_.finalize();
    deleteUserAd_.finalize();
    statusUserAd_.finalize();
    if (db_ != nullptr) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

bool TrackDatabase::insertTrack(int type, const std::string& value)
{
    return insertTrack_.bindInt(1, type) && insertTrack_.bindText(2, value) && insertTrack_.run();
}

bool TrackDatabase::insertUserAd(const std::string& eventType, const std::string& eventObj)
{
    return insertUserAd_.bindText(1, eventType) && insertUserAd_.bindText(2, eventObj) && insertUserAd_.run();
}

// Appends to out without clearing it. Rows read before a failure stay in out, so the result has to
// be checked before they are used.
bool TrackDatabase::readPendingTracks(int limit, std::vector<TrackRow>& out)
{
    if (!readTracks_.bindInt(1, limit)) {
        return false;
    }
    while (readTracks_.nextRow()) {
        TrackRow row;
        row.key = readTracks_.columnInt(0);
        row.value = readTracks_.columnText(1);
        row.type = static_cast<int>(readTracks_.columnInt(2));
        out.push_back(std::move(row));
    }
    return readTracks_.finishRead();
}

bool TrackDatabase::readPendingUserAds(int limit, std::vector<UserAdRow>& out)
{
    if (!readUserAds_.bindInt(1, limit)) {
        return false;
    }
    while (readUserAds_.nextRow()) {
        UserAdRow row;
        row.key = readUserAds_.columnInt(0);
        row.eventType = readUserAds_.columnText(1);
        row.eventObj = readUserAds_.columnText(2);
        out.push_back(std::move(row));
    }
    return readUserAds_.finishRead();
}

// Runs one statement per key inside a single transaction. With status 0 and keys 7 and 9 it binds
// (0, 7), then (0, 9); with kNoStatus it binds 7, then 9.
bool TrackDatabase::forEachKey(StoreStatement& stmt, int status, const std::vector<int64_t>& keys)
{
    if (!stmt.valid()) {
        return false;
    }
    // No keys counts as success and opens no transaction.
    if (keys.empty()) {
        return true;
    }
    if (!begin()) {
        return false;
    }
    bool ok = true;
    for (int64_t key : keys) {
        if (status == kNoStatus) {
            ok = stmt.bindInt(1, key) && stmt.run();
        } else {
            ok = stmt.bindInt(1, status) && stmt.bindInt(2, key) && stmt.run();
        }
        // If key 8 of 7, 8, 9 fails, 9 is not tried and the rollback undoes the change to 7.
        if (!ok) {
            break;
        }
    }
    if (!ok) {
        rollback();
        return false;
    }
    return commit();
}

bool TrackDatabase::setTrackStatus(int status, const std::vector<int64_t>& keys)
{
    // The status must not be -1: forEachKey would take it for kNoStatus and bind the key in the
    // place of the status.
    return forEachKey(statusTrack_, status, keys);
}

bool TrackDatabase::deleteTracks(const std::vector<int64_t>& keys)
{
    return forEachKey(deleteTrack_, kNoStatus, keys);
}

bool TrackDatabase::setUserAdStatus(int status, const std::vector<int64_t>& keys)
{
    return forEachKey(statusUserAd_, status, keys);
}

bool TrackDatabase::deleteUserAds(const std::vector<int64_t>& keys)
{
    return forEachKey(deleteUserAd_, kNoStatus, keys);
}

}  // namespace tolvane
