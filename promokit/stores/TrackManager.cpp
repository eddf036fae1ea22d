/*
 * Stores tracking events as database rows and uploads them in batches, deleting rows once the
 * server has accepted them. The track methods push inserts to the store's write queue, which the
 * worker runs under dbMutex. An upload chain reads pending rows on the worker, then on the kit
 * main thread marks them in flight and sends them; success deletes them and reads the next batch,
 * while an empty read or a failure ends the chain. A busy flag per table stays set for the whole
 * chain and keeps a second one from starting. Writes work before start, because they queue the
 * database open themselves.
 */
#include "promokit/stores/TrackManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "promokit/core/runtime/AsyncTask.h"
#include "promokit/core/runtime/DeviceInfoManager.h"
#include "promokit/core/runtime/Error.h"
#include "promokit/core/runtime/FileManager.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/core/runtime/StringUtil.h"
#include "promokit/core/runtime/TimeManager.h"
#include "promokit/model/RespondItems.h"
#include "promokit/model/TracedItems.h"
#include "promokit/model/UserTracedItems.h"
#include "promokit/requests/RequestTimes.h"
#include "promokit/requests/WebManager.h"
#include "promokit/stores/LockedStore.h"
#include "promokit/stores/TrackDatabase.h"

namespace tolvane {

const float kTrackingDataSendIntervalShort = 60.0f;
// Limits one read, not one cycle. With 250 pending rows and successful replies a chain sends 100,
// 100 and 50 rows, and a fourth, empty read ends it.
const int kTrackingDatasPerSending = 100;
const float kTrackingServiceRestartInterval = 90.0f;

namespace {

const char* const kUploadTimer = "doAutoUpload";
const char* const kRestartName = "TrackingService";
const char* const kDatabaseFile = "trackers.db";
const char* const kErrorEvent = "Location";

void reportDatabaseError(const std::string& reason)
{
    Error::handleError(Error::Domain::DatabaseError, kErrorEvent, reason);
}

struct TrackStore : LockedStore<TrackDatabase> {
    std::once_flag openQueued;
    // Kit main thread only: one batch chain per table at a time.
    bool showsBusy = false;
    bool userAdsBusy = false;
};

// The store is never deleted, so late worker tasks and callbacks, even during process exit, still
// find it and the busy flags they point to.
TrackStore& store()
{
    static TrackStore* instance = new TrackStore();
    return *instance;
}

// Queues the open as the store's first worker task, whichever comes first: start or a write.
void ensureOpenQueued()
{
    TrackStore& s = store();
    // A second caller arriving at the same time waits here until the open is queued, so its own
    // write is queued behind the open. The flag is used up even when the open later fails; the
    // open is not queued again from here.
    std::call_once(s.openQueued, [&s] {
        const std::string folder = FileManager::getInstance()->getWritablePath();
        addAsyncTask([&s, folder] { return s.open(folder, kDatabaseFile, kErrorEvent); },
                     [](bool ok) {
                         if (!ok) {
                             reportDatabaseError("Init DB");
                         }
                     });
    });
}

// A database task whose only outcome is its report on failure.
template <typename Task>
void queueDatabaseTask(Task task, const char* failureText)
{
    // The call returns before the change is made. failureText is kept as a bare pointer until the
    // task has ended, so it has to be a string literal or live as long.
    addAsyncTask(
        [task] {
            TrackStore& s = store();
            Lock lock(s.dbMutex);
            return task(s.db);
        },
        [failureText](bool ok) {
            if (!ok) {
                reportDatabaseError(failureText);
            }
        });
}

void addQelvoTrackToCaches(const std::string& value, int type, TrackManager::StoredCallback stored)
{
    ensureOpenQueued();
    // The value is captured by copy because the write runs later on the worker, after the caller's
    // string may be gone.
    store().writes.push(
        [value, type] {
            TrackStore& s = store();
            Lock lock(s.dbMutex);
            return s.db.insertTrack(type, value);
        },
        [stored](bool ok) {
            // ok is also false for an insert that worked but whose shared transaction failed to
            // commit.
            if (!ok) {
                reportDatabaseError("Insert qelvo records");
            }
            if (stored) {
                stored(ok);
            }
        });
}

template <typename Record>
void addUserADTrackToCaches(const Record& record, const char* eventType, const char* failureText,
                            TrackManager::StoredCallback stored)
{
    ensureOpenQueued();
    store().writes.push(
        [record, eventType] {
            // Serializing happens on the worker, from a copy of the record, which spares the
            // calling thread that work. Shows and clicks arrive here already serialized.
            const std::string json = record.serialize();
            TrackStore& s = store();
            Lock lock(s.dbMutex);
            return s.db.insertUserAd(eventType, json);
        },
        [stored, failureText](bool ok) {
            if (!ok) {
                reportDatabaseError(failureText);
            }
            if (stored) {
                stored(ok);
            }
        });
}

void updateQelvoTracksStatus(int status, const std::vector<int64_t>& keys)
{
    queueDatabaseTask([status, keys](TrackDatabase& db) { return db.setTrackStatus(status, keys); },
                      "Update qelvo records status");
}

void deleteQelvoTracks(const std::vector<int64_t>& keys)
{
    queueDatabaseTask([keys](TrackDatabase& db) { return db.deleteTracks(keys); }, "Delete qelvo records");
}

void updateUserADTracksStatus(int status, const std::vector<int64_t>& keys)
{
    queueDatabaseTask([status, keys](TrackDatabase& db) { return db.setUserAdStatus(status, keys); },
                      "Update user ad records status");
}

void deleteUserADTracks(const std::vector<int64_t>& keys)
{
    queueDatabaseTask([keys](TrackDatabase& db) { return db.deleteUserAds(keys); }, "Delete user ad records");
}

// A show/click batch: the texts of each row type in key order and the keys of every row read.
struct QelvoBatch {
    // Types 0 and 1 are present from the start, so the at() lookups in onQelvoBatch do not throw
    // when a batch has no shows or no clicks.
    std::map<int, std::vector<std::string>> values{{0, {}}, {1, {}}};
    std::vector<int64_t> keys;
};

struct UserAdBatch {
    UserTracedItem record;
    std::vector<int64_t> keys;
};

// Reads one batch on the worker and hands it to the callback on the kit main thread. The caller
// must have set the busy flag. It is cleared here on a failed read alone; after a good read the
// callback has to continue the chain or clear it, or that table would not be uploaded again in
// this process.
template <typename Batch>
void getUnsended(bool (*read)(TrackDatabase&, Batch&), const char* failureText, bool* busyFlag,
                 std::function<void(const Batch&)> callback)
{
    // Shared by both steps: the worker fills the batch and the completion reads it afterwards, so
    // it needs no lock of its own.
    auto batch = std::make_shared<Batch>();
    addAsyncTask(
        [batch, read] {
            TrackStore& s = store();
            Lock lock(s.dbMutex);
            return read(s.db, *batch);
        },
        [batch, failureText, busyFlag, callback](bool ok) {
            if (!ok) {
                reportDatabaseError(failureText);
                *busyFlag = false;  // the next cycle reads again
                return;
            }
            callback(*batch);
        });
}

bool readQelvoBatch(TrackDatabase& db, QelvoBatch& batch)
{
    std::vector<TrackRow> rows;
    const bool ok = db.readPendingTracks(kTrackingDatasPerSending, rows);
    for (auto& row : rows) {
        // A row of another type gets a list nobody sends, but its key is still recorded. Rows 1
        // (type 0), 2 (type 1) and 3 (type 5) give one show, one click and the keys 1, 2, 3, so
        // row 3 is deleted together with the sent ones.
        batch.values[row.type].push_back(std::move(row.value));
        batch.keys.push_back(row.key);
    }
    return ok;
}

// Folds records that share an hour and a description into one record with their total count.
template <typename Record>
void foldUserAd(Record& record, std::map<std::string, Record>& into)
{
    // Integer division cuts the time down to the full hour: 7265 / 3600 * 3600 is 7200. This comes
    // before getDescription so that a description drawing on the time sees the rounded value.
    record.setTime(record.getTime() / 3600 * 3600);
    const std::string key = record.getDescription();
    auto found = into.find(key);
    if (found == into.end()) {
        into.emplace(key, record);
    } else {
        // The first record of a group is kept and later ones add just their count: counts 2 and 3
        // become one record with 5.
        found->second.setCount(found->second.getCount() + record.getCount());
    }
}

bool readUserAdBatch(TrackDatabase& db, UserAdBatch& batch)
{
    std::vector<UserAdRow> rows;
    const bool ok = db.readPendingUserAds(kTrackingDatasPerSending, rows);
    std::map<std::string, UserTracedItemAd> ads;
    std::map<std::string, UserTracedItemAdEcpm> ecpms;
    for (const auto& row : rows) {
        // The key is recorded before the type is examined, so a row of an unknown type is reported
        // once and then removed with its batch instead of returning with every read.
        batch.keys.push_back(row.key);
        if (row.eventType == "ads") {
            UserTracedItemAd record;
            record.deserialize(row.eventObj);
            foldUserAd(record, ads);
        } else if (row.eventType == "ecpm_ads") {
            UserTracedItemAdEcpm record;
            record.deserialize(row.eventObj);
            foldUserAd(record, ecpms);
        } else {
            reportDatabaseError(StringUtil::format("Unknown event type:%s", row.eventType.c_str()));
        }
    }
    // The maps iterate by description, so the records leave in that order and not in the order of
    // their rows.
    for (const auto& entry : ads) {
        batch.record.pushAd(entry.second);
    }
    for (const auto& entry : ecpms) {
        batch.record.pushAd(entry.second);
    }
    return ok;
}

void uploadUnsendedQelvoTracks();
void uploadUnsendedUserTracks();

void onQelvoBatch(const QelvoBatch& batch)
{
    TrackStore& s = store();
    const auto& shows = batch.values.at(0);
    const auto& clicks = batch.values.at(1);
    // Nothing is pending any more: this is the normal end of a chain.
    if (batch.keys.empty()) {
        s.showsBusy = false;
        return;
    }
    if (shows.empty() && clicks.empty()) {
        // Only rows of a type nobody sends: drop them so they cannot block the rows behind.
        deleteQelvoTracks(batch.keys);
        // The delete was queued before this read. In the other order the rows, still pending,
        // would be read a second time. showsBusy stays set because the chain goes on.
        uploadUnsendedQelvoTracks();
        return;
    }
    // The reply arrives after the batch may be gone, so the callback carries its own copy of the
    // keys.
    const std::vector<int64_t> keys = batch.keys;
    // Takes the rows out of later reads while the request runs. If the process ends before the
    // reply, the next open makes them pending again, so an event can be sent more than once.
    updateQelvoTracksStatus(kTrackRowInFlight, keys);

    std::vector<TracedItemShowSingle> showItems;
    showItems.reserve(shows.size());
    for (const auto& text : shows) {
        TracedItemShowSingle event;
        event.deserialize(text);
        showItems.push_back(event);
    }
    std::vector<TracedItemClickSingle> clickItems;
    clickItems.reserve(clicks.size());
    for (const auto& text : clicks) {
        TracedItemClickSingle event;
        event.deserialize(text);
        clickItems.push_back(event);
    }
    TracedItemActionGroup group;
    group.setShowItems(showItems);
    group.setClickItems(clickItems);
    // Success moves straight on to the next batch. Failure ends the chain instead of reading
    // again, which would resend the same rows at once; they wait for the next upload cycle.
    Singleton<WebManager>::getInstance()->sendActionRequest(group, [keys](const RespondItem& reply) {
        if (reply.getSuccess()) {
            deleteQelvoTracks(keys);
            uploadUnsendedQelvoTracks();
        } else {
            // Queued before the flag is cleared, so the read of a new chain comes after the rows
            // are pending again.
            updateQelvoTracksStatus(kTrackRowPending, keys);
            store().showsBusy = false;
        }
    });
}

// Does not test showsBusy itself: the flag is already set, either by doAutoUpload or by the chain
// this call continues.
void uploadUnsendedQelvoTracks()
{
    getUnsended<QelvoBatch>(readQelvoBatch, "Get unsended qelvo records", &store().showsBusy, onQelvoBatch);
}

void onUserAdBatch(const UserAdBatch& batch)
{
    TrackStore& s = store();
    if (batch.keys.empty()) {
        s.userAdsBusy = false;
        return;
    }
    // Holds when the batch had no row of a known type. The rows are dropped so that they do not
    // fill the next read again.
    if (batch.record.getAds().empty() && batch.record.getAdEcpms().empty()) {
        deleteUserADTracks(batch.keys);
        uploadUnsendedUserTracks();
        return;
    }
    const std::vector<int64_t> keys = batch.keys;
    updateUserADTracksStatus(kTrackRowInFlight, keys);

    // The batch is const, so the device fields go into a copy. They are set once for the whole
    // batch at sending time and not taken from the rows.
    UserTracedItem record = batch.record;
    DeviceInfoManager* device = DeviceInfoManager::getInstance();
    record.setCountry(device->getCountry());
    record.setPackage(device->getPackageName());
    record.setDeviceId(device->getDeviceId());
    record.setDeviceType(device->getDeviceType());
    record.setVersion(device->getAppVersion());
    // Same rule as for shows and clicks: delete and continue on success, otherwise make the rows
    // pending and end the chain. This table has its own flag, so a failure here does not stop the
    // other one.
    Singleton<WebManager>::getInstance()->sendUserTrackRequest(record, [keys](const RespondItem& reply) {
        if (reply.getSuccess()) {
            deleteUserADTracks(keys);
            uploadUnsendedUserTracks();
        } else {
            updateUserADTracksStatus(kTrackRowPending, keys);
            store().userAdsBusy = false;
        }
    });
}

void uploadUnsendedUserTracks()
{
    getUnsended<UserAdBatch>(readUserAdBatch, "Get unsended user ad records", &store().userAdsBusy, onUserAdBatch);
}

}  // namespace

TrackManager::TrackManager() : interval_(kTrackingDataSendIntervalShort) {}

TrackManager::~TrackManager()
{
    store().closeForGood();
}

void TrackManager::start()
{
    // The exchange lets one of several simultaneous callers through. It also sets started_ before
    // scheduleUpload runs, which does nothing while the flag is false.
    if (started_.exchange(true)) {
        return;
    }
    ensureOpenQueued();
    // The flags of the upload cycle belong to the kit main thread; start may come on a Java one.
    Schedule::getInstance()->performFunctionInMainThread([this] {
        // The first upload begins at once; the timer alone would delay it by a full interval.
        doAutoUpload();
        scheduleUpload();
    });
    // Running this again does no harm to a live chain: doAutoUpload skips a busy table and
    // scheduleUpload replaces the timer. The callback holds this, so the manager has to outlive
    // its registration.
    Singleton<TimeManager>::getInstance()->setRestartCallback(kRestartName, kTrackingServiceRestartInterval, [this] {
        doAutoUpload();
        scheduleUpload();
    });
}

void TrackManager::scheduleUpload()
{
    if (!started_.load()) {
        return;
    }
    Schedule* schedule = Schedule::getInstance();
    // Removes the earlier timer of this name first, so a changed interval replaces it instead of
    // adding a second one.
    schedule->unschedule(kUploadTimer);
    schedule->schedule([this] { doAutoUpload(); }, interval_.load(), kUploadTimer);
}

void TrackManager::setInterval(float seconds)
{
    // From 60, a value of 60.05 is ignored and 30 is taken. Writing the test as a negated "greater
    // than" also turns away NaN, for which the comparison is false.
    if (!(std::fabs(interval_.load() - seconds) > 0.1f)) {
        return;
    }
    interval_.store(seconds);
    // Before start this schedules nothing, but the stored value is the one start will use.
    scheduleUpload();
}

void TrackManager::doAutoUpload()
{
    TrackStore& s = store();
    // The flag is set before the read is queued, so a timer tick that comes while the read is
    // still waiting finds the table busy.
    if (!s.showsBusy) {
        s.showsBusy = true;
        uploadUnsendedQelvoTracks();
    }
    if (!s.userAdsBusy) {
        s.userAdsBusy = true;
        uploadUnsendedUserTracks();
    }
}

bool TrackManager::isUploading() const
{
    return store().showsBusy || store().userAdsBusy;
}

void TrackManager::setTrackResultCallback(const ResultCallback& callback)
{
    RequestTimes::setResultCallback(callback);
}

void TrackManager::trackRequestRespondTime(const std::string& kind, int seconds)
{
    RequestTimes::report(kind, seconds);
}

void TrackManager::trackShow(const TracedItemShowSingle& event, StoredCallback stored)
{
    // The 0 here and the 1 in trackClick are the row types by which onQelvoBatch picks shows and
    // clicks; they have to change together.
    addQelvoTrackToCaches(event.serialize(), 0, std::move(stored));
}

void TrackManager::trackShow(const TracedItemShowGroup& group)
{
    // Each event becomes a row of its own, with no completion for the caller; a failed insert is
    // still reported. An empty group stores nothing.
    for (const auto& event : group.getItems()) {
        addQelvoTrackToCaches(event.serialize(), 0, nullptr);
    }
}

void TrackManager::trackClick(const TracedItemClickSingle& event, StoredCallback stored)
{
    addQelvoTrackToCaches(event.serialize(), 1, std::move(stored));
}

void TrackManager::trackUserAd(const UserTracedItemAd& record, StoredCallback stored)
{
    // The names "ads" and "ecpm_ads" are stored in the row and compared in readUserAdBatch. A name
    // it does not know would be reported and its row deleted unsent.
    addUserADTrackToCaches(record, "ads", "Insert user ad records", std::move(stored));
}

void TrackManager::trackUserAd(const UserTracedItemAdEcpm& record, StoredCallback stored)
{
    addUserADTrackToCaches(record, "ecpm_ads", "Insert user ecpm records", std::move(stored));
}

}  // namespace tolvane
