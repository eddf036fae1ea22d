// The placement controller's state, its init gate, the start and catch cycle of every
// placement and the installed-app marks.
#include <algorithm>

#include "promokit/core/runtime/DeviceInfoManager.h"
#include "promokit/core/runtime/KitClock.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/core/runtime/TimeManager.h"
#include "promokit/core/runtime/UserDefaultManager.h"
#include "promokit/model/RespondItems.h"
#include "promokit/model/TracedItems.h"
#include "promokit/placements/AppManager.h"
#include "promokit/placements/AppMethodManager.h"
#include "promokit/requests/DownloadManager.h"
#include "promokit/requests/KitTransfer.h"
#include "promokit/requests/WebManager.h"
#include "promokit/stores/TrackManager.h"

namespace tolvane {

const AppScreenItem AppManagerAux::AppScreenItemNull;
const AppStickeeItem AppManagerAux::AppStickeeItemNull;
const AppBannerItem AppManagerAux::AppBannerItemNull;
const AppNativeItem AppManagerAux::AppNativeItemNull;
const AppAlertItem AppManagerAux::AppAlertItemNull;

namespace {

const char* const kInitFirstLoad = "TolvaneInitFirstLoad";
const char* const kScreenFirstLoad = "TolvaneScreenFirstLoad";
const char* const kStickeeFirstLoad = "TolvaneStickeeFirstLoad";
const char* const kAlertFirstLoad = "TolvaneAlertFirstLoad";
const char* const kBannerFirstLoad = "TolvaneBannerFirstLoad";
const char* const kNativeFirstLoad = "TolvaneNativeFirstLoad";

// Every timer a controller may arm; a controller that goes away cancels them.
const char* const kTimerNames[] = {
    "requestInit",
    "requestScreenStart",
    "requestStickeeStart",
    "requestAlertStart",
    "requestBannerStart",
    "requestNativeStart",
    "requestMore",
    "requestScreenCatch",
    "requestStickeeCatch",
    "requestAlertCatch",
    "requestBannerCatch",
    "requestNativeCatch",
    "requestMark_ScreenCatch",
    "requestMark_StickeeCatch",
    "requestMark_AlertCatch",
    "requestMark_BannerCatch",
    "requestMark_NativeCatch",
    "requestMark_MoreCatch",
    "checkAndShowBanner",
    "checkAndShowStickee",
};

// Keeps the item it is given; stands in for the banner view until the facade installs one.
class HeldBannerPresenter : public BannerPresenter {
public:
    void show() override {}
    void hide(bool) override {}
    void setPos(bool, int) override {}
    void setItem(const AppBannerItem& item) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        item_ = item;
    }
    AppBannerItem getItem() const override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return item_;
    }

private:
    mutable std::mutex mutex_;
    AppBannerItem item_;
};

UserDefaultManager* settings()
{
    return UserDefaultManager::getInstance();
}
DeviceInfoManager* device()
{
    return DeviceInfoManager::getInstance();
}
WebManager* web()
{
    return Singleton<WebManager>::getInstance();
}
TimeManager* clock()
{
    return Singleton<TimeManager>::getInstance();
}
TrackManager* tracking()
{
    return Singleton<TrackManager>::getInstance();
}

bool firstLoad(const char* key)
{
    return settings()->getBoolForKey(key, true);
}

void storeNotFirstLoad(const char* key)
{
    settings()->setBoolForKey(key, false);
    settings()->flush();
}

// A non-positive upload interval from the server would upload every frame: keep the last one.
void takeTrackInterval(int seconds)
{
    if (seconds > 0) tracking()->setInterval(static_cast<float>(seconds));
}

template <class T>
void installLimiter()
{
    Singleton<DownloadManager<T>>::getInstance()->setAvailabilityCheck(
        [](const T& item) { return Singleton<AppMethodManager<T>>::getInstance()->appIsAvailable(item); });
}

template <class T, class Reply>
void takeMethodAndGroup(const Reply& reply, const std::vector<T>& items)
{
    AppMethodManager<T>* limiter = Singleton<AppMethodManager<T>>::getInstance();
    limiter->setMethod(reply.getMethod());
    limiter->appOnSetNewGroup(items);
}

