#include "promokit/requests/DownloadManager.h"

#include <atomic>
#include <utility>

#include "promokit/core/runtime/FileManager.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/model/ItemImage.h"
#include "promokit/requests/EntityTag.h"
#include "promokit/requests/KitEndpoints.h"
#include "promokit/requests/KitTransfer.h"
#include "promokit/requests/RequestTimes.h"

namespace tolvane {
namespace {

template <class T>
const char* itemKindName();
template <>
const char* itemKindName<AppScreenItem>()
{
    return "Screen";
}
template <>
const char* itemKindName<AppStickeeItem>()
{
    return "Stickee";
}
template <>
const char* itemKindName<AppAlertItem>()
{
    return "Alert";
}
template <>
const char* itemKindName<AppBannerItem>()
{
    return "Banner";
}
template <>
const char* itemKindName<AppNativeItem>()
{
    return "Native";
}
template <>
const char* itemKindName<LocalCBItem>()
{
    return "LocalCB";
}

// The kit's own instance keeps the plain name; test instances get a number after it.
template <class T>
std::string nextTimerName()
{
    static std::atomic<int> count{0};
    int n = count++;
    std::string name = std::string("ImageDownloadRetry") + itemKindName<T>();
    return n == 0 ? name : name + "_" + std::to_string(n);
}

template <class T>
std::string writableImagePath(const T& item)
{
    std::string name = downloadedImageName(item.getImageURL(), item.getPackage());
    if (name.empty()) return std::string();
    return FileManager::getInstance()->getWritablePath() + name;
}

}  // namespace

std::string normalizeImageURL(const std::string& imageURL, const std::string& listURL)
{
    if (imageURL.size() < 2) return std::string();
    return resolveProtocolRelative(imageURL, listURL);
}

template <class T>
DownloadManager<T>::DownloadManager() : timerName_(nextTimerName<T>()), alive_(std::make_shared<int>(0))
{}

template <class T>
DownloadManager<T>::~DownloadManager()
{
    Schedule::getInstance()->unschedule(timerName_);
}

template <class T>
int DownloadManager<T>::getCache() const
{
    Lock lock(mutex_);
    return cache_;
}

template <class T>
void DownloadManager<T>::setCache(int cache)
{
    Lock lock(mutex_);
    cache_ = cache;
}

template <class T>
void DownloadManager<T>::setAvailabilityCheck(AvailabilityCheck check)
{
    Lock lock(mutex_);
    availabilityCheck_ = std::move(check);
}

template <class T>
void DownloadManager<T>::setDownloadObserver(Completion observer)
{
    Lock lock(mutex_);
    downloadObserver_ = std::move(observer);
}

template <class T>
bool DownloadManager<T>::isBusy() const
{
    Lock lock(mutex_);
    return downloading_;
}

template <class T>
void DownloadManager<T>::setApps(const std::vector<T>& items, const std::string& listURL)
{
    {
        Lock lock(mutex_);
        ++generation_;
        listURL_ = listURL;
        waitingItems_.assign(items.begin(), items.end());
        unconfirmedImageURLs_.clear();
        downloadQueue_.clear();
        batchItems_.clear();
        for (const T& item : items) unconfirmedImageURLs_.insert(item.getImageURL());
    }
    refill();
    doDownload();
}

template <class T>
void DownloadManager<T>::onAppPresented(const T& item)
{
    {
        Lock lock(mutex_);
        if (!batchItems_.empty()) {
            for (auto it = batchItems_.begin(); it != batchItems_.end(); ++it) {
                if (it->getTag() == item.getTag()) {
                    batchItems_.erase(it);
                    break;
                }
            }
            if (!batchItems_.empty()) return;
        }
    }
    refill();
    if (!isBusy()) doDownload();
}

// Moves available waiting items, in list order, into the queue until it holds `cache`
// entries. The checks run on a copy without the lock; each move is made under the lock, and
// only while the list is still the one copied and the item still waits.
template <class T>
void DownloadManager<T>::refill()
{
    std::vector<T> candidates;
    std::uint64_t generation = 0;
    AvailabilityCheck check;
    {
        Lock lock(mutex_);
        if (static_cast<int>(downloadQueue_.size()) >= cache_) return;
        candidates.assign(waitingItems_.begin(), waitingItems_.end());
        generation = generation_;
        check = availabilityCheck_;
    }
    for (const T& candidate : candidates) {
        if (check && !check(candidate)) continue;
        bool ready = getAppIsDownloaded(candidate);
        Lock lock(mutex_);
        if (generation != generation_ || static_cast<int>(downloadQueue_.size()) >= cache_) return;
        auto it = waitingItems_.begin();
        while (it != waitingItems_.end() && it->getTag() != candidate.getTag()) ++it;
        if (it == waitingItems_.end()) continue;  // taken by a refill on another thread
        waitingItems_.erase(it);
        if (ready || inQueue(candidate.getImageURL())) continue;
        downloadQueue_.push_back(candidate);
        batchItems_.push_back(candidate);
    }
}

template <class T>
void DownloadManager<T>::doDownload()
{
    T front;
    {
        Lock lock(mutex_);
        if (inFlight_) return;  // its completion moves on to the queue's front
        if (downloadQueue_.empty()) {
            downloading_ = false;
            return;
        }
        front = downloadQueue_.front();
        downloading_ = true;
        inFlight_ = true;
    }
    std::weak_ptr<int> alive = alive_;
    downloadApp(front, [this, alive](const T& item, bool ok) {
        if (alive.expired()) return;
        onDownloadDone(item, ok);
    });
}

template <class T>
void DownloadManager<T>::onDownloadDone(const T& item, bool ok)
{
    bool stillQueued = false;
    {
        Lock lock(mutex_);
        inFlight_ = false;
        for (const T& queued : downloadQueue_) stillQueued = stillQueued || queued.getTag() == item.getTag();
    }
    // A picture of a list replaced meanwhile is not retried: the new list goes on at once.
    if (!ok && !stillQueued) {
        doDownload();
        return;
    }
    if (!ok) {
        transfer::retryLater(timerName_, kImageDownloadRetryInterval, alive_, [this] { doDownload(); });
        return;
    }
    Completion observer;
    {
        Lock lock(mutex_);
        observer = downloadObserver_;
    }
    if (observer) observer(item, true);
    {
        Lock lock(mutex_);
        for (auto it = downloadQueue_.begin(); it != downloadQueue_.end();) {
            if (it->getTag() == item.getTag())
                it = downloadQueue_.erase(it);
            else
                ++it;
        }
        unconfirmedImageURLs_.erase(item.getImageURL());
        downloading_ = false;
    }
    doDownload();
}

template <class T>
void DownloadManager<T>::downloadApp(const T& item, Completion completion)
{
    std::string listURL;
    {
        Lock lock(mutex_);
        listURL = listURL_;
    }
    std::string url = normalizeImageURL(item.getImageURL(), listURL);
    std::vector<std::string> headers;
    // Revalidate only what is on disk: a 304 for a missing file would leave the item without
    // a picture until the server's tag changes.
    std::string tag = transfer::storedTag(url);
    std::string path = writableImagePath(item);
    if (!tag.empty() && !path.empty() && FileManager::getInstance()->isFileExist(path))
        headers.push_back(ifNoneMatchLine(tag));
    double sent = RequestTimes::now();
    std::weak_ptr<int> alive = alive_;
    T copy = item;
    transfer::send(transfer::Method::Get, url, {}, std::move(headers), transfer::kMaxImageReplyBytes,
                   [this, alive, copy, sent, completion](const transfer::Reply& reply) {
                       if (alive.expired()) return;
                       handleReply(copy, reply, sent, completion);
                   });
}

template <class T>
void DownloadManager<T>::handleReply(const T& item, const transfer::Reply& reply, double sent,
                                     const Completion& completion)
{
    if (reply.succeeded) {
        RequestTimes::reportSince("ImageDownload", sent);
        if (reply.body.empty()) {
            completion(item, false);
            return;
        }
        // A picture is written whole before its tag is kept.
        bool written = transfer::writeFileWhole(reply.body, writableImagePath(item));
        if (written) {
            std::string tag = entityTagOfHeaders(reply.headers);
            if (!tag.empty()) transfer::storeTag(reply.url, tag);
        }
        completion(item, written);
        return;
    }
    if (reply.code == 304) {
        RequestTimes::reportSince("ImageDownload", sent);
        completion(item, true);
        return;
    }
    transfer::reportNetworkFailure("Image Download", reply.code);
    completion(item, false);
}

template <class T>
bool DownloadManager<T>::getAppIsDownloaded(const T& item) const
{
    if (isImagePending(item.getImageURL())) return false;
    std::string path = resolveImagePath(item.getImageURL(), item.getPackage());
    return !path.empty() && FileManager::getInstance()->isFileExist(path);
}

template <class T>
bool DownloadManager<T>::getAppIsDownloading(const T& item) const
{
    Lock lock(mutex_);
    return inQueue(item.getImageURL());
}

template <class T>
bool DownloadManager<T>::isImagePending(const std::string& imageURL) const
{
    Lock lock(mutex_);
    return unconfirmedImageURLs_.count(imageURL) != 0;
}

template <class T>
bool DownloadManager<T>::inQueue(const std::string& imageURL) const
{
    for (const T& queued : downloadQueue_)
        if (queued.getImageURL() == imageURL) return true;
    return false;
}

template class DownloadManager<AppScreenItem>;
template class DownloadManager<AppStickeeItem>;
template class DownloadManager<AppAlertItem>;
template class DownloadManager<AppBannerItem>;
template class DownloadManager<AppNativeItem>;
template class DownloadManager<LocalCBItem>;

}  // namespace tolvane
