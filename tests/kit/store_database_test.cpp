// The SQLite layers of the tracking and statistics stores, driven directly (no worker).
#include "promokit/stores/StaDatabase.h"
#include "promokit/stores/TrackDatabase.h"
#include "store_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace tolvane {
namespace {

using storetest::AsOrdinaryUser;
using storetest::TempFolder;

// Runs raw SQL against a file, as another program (or an earlier process) would.
void rawExec(const std::string& path, const std::string& sql)
{
    // The ASSERT macros return from this helper only, so a failure here is recorded but the
    // calling test still runs on.
    sqlite3* db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &db));
    char* err = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err)) << err;
    sqlite3_close(db);
}

// A table name cannot be bound as an SQL parameter, so it is joined into the text; callers pass
// plain literals.
int64_t rawCount(const std::string& path, const std::string& table)
{
    return storetest::queryInt(path, "select count(*) from " + table);
}

std::vector<int64_t> keysOf(const std::vector<TrackRow>& rows)
{
    std::vector<int64_t> keys;
    for (const auto& r : rows) {
        keys.push_back(r.key);
    }
    return keys;
}

// Five rows against a limit of three: the first read gives n = 0, 1 and 2, and once those are
// marked in flight the next read gives the remaining two, starting with n = 3.
TEST(TrackDatabase, StoresRowsPendingAndReadsThemInKeyOrderUpToTheLimit)
{
    TempFolder dir;
    TrackDatabase db;
    ASSERT_TRUE(db.open(dir.file("trackers.db")));
    ASSERT_TRUE(db.open(dir.file("trackers.db"))) << "a second open of an open database succeeds";
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(db.insertTrack(i % 2, "{\"n\":" + std::to_string(i) + "}"));
    }
    std::vector<TrackRow> rows;
    ASSERT_TRUE(db.readPendingTracks(3, rows));
    ASSERT_EQ(3u, rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(static_cast<int>(i % 2), rows[i].type);
        EXPECT_EQ("{\"n\":" + std::to_string(i) + "}", rows[i].value);
        if (i > 0) {
            EXPECT_GT(rows[i].key, rows[i - 1].key);
        }
    }
    // In-flight rows are left out of the next read.
    ASSERT_TRUE(db.setTrackStatus(kTrackRowInFlight, keysOf(rows)));
    std::vector<TrackRow> rest;
    ASSERT_TRUE(db.readPendingTracks(100, rest));
    ASSERT_EQ(2u, rest.size());
    EXPECT_EQ("{\"n\":3}", rest[0].value);
}

TEST(TrackDatabase, ReopenMakesRowsLeftInFlightPendingAgain)
{
    TempFolder dir;
    {
        // The inner scope destroys this object before the file is opened again, with both rows
        // still in flight, as after a process that ended in the middle of an upload.
        TrackDatabase db;
        ASSERT_TRUE(db.open(dir.file("trackers.db")));
        ASSERT_TRUE(db.insertTrack(0, "a"));
        ASSERT_TRUE(db.insertUserAd("ads", "b"));
        std::vector<TrackRow> rows;
        ASSERT_TRUE(db.readPendingTracks(100, rows));
        ASSERT_TRUE(db.setTrackStatus(kTrackRowInFlight, keysOf(rows)));
        std::vector<UserAdRow> ads;
        ASSERT_TRUE(db.readPendingUserAds(100, ads));
        ASSERT_TRUE(db.setUserAdStatus(kTrackRowInFlight, {ads[0].key}));
    }
    TrackDatabase db;
    ASSERT_TRUE(db.open(dir.file("trackers.db")));
    std::vector<TrackRow> rows;
    ASSERT_TRUE(db.readPendingTracks(100, rows));
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ("a", rows[0].value);
    std::vector<UserAdRow> ads;
    ASSERT_TRUE(db.readPendingUserAds(100, ads));
    ASSERT_EQ(1u, ads.size());
    EXPECT_EQ("ads", ads[0].eventType);
    EXPECT_EQ("b", ads[0].eventObj);
}