template <class T>
void downloadImages(int cache, const std::vector<T>& items)
{
    DownloadManager<T>* images = Singleton<DownloadManager<T>>::getInstance();
    images->setCache(cache);
    images->setApps(items);
}

// The device fields every start, catch and more-games request carries.
template <class Record>
void setDeviceFields(Record& record, DeviceInfoManager* d)
{
    record.setDeviceId(d->getDeviceId());
    record.setPackage(d->getPackageName());
    record.setCountry(d->getCountry());
}

}  // namespace

AppManagerAux::AppManagerAux()
    : alive_(std::make_shared<int>(0)), bannerPresenter_(std::make_shared<HeldBannerPresenter>())
{
    installLimiter<AppScreenItem>();
    installLimiter<AppStickeeItem>();
    installLimiter<AppAlertItem>();
    installLimiter<AppBannerItem>();
    installLimiter<AppNativeItem>();
    installLimiter<LocalCBItem>();
}

AppManagerAux::~AppManagerAux()
{
    alive_.reset();
    for (const char* name : kTimerNames) Schedule::getInstance()->unschedule(name);
}

AppManager& AppManagerAux::manager() const
{
    return manager_ != nullptr ? *manager_ : *Singleton<AppManager>::getInstance();
}

std::function<void()> AppManagerAux::guarded(std::function<void()> fn) const
{
    std::weak_ptr<int> alive = alive_;
    return [alive, fn] {
        if (alive.lock()) fn();
    };
}

void AppManagerAux::scheduleRetry(const std::string& name, float delay, Request request)
{
    transfer::retryLater(name, delay, alive_, [this, request] { (this->*request)(); });
}

void AppManagerAux::armTimer(const std::string& name, float delay, Request check)
{
    std::weak_ptr<int> alive = alive_;
    Schedule::getInstance()->schedule(
        [this, alive, check] {
            if (alive.lock()) (this->*check)();
        },
        delay, name);
}

template <class Reply>
std::function<void(const RespondItem&)> AppManagerAux::replyTo(void (AppManagerAux::*handler)(const Reply&))
{
    std::weak_ptr<int> alive = alive_;
    return [this, alive, handler](const RespondItem& item) {
        if (!alive.lock()) return;
        if (const Reply* reply = dynamic_cast<const Reply*>(&item)) {
            (this->*handler)(*reply);
        } else {
            const Reply failed;
            (this->*handler)(failed);
        }
    };
}

template <class T>
void AppManagerAux::tagItems(std::vector<T>& items)
{
    const std::int64_t now = static_cast<std::int64_t>(kitClock()->wallSeconds());
    std::int64_t tag = std::max(now, lastTag_);
    for (T& item : items) item.setTag(static_cast<unsigned int>(++tag));
    lastTag_ = tag;
}

// ---- Init gate ----

void AppManagerAux::startInit()
{
    if (!firstLoad(kInitFirstLoad)) {
        {
            std::lock_guard<std::mutex> lock(gateMutex_);
            initDone_.store(true);
        }
        releasePending();
        return;
    }
    requestInit();
}

void AppManagerAux::requestInit()
{
    noteRequest("Init");
    TracedItemInit record;
    record.setDeviceId(device()->getDeviceId());
    std::weak_ptr<int> alive = alive_;
    web()->sendInitRequest(record, [this, alive](const RespondItem& reply) {
        if (alive.lock()) onInitReply(reply.getSuccess());
    });
}

void AppManagerAux::onInitReply(bool success)
{
    if (!success) {
        scheduleRetry("requestInit", kStartRetryInterval, &AppManagerAux::requestInit);
        return;
    }
    storeNotFirstLoad(kInitFirstLoad);
    {
        std::lock_guard<std::mutex> lock(gateMutex_);
        initDone_.store(true);
    }
    releasePending();
}

void AppManagerAux::releasePending()
{
    bool screen, stickee, alert, banner, native, more;
    {
        std::lock_guard<std::mutex> lock(gateMutex_);
        screen = screenStartPending_;
        stickee = stickeeStartPending_;
        alert = alertStartPending_;
        banner = bannerStartPending_;
        native = nativeStartPending_;
        more = moreStartPending_;
    }
    if (screen) sendStart(&AppManagerAux::requestScreenStart, false);
    if (stickee) sendStart(&AppManagerAux::requestStickeeStart, false);
    if (alert) sendStart(&AppManagerAux::requestAlertStart, false);
    if (banner) sendStart(&AppManagerAux::requestBannerStart, true);
    if (native) sendStart(&AppManagerAux::requestNativeStart, false);
    if (more) sendStart(&AppManagerAux::requestMore, false);
}

