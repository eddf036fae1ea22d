// The presentation half of the placement controller: item choice, presented and clicked
// reports with their tracking events, the re-catch of used-up lists, the more-games list, and
// the banner and stickee rotations.
#include <algorithm>
#include <cctype>
#include <map>

#include "promokit/core/runtime/DeviceInfoManager.h"
#include "promokit/core/runtime/KitClock.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/core/runtime/TimeManager.h"
#include "promokit/model/TracedItems.h"
#include "promokit/placements/AppManager.h"
#include "promokit/placements/AppMethodManager.h"
#include "promokit/placements/PlacementChoice.h"
#include "promokit/requests/DownloadManager.h"
#include "promokit/stores/TrackManager.h"

namespace tolvane {

namespace {

const char* const kBannerTimer = "checkAndShowBanner";
const char* const kStickeeTimer = "checkAndShowStickee";

DeviceInfoManager* device()
{
    return DeviceInfoManager::getInstance();
}
TrackManager* tracking()
{
    return Singleton<TrackManager>::getInstance();
}

std::int64_t deviceNow()
{
    return static_cast<std::int64_t>(kitClock()->wallSeconds());
}

template <class Event>
Event makeEvent(Mode mode, const std::string& target, float method, FrameType frame)
{
    DeviceInfoManager* d = device();
    Event event;
    event.setMode(mode);
    event.setDeviceId(d->getDeviceId());
    event.setDeviceType(d->getDeviceType());
    event.setPackage(d->getPackageName());
    event.setTargetPackage(target);
    event.setCountry(d->getCountry());
    event.setTime(Singleton<TimeManager>::getInstance()->getClientTime());
    event.setMethod(method);
    event.setFrame(frame);
    event.setPlatform(d->getPlatform());
    return event;
}

template <class T>
float methodOf()
{
    return Singleton<AppMethodManager<T>>::getInstance()->getMethod();
}

Mode screenMode(const AppScreenItem& item)
{
    return item.getFrame() == FrameType::StartFull ? Mode::ScreenFull : Mode::Screen;
}

void preloadWhenAsked(const std::string& package, const std::string& storeURL, StoreJumpAction action)
{
    if (action == StoreJumpAction::Preload) device()->preloadStoreURL(package, storeURL);
}

template <class T>
T choose(const std::vector<T>& items, const std::set<unsigned int>& presented, const T& none)
{
    const T* found = placement::firstShowable(items, presented);
    return found != nullptr ? *found : none;
}

// True when nothing of the list may be shown any more; then the list and its marks are gone.
// Takes the state lock, which guards both.
template <class T>
bool dropWhenUsedUp(std::mutex& stateMutex, std::vector<T>& items, std::set<unsigned int>& presented)
{
    std::lock_guard<std::mutex> lock(stateMutex);
    for (const T& item : items) {
        if (placement::stillOffered(item, presented)) return false;
    }
    presented.clear();
    items.clear();
    return true;
}

}  // namespace

bool isStoreLinkAllowed(const std::string& package, const std::string& storeURL)
{
    if (package.empty()) return false;
    const std::size_t colon = storeURL.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = storeURL.substr(0, colon);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "market" || scheme == "https" || scheme == "http";
}

template <class T>
void AppManagerAux::openStorePage(const T& item, StoreJumpAction action)
{
    if (!isStoreLinkAllowed(item.getPackage(), item.getStoreURL())) return;
    device()->openStoreURL(item.getPackage(), item.getStoreURL(), action);
}

// ---- Choice ----

AppScreenItem AppManagerAux::currentScreenItem() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!placement<AppScreenItem>().dataArrived) return AppScreenItemNull;
    return choose(placement<AppScreenItem>().items, placement<AppScreenItem>().presentedTags, AppScreenItemNull);
}

AppAlertItem AppManagerAux::currentAlertItem() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!placement<AppAlertItem>().dataArrived) return AppAlertItemNull;
    return choose(placement<AppAlertItem>().items, placement<AppAlertItem>().presentedTags, AppAlertItemNull);
}

AppNativeItem AppManagerAux::currentNativeItem() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!placement<AppNativeItem>().dataArrived) return AppNativeItemNull;
    return choose(placement<AppNativeItem>().items, placement<AppNativeItem>().presentedTags, AppNativeItemNull);
}

AppAlertItem AppManagerAux::lastPresentedAlertItem() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return lastPresentedAlertItem_;
}

bool AppManagerAux::hasMore() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return !placement<AppMoreItem>().items.empty();
}

