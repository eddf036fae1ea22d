#include "promokit/stores/StoreSql.h"

namespace tolvane {

bool StoreStatement::prepare(sqlite3* db, const char* sql)
{
    finalize();
    if (db == nullptr) {
        return false;
    }
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        return false;
    }
    return true;
}

void StoreStatement::finalize()
{
    if (stmt_ != nullptr) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

bool StoreStatement::bindInt(int index, int64_t value)
{
    return stmt_ != nullptr && sqlite3_bind_int64(stmt_, index, value) == SQLITE_OK;
}

bool StoreStatement::bindText(int index, const std::string& text)
{
    return stmt_ != nullptr &&
           sqlite3_bind_text(stmt_, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

bool StoreStatement::run()
{
    if (stmt_ == nullptr) {
        return false;
    }
    const int step = sqlite3_step(stmt_);
    const int reset = sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    return step == SQLITE_DONE && reset == SQLITE_OK;
}

bool StoreStatement::nextRow()
{
    if (stmt_ == nullptr) {
        lastCode_ = SQLITE_MISUSE;
        return false;
    }
    lastCode_ = sqlite3_step(stmt_);
    return lastCode_ == SQLITE_ROW;
}

bool StoreStatement::finishRead()
{
    if (stmt_ == nullptr) {
        return false;
    }
    const int reset = sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    return lastCode_ == SQLITE_DONE && reset == SQLITE_OK;
}

std::string StoreStatement::columnText(int column) const
{
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    if (text == nullptr) {
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

sqlite3* openStoreDatabase(const std::string& path)
{
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    // SQLite falls back to read-only when the file cannot be written; a store that cannot
    // write is no store.
    if (sqlite3_db_readonly(db, "main") != 0) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    // A write-ahead log keeps each committed transaction across a killed process and lets a
    // run of inserts cost one sync.
    if (!execStoreSql(db, "PRAGMA journal_mode=WAL;") || !execStoreSql(db, "PRAGMA synchronous=NORMAL;")) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

bool execStoreSql(sqlite3* db, const char* sql)
{
    if (db == nullptr) {
        return false;
    }
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool beginStoreTransaction(sqlite3* db)
{
    return execStoreSql(db, "BEGIN IMMEDIATE;");
}

bool commitStoreTransaction(sqlite3* db)
{
    if (execStoreSql(db, "COMMIT;")) {
        return true;
    }
    rollbackStoreTransaction(db);
    return false;
}

void rollbackStoreTransaction(sqlite3* db)
{
    if (db != nullptr && sqlite3_get_autocommit(db) == 0) {
        execStoreSql(db, "ROLLBACK;");
    }
}

}  // namespace tolvane