void AppManagerAux::sendStart(Request request, bool banner)
{
    if (banner) bannerStarted_.store(true);
    tracking()->start();
    (this->*request)();
}

void AppManagerAux::startPlacement(bool AppManagerAux::*pending, Request request, bool banner)
{
    bool open;
    {
        std::lock_guard<std::mutex> lock(gateMutex_);
        open = initDone_.load();
        if (!open) this->*pending = true;
    }
    if (open) sendStart(request, banner);
}

void AppManagerAux::startWithRestart(const char* name, float interval, bool AppManagerAux::*pending, Request request,
                                     bool banner)
{
    startPlacement(pending, request, banner);
    clock()->setRestartCallback(
        name, interval, guarded([this, pending, request, banner] { startPlacement(pending, request, banner); }));
}

void AppManagerAux::startScreen()
{
    startWithRestart("Screen", kScreenRestartInterval, &AppManagerAux::screenStartPending_,
                     &AppManagerAux::requestScreenStart, false);
}

void AppManagerAux::startStickee()
{
    startWithRestart("Stickee", kStickeeRestartInterval, &AppManagerAux::stickeeStartPending_,
                     &AppManagerAux::requestStickeeStart, false);
}

void AppManagerAux::startAlert()
{
    startWithRestart("Alert", kAlertRestartInterval, &AppManagerAux::alertStartPending_,
                     &AppManagerAux::requestAlertStart, false);
}

void AppManagerAux::startBanner()
{
    startWithRestart("Banner", kBannerRestartInterval, &AppManagerAux::bannerStartPending_,
                     &AppManagerAux::requestBannerStart, true);
}

void AppManagerAux::startNative()
{
    startWithRestart("Native", kNativeRestartInterval, &AppManagerAux::nativeStartPending_,
                     &AppManagerAux::requestNativeStart, false);
}

void AppManagerAux::startMore()
{
    startPlacement(&AppManagerAux::moreStartPending_, &AppManagerAux::requestMore, false);
}

// ---- Requests ----

void AppManagerAux::requestScreenStart()
{
    noteRequest("ScreenStart");
    DeviceInfoManager* d = device();
    TracedItemScreenStart record;
    setDeviceFields(record, d);
    record.setDeviceType(d->getDeviceType());
    record.setDeviceWidth(d->getDeviceWidth());
    record.setDeviceHeight(d->getDeviceHeight());
    record.setDirection(d->getDeviceDirection());
    record.setFirstStart(firstLoad(kScreenFirstLoad));
    record.setPlatform(d->getPlatform());
    record.setS3ConfigFirst(s3ConfigFirst_.load());
    web()->sendScreenStartRequest(record, replyTo(&AppManagerAux::onScreenStartReply));
}

void AppManagerAux::requestStickeeStart()
{
    noteRequest("StickeeStart");
    DeviceInfoManager* d = device();
    TracedItemStickeeStart record;
    setDeviceFields(record, d);
    record.setDeviceType(d->getDeviceType());
    record.setFirstStart(firstLoad(kStickeeFirstLoad));
    record.setPlatform(d->getPlatform());
    web()->sendStickeeStartRequest(record, replyTo(&AppManagerAux::onStickeeStartReply));
}

void AppManagerAux::requestAlertStart()
{
    noteRequest("AlertStart");
    DeviceInfoManager* d = device();
    TracedItemAlertStart record;
    setDeviceFields(record, d);
    record.setDeviceType(d->getDeviceType());
    record.setFirstStart(firstLoad(kAlertFirstLoad));
    record.setPlatform(d->getPlatform());
    record.setLanguage(d->getLanguage());
    web()->sendAlertStartRequest(record, replyTo(&AppManagerAux::onAlertStartReply));
}