TEST(TrackDatabase, DeletesAndRependsExactlyTheGivenKeys)
{
    // Rows written between the read and the delete of a batch lie inside its key range when
    // other rows were in flight; only the keys that were sent may go.
    TempFolder dir;
    TrackDatabase db;
    ASSERT_TRUE(db.open(dir.file("trackers.db")));
    // A new database numbers its rows from 1, so row i has the key i and the value i; the literal
    // key lists below rely on that.
    for (int i = 1; i <= 10; ++i) {
        ASSERT_TRUE(db.insertTrack(0, std::to_string(i)));
    }
    ASSERT_TRUE(db.deleteTracks({5, 7, 9}));
    ASSERT_TRUE(db.setTrackStatus(kTrackRowInFlight, {2, 3, 4}));
    ASSERT_TRUE(db.setTrackStatus(kTrackRowPending, {3}));
    std::vector<TrackRow> rows;
    ASSERT_TRUE(db.readPendingTracks(100, rows));
    // Of the keys 1 to 10, the delete took 5, 7 and 9, the first status change hid 2, 3 and 4, and
    // the second brought 3 back, which leaves these five pending.
    EXPECT_EQ((std::vector<int64_t>{1, 3, 6, 8, 10}), keysOf(rows));
    // The raw count includes rows in flight: ten less the three deleted is seven, five pending
    // plus 2 and 4.
    EXPECT_EQ(7, rawCount(dir.file("trackers.db"), "qelvo_track"));

    ASSERT_TRUE(db.insertUserAd("ads", "1"));
    ASSERT_TRUE(db.insertUserAd("ecpm_ads", "2"));
    ASSERT_TRUE(db.insertUserAd("ads", "3"));
    // User ads have a key sequence of their own, so key 2 is the second ad although ten tracks
    // were written before.
    ASSERT_TRUE(db.deleteUserAds({2}));
    std::vector<UserAdRow> ads;
    ASSERT_TRUE(db.readPendingUserAds(100, ads));
    ASSERT_EQ(2u, ads.size());
    EXPECT_EQ("1", ads[0].eventObj);
    EXPECT_EQ("3", ads[1].eventObj);
}

TEST(TrackDatabase, KeysBeyondThirtyTwoBitsSurviveReadAndDelete)
{
    TempFolder dir;
    const std::string path = dir.file("trackers.db");
    {
        TrackDatabase db;
        // Opened once only to create the table that the raw insert needs.
        ASSERT_TRUE(db.open(path));
    }
    // 3000000000 is above the signed 32-bit maximum of 2147483647; a key cut to 32 bits would come
    // back as -1294967296.
    rawExec(path, "insert into qelvo_track (key, type, status, value) values (3000000000, 1, 1, 'x');");
    TrackDatabase db;
    ASSERT_TRUE(db.open(path));
    ASSERT_TRUE(db.insertTrack(0, "y"));
    std::vector<TrackRow> rows;
    ASSERT_TRUE(db.readPendingTracks(100, rows));
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(3000000000LL, rows[0].key);
    EXPECT_EQ(3000000001LL, rows[1].key);
    ASSERT_TRUE(db.deleteTracks({3000000000LL}));
    rows.clear();
    ASSERT_TRUE(db.readPendingTracks(100, rows));
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ("y", rows[0].value);
}

TEST(TrackDatabase, TextsAreStoredVerbatimAndNeverRunAsSql)
{
    TempFolder dir;
    TrackDatabase db;
    ASSERT_TRUE(db.open(dir.file("trackers.db")));
    // The texts try a quote that would end an SQL literal, an empty value, a zero byte, and a
    // multibyte character with a quote and a backslash. The length 10 is given because a plain
    // literal would stop at the zero byte after three characters.
    const std::vector<std::string> texts = {"'); drop table qelvo_track; --", "", std::string("nul\0inside", 10),
                                            "\xe6\x97\xa5\"\\"};
    for (const auto& t : texts) {
        ASSERT_TRUE(db.insertTrack(1, t));
        ASSERT_TRUE(db.insertUserAd(t, t));
    }
    std::vector<TrackRow> rows;
    ASSERT_TRUE(db.readPendingTracks(100, rows));
    std::vector<UserAdRow> ads;
    ASSERT_TRUE(db.readPendingUserAds(100, ads));
    ASSERT_EQ(texts.size(), rows.size());
    ASSERT_EQ(texts.size(), ads.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i], rows[i].value);
        EXPECT_EQ(texts[i], ads[i].eventType);
        EXPECT_EQ(texts[i], ads[i].eventObj);
    }
}

// Damaged files: each must fail the open cleanly and leave every operation refusing.
struct DamagedCase {
    const char* name;
    void (*make)(const std::string& path);
    bool readOnly;
};

// A fixed pattern, so each run gets the same bytes. The file starts with byte 7 and not with the
// text SQLite expects at the head of a database, so it is refused as one.
void writeGarbage(const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < 4096; ++i) {
        out.put(static_cast<char>((i * 131 + 7) & 0xff));
    }
}

// A sound SQLite file that lacks the store's tables: it can be read, but the tables cannot be
// added. The mode changes last because the setup itself writes.
void makeReadOnlyDatabase(const std::string& path)
{
    rawExec(path, "create table unrelated(x);");
    chmod(path.c_str(), 0444);
}

