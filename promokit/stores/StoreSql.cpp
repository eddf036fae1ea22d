#include "promokit/stores/StoreSql.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace tolvane {

namespace {

bool exists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The codes that blame what is at the path; every other one (busy, locked, out of memory or disk,
// an input/output error) leaves the file alone.
bool blamesTheFile(int code)
{
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_FORMAT:
        case SQLITE_PERM: return true;
        default: return false;
    }
}

int execCode(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Opens (creating) the file for reading and writing into `db`: SQLITE_OK, or the code that
// stopped it with `db` closed and null.
int openWritable(const std::string& path, sqlite3*& db)
{
    db = nullptr;
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                             nullptr);
    // SQLite falls back to read-only when the file cannot be written; a store that cannot
    // write is no store.
    if (rc == SQLITE_OK && sqlite3_db_readonly(handle, "main") != 0) {
        rc = SQLITE_READONLY;
    }
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(handle, 2000);
        // A write-ahead log keeps each committed transaction across a killed process and lets a
        // run of inserts cost one sync.
        if ((rc = execCode(handle, "PRAGMA journal_mode=WAL;")) == SQLITE_OK) {
            rc = execCode(handle, "PRAGMA synchronous=NORMAL;");
        }
    }
    if (rc != SQLITE_OK) {
        sqlite3_close(handle);
        return rc;
    }
    db = handle;
    return SQLITE_OK;
}

// SQLITE_OK when every page and index reads back sound, SQLITE_CORRUPT when the check finds a
// fault, else the code that stopped it.
int checkReadable(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        return rc;
    }
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        const unsigned char* verdict = sqlite3_column_text(st, 0);
        const bool ok = verdict != nullptr && std::string(reinterpret_cast<const char*>(verdict)) == "ok";
        rc = ok && sqlite3_step(st) == SQLITE_DONE ? SQLITE_OK : SQLITE_CORRUPT;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_CORRUPT;
    }
    sqlite3_finalize(st);
    return rc;
}

std::vector<std::string> readNames(sqlite3_stmt* st, int& rc)
{
    std::vector<std::string> names;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(st, 0);
        names.emplace_back(name != nullptr ? reinterpret_cast<const char*>(name) : "");
    }
    if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    return names;
}

// SQLITE_OK when every table is one of the store's with exactly its columns, SQLITE_CORRUPT
// (damaged: another schema) when one is not, else the code that stopped the check.
int checkSchema(sqlite3* db, const std::vector<StoreTable>& tables)
{
    sqlite3_stmt* list = nullptr;
    int rc = sqlite3_prepare_v2(db, "select name from sqlite_master where type = 'table' and name not like 'sqlite%';",
                                -1, &list, nullptr);
    std::vector<std::string> present;
    if (rc == SQLITE_OK) {
        present = readNames(list, rc);
    }
    sqlite3_finalize(list);
    if (rc != SQLITE_OK) {
        return rc;
    }
    for (const std::string& name : present) {
        auto known = std::find_if(tables.begin(), tables.end(), [&](const StoreTable& t) { return t.name == name; });
        if (known == tables.end()) {
            return SQLITE_CORRUPT;
        }
        sqlite3_stmt* info = nullptr;
        rc = sqlite3_prepare_v2(db, "select name from pragma_table_info(?1);", -1, &info, nullptr);
        std::vector<std::string> columns;
        if (rc == SQLITE_OK) {
            rc = sqlite3_bind_text(info, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        }
        if (rc == SQLITE_OK) {
            columns = readNames(info, rc);
        }
        sqlite3_finalize(info);
        if (rc != SQLITE_OK) {
            return rc;
        }
        std::vector<std::string> expected = known->columns;
        std::sort(columns.begin(), columns.end());
        std::sort(expected.begin(), expected.end());
        if (columns != expected) {
            return SQLITE_CORRUPT;
        }
    }
    return SQLITE_OK;
}

std::string fileNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "file:" URI of a path, for SQLite's URI options.
std::string fileURI(const std::string& path)
{
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri;
}

sqlite3* openReadable(const std::string& name, int flags)
{
    sqlite3* db = nullptr;
    // writable_schema lets a truncated file (its header counts more pages than are left) be
    // read up to its end; the connection itself only reads.
    if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) == SQLITE_OK &&
        execCode(db, "PRAGMA writable_schema=ON;") == SQLITE_OK &&
        execCode(db, "select count(*) from sqlite_master;") == SQLITE_OK) {
        return db;
    }
    sqlite3_close(db);
    return nullptr;
}