void AppManagerAux::requestBannerStart()
{
    noteRequest("BannerStart");
    DeviceInfoManager* d = device();
    TracedItemBannerStart record;
    setDeviceFields(record, d);
    record.setDeviceType(d->getDeviceType());
    record.setFirstStart(firstLoad(kBannerFirstLoad));
    record.setPlatform(d->getPlatform());
    record.setLanguage(d->getLanguage());
    web()->sendBannerStartRequest(record, replyTo(&AppManagerAux::onBannerStartReply));
}

void AppManagerAux::requestNativeStart()
{
    noteRequest("NativeStart");
    DeviceInfoManager* d = device();
    TracedItemNativeStart record;
    setDeviceFields(record, d);
    record.setDeviceType(d->getDeviceType());
    record.setFirstStart(firstLoad(kNativeFirstLoad));
    record.setPlatform(d->getPlatform());
    record.setLanguage(d->getLanguage());
    web()->sendNativeStartRequest(record, replyTo(&AppManagerAux::onNativeStartReply));
}

void AppManagerAux::requestMore()
{
    noteRequest("More");
    DeviceInfoManager* d = device();
    TracedItemMore record;
    setDeviceFields(record, d);
    record.setLanguage(d->getLanguage());
    web()->sendMoreRequest(record, replyTo(&AppManagerAux::onMoreReply));
}

void AppManagerAux::requestScreenCatch()
{
    noteRequest("ScreenCatch");
    DeviceInfoManager* d = device();
    TracedItemScreenCatch record;
    setDeviceFields(record, d);
    record.setDeviceWidth(d->getDeviceWidth());
    record.setDeviceHeight(d->getDeviceHeight());
    record.setDirection(d->getDeviceDirection());
    record.setS3ConfigFirst(s3ConfigFirst_.load());
    web()->sendScreenCatchRequest(record, replyTo(&AppManagerAux::onScreenCatchReply));
}

void AppManagerAux::requestStickeeCatch()
{
    noteRequest("StickeeCatch");
    DeviceInfoManager* d = device();
    TracedItemStickeeCatch record;
    setDeviceFields(record, d);
    web()->sendStickeeCatchRequest(record, replyTo(&AppManagerAux::onStickeeCatchReply));
}

void AppManagerAux::requestAlertCatch()
{
    noteRequest("AlertCatch");
    DeviceInfoManager* d = device();
    TracedItemAlertCatch record;
    setDeviceFields(record, d);
    record.setLanguage(d->getLanguage());
    web()->sendAlertCatchRequest(record, replyTo(&AppManagerAux::onAlertCatchReply));
}

void AppManagerAux::requestBannerCatch()
{
    noteRequest("BannerCatch");
    DeviceInfoManager* d = device();
    TracedItemBannerCatch record;
    setDeviceFields(record, d);
    record.setLanguage(d->getLanguage());
    web()->sendBannerCatchRequest(record, replyTo(&AppManagerAux::onBannerCatchReply));
}

void AppManagerAux::requestNativeCatch()
{
    noteRequest("NativeCatch");
    DeviceInfoManager* d = device();
    TracedItemNativeCatch record;
    setDeviceFields(record, d);
    record.setLanguage(d->getLanguage());
    web()->sendNativeCatchRequest(record, replyTo(&AppManagerAux::onNativeCatchReply));
}

// ---- Replies ----

template <class T, class Reply>
std::vector<T> AppManagerAux::adoptList(const Reply& reply, std::vector<T> AppManagerAux::*list,
                                        const std::function<void()>& underLock)
{
    std::vector<T> items = reply.getApps();
    tagItems(items);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        this->*list = items;
        if (underLock) underLock();
    }
    takeMethodAndGroup<T>(reply, items);
    return items;
}

template <class Reply>
void AppManagerAux::storeScreenList(const Reply& reply)
{
    manager().setIsCheckEnable(reply.getCheckEnable());
    manager().setDownloadMode(reply.getDownloadMode());
    const std::vector<AppScreenItem> items = adoptList(reply, &AppManagerAux::screenItems_);
    if (reply.getStoreMode() == StoreMode::WithoutImage && device()->getOSName() == "ios") {
        preloadAppScreenItem();
    } else {
        downloadImages(reply.getCache(), items);
    }
    manager().setStartFullShowMode(reply.getStartFullShowMode());
}

