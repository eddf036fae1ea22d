// Damaged store files: garbage, a truncated file, damaged middle pages, a table of an older
// layout, a database of another schema, a folder in the file's place and a read-only file. Each
// is set aside under a new name (an earlier copy is never overwritten), a fresh store takes its
// place with every row that can still be read, one report says so, and the store records and
// uploads again: the rows that reach the local kit server are counted. The database opens once
// per process, so each case runs in a process of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "kit/store_support.h"
#include "kitserver/MockServer.h"
#include "promokit/core/runtime/FileManagerHost.h"
#include "promokit/model/TracedItems.h"
#include "promokit/model/UserTracedItems.h"
#include "promokit/requests/KitEndpoints.h"
#include "promokit/stores/Sta.h"
#include "promokit/stores/StaDatabase.h"
#include "promokit/stores/TrackDatabase.h"
#include "promokit/stores/TrackManager.h"
#include "support/kit/RecordingErrorSink.h"

namespace tolvane {
namespace {

using storetest::Checks;
using storetest::pumpUntil;
using storetest::readWhole;
using testsupport::ErrorReport;

// An earlier process left this many rows: shows tagged old-<n> (padded, so they fill many pages)
// and, in the tracking store, user ad records tagged oldad-<n>.
constexpr int kOldShows = 2000;
constexpr int kOldAds = 5;
// Together with 200 bytes of padding a row this gives more than 80,000 bytes, so some rows lie
// beyond byte 65,536, where the FirstRowPages damage ends.
constexpr int kOldStatistics = 400;
// Also the upper limit for tag numbers: this launch writes new-0 to new-19.
constexpr int kNewEvents = 20;

enum class Damage { Garbage, Truncated, FirstRowPages, MiddlePages, OlderLayout, OtherSchema, Folder, ReadOnlyFile };
enum class Store { Tracking, Statistics };

// How many of the earlier rows a case can still read.
enum class Kept { None, Some, All };

// One store with one kind of damage. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores; kept is purely an expectation and does not
// influence how the damage is made.
struct Case {
    const char* name;
    Store store;
    Damage damage;
    Kept kept;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.name;
}

bool isFolder(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string oldShowJson(int n)
{
    TracedItemShowSingle show;
    show.setPackage("com.camp.adventure");
    show.setTargetPackage("old-" + std::to_string(n));
    // Padding: 2000 rows of at least 160 bytes make 320,000 bytes, so the page and truncation
    // cases hit some rows and miss others.
    show.setDeviceId(std::string(160, 'd'));
    return show.serialize();
}

void writeEarlierTracking(const std::string& path)
{
    TrackDatabase db;
    db.open(path);
    // One transaction for all rows; otherwise each insert would be committed by itself, which is
    // far slower.
    db.begin();
    for (int n = 0; n < kOldShows; ++n) db.insertTrack(0, oldShowJson(n));
    for (int n = 0; n < kOldAds; ++n) {
        UserTracedItemAd ad;
        ad.setAdCountType("show");
        ad.setAdAdType("video");
        // The tag sits in a field that is uploaded, where runCase() looks for it. A search for
        // "old-" does not match "oldad-", so shows and ads can be counted apart.
        ad.setAdPlatform("oldad-" + std::to_string(n));
        db.insertUserAd("ads", ad.serialize());
    }
    db.commit();
}

// Built by hand without single quotes, because the older-layout case pastes it into an SQL string
// literal.
std::string oldStatisticsJson(int n)
{
    return "{\"app_id\":\"camp-app\",\"action\":\"old-" + std::to_string(n) + "\",\"pad\":\"" + std::string(200, 'p') +
           "\"}";
}

void writeEarlierStatistics(const std::string& path)
{
    StaDatabase db;
    db.open(path);
    db.begin();
    for (int n = 0; n < kOldStatistics; ++n) db.insert("/sta/action", oldStatisticsJson(n));
    db.commit();
}

// Everything in the main file, no log beside it, as a process leaves it that closed cleanly.
void settle(const std::string& path)
{
    // The checkpoint moves every logged page into the main file, so deleting the log afterwards
    // loses nothing. With a log left behind, SQLite could read sound pages from it and the damage
    // to the main file would go unseen.
    storetest::execSql(path, "PRAGMA wal_checkpoint(TRUNCATE);");
    std::remove((path + "-wal").c_str());
    std::remove((path + "-shm").c_str());
}

// Fills the bytes from `from` up to but not including `to` with a pattern that depends only on the
// position, so each run does the same damage. Byte 16384 becomes 13, the next one 180. Mode "r+b"
// leaves the rest of the file as it was.
void overwrite(const std::string& path, long from, long to)
{
    FILE* f = std::fopen(path.c_str(), "r+b");
    std::fseek(f, from, SEEK_SET);
    for (long at = from; at < to; ++at) std::fputc(static_cast<int>((at * 167 + 13) & 0xff), f);
    std::fclose(f);
}

// A path that cannot be examined counts as size 0.
long sizeOf(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : 0;
}

// Leaves the damaged file or folder at `path`, which must not exist yet. The cases that call
// earlier() start from a sound, settled database and spoil it; the others build their content from
// scratch.
void makeDamage(const Case& c, const std::string& path)
{
    const bool tracking = c.store == Store::Tracking;
    auto earlier = [&] {
        if (tracking)
            writeEarlierTracking(path);
        else
            writeEarlierStatistics(path);
        settle(path);
    };
    switch (c.damage) {
        // The file starts with 'Z' bytes instead of SQLite's header and never held a row, hence
        // Kept::None for this case.
        case Damage::Garbage: storetest::writeFile(path, std::string(8192, '\x5a') + "not a database"); break;
        case Damage::Truncated:
            // Keeps the first 60 percent, multiplying before dividing to stay in whole numbers.
            // The cut need not fall on a page boundary: 106,496 bytes become 63,897.
            earlier();
            ::truncate(path.c_str(), sizeOf(path) * 6 / 10);
            break;
        case Damage::FirstRowPages:
            // Past the schema, the tables' roots and the key sequence (pages 1 to 4): the oldest rows.
            earlier();
            // Bytes 16,384 to 65,535, that is pages 5 to 16 counted from 1.
            overwrite(path, 4 * 4096, 16 * 4096);
            break;
        case Damage::MiddlePages: {
            earlier();
            const long size = sizeOf(path);
            // Dividing and multiplying by 4096 rounds both ends down to a page boundary, so only
            // whole pages are hit. A file of 106,496 bytes (26 pages) is overwritten from 40,960
            // to 53,248, which is pages 11 to 13.
            overwrite(path, size * 4 / 10 / 4096 * 4096, size * 5 / 10 / 4096 * 4096);
            break;
        }
        case Damage::OlderLayout:
            // The store's tables with a column fewer (tracking) or one more (statistics).
            if (tracking) {
                // This layout has no table for user ads, so the tracking case expects 2000 rows
                // back and not 2005.
                std::string sql =
                    "CREATE TABLE qelvo_track(key INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGER, value TEXT);";
                for (int n = 0; n < kOldShows; ++n)
                    sql += "insert into qelvo_track (type, value) values (0, '" + oldShowJson(n) + "');";
                storetest::execSql(path, "BEGIN;" + sql + "COMMIT;");
            } else {
                std::string sql =
                    "CREATE TABLE sta_track(key INTEGER PRIMARY KEY AUTOINCREMENT, url TEXT, data TEXT, sent INTEGER);";
                for (int n = 0; n < kOldStatistics; ++n)
                    sql += "insert into sta_track (url, data, sent) values ('/sta/action', '" + oldStatisticsJson(n) +
                           "', 0);";
                storetest::execSql(path, "BEGIN;" + sql + "COMMIT;");
            }
            settle(path);
            break;
        case Damage::OtherSchema:
            // The other store's file in this one's place.
            if (tracking) {
                // The foreign row carries the tag old-0, so it would be counted if the store
                // wrongly took it over as one of its own.
                StaDatabase other;
                other.open(path);
                other.insert("/sta/action", oldStatisticsJson(0));
            } else {
                TrackDatabase other;
                other.open(path);
                other.insertTrack(0, oldShowJson(0));
            }
            settle(path);
            break;
        case Damage::Folder:
            ::mkdir(path.c_str(), 0755);
            // Content inside the folder lets runCase() verify that the folder was moved whole and
            // not replaced by an empty one.
            storetest::writeFile(path + "/inside", "a folder where the database belongs");
            break;
        case Damage::ReadOnlyFile:
            // Nothing in the file is spoilt; only its mode changes, so every row stays readable
            // and all are expected back.
            earlier();
            ::chmod(path.c_str(), 0444);
            break;
    }
}

// The reason of the recovery report, e.g. "Damaged trackers.db set aside as
// trackers.db.damaged-2, 12 rows kept"; -1 rows when there was no such report.
long keptIn(const std::vector<ErrorReport>& reports, const char* event, const std::string& file, int& recoveries)
{
    // The number is 2 because runCase() has already put a file at ".damaged-1".
    const std::regex pattern("Damaged " + file + " set aside as " + file + "\\.damaged-2, ([0-9]+) rows kept");
    long kept = -1;
    recoveries = 0;
    for (const auto& r : reports) {
        std::smatch m;
        // regex_match needs the pattern to cover the whole reason, so a report with extra text
        // does not count as a recovery.
        if (r.name == "TLError_DatabaseError" && r.event == event && std::regex_match(r.reason, m, pattern)) {
            kept = std::stol(m[1]);
            ++recoveries;
        }
    }
    return kept;
}

bool hasReport(const std::vector<ErrorReport>& reports, const char* event, const char* reason)
{
    for (const auto& r : reports)
        if (r.event == event && r.reason == reason) return true;
    return false;
}

// Duplicates are kept on purpose: distinctBelow() needs them to notice a row that was uploaded
// twice.
std::vector<std::string> uploadedTags(const testsupport::MockServer& server, const char* path, const char* prefix)
{
    std::vector<std::string> tags;
    for (const auto& request : server.requestsTo("POST", path)) {
        for (const auto& tag : storetest::tagsIn(request.decodedBody, prefix)) tags.push_back(tag);
    }
    return tags;
}

// Every tag once, each below `limit`.
bool distinctBelow(const std::vector<std::string>& tags, const std::string& prefix, int limit)
{
    // A repeated tag makes the set smaller than the list: new-3 twice gives 1 against 2. An empty
    // list passes, so callers check the count separately.
    std::set<std::string> seen(tags.begin(), tags.end());
    if (seen.size() != tags.size()) return false;
    for (const auto& tag : tags)
        if (std::stoi(tag.substr(prefix.size())) >= limit) return false;
    return true;
}

// Runs one case from damage to clean-up in the child process of a death test. EXPECT_EXIT wants
// that process to exit with code 0; merely returning from here would fail the test.
void runCase(const Case& c)
{
    // Failures are collected here because a GoogleTest expectation that fails in the child process
    // is not recorded in the parent.
    Checks checks;
    // mkdtemp() writes the final name into this array, so it cannot be a string literal.
    char pattern[] = "/tmp/store_damaged_XXXXXX";
    const std::string folder = std::string(mkdtemp(pattern)) + "/";
    ::chmod(folder.c_str(), 0777);  // writable for the ordinary user of the read-only case
    const bool tracking = c.store == Store::Tracking;
    const std::string file = tracking ? "trackers.db" : "sta.db";
    const std::string path = folder + file;
    const int oldRows = tracking ? kOldShows + kOldAds : kOldStatistics;
    // A copy an earlier recovery set aside stays as it is.
    const std::string earlierCopy = path + ".damaged-1";
    storetest::writeFile(earlierCopy, "set aside by an earlier launch");
    makeDamage(c, path);
    // Read before any store opens the file, as the reference for the set-aside copy. A folder has
    // no bytes to compare and is checked by its content instead.
    const std::string damaged = isFolder(path) ? std::string() : readWhole(path);

    // Created after the damage is done and before a store opens: the read-only case needs a user
    // who is bound by mode 0444, since root may write to such a file anyway.
    storetest::AsOrdinaryUser user;
    testsupport::RecordingErrorSink errors;
    testsupport::MockServer server;
    testsupport::MockReply ok;
    ok.body = "{}";
    server.on("POST", "/app/action", ok);
    server.on("POST", "/track/event", ok);
    server.on("POST", "/sta/action", ok);
    // The addresses and the folder are set before the store starts, because it may open its file
    // and upload from then on.
    KitEndpoints endpoints = kitEndpoints();
    endpoints.kitServer = server.url("/");
    setKitEndpoints(endpoints);
    Sta::setServerBase(server.baseUrl());
    FileManagerHost::host()->setWritablePath(folder);

    // Counts the rows still in the file itself. Uploaded rows are deleted, so 0 means that nothing
    // is left to send; tracking has two tables to add up.
    auto pending = [&] {
        return tracking ? storetest::queryInt(path, "select count(*) from qelvo_track") +
                              storetest::queryInt(path, "select count(*) from user_ads_track")
                        : storetest::queryInt(path, "select count(*) from sta_track");
    };
    if (tracking) {
        TrackManager* store = Singleton<TrackManager>::getInstance();
        store->start();
        // An interval far longer than the run leaves the uploads to the doAutoUpload() calls
        // below.
        store->setInterval(100000.0f);
        // The callbacks share ownership of the counter, so it stays valid however long the store
        // holds on to them.
        auto stored = std::make_shared<int>(0);
        for (int i = 0; i < kNewEvents; ++i) {
            auto done = [stored](bool taken) { *stored += taken ? 1 : 0; };
            if (i % 2 == 0) {
                TracedItemShowSingle show;
                show.setTargetPackage("new-" + std::to_string(i));
                store->trackShow(show, done);
            } else {
                TracedItemClickSingle click;
                click.setTargetPackage("new-" + std::to_string(i));
                store->trackClick(click, done);
            }
        }
        // Waiting for this first matters: before the new events are in the table, pending() could
        // be 0 too early.
        checks.expect(pumpUntil([stored] { return *stored == kNewEvents; }), "the new events were not all stored");
        checks.expect(pumpUntil(
                          [&] {
                              // A new upload is started only when none is running, and again on
                              // later rounds until both tables are empty.
                              if (!store->isUploading()) store->doAutoUpload();
                              return pending() == 0;
                          },
                          60.0),
                      "the store did not upload everything");
    } else {
        Sta* sta = Sta::getInstance();
        auto stored = std::make_shared<int>(0);
        // Installed before start(), so no stored event can go uncounted.
        Sta::setStoredListener([stored](const std::string&, const std::string&, bool taken) { *stored += taken; });
        sta->start("camp-app");
        for (int i = 0; i < kNewEvents; ++i) sta->onEventAction("new-" + std::to_string(i), false);
        // The events are stored behind the open, so the recovered rows are in the table by then.
        checks.expect(pumpUntil([stored] { return *stored == kNewEvents; }), "the new events were not all stored");
        checks.expect(pumpUntil([&] { return sta->isIdle() && pending() == 0; }, 60.0),
                      "the store did not upload everything");
        Sta::setStoredListener(nullptr);
    }
    // Leaves time for a second upload of the same row or a late error report to arrive before
    // anything is counted.
    storetest::pumpFor(0.1);

    const char* event = tracking ? "Location" : "Sta";
    const auto reports = errors.drain();
    int recoveries = 0;
    const long kept = keptIn(reports, event, file, recoveries);
    // Zero means that the recovery was not reported as expected, two or more that it ran again on
    // the fresh store.
    checks.expect(recoveries == 1, "no single report of the damaged file set aside");
    checks.expect(!hasReport(reports, event, "Init DB"), "the store reported a failed open");
    checks.expect(readWhole(earlierCopy) == "set aside by an earlier launch", "an earlier copy was overwritten");
    const std::string aside = path + ".damaged-2";
    if (c.damage == Damage::Folder) {
        checks.expect(isFolder(aside) && readWhole(aside + "/inside") == "a folder where the database belongs",
                      "the folder was not set aside whole");
    } else {
        checks.expect(readWhole(aside) == damaged, "the set-aside copy differs from the damaged file");
    }

    const char* uploadPath = tracking ? "/app/action" : "/sta/action";
    const auto fresh = uploadedTags(server, uploadPath, "new-");
    // Twenty tags, all different and all below 20, can only be new-0 to new-19 once each.
    checks.expect(fresh.size() == static_cast<size_t>(kNewEvents) && distinctBelow(fresh, "new-", kNewEvents),
                  "the events of this launch were not uploaded once each (" + std::to_string(fresh.size()) + ")");
    auto old = uploadedTags(server, uploadPath, "old-");
    // Must be worked out before the ads are appended: cutting the four characters of "old-" from
    // "oldad-3" leaves "d-3", on which std::stoi throws.
    const bool oldShowsOk = distinctBelow(old, "old-", tracking ? kOldShows : kOldStatistics);
    if (tracking) {
        const auto ads = uploadedTags(server, "/track/event", "oldad-");
        checks.expect(distinctBelow(ads, "oldad-", kOldAds), "user ad rows were uploaded twice or made up");
        old.insert(old.end(), ads.begin(), ads.end());
    }
    checks.expect(oldShowsOk, "earlier rows were uploaded twice or made up");
    // Ties the reported number to what the server received. Without a recovery report, kept is -1
    // and no count matches it.
    checks.expect(static_cast<long>(old.size()) == kept, "the report says " + std::to_string(kept) + " rows kept, " +
                                                             std::to_string(old.size()) + " were uploaded");
    switch (c.kept) {
        case Kept::None: checks.expect(old.empty(), "rows appeared from a file that held none of ours"); break;
        case Kept::Some:
            // How many rows survive depends on the page layout, so only the bounds are checked: at
            // least one saved and at least one lost.
            checks.expect(!old.empty() && static_cast<int>(old.size()) < oldRows,
                          "expected some but not all earlier rows, got " + std::to_string(old.size()));
            break;
        case Kept::All:
            checks.expect(
                static_cast<int>(old.size()) == (c.damage == Damage::OlderLayout && tracking ? kOldShows : oldRows),
                "readable earlier rows were lost: " + std::to_string(old.size()) + " uploaded");
            break;
    }
    // The write permission comes back first so that everything can be deleted. This has to stay
    // ahead of finish(), after which nothing here can be relied on to run.
    std::system(("chmod -R u+rwx '" + folder + "' 2>/dev/null; rm -rf '" + folder + "'").c_str());
    checks.finish();
}

class DamagedStoreTest : public ::testing::TestWithParam<Case> {
protected:
    // In this style GoogleTest starts the test program anew for the child instead of only forking,
    // so each case begins with singletons that no other case has touched.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_P(DamagedStoreTest, IsSetAsideAndTheFreshStoreKeepsItsReadableRowsAndRecordsAgain)
{
    EXPECT_EXIT(runCase(GetParam()), ::testing::ExitedWithCode(0), "");
}

// Both stores go through all eight kinds of damage, with the same expectation for each kind.
const Case kCases[] = {
    {"TrackingGarbage", Store::Tracking, Damage::Garbage, Kept::None},
    {"TrackingTruncated", Store::Tracking, Damage::Truncated, Kept::Some},
    {"TrackingFirstRowPages", Store::Tracking, Damage::FirstRowPages, Kept::Some},
    {"TrackingMiddlePages", Store::Tracking, Damage::MiddlePages, Kept::Some},
    {"TrackingOlderLayout", Store::Tracking, Damage::OlderLayout, Kept::All},
    {"TrackingOtherSchema", Store::Tracking, Damage::OtherSchema, Kept::None},
    {"TrackingFolder", Store::Tracking, Damage::Folder, Kept::None},
    {"TrackingReadOnlyFile", Store::Tracking, Damage::ReadOnlyFile, Kept::All},
    {"StatisticsGarbage", Store::Statistics, Damage::Garbage, Kept::None},
    {"StatisticsTruncated", Store::Statistics, Damage::Truncated, Kept::Some},
    {"StatisticsFirstRowPages", Store::Statistics, Damage::FirstRowPages, Kept::Some},
    {"StatisticsMiddlePages", Store::Statistics, Damage::MiddlePages, Kept::Some},
    {"StatisticsOlderLayout", Store::Statistics, Damage::OlderLayout, Kept::All},
    {"StatisticsOtherSchema", Store::Statistics, Damage::OtherSchema, Kept::None},
    {"StatisticsFolder", Store::Statistics, Damage::Folder, Kept::None},
    {"StatisticsReadOnlyFile", Store::Statistics, Damage::ReadOnlyFile, Kept::All},
};

// The last argument names each test after its case, so a failure reads TrackingGarbage instead of
// a bare index.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedStoreTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tolvane
