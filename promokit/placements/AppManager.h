#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "promokit/core/runtime/Mutex.h"
#include "promokit/core/runtime/Singleton.h"
#include "promokit/core/runtime/WireTypes.h"
#include "promokit/model/AppItems.h"

namespace tolvane {

class AppManager;
class NativeShower;
class RespondItemMore;
class RespondItem;

// The banner view the rotation hands its items to. The kit facade installs one that drives the
// Java banner; until then a stand-in keeps the item it was given and shows nothing.
class BannerPresenter {
public:
    virtual ~BannerPresenter() = default;
    virtual void show() = 0;
    virtual void hide(bool flag) = 0;
    virtual void setPos(bool flag, int value) = 0;
    virtual void setItem(const AppBannerItem& item) = 0;
    // The item on the banner now (empty package: none yet).
    virtual AppBannerItem getItem() const = 0;
};

// Builds a native-ad view for an item and hands it the item; none where the platform has no
// native views (Android).
using NativeBuilder = std::function<NativeShower*(const AppNativeItem&)>;

// What the controller keeps for one placement kind, under its state lock; the kind's names,
// records and replies are its PlacementKind (PlacementKinds.h). The more-games list uses only
// the list: it has no data flag and no presented tags.
template <class Item>
struct PlacementState {
    using ItemType = Item;
    std::vector<Item> items;
    std::set<unsigned int> presentedTags;
    bool dataArrived = false;
};

// The placement controller's state and logic: when each placement's list is fetched, which
// stored item is shown next, what a show or click sets off, installed-app marks, and the banner
// and stickee rotations. Each placement's behaviour is written once, over its item class; the
// per-kind operations below pick the kind.
//
// Threads: everything that changes the state runs on the kit main thread (start operations,
// replies, timers, presenter reports, rotations). The queries (current items, last alert, the
// more-games list) may come from any thread and get copies taken under the state lock.
class AppManagerAux {
public:
    // Seconds.
    static constexpr float kStartRetryInterval = 30.0f;
    static constexpr float kCatchRetryInterval = 30.0f;
    static constexpr float kMarkRetryInterval = 30.0f;
    static constexpr float kScreenRestartInterval = 7200.0f;
    static constexpr float kStickeeRestartInterval = 7200.0f;
    static constexpr float kAlertRestartInterval = 7200.0f;
    static constexpr float kBannerRestartInterval = 7200.0f;
    static constexpr float kNativeRestartInterval = 7200.0f;
    static constexpr float kBannerRefreshInterval = 30.0f;
    static constexpr float kNothingShowableRetry = 1.0f;

    static const AppScreenItem AppScreenItemNull;
    static const AppStickeeItem AppStickeeItemNull;
    static const AppBannerItem AppBannerItemNull;
    static const AppNativeItem AppNativeItemNull;
    static const AppAlertItem AppAlertItemNull;

    // The kit's controller is Singleton<AppManagerAux>::getInstance(), bound to
    // Singleton<AppManager>; other instances (tests) are bound by the AppManager built on them.
    AppManagerAux();
    // Cancels its timers; replies, retries and restart callbacks that come later are dropped.
    ~AppManagerAux();
    AppManagerAux(const AppManagerAux&) = delete;
    AppManagerAux& operator=(const AppManagerAux&) = delete;

    // Init gate.
    void startInit();
    void requestInit();
    bool isInitDone() const { return initDone_.load(); }
    void startScreen();
    void startStickee();
    void startAlert();
    void startBanner();
    void startNative();
    void startMore();

    // Start, catch and more-games requests: each sends at once.
    void requestScreenStart();
    void requestStickeeStart();
    void requestAlertStart();
    void requestBannerStart();
    void requestNativeStart();
    void requestMore();
    void requestScreenCatch();
    void requestStickeeCatch();
    void requestAlertCatch();
    void requestBannerCatch();
    void requestNativeCatch();

    // Tells the server which offered apps are installed (nothing when there are none); after its
    // success runs `afterMark`.
    // A failed mark is sent again (same packages) 30 s later under "requestMark_" + name.
    template <class T>
    void requestInstalledMark(const std::vector<T>& items, std::function<void()> afterMark, const std::string& name);

    // Choice (copies; any thread).
    AppScreenItem currentScreenItem() const;
    AppAlertItem currentAlertItem() const;
    AppNativeItem currentNativeItem() const;
    AppAlertItem lastPresentedAlertItem() const;
    bool hasMore() const;
    std::vector<AppMoreItem> sortedMoreItems() const;
    NativeShower* buildNative() const;
    void preloadAppScreenItem();
    void showScreenAsS3ConfigFirst() { s3ConfigFirst_.store(true); }
    void setAlertDataRespondCallback(const std::function<void()>& callback);