const char* const kCompanions[] = {"-wal", "-shm", "-journal"};

}  // namespace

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
    return storeColumnText(stmt_, column);
}

std::string storeColumnText(sqlite3_stmt* row, int column)
{
    const unsigned char* text = sqlite3_column_text(row, column);
    if (text == nullptr) {
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(row, column)));
}

sqlite3* openStoreDatabase(const std::string& path)
{
    sqlite3* db = nullptr;
    return openWritable(path, db) == SQLITE_OK ? db : nullptr;
}

bool execStoreSql(sqlite3* db, const char* sql)
{
    return db != nullptr && execCode(db, sql) == SQLITE_OK;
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

namespace tolvane {

StoreOpen openCheckedStore(const std::string& path, const std::vector<StoreTable>& tables, sqlite3*& db)
{
    db = nullptr;
    const bool present = exists(path);
    sqlite3* handle = nullptr;
    int rc = openWritable(path, handle);
    if (rc == SQLITE_OK &&
        ((rc = checkReadable(handle)) != SQLITE_OK || (rc = checkSchema(handle, tables)) != SQLITE_OK)) {
        sqlite3_close(handle);
    }
    if (rc != SQLITE_OK) {
        return present && blamesTheFile(rc) ? StoreOpen::Damaged : StoreOpen::Failed;
    }
    db = handle;
    return StoreOpen::Ok;
}

std::string setStoreFileAside(const std::string& path)
{
    for (int n = 1; n < 10000; ++n) {
        const std::string aside = path + ".damaged-" + std::to_string(n);
        bool taken = exists(aside);
        for (const char* companion : kCompanions) {
            taken = taken || exists(aside + companion);
        }
        if (taken) {
            continue;
        }
        if (::rename(path.c_str(), aside.c_str()) != 0) {
            return std::string();
        }
        // The log of the old file must not meet the new one: SQLite would replay it there.
        for (const char* companion : kCompanions) {
            const std::string from = path + companion;
            if (exists(from) && ::rename(from.c_str(), (aside + companion).c_str()) != 0) {
                ::unlink(from.c_str());
            }
        }
        return aside;
    }
    return std::string();
}

sqlite3* openStoreForSalvage(const std::string& path)
{
    sqlite3* db = openReadable(path, SQLITE_OPEN_READONLY);
    if (db == nullptr) {
        // A file whose log cannot be read without writing: its main file as it stands.
        db = openReadable(fileURI(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }
    return db;
}

std::size_t salvageStoreRows(sqlite3* db, const std::string& table, const char* select,
                             const std::function<void(sqlite3_stmt*)>& row)
{
    using Key = long long;
    using Span = unsigned long long;
    sqlite3_stmt* st = nullptr;
    if (db == nullptr || sqlite3_prepare_v2(db, select, -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return 0;
    }
    // The stores' keys run from 1 up to the last key the table gave out, when that can still be
    // read: the searches past damaged stretches stay within it.
    Key lastKey = std::numeric_limits<Key>::max();
    sqlite3_stmt* sequence = nullptr;
    if (sqlite3_prepare_v2(db, "select seq from sqlite_sequence where name = ?1;", -1, &sequence, nullptr) ==
            SQLITE_OK &&
        sqlite3_bind_text(sequence, 1, table.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
        sqlite3_step(sequence) == SQLITE_ROW && sqlite3_column_int64(sequence, 0) > 0) {
        lastKey = sqlite3_column_int64(sequence, 0);
    }
    sqlite3_finalize(sequence);
    auto span = [](Key from, Key to) { return static_cast<Span>(to) - static_cast<Span>(from); };
    auto plus = [](Key from, Span by) { return static_cast<Key>(static_cast<Span>(from) + by); };

    // One read transaction for the whole scan, so a probe that meets damage costs no new one.
    execCode(db, "BEGIN;");
    // Whether the rows above `after` can be reached (a row out of key order cannot be trusted).
    // The probes are bounded: a file damaged throughout ends the scan.
    int probes = 0;
    auto reachable = [st, &probes](Key after) {
        if (++probes > 10000) {
            return false;
        }
        sqlite3_bind_int64(st, 1, after);
        const int rc = sqlite3_step(st);
        const bool ok = rc == SQLITE_DONE || (rc == SQLITE_ROW && sqlite3_column_int64(st, 0) > after);
        sqlite3_reset(st);
        return ok;
    };

    std::size_t handed = 0;
    Key last = 0;
    while (last < lastKey) {
        sqlite3_bind_int64(st, 1, last);
        int rc;
        std::size_t read = 0;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const Key key = sqlite3_column_int64(st, 0);
            if (key <= last) {
                rc = SQLITE_CORRUPT;  // a damaged page that no longer keeps key order
                break;
            }
            row(st);
            last = key;
            ++read;
            ++handed;
        }
        sqlite3_reset(st);
        if (rc == SQLITE_DONE) {
            if (read == 0) {
                break;
            }
            continue;
        }
        // A damaged stretch follows `last`: find the first key past it from which rows can be
        // read again, in doubling steps and then by halving between the last step that failed
        // and the first that worked. Nothing past it: the scan ends.
        if (last >= lastKey) {
            break;
        }
        const Span room = span(last, lastKey);
        Key failed = last;
        Key works = lastKey;
        bool found = false;
        for (Span step = 1;;) {
            const Key probe = step >= room ? lastKey : plus(last, step);
            if (reachable(probe)) {
                works = probe;
                found = true;
                break;
            }
            if (probe == lastKey) {
                break;
            }
            failed = probe;
            step = step > room / 2 ? room : step * 2;
        }
        if (!found) {
            break;
        }
        while (span(failed, works) > 1) {
            const Key mid = plus(failed, span(failed, works) / 2);
            if (reachable(mid)) {
                works = mid;
            } else {
                failed = mid;
            }
        }
        last = works;
    }
    sqlite3_finalize(st);
    execCode(db, "COMMIT;");
    return handed;
}

bool storeTextIsWhole(const std::string& text)
{
    return text.find('\0') == std::string::npos;
}

std::string storeRecoveryNote(const std::string& path, const std::string& aside, std::size_t rowsKept)
{
    return "Damaged " + fileNameOf(path) + " set aside as " + fileNameOf(aside) + ", " + std::to_string(rowsKept) +
           " rows kept";
}

bool openRecoveringStore(const std::string& path, sqlite3*& db, const std::function<StoreOpen()>& open,
                         const std::function<std::size_t(sqlite3* old)>& salvage, std::string& note)
{
    const StoreOpen outcome = open();
    if (outcome != StoreOpen::Damaged) {
        return outcome == StoreOpen::Ok;
    }
    const std::string aside = setStoreFileAside(path);
    if (aside.empty() || open() != StoreOpen::Ok) {
        return false;
    }
    std::size_t kept = 0;
    if (sqlite3* old = openStoreForSalvage(aside)) {
        if (beginStoreTransaction(db)) {
            kept = salvage(old);
            if (!commitStoreTransaction(db)) {
                kept = 0;
            }
        }
        sqlite3_close(old);
    }
    note = storeRecoveryNote(path, aside, kept);
    return true;
}

}  // namespace tolvane
