/*
 * Holds the game's cross-promotion list, gives it a random order and picks the entry to offer. The
 * first use builds the holder, whose load() fills the list from disk; start() then begins a
 * request whose reply reaches onReply(), which swaps in the new list, writes the cached copy and
 * hands the entries to the download manager. A failed request is repeated by a named timer until
 * the failure count reaches its limit. List, shown packages and generation number change together
 * under one mutex, while file access, network calls and the download manager are used outside it.
 */
#include "promokit/requests/LocalCBManager.h"

#include <cstdlib>
#include <ctime>
#include <utility>

#include "promokit/core/runtime/Error.h"
#include "promokit/core/runtime/FileManager.h"
#include "promokit/core/runtime/KitClock.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/model/RespondItems.h"
#include "promokit/requests/DownloadManager.h"
#include "promokit/requests/KitEndpoints.h"
#include "promokit/requests/KitTransfer.h"
#include "promokit/requests/WebManager.h"

using tolvane::DownloadManager;
using tolvane::FileManager;
using tolvane::LocalCBItem;
using tolvane::RespondItem;
using tolvane::RespondItemLocalCB;
using tolvane::Schedule;
using tolvane::Singleton;
using tolvane::WebManager;

namespace {

// The destructor cancels the retry by this name, so it has to be the one retryLater() was given.
const char kRetryTimerName[] = "requestLocalCB";

// The available entry that comes first in the item order; of equal entries the first in list
// order. False when none is available.
bool firstAvailable(const std::vector<LocalCBItem>& items, LocalCBItem& out)
{
    // insert() leaves an equal element in place, which is what makes the earlier entry win a tie.
    std::set<LocalCBItem> available;
    for (const LocalCBItem& item : items)
        if (item.isAvailable()) available.insert(item);
    if (available.empty()) return false;
    out = *available.begin();
    return true;
}

}  // namespace

namespace tolvane {

void LocalCBManager::startLocalCB(const std::string& version)
{
    Singleton<LocalCBManagerAux>::getInstance()->start(version);
}

LocalCBItem LocalCBManager::getLocalCBItem() const
{
    return Singleton<LocalCBManagerAux>::getInstance()->chooseItem();
}

// Only the package is looked up, so entries sharing a package also share their shown state.
bool LocalCBManager::getLocalCBIsShowed(const LocalCBItem& item) const
{
    return Singleton<LocalCBManagerAux>::getInstance()->isShown(item.getPackage());
}

void LocalCBManager::setLocalCBIsPresented(const LocalCBItem& item)
{
    Singleton<LocalCBManagerAux>::getInstance()->markPresented(item);
}

}  // namespace tolvane

const LocalCBItem LocalCBManagerAux::LocalCBItemNull;

LocalCBManagerAux::LocalCBManagerAux() : LocalCBManagerAux(*Singleton<DownloadManager<LocalCBItem>>::getInstance()) {}

// alive_ carries no data. Callbacks hold weak references to it and find them expired once this
// object is gone.
LocalCBManagerAux::LocalCBManagerAux(DownloadManager<LocalCBItem>& downloads)
    : downloads_(downloads), alive_(std::make_shared<int>(0))
{
    load();
}

LocalCBManagerAux::~LocalCBManagerAux()
{
    Schedule::getInstance()->unschedule(kRetryTimerName);
}

std::string LocalCBManagerAux::cachedCopyPath()
{
    return FileManager::getInstance()->getWritablePath() + "ccbconfig.json";
}

std::string LocalCBManagerAux::packagedCopyPath()
{
    return FileManager::getInstance()->getPackagePathForFile("Configs/JSON/ccbconfig.json");
}