std::vector<AppMoreItem> AppManagerAux::sortedMoreItems() const
{
    std::vector<AppMoreItem> items = moreItems();
    // Counts read once, so the order stays consistent while a click lands during the sort.
    AppMethodManager<AppMoreItem>* limiter = Singleton<AppMethodManager<AppMoreItem>>::getInstance();
    std::map<std::string, int> clicks;
    for (const AppMoreItem& item : items) clicks[item.getPackage()] = limiter->appClickTimes(item);
    std::sort(items.begin(), items.end(), [&clicks](const AppMoreItem& a, const AppMoreItem& b) {
        const int ca = clicks[a.getPackage()];
        const int cb = clicks[b.getPackage()];
        if (ca != cb) return ca < cb;
        return a.getTag() < b.getTag();
    });
    return items;
}

NativeShower* AppManagerAux::buildNative() const
{
    const AppNativeItem item = currentNativeItem();
    if (item.getPackage().empty()) return nullptr;
    NativeBuilder builder;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        builder = nativeBuilder_;
    }
    return builder ? builder(item) : nullptr;
}

void AppManagerAux::preloadAppScreenItem()
{
    const AppScreenItem item = currentScreenItem();
    if (!item.getPackage().empty()) device()->preloadStoreURL(item.getPackage(), item.getStoreURL());
}

void AppManagerAux::setAlertDataRespondCallback(const std::function<void()>& callback)
{
    std::lock_guard<std::mutex> lock(mutex_);
    alertDataRespondCallback_ = callback;
}

// ---- Presented reports ----

void AppManagerAux::setAppScreenIsPresented(const AppScreenItem& item)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        placement<AppScreenItem>().presentedTags.insert(item.getTag());
    }
    Singleton<DownloadManager<AppScreenItem>>::getInstance()->onAppPresented(item);
    checkAndRecatchScreen();
    tracking()->trackShow(makeEvent<TracedItemShowSingle>(screenMode(item), item.getPackage(),
                                                          methodOf<AppScreenItem>(), item.getFrame()));
    if (item.getStoreMode() == StoreMode::WithoutImage && placement::deviceIsIOS()) return;
    preloadWhenAsked(item.getPackage(), item.getStoreURL(), item.getStoreJumpAction());
}

void AppManagerAux::setAppStickeeIsPresented(const AppStickeeItem& item)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        placement<AppStickeeItem>().presentedTags.insert(item.getTag());
    }
    Singleton<DownloadManager<AppStickeeItem>>::getInstance()->onAppPresented(item);
    checkAndRecatchStickee();
    tracking()->trackShow(makeEvent<TracedItemShowSingle>(Mode::Stickee, item.getPackage(), methodOf<AppStickeeItem>(),
                                                          FrameType::Default));
    preloadWhenAsked(item.getPackage(), item.getStoreURL(), item.getStoreJumpAction());
}

void AppManagerAux::setAppAlertIsPresented(const AppAlertItem& item, bool mark)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        lastPresentedAlertItem_ = item;
        if (mark) placement<AppAlertItem>().presentedTags.insert(item.getTag());
    }
    if (mark) {
        Singleton<DownloadManager<AppAlertItem>>::getInstance()->onAppPresented(item);
        checkAndRecatchAlert();
    }
    tracking()->trackShow(
        makeEvent<TracedItemShowSingle>(Mode::Popup, item.getPackage(), methodOf<AppAlertItem>(), FrameType::Default));
    preloadWhenAsked(item.getPackage(), item.getStoreURL(), item.getStoreJumpAction());
}

void AppManagerAux::setAppBannerIsPresented(const AppBannerItem& item)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        placement<AppBannerItem>().presentedTags.insert(item.getTag());
    }
    Singleton<DownloadManager<AppBannerItem>>::getInstance()->onAppPresented(item);
    checkAndRecatchBanner();
    tracking()->trackShow(makeEvent<TracedItemShowSingle>(Mode::Banner, item.getPackage(), methodOf<AppBannerItem>(),
                                                          FrameType::Default));
    preloadWhenAsked(item.getPackage(), item.getStoreURL(), item.getStoreJumpAction());
}