void AppManagerAux::onScreenStartReply(const RespondItemScreenStart& reply)
{
    if (!reply.getSuccess()) {
        scheduleRetry("requestScreenStart", kStartRetryInterval, &AppManagerAux::requestScreenStart);
        return;
    }
    storeNotFirstLoad(kScreenFirstLoad);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        screenDataArrived_ = true;
    }
    clock()->setServerTime(reply.getTime());
    clock()->setRestartTimeInterval("Screen", static_cast<float>(reply.getRestartInterval()));
    requestInstalledMark(
        reply.getInstalledApps(), [this] { requestScreenCatch(); }, "ScreenCatch");
    if (reply.getApps().empty()) return;
    storeScreenList(reply);
    takeTrackInterval(reply.getTrackInterval());
}

void AppManagerAux::onScreenCatchReply(const RespondItemScreenCatch& reply)
{
    if (!reply.getSuccess()) {
        scheduleRetry("requestScreenCatch", kCatchRetryInterval, &AppManagerAux::requestScreenCatch);
        return;
    }
    requestInstalledMark(
        reply.getInstalledApps(), [this] { requestScreenCatch(); }, "ScreenCatch");
    if (reply.getApps().empty()) return;
    clock()->setServerTime(reply.getTime());
    storeScreenList(reply);
}

void AppManagerAux::onStickeeStartReply(const RespondItemStickeeStart& reply)
{
    if (!reply.getSuccess()) {
        scheduleRetry("requestStickeeStart", kStartRetryInterval, &AppManagerAux::requestStickeeStart);
        return;
    }
    storeNotFirstLoad(kStickeeFirstLoad);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stickeeDataArrived_ = true;
    }
    clock()->setServerTime(reply.getTime());
    clock()->setRestartTimeInterval("Stickee", static_cast<float>(reply.getRestartInterval()));
    requestInstalledMark(
        reply.getInstalledApps(), [this] { requestStickeeCatch(); }, "StickeeCatch");
    if (reply.getApps().empty()) return;
    downloadImages(reply.getCache(), adoptList(reply, &AppManagerAux::stickeeItems_,
                                               [&] { stickeeSwitchTime_ = reply.getSwitchTime(); }));
    checkAndShowStickee();
    takeTrackInterval(reply.getTrackInterval());
}

void AppManagerAux::onStickeeCatchReply(const RespondItemStickeeCatch& reply)
{
    if (!reply.getSuccess()) {
        scheduleRetry("requestStickeeCatch", kCatchRetryInterval, &AppManagerAux::requestStickeeCatch);
        return;
    }
    requestInstalledMark(
        reply.getInstalledApps(), [this] { requestStickeeCatch(); }, "StickeeCatch");
    if (reply.getApps().empty()) return;
    clock()->setServerTime(reply.getTime());
    downloadImages(reply.getCache(), adoptList(reply, &AppManagerAux::stickeeItems_));
}

void AppManagerAux::runAlertDataCallback()
{
    std::function<void()> callback;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        callback = alertDataRespondCallback_;
    }
    if (callback) callback();
}

void AppManagerAux::onAlertStartReply(const RespondItemAlertStart& reply)
{
    if (!reply.getSuccess()) {
        scheduleRetry("requestAlertStart", kStartRetryInterval, &AppManagerAux::requestAlertStart);
        return;
    }
    storeNotFirstLoad(kAlertFirstLoad);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        alertDataArrived_ = true;
    }
    clock()->setServerTime(reply.getTime());
    clock()->setRestartTimeInterval("Alert", static_cast<float>(reply.getRestartInterval()));
    requestInstalledMark(
        reply.getInstalledApps(), [this] { requestAlertCatch(); }, "AlertCatch");
    if (reply.getApps().empty()) return;
    adoptList(reply, &AppManagerAux::alertItems_);
    runAlertDataCallback();
    takeTrackInterval(reply.getTrackInterval());
}

void AppManagerAux::onAlertCatchReply(const RespondItemAlertCatch& reply)
{
    if (!reply.getSuccess()) {
        scheduleRetry("requestAlertCatch", kCatchRetryInterval, &AppManagerAux::requestAlertCatch);
        return;
    }
    requestInstalledMark(
        reply.getInstalledApps(), [this] { requestAlertCatch(); }, "AlertCatch");
    if (reply.getApps().empty()) return;
    clock()->setServerTime(reply.getTime());
    adoptList(reply, &AppManagerAux::alertItems_);
    runAlertDataCallback();
}