// A cached copy that no longer reads as a list, or is too large to be read at all, gives way to
// the packaged one; its tag is dropped at the next request (the tag's URL names the version,
// known only then).
void LocalCBManagerAux::load()
{
    FileManager* files = FileManager::getInstance();
    bool found = false;
    // A broken cached copy still counts as found. If there is no packaged copy either, the list
    // becomes empty and the flag is raised all the same.
    bool broken = false;
    std::vector<LocalCBItem> items;
    std::string cached = cachedCopyPath();
    if (files->isFileExist(cached)) {
        found = true;
        RespondItemLocalCB reply;
        // The size test stands first, so an oversized file is never read into memory.
        if (tolvane::transfer::cachedReplyFits(cached, "ccbconfig.json") &&
            reply.deserialize(files->getStringFromFile(cached)))
            items = reply.getLocalCBItems();
        else
            broken = true;
    }
    std::string packaged = packagedCopyPath();
    if ((!found || broken) && !packaged.empty() && files->isFileExist(packaged)) {
        found = true;
        RespondItemLocalCB reply;
        reply.deserialize(files->getStringFromFile(packaged));
        items = reply.getLocalCBItems();
    }
    // With neither copy on disk the list stays as it was and the download manager is not called.
    if (!found) return;
    std::vector<LocalCBItem> copy;
    {
        tolvane::Lock lock(mutex_);
        if (broken) cachedCopyBroken_ = true;
        items_ = std::move(items);
        redrawLocked();
        // Copied after the redraw, so that the download manager gets the same weights and tags as
        // items_. The lock must be released before handToDownloads().
        copy = items_;
    }
    // Both copies hold a list as the bucket's cross-promotion folder serves it.
    handToDownloads(copy, tolvane::kitEndpoints().localCB);
}

void LocalCBManagerAux::handToDownloads(const std::vector<LocalCBItem>& items, const std::string& listURL)
{
    downloads_.setCache(tolvane::kLocalCBImageBatch);
    downloads_.setApps(items, listURL);
}

void LocalCBManagerAux::start(const std::string& version)
{
    // The version becomes part of a URL, so it is checked before any state changes; a refused call
    // leaves the failure count and the broken flag alone.
    if (!WebManager::isSafeListName(version)) {
        tolvane::Error::handleError(tolvane::Error::Domain::ServerReturnError, "LocalCB Request",
                                    "Unsafe list version");
        return;
    }
    // Each start gets the full number of attempts, whatever an earlier cycle used up.
    failCount_ = 0;
    bool dropTag = false;
    {
        // Reading and clearing the flag under one lock lets just one start act on it.
        tolvane::Lock lock(mutex_);
        dropTag = cachedCopyBroken_;
        cachedCopyBroken_ = false;
    }
    // This has to come before the request, which reads the stored tag while building its headers.
    // With the old tag still in place the server could answer 304, and the unreadable cached file
    // would never be rewritten.
    if (dropTag) WebManager::forgetStoredTag(WebManager::localCBURL(version));
    requestLocalCB(version);
}

void LocalCBManagerAux::requestLocalCB(const std::string& version)
{
    // The reply may arrive after this object is destroyed, so the callback tests the weak
    // reference before it touches `this`. The false it then returns keeps the tag from being
    // stored.
    std::weak_ptr<int> alive = alive_;
    Singleton<WebManager>::getInstance()->sendLocalCBRequest(
        version, [this, alive, version](const RespondItem& reply, const std::string& body) {
            if (alive.expired()) return false;
            return onReply(version, reply, body);
        });
}

// The result tells WebManager whether the body's tag may be kept. Besides network errors, a body
// that could not be parsed counts as a failure here.
bool LocalCBManagerAux::onReply(const std::string& version, const RespondItem& reply, const std::string& body)
{
    const auto* list = dynamic_cast<const RespondItemLocalCB*>(&reply);
    if (!list || !list->getSuccess()) {
        std::uint32_t fails = ++failCount_;
        // With a limit of 3, failures one and two each schedule another request 30 seconds later
        // and the third schedules none, so one start sends at most three. The retry calls
        // requestLocalCB() because start() would reset the count.
        if (fails < static_cast<std::uint32_t>(tolvane::kLocalCBRetryTimes)) {
            tolvane::transfer::retryLater(kRetryTimerName, tolvane::kLocalCBRetryInterval, alive_,
                                          [this, version] { requestLocalCB(version); });
        }
        return false;
    }
    failCount_ = 0;
    // On a 304 the current list stands, and with it its order and shown packages.
    if (list->getUseCache()) return true;
    // A failed write does not hold back the new list, which is used from memory. It only makes the
    // result false, so the tag is not stored and the next request does not rely on a file that was
    // not written.
    bool kept = tolvane::transfer::writeFileWhole(body, cachedCopyPath());
    std::vector<LocalCBItem> copy;
    {
        tolvane::Lock lock(mutex_);
        items_ = list->getLocalCBItems();
        redrawLocked();
        copy = items_;
    }
    handToDownloads(copy, WebManager::localCBURL(version));
    return kept;
}