    // Reports (kit main thread).
    void setAppScreenIsPresented(const AppScreenItem& item);
    void setAppStickeeIsPresented(const AppStickeeItem& item);
    void setAppAlertIsPresented(const AppAlertItem& item, bool mark);
    void setAppBannerIsPresented(const AppBannerItem& item);
    void setAppNativeIsPresented(const AppNativeItem& item);
    void setMoreItemsIsPresented(const std::vector<AppMoreItem>& items);
    void setAppScreenIsClicked(const AppScreenItem& item);
    void setAppStickeeIsClicked(const AppStickeeItem& item);
    void setAppAlertIsClicked(const AppAlertItem& item);
    void setAppBannerIsClicked(const AppBannerItem& item);
    void setAppNativeIsClicked(const AppNativeItem& item);
    void setAppIsClicked(const AppMoreItem& item);

    // Re-catch: when no item of the list may still be shown, drop the list and ask for a new one.
    void checkAndRecatchScreen();
    void checkAndRecatchStickee();
    void checkAndRecatchAlert();
    void checkAndRecatchBanner();
    void checkAndRecatchNative();

    // Rotations (kit main thread).
    void showBanner();
    void hideBanner(bool flag);
    void setBannerPos(bool flag, int value);
    void startAutoShowStickeeApp();
    void stopAutoShowStickeeApp();
    bool getStickeeIsShowing() const { return autoShowStickee_.load(); }
    void setStickeeAppWillDisplayCallback(std::function<void(const AppStickeeItem&)> callback);
    void setStickeeAppWillCloseCallback(std::function<void()> callback);
    void checkAndShowBanner();
    void checkAndShowStickee();

    // Views. The banner presenter gets a stand-in until one is installed. Native views come from
    // the builder that is set; none without one (neither platform has a native view).
    void setBannerPresenter(std::shared_ptr<BannerPresenter> presenter);
    std::shared_ptr<BannerPresenter> getBannerPresenter() const;
    void setNativeBuilder(NativeBuilder builder);

    // Told the kind of every request just before it is sent ("Init", "ScreenStart", "More",
    // "StickeeCatch", "Mark_AlertCatch", ...), on the sending thread; for diagnostics.
    void setRequestObserver(std::function<void(const std::string&)> observer);

    // Looks into the state, for the facade and tests (copies; any thread).
    std::vector<AppScreenItem> screenItems() const;
    std::vector<AppStickeeItem> stickeeItems() const;
    std::vector<AppAlertItem> alertItems() const;
    std::vector<AppBannerItem> bannerItems() const;
    std::vector<AppNativeItem> nativeItems() const;
    std::vector<AppMoreItem> moreItems() const;
    bool isBannerStarted() const { return bannerStarted_.load(); }
    bool isBannerShown() const { return bannerShown_.load(); }
    float bannerRefreshInterval() const;
    std::int64_t bannerSwitchTime() const;
    float stickeeSwitchTime() const;

private:
    friend class AppManager;

    using Request = void (AppManagerAux::*)();
    using Placements =
        std::tuple<PlacementState<AppScreenItem>, PlacementState<AppStickeeItem>, PlacementState<AppAlertItem>,
                   PlacementState<AppBannerItem>, PlacementState<AppNativeItem>, PlacementState<AppMoreItem>>;

    AppManager& manager() const;
    void bind(AppManager* manager) { manager_ = manager; }

    static constexpr std::size_t kKinds = std::tuple_size<Placements>::value;
    // Stands for a kind where only its item class matters.
    template <class Item>
    struct KindTag {
        using ItemType = Item;
    };
    // The kind's place in the kinds' order.
    template <class Item, std::size_t I = 0>
    static constexpr std::size_t kindIndex()
    {
        if constexpr (std::is_same<std::tuple_element_t<I, Placements>, PlacementState<Item>>::value) {
            return I;
        } else {
            return kindIndex<Item, I + 1>();
        }
    }

    template <class Item>
    PlacementState<Item>& placement() REQUIRES(mutex_)
    {
        return std::get<PlacementState<Item>>(placements_);
    }
    template <class Item>
    const PlacementState<Item>& placement() const REQUIRES(mutex_)
    {
        return std::get<PlacementState<Item>>(placements_);
    }
    // Runs `fn` with every kind's KindTag, in the kinds' order (Screen, Stickee, Alert, Banner,
    // Native, More).
    template <class Fn>
    static void forEachKind(Fn&& fn);
    template <class Fn, std::size_t... I>
    static void forEachKind(Fn& fn, std::index_sequence<I...>);