// SQLite takes a file of zero length for a new, empty database, so it is the mode and not the
// content that makes this case fail.
void makeReadOnlyEmpty(const std::string& path)
{
    std::ofstream(path).close();
    chmod(path.c_str(), 0444);
}

void makeFolder(const std::string& path)
{
    mkdir(path.c_str(), 0755);
}

const DamagedCase kDamaged[] = {
    {"garbage", writeGarbage, false},
    {"read-only database", makeReadOnlyDatabase, true},
    {"read-only empty file", makeReadOnlyEmpty, true},
    {"folder in its place", makeFolder, false},
};

TEST(TrackDatabase, DamagedFileFailsTheOpenAndRefusesEveryOperation)
{
    for (const auto& c : kDamaged) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const std::string path = dir.file("trackers.db");
        c.make(path);
        // Permission bits do not hold back root, so the read-only cases depend on this. Being
        // declared after the folder, it is destroyed before it.
        AsOrdinaryUser user;
        TrackDatabase db;
        EXPECT_FALSE(db.open(path));
        EXPECT_FALSE(db.isOpen());
        EXPECT_FALSE(db.insertTrack(0, "x"));
        EXPECT_FALSE(db.insertUserAd("ads", "x"));
        std::vector<TrackRow> rows;
        EXPECT_FALSE(db.readPendingTracks(100, rows));
        EXPECT_TRUE(rows.empty());
        EXPECT_FALSE(db.deleteTracks({1}));
        EXPECT_FALSE(db.setUserAdStatus(1, {1}));
    }
}

TEST(StaDatabase, ReadsOldestRowsFirstAndDeletesOneKey)
{
    TempFolder dir;
    StaDatabase db;
    ASSERT_TRUE(db.open(dir.file("sta.db")));
    // Five rows more than one batch, so the limit of 30 cuts the read at i = 29.
    for (int i = 0; i < 35; ++i) {
        ASSERT_TRUE(db.insert("/sta/data", "{\"i\":" + std::to_string(i) + "}"));
    }
    std::vector<StaDBData> batch;
    ASSERT_TRUE(db.readBatch(30, batch));
    ASSERT_EQ(30u, batch.size());
    EXPECT_EQ("/sta/data", batch[0].url);
    EXPECT_EQ("{\"i\":0}", batch[0].data);
    EXPECT_EQ("{\"i\":29}", batch[29].data);
    ASSERT_TRUE(db.remove(batch[0].key));
    ASSERT_TRUE(db.remove(batch[0].key)) << "deleting a missing key is no failure";
    std::vector<StaDBData> again;
    ASSERT_TRUE(db.readBatch(30, again));
    EXPECT_EQ("{\"i\":1}", again[0].data);
    // 35 rows less one: the repeated remove took no second row.
    EXPECT_EQ(34, rawCount(dir.file("sta.db"), "sta_track"));
}

TEST(StaDatabase, KeysBeyondThirtyTwoBitsAndHostileTexts)
{
    TempFolder dir;
    const std::string path = dir.file("sta.db");
    {
        StaDatabase db;
        ASSERT_TRUE(db.open(path));
    }
    // 4294967296 is 2 to the power 32, whose low 32 bits are zero, so a key cut to 32 bits would
    // not match this row in the read or the remove.
    rawExec(path, "insert into sta_track (key, url, data) values (4294967296, '/sta/a', '{}');");
    StaDatabase db;
    ASSERT_TRUE(db.open(path));
    ASSERT_TRUE(db.insert("/sta/x'); delete from sta_track; --", "{\"q\":\"'\"}"));
    std::vector<StaDBData> batch;
    ASSERT_TRUE(db.readBatch(30, batch));
    ASSERT_EQ(2u, batch.size());
    EXPECT_EQ(4294967296LL, batch[0].key);
    EXPECT_EQ("/sta/x'); delete from sta_track; --", batch[1].url);
    ASSERT_TRUE(db.remove(4294967296LL));
    EXPECT_EQ(1, rawCount(path, "sta_track"));
}

TEST(StaDatabase, DamagedFileFailsTheOpenAndRefusesEveryOperation)
{
    for (const auto& c : kDamaged) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const std::string path = dir.file("sta.db");
        c.make(path);
        AsOrdinaryUser user;
        StaDatabase db;
        EXPECT_FALSE(db.open(path));
        EXPECT_FALSE(db.insert("/sta/data", "{}"));
        std::vector<StaDBData> batch;
        EXPECT_FALSE(db.readBatch(30, batch));
        // A missing key counts as success on an open database, so false here comes from the failed
        // open.
        EXPECT_FALSE(db.remove(1));
    }
}

}  // namespace
}  // namespace tolvane
