#pragma once

#include <string>

#include "promokit/core/runtime/Error.h"
#include "promokit/core/runtime/Mutex.h"
#include "promokit/stores/StoreWriteQueue.h"

namespace tolvane {

// The process-wide state of one store file. The database belongs to the worker; the mutex only
// keeps the exit-time close from running beside a task. Stores allocate theirs once and never
// free it: the detached worker may still run a task while the process exits.
template <class Database>
struct LockedStore {
    Mutex dbMutex;
    Database db GUARDED_BY(dbMutex);
    bool closed GUARDED_BY(dbMutex) = false;
    StoreWriteQueue writes{StoreWriteQueue::Transaction{[this] {
                                                            Lock lock(dbMutex);
                                                            return db.isOpen() && db.begin();
                                                        },
                                                        [this] {
                                                            Lock lock(dbMutex);
                                                            return db.commit();
                                                        }}};

    // Worker task. Without a writable folder there is no place for the file (never the working
    // folder); after the exit-time close nothing opens it again. A damaged file that was set
    // aside (the store records again) is reported as a database error of `event`.
    bool open(const std::string& folder, const char* file, const char* event)
    {
        bool ok = false;
        std::string note;
        {
            Lock lock(dbMutex);
            ok = !closed && !folder.empty() && db.open(folder + file);
            note = db.takeRecoveryNote();
        }
        if (!note.empty()) {
            Error::handleError(Error::Domain::DatabaseError, event, note);
        }
        return ok;
    }

    void closeForGood()
    {
        Lock lock(dbMutex);
        closed = true;
        db.close();
    }
};

}  // namespace tolvane
