#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "promokit/core/runtime/Mutex.h"
#include "promokit/core/runtime/Singleton.h"
#include "promokit/model/LocalCBItem.h"

namespace tolvane {

class RespondItem;
template <class T>
class DownloadManager;

constexpr int kLocalCBRetryTimes = 3;
constexpr float kLocalCBRetryInterval = 30.0f;
// Batch size of the local cross-promotion pictures: all of them at once.
constexpr int kLocalCBImageBatch = 65535;

// The game's own cross-promotion list, as the configuration facade asks for it. Every
// operation but startLocalCB may be called from any thread.
class LocalCBManager : public Singleton<LocalCBManager> {
public:
    virtual ~LocalCBManager() = default;
    // A request cycle for the list `version` (kit main thread). A version that is not a plain
    // file name is refused with a "TLError_ServerReturnError" report and nothing is requested.
    void startLocalCB(const std::string& version);
    // The entry to offer: the available entry of the highest weight; when none is available
    // the order is drawn anew once; the null entry (id -1) when still none is.
    virtual LocalCBItem getLocalCBItem() const;
    bool getLocalCBIsShowed(const LocalCBItem& item) const;
    // Marks an available entry's package shown; the download manager hears of it in any case.
    void setLocalCBIsPresented(const LocalCBItem& item);
};

}  // namespace tolvane

// The holder behind LocalCBManager: the list (from the cached "ccbconfig.json", else the
// packaged "Configs/JSON/ccbconfig.json", then from each new download), its random order and
// the packages shown since that order was drawn, all under one lock.
class LocalCBManagerAux : public tolvane::Singleton<LocalCBManagerAux> {
public:
    static const tolvane::LocalCBItem LocalCBItemNull;

    // The kit uses Singleton<LocalCBManagerAux>::getInstance() with the kit's picture manager;
    // other instances are for tests.
    LocalCBManagerAux();
    explicit LocalCBManagerAux(tolvane::DownloadManager<tolvane::LocalCBItem>& downloads);
    ~LocalCBManagerAux();
    LocalCBManagerAux(const LocalCBManagerAux&) = delete;
    LocalCBManagerAux& operator=(const LocalCBManagerAux&) = delete;

    void start(const std::string& version);
    void requestLocalCB(const std::string& version);
    // New weights (a permutation of 0..n-1) and tags (now+1..now+n); empties the shown set.
    void randomCustomCBWeight();

    tolvane::LocalCBItem chooseItem();
    bool isShown(const std::string& package) const;
    void markPresented(const tolvane::LocalCBItem& item);

    std::vector<tolvane::LocalCBItem> getItems() const;
    std::set<std::string> getShownPackages() const;
    std::uint32_t getFailCount() const { return failCount_.load(); }

    static std::string cachedCopyPath();
    static std::string packagedCopyPath();

private:
    bool onReply(const std::string& version, const tolvane::RespondItem& reply, const std::string& body);
    void load() EXCLUDES(mutex_);
    void redrawLocked() REQUIRES(mutex_);
    void handToDownloads(const std::vector<tolvane::LocalCBItem>& items, const std::string& listURL) EXCLUDES(mutex_);

    tolvane::DownloadManager<tolvane::LocalCBItem>& downloads_;
    mutable tolvane::Mutex mutex_;
    std::vector<tolvane::LocalCBItem> items_ GUARDED_BY(mutex_);
    std::set<std::string> shownPackages_ GUARDED_BY(mutex_);
    std::uint64_t generation_ GUARDED_BY(mutex_) = 0;  // bumped by every new list and every redraw
    bool cachedCopyBroken_ GUARDED_BY(mutex_) = false;
    std::atomic<std::uint32_t> failCount_{0};
    std::shared_ptr<int> alive_;
};