    std::function<void()> guarded(std::function<void()> fn) const;
    void scheduleRetry(const std::string& name, float delay, Request request);
    void armTimer(const std::string& name, float delay, Request check);
    void releasePending() EXCLUDES(gateMutex_);
    void noteRequest(const std::string& kind) EXCLUDES(mutex_);

    // A kind's start: at once with the gate open, else held; the kinds with a restart name also
    // register their restart callback.
    template <class Item>
    void start();
    template <class Item>
    void startOrHold() EXCLUDES(gateMutex_);
    // Starts the tracking store and sends the start request (the banner's also starts its rotation).
    template <class Item>
    void startNow();
    template <class Item>
    void requestStart();
    template <class Item>
    void requestCatch();
    // The kind's choice (screen, alert and native), presented and clicked reports and re-catch.
    template <class Item>
    Item current() const EXCLUDES(mutex_);
    template <class Item>
    void presented(const Item& item, bool mark) EXCLUDES(mutex_);
    template <class Item>
    void clicked(const Item& item);
    template <class Item>
    void recatch() EXCLUDES(mutex_);
    // Tags from the device clock, each list above every earlier one.
    template <class T>
    void tagItems(std::vector<T>& items) EXCLUDES(mutex_);

    // A web manager callback that hands the reply, as its kind's class, to `handler` while this
    // controller lives.
    template <class Reply>
    std::function<void(const RespondItem&)> replyTo(void (AppManagerAux::*handler)(const Reply&));
    template <class T>
    void openStorePage(const T& item, StoreJumpAction action);

    void onInitReply(bool success);
    // A start or catch reply of the five kinds with a list.
    template <class Reply>
    void onListReply(const Reply& reply);
    // Stores the reply's list, tagged, with the kind's own settings, and hands it on (limiter,
    // image downloads or the kind's own follow-up).
    template <class Reply>
    void storeList(const Reply& reply);
    void onMoreReply(const RespondItemMore& reply);
    void runAlertDataCallback() EXCLUDES(mutex_);

    AppManager* manager_ = nullptr;
    std::shared_ptr<int> alive_;

    std::atomic<bool> initDone_{false};
    std::atomic<bool> s3ConfigFirst_{false};
    // The gate and the pending starts change together (startInit may run on another thread).
    Mutex gateMutex_;
    // Per kind: asked for while the gate was closed (never cleared).
    std::array<bool, kKinds> startPending_ GUARDED_BY(gateMutex_){};

    // Guards the lists, the presented tags, the data flags, the list tags, the kinds' own
    // fields below, the last alert and the views.
    mutable Mutex mutex_;
    Placements placements_ GUARDED_BY(mutex_);
    std::int64_t lastTag_ GUARDED_BY(mutex_) = 0;

    // The kinds' own fields.
    float stickeeSwitchTime_ GUARDED_BY(mutex_) = 0.0f;
    std::atomic<bool> autoShowStickee_{false};
    std::function<void(const AppStickeeItem&)> stickeeWillDisplayCallback_ GUARDED_BY(mutex_);
    std::function<void()> stickeeWillCloseCallback_ GUARDED_BY(mutex_);
    std::function<void()> alertDataRespondCallback_ GUARDED_BY(mutex_);
    AppAlertItem lastPresentedAlertItem_ GUARDED_BY(mutex_);
    std::atomic<bool> bannerStarted_{false};
    std::atomic<bool> bannerShown_{false};
    float bannerRefreshInterval_ GUARDED_BY(mutex_) = kBannerRefreshInterval;
    std::int64_t bannerSwitchTime_ GUARDED_BY(mutex_) = 0;

    std::shared_ptr<BannerPresenter> bannerPresenter_ GUARDED_BY(mutex_);
    NativeBuilder nativeBuilder_ GUARDED_BY(mutex_);
    std::function<void(const std::string&)> requestObserver_ GUARDED_BY(mutex_);
};

// The placement controller as the kit facade sees it: the interstitial settings the server
// last sent, and every other operation forwarded to its AppManagerAux. Queries may be called
// from any thread and answer copies; everything else belongs to the kit main thread.
class AppManager : public Singleton<AppManager> {
public:
    // The kit's: works on Singleton<AppManagerAux>.
    AppManager();
    // Works on the given controller (tests); it must outlive this facade.
    explicit AppManager(AppManagerAux& aux);
    virtual ~AppManager() = default;
    AppManager(const AppManager&) = delete;
    AppManager& operator=(const AppManager&) = delete;

    AppManagerAux& aux() const { return *aux_; }

