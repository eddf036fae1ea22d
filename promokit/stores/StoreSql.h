#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tolvane {

// One prepared statement, kept for the life of its store and reused with bind, step and reset.
// Every SQL text of the stores is a constant: values only ever travel as bound parameters.
class StoreStatement {
public:
    StoreStatement() = default;
    ~StoreStatement() { finalize(); }
    StoreStatement(const StoreStatement&) = delete;
    StoreStatement& operator=(const StoreStatement&) = delete;

    bool prepare(sqlite3* db, const char* sql);
    void finalize();
    bool valid() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }

    bool bindInt(int index, int64_t value);
    bool bindText(int index, const std::string& text);
    // SQLITE_DONE expected: the statement is reset afterwards and the bindings cleared.
    bool run();
    // Steps once; true while a row is there. On the end or an error it returns false and
    // leaves the last code in lastCode().
    bool nextRow();
    // Resets after a read; true when the read ended cleanly.
    bool finishRead();
    int64_t columnInt(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string columnText(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    int lastCode_ = SQLITE_OK;
};

// Opens a database file for reading and writing, creating it when it is missing. A file that
// is not a database, or one that cannot be written, fails here rather than on the first write.
sqlite3* openStoreDatabase(const std::string& path);

// How the open of a store file ended.
enum class StoreOpen {
    Ok,       // open, readable throughout and of the store's schema
    Damaged,  // something is at the path, but not a sound, writable database of the store's schema
    Failed,   // no database could be had and nothing at the path is to blame (no folder, disk
              // full, held by another process): nothing to mend
};

// One table of a store: its name and its columns.
struct StoreTable {
    std::string name;
    std::vector<std::string> columns;
};

// Opens (creating) the store file and checks it: readable throughout, and every table in it one
// of `tables` with exactly its columns (a table still missing is fine: the store makes it).
// `db` holds the connection on Ok and is null otherwise.
StoreOpen openCheckedStore(const std::string& path, const std::vector<StoreTable>& tables, sqlite3*& db);

// Moves what is at `path` (a file or a folder) and the file's -wal, -shm and -journal
// companions to "<path>.damaged-<n>", n the lowest number that names nothing yet, so no earlier
// copy is ever overwritten. The new path, or empty when nothing could be moved.
std::string setStoreFileAside(const std::string& path);

// A set-aside file opened for reading only, without changing it; null when it cannot be read.
sqlite3* openStoreForSalvage(const std::string& path);

// Reads the rows of one table in key order and steps over damaged stretches. `select` is a
// constant query of the table's rows whose key is above ?1, key first, in key order, at most a
// few hundred per step. Hands each row read to `row`; answers how many it handed.
std::size_t salvageStoreRows(sqlite3* db, const std::string& table, const char* select,
                             const std::function<void(sqlite3_stmt*)>& row);

// A text column of the current row, whole (empty for NULL).
std::string storeColumnText(sqlite3_stmt* row, int column);

// Whether a text read from a damaged file is whole: the stores write no zero byte, so one means
// the row ran into a page that was cut off or overwritten.
bool storeTextIsWhole(const std::string& text);

// The text the stores report after they set a damaged file aside and started afresh.
std::string storeRecoveryNote(const std::string& path, const std::string& aside, std::size_t rowsKept);

// Opens a store through `open` (which opens `path` into `db` and prepares the store's
// statements). A damaged file would refuse every later event, so it is set aside, a fresh store
// opened in its place, and `salvage` given the old file, read only, to copy back what it can
// inside one transaction of the new store; it answers the rows it kept (none when the commit
// fails). `note` then holds the recovery text. False when no store could be had.
bool openRecoveringStore(const std::string& path, sqlite3*& db, const std::function<StoreOpen()>& open,
                         const std::function<std::size_t(sqlite3* old)>& salvage, std::string& note);

// Runs one constant statement (or several separated by semicolons); true on success.
bool execStoreSql(sqlite3* db, const char* sql);

// Transactions around runs of writes; a failed commit rolls back.
bool beginStoreTransaction(sqlite3* db);
bool commitStoreTransaction(sqlite3* db);
void rollbackStoreTransaction(sqlite3* db);

}  // namespace tolvane
