#pragma once

#include "promokit/stores/StoreSql.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolvane {

// One statistics row held in memory.
struct StaDBData {
    int64_t key = 0;
    std::string url;   // the event's path, such as "/sta/level"
    std::string data;  // the event's JSON object
};

// The statistics database "sta.db" with its one table sta_track. Used from one thread at a
// time (the kit's background worker).
class StaDatabase {
public:
    StaDatabase() = default;
    ~StaDatabase() { close(); }
    StaDatabase(const StaDatabase&) = delete;
    StaDatabase& operator=(const StaDatabase&) = delete;

    // Opens or creates the file, makes the table and prepares the statements. A file that is
    // damaged, cannot be written or is of another schema is set aside ("sta.db.damaged-<n>") and
    // a fresh one takes its place with every row that could still be read (takeRecoveryNote
    // tells). A failed open leaves the database closed. Opening an open database succeeds at once.
    bool open(const std::string& path);
    // What the last open had to mend, as the text to report; empty when it mended nothing.
    std::string takeRecoveryNote();
    bool isOpen() const { return db_ != nullptr; }
    void close();

    bool begin() { return beginStoreTransaction(db_); }
    bool commit() { return commitStoreTransaction(db_); }
    void rollback() { rollbackStoreTransaction(db_); }

    bool insert(const std::string& url, const std::string& data);
    // The oldest rows, at most limit of them, in key order.
    bool readBatch(int limit, std::vector<StaDBData>& out);
    bool remove(int64_t key);

private:
    StoreOpen openAndPrepare(const std::string& path);

    sqlite3* db_ = nullptr;
    StoreStatement insert_;
    StoreStatement select_;
    StoreStatement delete_;
    std::string recoveryNote_;
};

}  // namespace tolvane
