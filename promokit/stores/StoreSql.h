#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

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

// Runs one constant statement (or several separated by semicolons); true on success.
bool execStoreSql(sqlite3* db, const char* sql);

// Transactions around runs of writes; a failed commit rolls back.
bool beginStoreTransaction(sqlite3* db);
bool commitStoreTransaction(sqlite3* db);
void rollbackStoreTransaction(sqlite3* db);

}  // namespace tolvane