template <class Reply>
std::vector<AppBannerItem> AppManagerAux::adoptBannerList(const Reply& reply)
{
    return adoptList(reply, &AppManagerAux::bannerItems_, [&] {
        // Zero or less would rotate every frame: keep the interval in force.
        if (reply.getRefreshInterval() > 0) {
            bannerRefreshInterval_ = static_cast<float>(reply.getRefreshInterval());
        }
    });
}

void AppManagerAux::onBannerStartReply(const RespondItemBannerStart& reply)
{
    if (!reply.getSuccess()) {
        scheduleRetry("requestBannerStart", kStartRetryInterval, &AppManagerAux::requestBannerStart);
        return;
    }
    storeNotFirstLoad(kBannerFirstLoad);
    clock()->setServerTime(reply.getTime());
    clock()->setRestartTimeInterval("Banner", static_cast<float>(reply.getRestartInterval()));
    requestInstalledMark(
        reply.getInstalledApps(), [this] { requestBannerCatch(); }, "BannerCatch");
    if (reply.getApps().empty()) return;
    downloadImages(reply.getCache(), adoptBannerList(reply));
    takeTrackInterval(reply.getTrackInterval());
    checkAndShowBanner();
}

void AppManagerAux::onBannerCatchReply(const RespondItemBannerCatch& reply)
{
    if (!reply.getSuccess()) {
        scheduleRetry("requestBannerCatch", kCatchRetryInterval, &AppManagerAux::requestBannerCatch);
        return;
    }
    requestInstalledMark(
        reply.getInstalledApps(), [this] { requestBannerCatch(); }, "BannerCatch");
    if (reply.getApps().empty()) return;
    clock()->setServerTime(reply.getTime());
    downloadImages(reply.getCache(), adoptBannerList(reply));
}

void AppManagerAux::onNativeStartReply(const RespondItemNativeStart& reply)
{
    if (!reply.getSuccess()) {
        scheduleRetry("requestNativeStart", kStartRetryInterval, &AppManagerAux::requestNativeStart);
        return;
    }
    storeNotFirstLoad(kNativeFirstLoad);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        nativeDataArrived_ = true;
    }
    clock()->setServerTime(reply.getTime());
    clock()->setRestartTimeInterval("Native", static_cast<float>(reply.getRestartInterval()));
    requestInstalledMark(
        reply.getInstalledApps(), [this] { requestNativeCatch(); }, "NativeCatch");
    if (reply.getApps().empty()) return;
    downloadImages(reply.getCache(), adoptList(reply, &AppManagerAux::nativeItems_));
    takeTrackInterval(reply.getTrackInterval());
}

void AppManagerAux::onNativeCatchReply(const RespondItemNativeCatch& reply)
{
    if (!reply.getSuccess()) {
        scheduleRetry("requestNativeCatch", kCatchRetryInterval, &AppManagerAux::requestNativeCatch);
        return;
    }
    requestInstalledMark(
        reply.getInstalledApps(), [this] { requestNativeCatch(); }, "NativeCatch");
    if (reply.getApps().empty()) return;
    clock()->setServerTime(reply.getTime());
    downloadImages(reply.getCache(), adoptList(reply, &AppManagerAux::nativeItems_));
}

void AppManagerAux::onMoreReply(const RespondItemMore& reply)
{
    if (!reply.getSuccess()) {
        scheduleRetry("requestMore", kStartRetryInterval, &AppManagerAux::requestMore);
        return;
    }
    clock()->setServerTime(reply.getTime());
    requestInstalledMark(
        reply.getInstalledApps(), [] {}, "MoreCatch");
    if (reply.getApps().empty()) return;
    std::vector<AppMoreItem> items = reply.getApps();
    tagItems(items);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        moreItems_ = items;
    }
    takeTrackInterval(reply.getTrackInterval());
}

// ---- Installed-app marks ----

