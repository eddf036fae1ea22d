// The placement controller's state, its init gate, the start and catch cycle of every
// placement and the installed-app marks.
#include <algorithm>
#include <array>
#include <type_traits>

#include "promokit/core/runtime/DeviceInfoManager.h"
#include "promokit/core/runtime/Guarded.h"
#include "promokit/core/runtime/KitClock.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/core/runtime/TimeManager.h"
#include "promokit/core/runtime/UserDefaultManager.h"
#include "promokit/model/RespondItems.h"
#include "promokit/model/TracedItems.h"
#include "promokit/placements/AppManager.h"
#include "promokit/placements/AppMethodManager.h"
#include "promokit/placements/PlacementKinds.h"
#include "promokit/requests/DownloadManager.h"
#include "promokit/requests/KitEndpoints.h"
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

// Keeps the item it is given; stands in for the banner view until the facade installs one.
class HeldBannerPresenter : public BannerPresenter {
public:
    void show() override {}
    void hide(bool) override {}
    void setPos(bool, int) override {}
    void setItem(const AppBannerItem& item) override { item_.set(item); }
    AppBannerItem getItem() const override { return item_.get(); }

private:
    Guarded<AppBannerItem> item_;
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

// The lists come in the kit server's replies: protocol-relative pictures take its scheme.
template <class T>
void downloadImages(int cache, const std::vector<T>& items)
{
    DownloadManager<T>* images = Singleton<DownloadManager<T>>::getInstance();
    images->setCache(cache);
    images->setApps(items, kitEndpoints().kitServer);
}

// Fills a kind's start (Start) or catch record with what the device answers now.
template <class Item, bool Start, class Record>
void fillRecord(Record& record, bool s3ConfigFirst)
{
    using Kind = PlacementKind<Item>;
    DeviceInfoManager* d = device();
    record.setDeviceId(d->getDeviceId());
    record.setPackage(d->getPackageName());
    record.setCountry(d->getCountry());
    if constexpr (Start && Kind::kFirstLoad != nullptr) {
        record.setDeviceType(d->getDeviceType());
        record.setFirstStart(firstLoad(Kind::kFirstLoad));
        record.setPlatform(d->getPlatform());
    }
    if constexpr (Kind::kGeometry) {
        record.setDeviceWidth(d->getDeviceWidth());
        record.setDeviceHeight(d->getDeviceHeight());
        record.setDirection(d->getDeviceDirection());
        record.setS3ConfigFirst(s3ConfigFirst);
    }
    if constexpr (Kind::kLanguage) record.setLanguage(d->getLanguage());
}

}  // namespace

AppManagerAux::AppManagerAux()
    : alive_(std::make_shared<int>(0)), bannerPresenter_(std::make_shared<HeldBannerPresenter>())
{
    forEachKind([](auto kind) {
        using Item = typename decltype(kind)::ItemType;
        if constexpr (!std::is_same<Item, AppMoreItem>::value) installLimiter<Item>();
    });
    installLimiter<LocalCBItem>();
}

AppManagerAux::~AppManagerAux()
{
    alive_.reset();
    // Every timer this controller may have armed.
    Schedule* timers = Schedule::getInstance();
    timers->unschedule("requestInit");
    forEachKind([timers](auto kind) {
        using Item = typename decltype(kind)::ItemType;
        using Kind = PlacementKind<Item>;
        timers->unschedule(std::string("request") + Kind::kStart);
        timers->unschedule(std::string("requestMark_") + Kind::kCatch);
        // The more-games list has no catch request.
        if constexpr (!std::is_same<Item, AppMoreItem>::value) {
            timers->unschedule(std::string("request") + Kind::kCatch);
        }
    });
    timers->unschedule(kBannerTimer);
    timers->unschedule(kStickeeTimer);
}

template <class Fn>
void AppManagerAux::forEachKind(Fn&& fn)
{
    forEachKind(fn, std::make_index_sequence<kKinds>{});
}

template <class Fn, std::size_t... I>
void AppManagerAux::forEachKind(Fn& fn, std::index_sequence<I...>)
{
    (fn(KindTag<typename std::tuple_element_t<I, Placements>::ItemType>{}), ...);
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
    Lock lock(mutex_);
    std::int64_t tag = std::max(now, lastTag_);
    for (T& item : items) item.setTag(static_cast<unsigned int>(++tag));
    lastTag_ = tag;
}

// ---- Init gate ----