void AppManagerAux::setAppNativeIsPresented(const AppNativeItem& item)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        placement<AppNativeItem>().presentedTags.insert(item.getTag());
    }
    Singleton<DownloadManager<AppNativeItem>>::getInstance()->onAppPresented(item);
    checkAndRecatchNative();
    tracking()->trackShow(makeEvent<TracedItemShowSingle>(Mode::Native, item.getPackage(), methodOf<AppNativeItem>(),
                                                          FrameType::Default));
    preloadWhenAsked(item.getPackage(), item.getStoreURL(), item.getStoreJumpAction());
}

void AppManagerAux::setMoreItemsIsPresented(const std::vector<AppMoreItem>& items)
{
    std::vector<TracedItemShowSingle> events;
    events.reserve(items.size());
    for (const AppMoreItem& item : items) {
        events.push_back(makeEvent<TracedItemShowSingle>(Mode::More, item.getPackage(), methodOf<AppStickeeItem>(),
                                                         FrameType::Default));
    }
    TracedItemShowGroup group;
    group.setItems(events);
    tracking()->trackShow(group);
    requestMore();
}

// ---- Click reports ----

void AppManagerAux::setAppScreenIsClicked(const AppScreenItem& item)
{
    Singleton<AppMethodManager<AppScreenItem>>::getInstance()->appOnClick(item);
    checkAndRecatchScreen();
    tracking()->trackClick(makeEvent<TracedItemClickSingle>(screenMode(item), item.getPackage(),
                                                            methodOf<AppScreenItem>(), item.getFrame()));
    if (manager().getDownloadMode() != DownloadMode::NoStorePage) {
        openStorePage(item, item.getStoreJumpAction());
    }
}

void AppManagerAux::setAppStickeeIsClicked(const AppStickeeItem& clicked)
{
    // A copy: the rotation below hands the next item to the view, which may be where the
    // caller's reference points.
    const AppStickeeItem item = clicked;
    Singleton<AppMethodManager<AppStickeeItem>>::getInstance()->appOnClick(item);
    checkAndRecatchStickee();
    tracking()->trackClick(makeEvent<TracedItemClickSingle>(Mode::Stickee, item.getPackage(),
                                                            methodOf<AppStickeeItem>(), FrameType::Default));
    checkAndShowStickee();
    openStorePage(item, item.getStoreJumpAction());
}

void AppManagerAux::setAppAlertIsClicked(const AppAlertItem& item)
{
    Singleton<AppMethodManager<AppAlertItem>>::getInstance()->appOnClick(item);
    checkAndRecatchAlert();
    tracking()->trackClick(
        makeEvent<TracedItemClickSingle>(Mode::Popup, item.getPackage(), methodOf<AppAlertItem>(), FrameType::Default));
    openStorePage(item, item.getStoreJumpAction());
}

void AppManagerAux::setAppBannerIsClicked(const AppBannerItem& item)
{
    Singleton<AppMethodManager<AppBannerItem>>::getInstance()->appOnClick(item);
    checkAndRecatchBanner();
    tracking()->trackClick(makeEvent<TracedItemClickSingle>(Mode::Banner, item.getPackage(), methodOf<AppBannerItem>(),
                                                            FrameType::Default));
    openStorePage(item, item.getStoreJumpAction());
}

void AppManagerAux::setAppNativeIsClicked(const AppNativeItem& item)
{
    Singleton<AppMethodManager<AppNativeItem>>::getInstance()->appOnClick(item);
    checkAndRecatchNative();
    tracking()->trackClick(makeEvent<TracedItemClickSingle>(Mode::Native, item.getPackage(), methodOf<AppNativeItem>(),
                                                            FrameType::Default));
    openStorePage(item, item.getStoreJumpAction());
}

void AppManagerAux::setAppIsClicked(const AppMoreItem& item)
{
    Singleton<AppMethodManager<AppMoreItem>>::getInstance()->appOnClick(item);
    tracking()->trackClick(makeEvent<TracedItemClickSingle>(Mode::More, item.getPackage(), methodOf<AppStickeeItem>(),
                                                            FrameType::Default));
    openStorePage(item, StoreJumpAction::Default);
}

// ---- Re-catch ----

void AppManagerAux::checkAndRecatchScreen()
{
    if (dropWhenUsedUp(mutex_, placement<AppScreenItem>().items, placement<AppScreenItem>().presentedTags))
        requestScreenCatch();
}

void AppManagerAux::checkAndRecatchStickee()
{
    if (dropWhenUsedUp(mutex_, placement<AppStickeeItem>().items, placement<AppStickeeItem>().presentedTags))
        requestStickeeCatch();
}

void AppManagerAux::checkAndRecatchAlert()
{
    if (dropWhenUsedUp(mutex_, placement<AppAlertItem>().items, placement<AppAlertItem>().presentedTags))
        requestAlertCatch();
}

