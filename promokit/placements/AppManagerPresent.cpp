// The presentation half of the placement controller: item choice, presented and clicked
// reports with their tracking events, the re-catch of used-up lists, the more-games list, and
// the banner and stickee rotations.
#include <algorithm>
#include <cctype>
#include <map>
#include <type_traits>

#include "promokit/core/runtime/DeviceInfoManager.h"
#include "promokit/core/runtime/KitClock.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/core/runtime/TimeManager.h"
#include "promokit/model/TracedItems.h"
#include "promokit/placements/AppManager.h"
#include "promokit/placements/AppMethodManager.h"
#include "promokit/placements/PlacementChoice.h"
#include "promokit/placements/PlacementKinds.h"
#include "promokit/requests/DownloadManager.h"
#include "promokit/stores/TrackManager.h"

namespace tolvane {

namespace {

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

// A kind's show or click event for one of its items.
template <class Event, class Item>
Event eventFor(const Item& item)
{
    using Kind = PlacementKind<Item>;
    return makeEvent<Event>(Kind::mode(item), item.getPackage(), methodOf<Item>(), Kind::frame(item));
}

void preloadWhenAsked(const std::string& package, const std::string& storeURL, StoreJumpAction action)
{
    if (action == StoreJumpAction::Preload) device()->preloadStoreURL(package, storeURL);
}

// The first showable item of the kind's list, or its null item. The caller holds the state lock.
template <class Item>
Item choose(const PlacementState<Item>& state)
{
    const Item* found = placement::firstShowable(state.items, state.presentedTags);
    return found != nullptr ? *found : PlacementKind<Item>::none();
}

// True when nothing of the list may be shown any more; then the list and its marks are gone.
// The caller holds the state lock, which guards both.
template <class Item>
bool dropWhenUsedUp(PlacementState<Item>& state)
{
    for (const Item& item : state.items) {
        if (placement::stillOffered(item, state.presentedTags)) return false;
    }
    state.presentedTags.clear();
    state.items.clear();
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

// Screen, alert and native: nothing until the kind's first list arrived.
template <class Item>
Item AppManagerAux::current() const
{
    Lock lock(mutex_);
    const PlacementState<Item>& state = placement<Item>();
    if (!state.dataArrived) return PlacementKind<Item>::none();
    return choose(state);
}

AppScreenItem AppManagerAux::currentScreenItem() const
{
    return current<AppScreenItem>();
}

AppAlertItem AppManagerAux::currentAlertItem() const
{
    return current<AppAlertItem>();
}

AppNativeItem AppManagerAux::currentNativeItem() const
{
    return current<AppNativeItem>();
}

AppAlertItem AppManagerAux::lastPresentedAlertItem() const
{
    Lock lock(mutex_);
    return lastPresentedAlertItem_;
}

bool AppManagerAux::hasMore() const
{
    Lock lock(mutex_);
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
        Lock lock(mutex_);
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
    Lock lock(mutex_);
    alertDataRespondCallback_ = callback;
}

// ---- Presented and clicked reports, re-catch ----

// `mark` false (an alert shown without being used up) leaves the tag, the image downloads and
// the re-catch alone; the show event is stored all the same.
template <class Item>
void AppManagerAux::presented(const Item& item, bool mark)
{
    {
        Lock lock(mutex_);
        if constexpr (std::is_same<Item, AppAlertItem>::value) lastPresentedAlertItem_ = item;
        if (mark) placement<Item>().presentedTags.insert(item.getTag());
    }
    if (mark) {
        Singleton<DownloadManager<Item>>::getInstance()->onAppPresented(item);
        recatch<Item>();
    }
    tracking()->trackShow(eventFor<TracedItemShowSingle>(item));
    if constexpr (std::is_same<Item, AppScreenItem>::value) {
        // Sent to the store without its picture: nothing to preload on iOS.
        if (item.getStoreMode() == StoreMode::WithoutImage && placement::deviceIsIOS()) return;
    }
    preloadWhenAsked(item.getPackage(), item.getStoreURL(), item.getStoreJumpAction());
}

template <class Item>
void AppManagerAux::clicked(const Item& reported)
{
    // A copy: the stickee rotation below hands the next item to the view, which may be where the
    // caller's reference points.
    const Item item = reported;
    Singleton<AppMethodManager<Item>>::getInstance()->appOnClick(item);
    recatch<Item>();
    tracking()->trackClick(eventFor<TracedItemClickSingle>(item));
    // The stickee moves on at once.
    if constexpr (std::is_same<Item, AppStickeeItem>::value) checkAndShowStickee();
    if constexpr (std::is_same<Item, AppScreenItem>::value) {
        if (manager().getDownloadMode() == DownloadMode::NoStorePage) return;
    }
    openStorePage(item, item.getStoreJumpAction());
}

template <class Item>
void AppManagerAux::recatch()
{
    bool usedUp;
    {
        Lock lock(mutex_);
        usedUp = dropWhenUsedUp(placement<Item>());
    }
    if (usedUp) requestCatch<Item>();
}

void AppManagerAux::setAppScreenIsPresented(const AppScreenItem& item)
{
    presented(item, true);
}

void AppManagerAux::setAppStickeeIsPresented(const AppStickeeItem& item)
{
    presented(item, true);
}

void AppManagerAux::setAppAlertIsPresented(const AppAlertItem& item, bool mark)
{
    presented(item, mark);
}

void AppManagerAux::setAppBannerIsPresented(const AppBannerItem& item)
{
    presented(item, true);
}

void AppManagerAux::setAppNativeIsPresented(const AppNativeItem& item)
{
    presented(item, true);
}

void AppManagerAux::setAppScreenIsClicked(const AppScreenItem& item)
{
    clicked(item);
}

void AppManagerAux::setAppStickeeIsClicked(const AppStickeeItem& item)
{
    clicked(item);
}

void AppManagerAux::setAppAlertIsClicked(const AppAlertItem& item)
{
    clicked(item);
}

void AppManagerAux::setAppBannerIsClicked(const AppBannerItem& item)
{
    clicked(item);
}

void AppManagerAux::setAppNativeIsClicked(const AppNativeItem& item)
{
    clicked(item);
}

void AppManagerAux::checkAndRecatchScreen()
{
    recatch<AppScreenItem>();
}

void AppManagerAux::checkAndRecatchStickee()
{
    recatch<AppStickeeItem>();
}

void AppManagerAux::checkAndRecatchAlert()
{
    recatch<AppAlertItem>();
}

void AppManagerAux::checkAndRecatchBanner()
{
    recatch<AppBannerItem>();
}

void AppManagerAux::checkAndRecatchNative()
{
    recatch<AppNativeItem>();
}

// The more-games list has no presented tags, no image downloads and no re-catch; its events
// carry the stickee limiter's method.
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

void AppManagerAux::setAppIsClicked(const AppMoreItem& item)
{
    Singleton<AppMethodManager<AppMoreItem>>::getInstance()->appOnClick(item);
    tracking()->trackClick(makeEvent<TracedItemClickSingle>(Mode::More, item.getPackage(), methodOf<AppStickeeItem>(),
                                                            FrameType::Default));
    openStorePage(item, StoreJumpAction::Default);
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
        Lock lock(mutex_);
        refresh = bannerRefreshInterval_;
        switchTime = bannerSwitchTime_;
    }
    if (presenter->getItem().getPackage().empty() || now > switchTime) {
        AppBannerItem pick;
        {
            Lock lock(mutex_);
            pick = choose(placement<AppBannerItem>());
        }
        if (pick.getPackage().empty()) {
            armTimer(kBannerTimer, kNothingShowableRetry, &AppManagerAux::checkAndShowBanner);
            return;
        }
        presenter->setItem(pick);
        switchTime = now + static_cast<std::int64_t>(refresh);
        Lock lock(mutex_);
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
        Lock lock(mutex_);
        willClose = stickeeWillCloseCallback_;
    }
    if (willClose) willClose();
}

void AppManagerAux::setStickeeAppWillDisplayCallback(std::function<void(const AppStickeeItem&)> callback)
{
    Lock lock(mutex_);
    stickeeWillDisplayCallback_ = std::move(callback);
}

void AppManagerAux::setStickeeAppWillCloseCallback(std::function<void()> callback)
{
    Lock lock(mutex_);
    stickeeWillCloseCallback_ = std::move(callback);
}

void AppManagerAux::checkAndShowStickee()
{
    AppStickeeItem pick;
    float switchTime;
    std::function<void(const AppStickeeItem&)> willDisplay;
    {
        Lock lock(mutex_);
        if (!autoShowStickee_.load() || !placement<AppStickeeItem>().dataArrived) return;
        pick = choose(placement<AppStickeeItem>());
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