void AppManagerAux::startInit()
{
    if (!firstLoad(kInitFirstLoad)) {
        {
            Lock lock(gateMutex_);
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
        Lock lock(gateMutex_);
        initDone_.store(true);
    }
    releasePending();
}

void AppManagerAux::releasePending()
{
    // Read together under the gate lock, then sent in the kinds' order.
    std::array<bool, kKinds> pending{};
    {
        Lock lock(gateMutex_);
        pending = startPending_;
    }
    forEachKind([&](auto kind) {
        using Item = typename decltype(kind)::ItemType;
        if (pending[kindIndex<Item>()]) startNow<Item>();
    });
}

template <class Item>
void AppManagerAux::startNow()
{
    if constexpr (std::is_same<Item, AppBannerItem>::value) bannerStarted_.store(true);
    tracking()->start();
    requestStart<Item>();
}

template <class Item>
void AppManagerAux::startOrHold()
{
    bool open;
    {
        Lock lock(gateMutex_);
        open = initDone_.load();
        if (!open) startPending_[kindIndex<Item>()] = true;
    }
    if (open) startNow<Item>();
}

template <class Item>
void AppManagerAux::start()
{
    using Kind = PlacementKind<Item>;
    startOrHold<Item>();
    if constexpr (Kind::kRestart != nullptr) {
        clock()->setRestartCallback(Kind::kRestart, Kind::kRestartInterval, guarded([this] { startOrHold<Item>(); }));
    }
}

void AppManagerAux::startScreen()
{
    start<AppScreenItem>();
}

void AppManagerAux::startStickee()
{
    start<AppStickeeItem>();
}

void AppManagerAux::startAlert()
{
    start<AppAlertItem>();
}

void AppManagerAux::startBanner()
{
    start<AppBannerItem>();
}

void AppManagerAux::startNative()
{
    start<AppNativeItem>();
}

void AppManagerAux::startMore()
{
    start<AppMoreItem>();
}

// ---- Requests ----

template <class Item>
void AppManagerAux::requestStart()
{
    using Kind = PlacementKind<Item>;
    noteRequest(Kind::kStart);
    typename Kind::StartRecord record;
    fillRecord<Item, true>(record, s3ConfigFirst_.load());
    if constexpr (std::is_same<Item, AppMoreItem>::value) {
        (web()->*Kind::kSendStart)(record, replyTo(&AppManagerAux::onMoreReply));
    } else {
        (web()->*Kind::kSendStart)(record, replyTo(&AppManagerAux::onListReply<typename Kind::StartReply>));
    }
}

template <class Item>
void AppManagerAux::requestCatch()
{
    using Kind = PlacementKind<Item>;
    noteRequest(Kind::kCatch);
    typename Kind::CatchRecord record;
    fillRecord<Item, false>(record, s3ConfigFirst_.load());
    (web()->*Kind::kSendCatch)(record, replyTo(&AppManagerAux::onListReply<typename Kind::CatchReply>));
}

void AppManagerAux::requestScreenStart()
{
    requestStart<AppScreenItem>();
}

void AppManagerAux::requestStickeeStart()
{
    requestStart<AppStickeeItem>();
}

void AppManagerAux::requestAlertStart()
{
    requestStart<AppAlertItem>();
}

void AppManagerAux::requestBannerStart()
{
    requestStart<AppBannerItem>();
}

void AppManagerAux::requestNativeStart()
{
    requestStart<AppNativeItem>();
}

void AppManagerAux::requestMore()
{
    requestStart<AppMoreItem>();
}

void AppManagerAux::requestScreenCatch()
{
    requestCatch<AppScreenItem>();
}

void AppManagerAux::requestStickeeCatch()
{
    requestCatch<AppStickeeItem>();
}

void AppManagerAux::requestAlertCatch()
{
    requestCatch<AppAlertItem>();
}

void AppManagerAux::requestBannerCatch()
{
    requestCatch<AppBannerItem>();
}

void AppManagerAux::requestNativeCatch()
{
    requestCatch<AppNativeItem>();
}

// ---- Replies ----

// A start reply stores the first-launch flag, the data flag, the server time and the restart
// interval before it looks at the list; a catch reply stores nothing unless it brings items, and
// then only the server time and the list.
template <class Reply>
void AppManagerAux::onListReply(const Reply& reply)
{
    using Item = typename Reply::ItemType;
    using Kind = PlacementKind<Item>;
    constexpr bool isStart = std::is_same<Reply, typename Kind::StartReply>::value;
    if (!reply.getSuccess()) {
        if constexpr (isStart) {
            scheduleRetry(std::string("request") + Kind::kStart, kStartRetryInterval,
                          &AppManagerAux::requestStart<Item>);
        } else {
            scheduleRetry(std::string("request") + Kind::kCatch, kCatchRetryInterval,
                          &AppManagerAux::requestCatch<Item>);
        }
        return;
    }
    if constexpr (isStart) {
        storeNotFirstLoad(Kind::kFirstLoad);
        // The banner's rotation has gates of its own and reads no data flag.
        if constexpr (!std::is_same<Item, AppBannerItem>::value) {
            Lock lock(mutex_);
            placement<Item>().dataArrived = true;
        }
        clock()->setServerTime(reply.getTime());
        clock()->setRestartTimeInterval(Kind::kRestart, static_cast<float>(reply.getRestartInterval()));
    }
    requestInstalledMark(
        reply.getInstalledApps(), [this] { requestCatch<Item>(); }, Kind::kCatch);
    if (reply.getApps().empty()) return;
    if constexpr (!isStart) clock()->setServerTime(reply.getTime());
    storeList(reply);
    if constexpr (isStart) {
        if constexpr (std::is_same<Item, AppStickeeItem>::value) checkAndShowStickee();
        takeTrackInterval(reply.getTrackInterval());
        if constexpr (std::is_same<Item, AppBannerItem>::value) checkAndShowBanner();
    }
}

template <class Reply>
void AppManagerAux::storeList(const Reply& reply)
{
    using Item = typename Reply::ItemType;
    constexpr bool screen = std::is_same<Item, AppScreenItem>::value;
    if constexpr (screen) {
        manager().setIsCheckEnable(reply.getCheckEnable());
        manager().setDownloadMode(reply.getDownloadMode());
    }
    std::vector<Item> items = reply.getApps();
    tagItems(items);
    {
        Lock lock(mutex_);
        placement<Item>().items = items;
        if constexpr (std::is_same<Reply, RespondItemStickeeStart>::value) stickeeSwitchTime_ = reply.getSwitchTime();
        if constexpr (std::is_same<Item, AppBannerItem>::value) {
            // Zero or less would rotate every frame: keep the interval in force.
            if (reply.getRefreshInterval() > 0) bannerRefreshInterval_ = static_cast<float>(reply.getRefreshInterval());
        }
    }
    takeMethodAndGroup<Item>(reply, items);
    if constexpr (screen) {
        if (reply.getStoreMode() == StoreMode::WithoutImage && device()->getOSName() == "ios") {
            preloadAppScreenItem();
        } else {
            downloadImages(reply.getCache(), items);
        }
        manager().setStartFullShowMode(reply.getStartFullShowMode());
    } else if constexpr (std::is_same<Item, AppAlertItem>::value) {
        runAlertDataCallback();
    } else {
        downloadImages(reply.getCache(), items);
    }
}

void AppManagerAux::runAlertDataCallback()
{
    std::function<void()> callback;
    {
        Lock lock(mutex_);
        callback = alertDataRespondCallback_;
    }
    if (callback) callback();
}

void AppManagerAux::onMoreReply(const RespondItemMore& reply)
{
    if (!reply.getSuccess()) {
        scheduleRetry("requestMore", kStartRetryInterval, &AppManagerAux::requestMore);
        return;
    }
    clock()->setServerTime(reply.getTime());
    requestInstalledMark(
        reply.getInstalledApps(), [] {}, PlacementKind<AppMoreItem>::kCatch);
    if (reply.getApps().empty()) return;
    std::vector<AppMoreItem> items = reply.getApps();
    tagItems(items);
    {
        Lock lock(mutex_);
        placement<AppMoreItem>().items = items;
    }
    takeTrackInterval(reply.getTrackInterval());
}

// The re-catch of the presentation half sends these.
template void AppManagerAux::requestCatch<AppScreenItem>();
template void AppManagerAux::requestCatch<AppStickeeItem>();
template void AppManagerAux::requestCatch<AppAlertItem>();
template void AppManagerAux::requestCatch<AppBannerItem>();
template void AppManagerAux::requestCatch<AppNativeItem>();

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
    Lock lock(mutex_);
    bannerPresenter_ = presenter ? std::move(presenter) : std::make_shared<HeldBannerPresenter>();
}

