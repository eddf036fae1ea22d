/*
 * Keeps events as rows of one SQLite table, on three statements prepared once at open and reused
 * until close. Opening checks the file first; a damaged one is replaced, and its readable rows go
 * through the same insert as new events. Reads leave rows in place, so a row goes only when its
 * key is passed to remove.
 */
#include "promokit/stores/StaDatabase.h"

namespace tolvane {

namespace {
const char* const kCreate =
    "CREATE TABLE IF NOT EXISTS sta_track(key INTEGER PRIMARY KEY AUTOINCREMENT, url TEXT, "
    "data TEXT);";
const char* const kInsert = "insert into sta_track (url, data) values (?, ?);";
const char* const kDelete = "delete from sta_track where key = ?;";
const char* const kSelect = "select key, url, data from sta_track order by key limit ?;";
// The rows of a set-aside file, read past damaged stretches.
const char* const kSalvage = "select key, url, data from sta_track where key > ? order by key limit 256;";

// Must match kCreate: a table or column not listed here makes the open treat the file as damaged
// and set it aside.
const std::vector<StoreTable>& staTables()
{
    static const std::vector<StoreTable> tables = {{"sta_track", {"key", "url", "data"}}};
    return tables;
}
}  // namespace

StoreOpen StaDatabase::openAndPrepare(const std::string& path)
{
    const StoreOpen outcome = openCheckedStore(path, staTables(), db_);
    if (outcome != StoreOpen::Ok) {
        return outcome;
    }
    // The table comes first, since preparing a statement against a missing table fails.
    const bool ok = execStoreSql(db_, kCreate) && insert_.prepare(db_, kInsert) && delete_.prepare(db_, kDelete) &&
                    select_.prepare(db_, kSelect);
    if (!ok) {
        close();
        return StoreOpen::Failed;
    }
    return StoreOpen::Ok;
}

bool StaDatabase::open(const std::string& path)
{
    if (db_ != nullptr) {
        return true;
    }
    // What can still be read of a damaged file comes back in key order.
    return openRecoveringStore(
        path, db_, [&] { return openAndPrepare(path); },
        [&](sqlite3* old) {
            // Rows get new keys: if old keys 3, 7 and 9 are read and 7 has a zero byte, the fresh
            // table holds 1 and 2, and kept is 2.
            std::size_t kept = 0;
            salvageStoreRows(old, "sta_track", kSalvage, [&](sqlite3_stmt* row) {
                const std::string url = storeColumnText(row, 1);
                const std::string data = storeColumnText(row, 2);
                if (storeTextIsWhole(url) && storeTextIsWhole(data)) kept += insert(url, data) ? 1 : 0;
            });
            return kept;
        },
        recoveryNote_);
}

std::string StaDatabase::takeRecoveryNote()
{
    std::string note;
    note.swap(recoveryNote_);
    return note;
}

void StaDatabase::close()
{
    // Statements go before the connection, because sqlite3_close refuses while any is unfinalized.
    insert_.finalize();
    select_.finalize();
    delete_.finalize();
    if (db_ != nullptr) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

bool StaDatabase::insert(const std::string& url, const std::string& data)
{
    return insert_.bindText(1, url) && insert_.bindText(2, data) && insert_.run();
}

// Appends to out without clearing it; on false, out may already hold rows read before the error.
bool StaDatabase::readBatch(int limit, std::vector<StaDBData>& out)
{
    if (!select_.bindInt(1, limit)) {
        return false;
    }
    while (select_.nextRow()) {
        StaDBData row;
        row.key = select_.columnInt(0);
        row.url = select_.columnText(1);
        row.data = select_.columnText(2);
        out.push_back(std::move(row));
    }
    return select_.finishRead();
}

// Also true when no row has the key.
bool StaDatabase::remove(int64_t key)
{
    return delete_.bindInt(1, key) && delete_.run();
}

}  // namespace tolvane