void AppManagerAux::checkAndRecatchBanner()
{
    if (dropWhenUsedUp(mutex_, placement<AppBannerItem>().items, placement<AppBannerItem>().presentedTags))
        requestBannerCatch();
}

void AppManagerAux::checkAndRecatchNative()
{
    if (dropWhenUsedUp(mutex_, placement<AppNativeItem>().items, placement<AppNativeItem>().presentedTags))
        requestNativeCatch();
}

// ---- Banner rotation ----

void AppManagerAux::showBanner()
{
    if (bannerShown_.exchange(true)) return;
    getBannerPresenter()->show();
    checkAndShowBanner();
}

void AppManagerAux::hideBanner(bool flag)
{
    if (!bannerShown_.exchange(false)) return;
    Schedule::getInstance()->unschedule(kBannerTimer);
    getBannerPresenter()->hide(flag);
}

void AppManagerAux::setBannerPos(bool flag, int value)
{
    getBannerPresenter()->setPos(flag, value);
}

void AppManagerAux::checkAndShowBanner()
{
    if (!bannerShown_.load() || !bannerStarted_.load()) return;
    Schedule::getInstance()->unschedule(kBannerTimer);
    const std::shared_ptr<BannerPresenter> presenter = getBannerPresenter();
    const std::int64_t now = deviceNow();
    float refresh;
    std::int64_t switchTime;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        refresh = bannerRefreshInterval_;
        switchTime = bannerSwitchTime_;
    }
    if (presenter->getItem().getPackage().empty() || now > switchTime) {
        AppBannerItem pick;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            pick =
                choose(placement<AppBannerItem>().items, placement<AppBannerItem>().presentedTags, AppBannerItemNull);
        }
        if (pick.getPackage().empty()) {
            armTimer(kBannerTimer, kNothingShowableRetry, &AppManagerAux::checkAndShowBanner);
            return;
        }
        presenter->setItem(pick);
        switchTime = now + static_cast<std::int64_t>(refresh);
        std::lock_guard<std::mutex> lock(mutex_);
        bannerSwitchTime_ = switchTime;
    }
    if (refresh > 0.0f) {
        float delay = static_cast<float>(switchTime - now);
        if (!(delay > 0.0f)) delay = refresh;
        armTimer(kBannerTimer, delay, &AppManagerAux::checkAndShowBanner);
    }
}

// ---- Stickee rotation ----

void AppManagerAux::startAutoShowStickeeApp()
{
    if (autoShowStickee_.exchange(true)) return;
    checkAndShowStickee();
}

void AppManagerAux::stopAutoShowStickeeApp()
{
    if (!autoShowStickee_.exchange(false)) return;
    Schedule::getInstance()->unschedule(kStickeeTimer);
    std::function<void()> willClose;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        willClose = stickeeWillCloseCallback_;
    }
    if (willClose) willClose();
}

void AppManagerAux::setStickeeAppWillDisplayCallback(std::function<void(const AppStickeeItem&)> callback)
{
    std::lock_guard<std::mutex> lock(mutex_);
    stickeeWillDisplayCallback_ = std::move(callback);
}

void AppManagerAux::setStickeeAppWillCloseCallback(std::function<void()> callback)
{
    std::lock_guard<std::mutex> lock(mutex_);
    stickeeWillCloseCallback_ = std::move(callback);
}

void AppManagerAux::checkAndShowStickee()
{
    AppStickeeItem pick;
    float switchTime;
    std::function<void(const AppStickeeItem&)> willDisplay;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!autoShowStickee_.load() || !placement<AppStickeeItem>().dataArrived) return;
        pick = choose(placement<AppStickeeItem>().items, placement<AppStickeeItem>().presentedTags, AppStickeeItemNull);
        switchTime = stickeeSwitchTime_;
        willDisplay = stickeeWillDisplayCallback_;
    }
    Schedule::getInstance()->unschedule(kStickeeTimer);
    if (pick.getPackage().empty()) {
        armTimer(kStickeeTimer, kNothingShowableRetry, &AppManagerAux::checkAndShowStickee);
        return;
    }
    if (willDisplay) {
        setAppStickeeIsPresented(pick);
        willDisplay(pick);
    }
    if (switchTime > 0.0f) armTimer(kStickeeTimer, switchTime, &AppManagerAux::checkAndShowStickee);
}

}  // namespace tolvane
