#pragma once
// Helpers of the tracking and statistics store tests: a scratch folder, a main loop to pump,
// and direct looks into the SQLite files the stores write.

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "promokit/core/runtime/AsyncTask.h"
#include "promokit/core/runtime/Schedule.h"

namespace storetest {

class TempFolder {
public:
    TempFolder()
    {
        char tmpl[] = "/tmp/store_test_XXXXXX";
        const char* made = mkdtemp(tmpl);
        path_ = made != nullptr ? made : "/tmp";
        chmod(path_.c_str(), 0755);
    }
    ~TempFolder() { std::system(("rm -rf '" + path_ + "'").c_str()); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // Ends with "/", as the kit's writable folder does.
    std::string path() const { return path_ + "/"; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Runs the kit main loop (time step 0: no timer moves) until `done` holds or time runs out.
inline bool pumpUntil(const std::function<bool()>& done, double seconds = 10.0)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        tolvane::Schedule::getInstance()->update(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Runs the kit main loop for a while with time standing still.
inline void pumpFor(double seconds)
{
    pumpUntil([] { return false; }, seconds);
}

// Waits until the kit's worker has run every task queued before the call: a marker task queued
// now completes only after them (one worker, tasks in queue order).
inline bool waitForWorker(double seconds = 10.0)
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    tolvane::addAsyncTask([] { return true; }, [done](bool) { done->store(true); });
    return pumpUntil([done] { return done->load(); }, seconds);
}

// One integer the query answers, read through a connection of its own (-1 on failure).
inline long long queryInt(const std::string& dbPath, const std::string& sql)
{
    sqlite3* db = nullptr;
    long long value = -1;
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
            value = sqlite3_column_int64(st, 0);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

inline bool execSql(const std::string& dbPath, const std::string& sql)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(dbPath.c_str(), &db) == SQLITE_OK;
    if (ok) {
        sqlite3_busy_timeout(db, 2000);
        ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_close(db);
    return ok;
}

// The file's bytes; empty when it cannot be read.
inline std::string readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::string& text)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f != nullptr) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
}

// Every tag ("<prefix><digits>") in a text, in order of appearance.
inline std::vector<std::string> tagsIn(const std::string& text, const std::string& prefix)
{
    std::vector<std::string> tags;
    const std::regex pattern(prefix + "[0-9]+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        tags.push_back(it->str());
    }
    return tags;
}

// Collects the failed checks of a case run in a child process.
class Checks {
public:
    void expect(bool ok, const std::string& what)
    {
        if (!ok) {
            failures_ << what << "\n";
        }
    }
    // Ends the child process: exit code 0 when every check held, else 1 with the list.
    [[noreturn]] void finish()
    {
        const std::string text = failures_.str();
        if (!text.empty()) {
            std::fprintf(stderr, "%s", text.c_str());
            std::fflush(stderr);
            std::_Exit(1);
        }
        std::_Exit(0);
    }

private:
    std::ostringstream failures_;
};

// Root ignores file modes; a read-only file is only read-only to an ordinary user.
class AsOrdinaryUser {
public:
    AsOrdinaryUser()
    {
        if (geteuid() == 0) {
            switched_ = seteuid(65534) == 0;
        }
    }
    ~AsOrdinaryUser()
    {
        if (switched_) {
            (void)seteuid(0);
        }
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool switched_ = false;
};

}  // namespace storetest