void LocalCBManagerAux::randomCustomCBWeight()
{
    tolvane::Lock lock(mutex_);
    redrawLocked();
}

// Every draw is seeded with the current second, as the list's order has always been drawn;
// the generator state is local, so no other user of the 48-bit generator is disturbed.
void LocalCBManagerAux::redrawLocked()
{
    // chooseItem() compares this number to learn whether the order changed while it worked without
    // the lock.
    ++generation_;
    shownPackages_.clear();
    // The pool holds the weights not yet given out. It starts as long as the list and loses one
    // per entry, so no weight is used twice and the modulo below never divides by zero.
    std::vector<int> pool;
    for (std::size_t i = 0; i < items_.size(); ++i) pool.push_back(static_cast<int>(i));
    // Read once, so the tags stay consecutive even if the second changes during the loop.
    const std::time_t t0 = tolvane::kitClock()->wallSeconds();
    int k = 1;
    for (LocalCBItem& item : items_) {
        const std::time_t seed = tolvane::kitClock()->wallSeconds();
        // The same state that srand48(seed) would set.
        unsigned short state[3] = {0x330E, static_cast<unsigned short>(seed & 0xFFFF),
                                   static_cast<unsigned short>((seed >> 16) & 0xFFFF)};
        // Entries handled within one second get the same number, and only the shrinking pool
        // varies the result. With number 7 and four entries, 7 % 4 takes weight 3, 7 % 3 takes 1,
        // 7 % 2 takes 2 from the remaining {0, 2}, and the last entry gets 0.
        const unsigned long number = static_cast<unsigned long>(nrand48(state));
        const std::size_t index = number % pool.size();
        item.setWeight(pool[index]);
        item.setTag(static_cast<int>(t0 + k));
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        ++k;
    }
}

// Availability is tested on copies, outside the lock. There is at most one redraw per call, so a
// list with nothing available cannot keep it looping.
LocalCBItem LocalCBManagerAux::chooseItem()
{
    std::vector<LocalCBItem> items;
    std::uint64_t generation = 0;
    {
        tolvane::Lock lock(mutex_);
        if (items_.empty()) return LocalCBItemNull;
        items = items_;
        // Taken under the same lock as the copy, so the number belongs to exactly that order.
        generation = generation_;
    }
    LocalCBItem chosen;
    if (firstAvailable(items, chosen)) return chosen;
    {
        tolvane::Lock lock(mutex_);
        // Another thread may have drawn or replaced the list meanwhile; then its order stands.
        if (generation == generation_) redrawLocked();
        items = items_;
    }
    if (firstAvailable(items, chosen)) return chosen;
    return LocalCBItemNull;
}

bool LocalCBManagerAux::isShown(const std::string& package) const
{
    tolvane::Lock lock(mutex_);
    return shownPackages_.count(package) != 0;
}

// The download manager is told after the lock is released. Marking a package twice changes nothing
// in the set.
void LocalCBManagerAux::markPresented(const LocalCBItem& item)
{
    if (item.isAvailable()) {
        tolvane::Lock lock(mutex_);
        shownPackages_.insert(item.getPackage());
    }
    downloads_.onAppPresented(item);
}

std::vector<LocalCBItem> LocalCBManagerAux::getItems() const
{
    tolvane::Lock lock(mutex_);
    return items_;
}

std::set<std::string> LocalCBManagerAux::getShownPackages() const
{
    tolvane::Lock lock(mutex_);
    return shownPackages_;
}