    virtual AppScreenItem getCurrentAppScreenItem() const { return aux_->currentScreenItem(); }
    virtual StartFullShowMode getStartFullShowMode() const { return startFullShowMode_.load(); }
    virtual void setStartFullShowMode(StartFullShowMode mode) { startFullShowMode_.store(mode); }
    virtual bool getIsCheckEnable() const { return isCheckEnable_.load(); }
    virtual void setIsCheckEnable(bool enable) { isCheckEnable_.store(enable); }
    virtual DownloadMode getDownloadMode() const { return downloadMode_.load(); }
    virtual void setDownloadMode(DownloadMode mode) { downloadMode_.store(mode); }
    virtual AppAlertItem getCurrentAppAlertItem() const { return aux_->currentAlertItem(); }
    virtual AppNativeItem getCurrentAppNativeItem() const { return aux_->currentNativeItem(); }
    virtual AppAlertItem getLastPresentedAppAlertItem() const { return aux_->lastPresentedAlertItem(); }
    virtual std::vector<AppMoreItem> getSortedMoreItems() const { return aux_->sortedMoreItems(); }

    void startInit() { aux_->startInit(); }
    void startScreen() { aux_->startScreen(); }
    void startStickee() { aux_->startStickee(); }
    void startAlert() { aux_->startAlert(); }
    void startBanner() { aux_->startBanner(); }
    void startNative() { aux_->startNative(); }
    void startMore() { aux_->startMore(); }

    bool hasNative() const { return !aux_->currentNativeItem().getPackage().empty(); }
    NativeShower* buildNative() const { return aux_->buildNative(); }
    bool hasMore() const { return aux_->hasMore(); }
    void preloadAppScreenItem() { aux_->preloadAppScreenItem(); }
    void showScreenAsS3ConfigFirst() { aux_->showScreenAsS3ConfigFirst(); }
    void setAlertDataRespondCallback(const std::function<void()>& callback)
    {
        aux_->setAlertDataRespondCallback(callback);
    }

    void setAppIsPresented(const AppScreenItem& item) { aux_->setAppScreenIsPresented(item); }
    void setAppIsPresented(const AppAlertItem& item, bool mark) { aux_->setAppAlertIsPresented(item, mark); }
    void setAppIsPresented(const AppBannerItem& item) { aux_->setAppBannerIsPresented(item); }
    void setAppIsPresented(const AppNativeItem& item) { aux_->setAppNativeIsPresented(item); }
    void setMoreItemsIsPresented(const std::vector<AppMoreItem>& items) { aux_->setMoreItemsIsPresented(items); }
    void setAppIsClicked(const AppScreenItem& item) { aux_->setAppScreenIsClicked(item); }
    void setAppIsClicked(const AppStickeeItem& item) { aux_->setAppStickeeIsClicked(item); }
    void setAppIsClicked(const AppAlertItem& item) { aux_->setAppAlertIsClicked(item); }
    void setAppIsClicked(const AppBannerItem& item) { aux_->setAppBannerIsClicked(item); }
    void setAppIsClicked(const AppNativeItem& item) { aux_->setAppNativeIsClicked(item); }
    void setAppIsClicked(const AppMoreItem& item) { aux_->setAppIsClicked(item); }

    void showBanner() { aux_->showBanner(); }
    void hideBanner(bool flag) { aux_->hideBanner(flag); }
    void setBannerPos(bool flag, int value) { aux_->setBannerPos(flag, value); }
    void startAutoShowStickeeApp() { aux_->startAutoShowStickeeApp(); }
    void stopAutoShowStickeeApp() { aux_->stopAutoShowStickeeApp(); }
    bool getStickeeIsShowing() const { return aux_->getStickeeIsShowing(); }
    void setStickeeAppWillDisplayCallback(std::function<void(const AppStickeeItem&)> callback)
    {
        aux_->setStickeeAppWillDisplayCallback(std::move(callback));
    }
    void setStickeeAppWillCloseCallback(std::function<void()> callback)
    {
        aux_->setStickeeAppWillCloseCallback(std::move(callback));
    }
    void setBannerPresenter(std::shared_ptr<BannerPresenter> presenter)
    {
        aux_->setBannerPresenter(std::move(presenter));
    }
    void setNativeBuilder(NativeBuilder builder) { aux_->setNativeBuilder(std::move(builder)); }

private:
    AppManagerAux* aux_;
    std::atomic<StartFullShowMode> startFullShowMode_{StartFullShowMode::Once};
    std::atomic<bool> isCheckEnable_{false};
    std::atomic<DownloadMode> downloadMode_{DownloadMode::Default};
};

// Whether a store link may be handed to the platform: a market, https or http link.
bool isStoreLinkAllowed(const std::string& package, const std::string& storeURL);

}  // namespace tolvane
