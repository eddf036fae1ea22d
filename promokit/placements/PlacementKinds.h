#pragma once
// What tells the placement kinds apart where they follow the same steps: their names (request
// kinds, retry timers, marks, restart callbacks, first-launch flags), their request records and
// replies, the web manager's send operation for each, and the mode of their tracking events.
// The controller's behaviour is written once over the item class and reads these.
#include "promokit/core/runtime/WireTypes.h"
#include "promokit/model/AppItems.h"
#include "promokit/model/RespondItems.h"
#include "promokit/model/TracedItems.h"
#include "promokit/placements/AppManager.h"
#include "promokit/requests/WebManager.h"

namespace tolvane {

// Names: `kStart` is the start request's kind ("request" + it names its retry timer);
// `kCatch` the catch request's kind and the mark name of the kind's installed apps
// ("request" + it and "requestMark_" + it name their retry timers); `kRestart` the restart
// callback's name and `kFirstLoad` the stored first-launch flag. Record contents: every record
// carries device id, package and country; start records add device type, first start and
// platform; `kGeometry` adds width, height, direction and the s3-first flag, `kLanguage` the
// language.
template <class Item>
struct PlacementKind;

// Timers of the banner and stickee rotations.
constexpr const char* kBannerTimer = "checkAndShowBanner";
constexpr const char* kStickeeTimer = "checkAndShowStickee";

// A kind whose events all carry one mode and the default frame.
template <class Item, Mode kMode>
struct OneModeKind {
    static Mode mode(const Item&) { return kMode; }
    static FrameType frame(const Item&) { return FrameType::Default; }
};

template <>
struct PlacementKind<AppScreenItem> {
    static constexpr const char* kStart = "ScreenStart";
    static constexpr const char* kCatch = "ScreenCatch";
    static constexpr const char* kRestart = "Screen";
    static constexpr const char* kFirstLoad = "TolvaneScreenFirstLoad";
    static constexpr float kRestartInterval = AppManagerAux::kScreenRestartInterval;
    static constexpr bool kGeometry = true;
    static constexpr bool kLanguage = false;
    using StartRecord = TracedItemScreenStart;
    using CatchRecord = TracedItemScreenCatch;
    using StartReply = RespondItemScreenStart;
    using CatchReply = RespondItemScreenCatch;
    static constexpr auto kSendStart = &WebManager::sendScreenStartRequest;
    static constexpr auto kSendCatch = &WebManager::sendScreenCatchRequest;
    static const AppScreenItem& none() { return AppManagerAux::AppScreenItemNull; }
    // A full-screen frame has a mode of its own.
    static Mode mode(const AppScreenItem& item)
    {
        return item.getFrame() == FrameType::StartFull ? Mode::ScreenFull : Mode::Screen;
    }
    static FrameType frame(const AppScreenItem& item) { return item.getFrame(); }
};

template <>
struct PlacementKind<AppStickeeItem> : OneModeKind<AppStickeeItem, Mode::Stickee> {
    static constexpr const char* kStart = "StickeeStart";
    static constexpr const char* kCatch = "StickeeCatch";
    static constexpr const char* kRestart = "Stickee";
    static constexpr const char* kFirstLoad = "TolvaneStickeeFirstLoad";
    static constexpr float kRestartInterval = AppManagerAux::kStickeeRestartInterval;
    static constexpr bool kGeometry = false;
    static constexpr bool kLanguage = false;
    using StartRecord = TracedItemStickeeStart;
    using CatchRecord = TracedItemStickeeCatch;
    using StartReply = RespondItemStickeeStart;
    using CatchReply = RespondItemStickeeCatch;
    static constexpr auto kSendStart = &WebManager::sendStickeeStartRequest;
    static constexpr auto kSendCatch = &WebManager::sendStickeeCatchRequest;
    static const AppStickeeItem& none() { return AppManagerAux::AppStickeeItemNull; }
};

template <>
struct PlacementKind<AppAlertItem> : OneModeKind<AppAlertItem, Mode::Popup> {
    static constexpr const char* kStart = "AlertStart";
    static constexpr const char* kCatch = "AlertCatch";
    static constexpr const char* kRestart = "Alert";
    static constexpr const char* kFirstLoad = "TolvaneAlertFirstLoad";
    static constexpr float kRestartInterval = AppManagerAux::kAlertRestartInterval;
    static constexpr bool kGeometry = false;
    static constexpr bool kLanguage = true;
    using StartRecord = TracedItemAlertStart;
    using CatchRecord = TracedItemAlertCatch;
    using StartReply = RespondItemAlertStart;
    using CatchReply = RespondItemAlertCatch;
    static constexpr auto kSendStart = &WebManager::sendAlertStartRequest;
    static constexpr auto kSendCatch = &WebManager::sendAlertCatchRequest;
    static const AppAlertItem& none() { return AppManagerAux::AppAlertItemNull; }
};

template <>
struct PlacementKind<AppBannerItem> : OneModeKind<AppBannerItem, Mode::Banner> {
    static constexpr const char* kStart = "BannerStart";
    static constexpr const char* kCatch = "BannerCatch";
    static constexpr const char* kRestart = "Banner";
    static constexpr const char* kFirstLoad = "TolvaneBannerFirstLoad";
    static constexpr float kRestartInterval = AppManagerAux::kBannerRestartInterval;
    static constexpr bool kGeometry = false;
    static constexpr bool kLanguage = true;
    using StartRecord = TracedItemBannerStart;
    using CatchRecord = TracedItemBannerCatch;
    using StartReply = RespondItemBannerStart;
    using CatchReply = RespondItemBannerCatch;
    static constexpr auto kSendStart = &WebManager::sendBannerStartRequest;
    static constexpr auto kSendCatch = &WebManager::sendBannerCatchRequest;
    static const AppBannerItem& none() { return AppManagerAux::AppBannerItemNull; }
};

template <>
struct PlacementKind<AppNativeItem> : OneModeKind<AppNativeItem, Mode::Native> {
    static constexpr const char* kStart = "NativeStart";
    static constexpr const char* kCatch = "NativeCatch";
    static constexpr const char* kRestart = "Native";
    static constexpr const char* kFirstLoad = "TolvaneNativeFirstLoad";
    static constexpr float kRestartInterval = AppManagerAux::kNativeRestartInterval;
    static constexpr bool kGeometry = false;
    static constexpr bool kLanguage = true;
    using StartRecord = TracedItemNativeStart;
    using CatchRecord = TracedItemNativeCatch;
    using StartReply = RespondItemNativeStart;
    using CatchReply = RespondItemNativeCatch;
    static constexpr auto kSendStart = &WebManager::sendNativeStartRequest;
    static constexpr auto kSendCatch = &WebManager::sendNativeCatchRequest;
    static const AppNativeItem& none() { return AppManagerAux::AppNativeItemNull; }
};

// The more-games list: one request, no catch (its mark name is still "MoreCatch"), no restart
// callback, no first-launch flag and no choice.
template <>
struct PlacementKind<AppMoreItem> : OneModeKind<AppMoreItem, Mode::More> {
    static constexpr const char* kStart = "More";
    static constexpr const char* kCatch = "MoreCatch";
    static constexpr const char* kRestart = nullptr;
    static constexpr const char* kFirstLoad = nullptr;
    static constexpr bool kGeometry = false;
    static constexpr bool kLanguage = true;
    using StartRecord = TracedItemMore;
    using StartReply = RespondItemMore;
    static constexpr auto kSendStart = &WebManager::sendMoreRequest;
};

}  // namespace tolvane