template <class T>
void AppManagerAux::requestInstalledMark(const std::vector<T>& items, std::function<void()> afterMark,
                                         const std::string& name)
{
    std::vector<std::string> packages;
    packages.reserve(items.size());
    for (const T& item : items) packages.push_back(item.getPackage());
    if (packages.empty()) return;
    noteRequest("Mark_" + name);
    TracedItemMark record;
    record.setPackages(packages);
    record.setDeviceId(device()->getDeviceId());
    std::weak_ptr<int> alive = alive_;
    web()->sendMarkRequest(record, [this, alive, items, afterMark, name](const RespondItem& reply) {
        if (!alive.lock()) return;
        if (reply.getSuccess()) {
            if (afterMark) afterMark();
            return;
        }
        transfer::retryLater("requestMark_" + name, kMarkRetryInterval, alive_,
                             [this, items, afterMark, name] { requestInstalledMark(items, afterMark, name); });
    });
}

template void AppManagerAux::requestInstalledMark<AppScreenItem>(const std::vector<AppScreenItem>&,
                                                                 std::function<void()>, const std::string&);
template void AppManagerAux::requestInstalledMark<AppStickeeItem>(const std::vector<AppStickeeItem>&,
                                                                  std::function<void()>, const std::string&);
template void AppManagerAux::requestInstalledMark<AppAlertItem>(const std::vector<AppAlertItem>&, std::function<void()>,
                                                                const std::string&);
template void AppManagerAux::requestInstalledMark<AppBannerItem>(const std::vector<AppBannerItem>&,
                                                                 std::function<void()>, const std::string&);
template void AppManagerAux::requestInstalledMark<AppNativeItem>(const std::vector<AppNativeItem>&,
                                                                 std::function<void()>, const std::string&);
template void AppManagerAux::requestInstalledMark<AppMoreItem>(const std::vector<AppMoreItem>&, std::function<void()>,
                                                               const std::string&);

// ---- Views and looks into the state ----

void AppManagerAux::setBannerPresenter(std::shared_ptr<BannerPresenter> presenter)
{
    std::lock_guard<std::mutex> lock(mutex_);
    bannerPresenter_ = presenter ? std::move(presenter) : std::make_shared<HeldBannerPresenter>();
}

std::shared_ptr<BannerPresenter> AppManagerAux::getBannerPresenter() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return bannerPresenter_;
}

void AppManagerAux::setRequestObserver(std::function<void(const std::string&)> observer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    requestObserver_ = std::move(observer);
}

void AppManagerAux::noteRequest(const std::string& kind)
{
    std::function<void(const std::string&)> observer;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        observer = requestObserver_;
    }
    if (observer) observer(kind);
}

void AppManagerAux::setNativeBuilder(NativeBuilder builder)
{
    std::lock_guard<std::mutex> lock(mutex_);
    nativeBuilder_ = std::move(builder);
}

#define TOLVANE_STATE_COPY(Type, getter, member)  \
    Type AppManagerAux::getter() const            \
    {                                             \
        std::lock_guard<std::mutex> lock(mutex_); \
        return member;                            \
    }
TOLVANE_STATE_COPY(std::vector<AppScreenItem>, screenItems, screenItems_)
TOLVANE_STATE_COPY(std::vector<AppStickeeItem>, stickeeItems, stickeeItems_)
TOLVANE_STATE_COPY(std::vector<AppAlertItem>, alertItems, alertItems_)
TOLVANE_STATE_COPY(std::vector<AppBannerItem>, bannerItems, bannerItems_)
TOLVANE_STATE_COPY(std::vector<AppNativeItem>, nativeItems, nativeItems_)
TOLVANE_STATE_COPY(std::vector<AppMoreItem>, moreItems, moreItems_)
TOLVANE_STATE_COPY(float, bannerRefreshInterval, bannerRefreshInterval_)
TOLVANE_STATE_COPY(std::int64_t, bannerSwitchTime, bannerSwitchTime_)
TOLVANE_STATE_COPY(float, stickeeSwitchTime, stickeeSwitchTime_)
#undef TOLVANE_STATE_COPY

// ---- Facade ----

AppManager::AppManager() : aux_(Singleton<AppManagerAux>::getInstance())
{
    aux_->bind(this);
}

AppManager::AppManager(AppManagerAux& aux) : aux_(&aux)
{
    aux_->bind(this);
}

}  // namespace tolvane
