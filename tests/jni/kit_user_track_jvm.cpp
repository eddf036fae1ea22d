// The user ad tracker's Java natives in a real Java VM: records built from Java's strings,
// stamped with the device clock, land in the tracking store's database.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>
#include <vector>

#include "JvmHarness.h"
#include "promokit/core/runtime/KitJson.h"
#include "promokit/requests/KitEndpoints.h"

namespace {

// The stores' worker may still be writing into the folder (the database's journal files), so
// the clean-up must not throw when a file appears while the folder is removed.
void removeFolder(const std::string& folder)
{
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

const char* const kTrack = "com/marpo/qelvogameshow/QelvoUserTrack";

// One row of user_ads_track: type holds event_type and json holds event_obj, the record as JSON
// text.
struct Row {
    std::string type;
    std::string json;
};

// Opens a fresh connection on every call and returns an empty list when the database can't be
// opened or queried, so a caller can poll it before the store has written anything.
std::vector<Row> userAdRows(const std::string& database)
{
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    // Read-only without the create flag: a database file that does not exist yet is a failure
    // here, not a new empty file in the store's place.
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it still has to be
        // closed; closing a null one does nothing.
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* st = nullptr;
    // Preparing fails while the table does not exist, which leaves the list empty. Ordering by key
    // keeps the positions stable, as the test checks rows by index.
    if (sqlite3_prepare_v2(db, "select event_type, event_obj from user_ads_track order by key", -1, &st, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            // The column pointers last only until the next step or the finalize, so the text is
            // copied into the Row's strings here.
            rows.push_back({reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                            reinterpret_cast<const char*>(sqlite3_column_text(st, 1))});
        }
    }
    // Finalize comes before close, because sqlite3_close refuses a connection that still has an
    // open statement. After a failed prepare st is null, which finalize accepts.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

TEST(UserTrackJvm, RecordsFromJavaReachTheTrackingStoreWithTheirStringsAndTime)
{
    jvmtest::start();
    jvmtest::resetCalls();
    // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to a
    // literal.
    char folder[] = "/tmp/kit-usertrack-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    jvmtest::answerString("TLHelper.getWritablePath", folder);
    tolvane::KitEndpoints nowhere;  // uploads fail, so the rows stay for the test to read
    nowhere.kitServer = "http://127.0.0.1:1/";
    nowhere.appConfig = "http://127.0.0.1:1/";
    nowhere.localCB = "http://127.0.0.1:1/";
    tolvane::setKitEndpoints(nowhere);

    const std::time_t before = std::time(nullptr);
    jvmtest::callVoid(kTrack, "start", "()V");
    // The four bytes are one character beyond U+FFFF, which Java holds as a surrogate pair.
    // Finding the same bytes in the stored JSON shows that the pair was joined into standard UTF-8
    // again.
    jstring network = jvmtest::javaStringUtf8("net\xF0\x9F\x93\xA1");
    jstring kind = jvmtest::javaStringUtf8("rewarded");
    jvmtest::callVoid(kTrack, "traceAd", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", kind, nullptr,
                      network);
    jvmtest::callVoid(kTrack, "traceAdEcpm",
                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                      kind, nullptr, nullptr, network, nullptr, 0);
    jvmtest::env()->DeleteLocalRef(network);
    jvmtest::env()->DeleteLocalRef(kind);

    const std::string database = std::string(folder) + "/trackers.db";
    std::vector<Row> rows;
    // Polls for at most 10 seconds on the steady clock, which a change of the device time can't
    // move. Each pass replaces the list with a new read, so rows are not counted twice.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (rows.size() < 2 && std::chrono::steady_clock::now() < until) {
        jvmtest::mainLoop();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        rows = userAdRows(database);
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].type, "ads");
    EXPECT_EQ(rows[1].type, "ecpm_ads");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.json);
        tljson::Document doc;
        tljson::parse(doc, r.json);
        ASSERT_TRUE(doc.IsObject());
        EXPECT_NE(r.json.find("net\xF0\x9F\x93\xA1"), std::string::npos);
        EXPECT_NE(r.json.find("rewarded"), std::string::npos);
        ASSERT_TRUE(doc.HasMember("time") && doc["time"].IsInt());
        // The clock is read in whole seconds on both sides of the record, with one second of slack
        // above: with before at 100 and now at 102, stamps from 100 to 103 pass.
        const bool timed = doc["time"].GetInt() >= before && doc["time"].GetInt() <= std::time(nullptr) + 1;
        EXPECT_TRUE(timed) << "stamped with the device clock";
    }
    EXPECT_NE(rows[0].json.find("\"count\":1"), std::string::npos) << "the record's default count";
    EXPECT_NE(rows[1].json.find("\"count\":0"), std::string::npos) << "a passed count of 0 stays 0";
    removeFolder(folder);
}

// The statistics store started from Java: its version text is the app version Java gives,
// as the store keeps it.
TEST(UserTrackJvm, StatisticsStartedFromJavaKnowTheAppVersion)
{
    jvmtest::start();
    jvmtest::resetCalls();
    char folder[] = "/tmp/kit-sta-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    jvmtest::answerString("TLHelper.getWritablePath", folder);
    jvmtest::answerString("TLHelper.getAppVersion", "2.5.1");
    const char* sta = "com/marpo/qelvogameshow/QelvoSta";
    // Asked before start, the version is still empty; the same call after start gives "002" for
    // Java's "2.5.1".
    EXPECT_EQ(jvmtest::callString(sta, "getStaAppVersion", "()Ljava/lang/String;"), std::string(""));
    jstring app = jvmtest::javaStringUtf8("camp-\xE2\x9B\xBA");
    jvmtest::callVoid(sta, "start", "(Ljava/lang/String;)V", app);
    jvmtest::env()->DeleteLocalRef(app);
    EXPECT_EQ(jvmtest::callString(sta, "getStaAppVersion", "()Ljava/lang/String;"), std::string("002"));
    EXPECT_GE(jvmtest::callInt(sta, "getAppOpenTimes", "()I"), 1);
    jvmtest::mainLoop(3);
    removeFolder(folder);
}

}  // namespace