std::shared_ptr<BannerPresenter> AppManagerAux::getBannerPresenter() const
{
    Lock lock(mutex_);
    return bannerPresenter_;
}

void AppManagerAux::setRequestObserver(std::function<void(const std::string&)> observer)
{
    Lock lock(mutex_);
    requestObserver_ = std::move(observer);
}

void AppManagerAux::noteRequest(const std::string& kind)
{
    std::function<void(const std::string&)> observer;
    {
        Lock lock(mutex_);
        observer = requestObserver_;
    }
    if (observer) observer(kind);
}

void AppManagerAux::setNativeBuilder(NativeBuilder builder)
{
    Lock lock(mutex_);
    nativeBuilder_ = std::move(builder);
}

#define TOLVANE_STATE_COPY(Type, getter, member) \
    Type AppManagerAux::getter() const           \
    {                                            \
        Lock lock(mutex_);                       \
        return member;                           \
    }
TOLVANE_STATE_COPY(std::vector<AppScreenItem>, screenItems, placement<AppScreenItem>().items)
TOLVANE_STATE_COPY(std::vector<AppStickeeItem>, stickeeItems, placement<AppStickeeItem>().items)
TOLVANE_STATE_COPY(std::vector<AppAlertItem>, alertItems, placement<AppAlertItem>().items)
TOLVANE_STATE_COPY(std::vector<AppBannerItem>, bannerItems, placement<AppBannerItem>().items)
TOLVANE_STATE_COPY(std::vector<AppNativeItem>, nativeItems, placement<AppNativeItem>().items)
TOLVANE_STATE_COPY(std::vector<AppMoreItem>, moreItems, placement<AppMoreItem>().items)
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
