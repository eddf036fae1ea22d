#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "promokit/core/runtime/Mutex.h"
#include "promokit/core/runtime/Singleton.h"
#include "promokit/model/AppItems.h"
#include "promokit/model/LocalCBItem.h"

namespace tolvane {

namespace transfer {
struct Reply;
}

// Seconds before a failed image download is tried again.
constexpr float kImageDownloadRetryInterval = 30.0f;

// The URL an image is requested from: nothing for a URL of fewer than two characters; a
// protocol-relative URL ("//host/x.png") takes the scheme of the reply that carried its list
// (`listURL`; http when that is not an https URL); any other URL unchanged.
std::string normalizeImageURL(const std::string& imageURL, const std::string& listURL);

// Fetches the pictures of one placement's items ahead of their presentation: a batch of
// `cache` items at a time, one download at a time, each revalidated with the entity tag of
// its last download while its file is on disk. One instance per item class
// (Singleton<DownloadManager<T>>::getInstance()); other instances are for tests.
//
// The pending set (the image URLs of the current list whose download or revalidation has not
// yet succeeded) is read from any thread. The lock guards only the lists and sets: file
// checks, the availability check, requests, file writes and callbacks run without it.
template <class T>
class DownloadManager : public Singleton<DownloadManager<T>> {
public:
    using Completion = std::function<void(const T&, bool)>;
    using AvailabilityCheck = std::function<bool(const T&)>;

    DownloadManager();
    virtual ~DownloadManager();
    DownloadManager(const DownloadManager&) = delete;
    DownloadManager& operator=(const DownloadManager&) = delete;

    virtual int getCache() const;
    // Batch size of the next refill.
    virtual void setCache(int cache);

    // Replaces the list (server order): every image URL of it becomes pending, and the first
    // batch of available items whose pictures are not ready starts downloading. `listURL` is
    // where the list came from: its protocol-relative image URLs take that URL's scheme.
    void setApps(const std::vector<T>& items, const std::string& listURL = std::string());
    // The item was shown: it leaves the batch, and once the whole batch was shown the next one
    // is queued (and started when no download is under way).
    void onAppPresented(const T& item);

    // Not pending, and its picture (packaged copy first, else the downloaded file) exists.
    bool getAppIsDownloaded(const T& item) const;
    // An item with the same image URL waits in the download queue.
    bool getAppIsDownloading(const T& item) const;
    // The URL belongs to the current list and has not yet been fetched or revalidated.
    bool isImagePending(const std::string& imageURL) const;

    // Which waiting items a refill may take: the placement controller installs its click-rate
    // limiter (AppMethodManager<T>::appIsAvailable); every item when none is set. The check runs
    // without the manager's lock; for local cross-promotion it must not ask LocalCBItem's
    // isAvailable, which reaches the local cross-promotion holder while it hands over its list.
    void setAvailabilityCheck(AvailabilityCheck check);
    // Called with (item, true) before each successful download's bookkeeping.
    void setDownloadObserver(Completion observer);

    bool isBusy() const;
    std::string getRetryTimerName() const { return timerName_; }

private:
    void refill();
    void doDownload();
    void downloadApp(const T& item, Completion completion);
    void onDownloadDone(const T& item, bool ok);
    void handleReply(const T& item, const transfer::Reply& reply, double sent, const Completion& completion);
    bool inQueue(const std::string& imageURL) const REQUIRES(mutex_);

    mutable RecursiveMutex mutex_;
    int cache_ GUARDED_BY(mutex_) = 0;
    std::list<T> waitingItems_ GUARDED_BY(mutex_);
    std::list<T> downloadQueue_ GUARDED_BY(mutex_);
    std::list<T> batchItems_ GUARDED_BY(mutex_);
    std::set<std::string> unconfirmedImageURLs_ GUARDED_BY(mutex_);
    std::string listURL_ GUARDED_BY(mutex_);
    Completion downloadObserver_ GUARDED_BY(mutex_);
    // Downloading, or waiting to retry a failed download.
    bool downloading_ GUARDED_BY(mutex_) = false;
    // A request is out: one at a time, whether a new list, a retry or a finished download asks
    // for the next.
    bool inFlight_ GUARDED_BY(mutex_) = false;
    // Bumped by setApps, so that a refill working on a copy of an older list stops.
    std::uint64_t generation_ GUARDED_BY(mutex_) = 0;
    AvailabilityCheck availabilityCheck_ GUARDED_BY(mutex_);
    std::string timerName_;
    // Replies and retries that arrive after the instance is gone are dropped.
    std::shared_ptr<int> alive_;
};

extern template class DownloadManager<AppScreenItem>;
extern template class DownloadManager<AppStickeeItem>;
extern template class DownloadManager<AppAlertItem>;
extern template class DownloadManager<AppBannerItem>;
extern template class DownloadManager<AppNativeItem>;
extern template class DownloadManager<LocalCBItem>;

}  // namespace tolvane
