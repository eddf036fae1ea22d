#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "promokit/core/runtime/WireTypes.h"
#include "promokit/model/AppConfigItem.h"
#include "promokit/model/AppItems.h"
#include "promokit/model/LocalCBItem.h"
#include "promokit/model/Serializable.h"

namespace tolvane {

// Restart period of a placement until its first reply sets one, seconds.
constexpr float kScreenRestartInterval = 7200.0f;
constexpr float kStickeeRestartInterval = 7200.0f;
constexpr float kAlertRestartInterval = 7200.0f;
constexpr float kBannerRestartInterval = 7200.0f;
constexpr float kNativeRestartInterval = 7200.0f;
// Seconds between banner rotations until a reply sets it.
constexpr float kBannerRefreshInterval = 30.0f;
// Most items a reply's list may hold: a list over it is refused whole (a JSON error), so no
// reply can fill memory, the picture queue or the cached copy with items.
constexpr std::size_t kMaxListItems = 1000;

// Base of every parsed server reply. The web manager stores deserialize's result as the
// success flag; replies are never written.
class RespondItem : public Serializable {
public:
    virtual bool getSuccess() const { return success_; }
    virtual void setSuccess(bool v) { success_ = v; }

private:
    bool success_ = false;
};

// The part every item-carrying reply shares: the server clock and the items, split into
// apps not installed on the device (server order, duplicates kept) and installed apps (one
// per package, ordered by package).
template <class Item>
class RespondItemWithApps : public RespondItem {
public:
    using ItemType = Item;
    virtual const std::vector<Item>& getApps() const { return apps_; }
    virtual void setApps(const std::vector<Item>& v) { apps_ = v; }
    virtual const std::vector<Item>& getInstalledApps() const { return installedApps_; }
    virtual void setInstalledApps(const std::vector<Item>& v) { installedApps_ = v; }
    virtual const double& getTime() const { return time_; }
    virtual void setTime(const double& v) { time_ = v; }

private:
    std::vector<Item> apps_;
    std::vector<Item> installedApps_;
    double time_ = 0.0;
};

#define TOLVANE_REPLY_MEMBER(Type, Name, member) \
public:                                          \
    virtual Type get##Name() const               \
    {                                            \
        return member;                           \
    }                                            \
    virtual void set##Name(Type v)               \
    {                                            \
        member = v;                              \
    }

class RespondItemScreenStart : public RespondItemWithApps<AppScreenItem> {
public:
    bool deserialize(const std::string& body) override;
    TOLVANE_REPLY_MEMBER(float, Method, method_)
    TOLVANE_REPLY_MEMBER(FrameType, Frame, frame_)
    TOLVANE_REPLY_MEMBER(int, Cache, cache_)
    TOLVANE_REPLY_MEMBER(int, RestartInterval, restartInterval_)
    TOLVANE_REPLY_MEMBER(int, TrackInterval, trackInterval_)
    TOLVANE_REPLY_MEMBER(float, StartFullDelayTime, startFullDelayTime_)
    TOLVANE_REPLY_MEMBER(StoreJumpAction, StoreJumpAction, storeJumpAction_)
    TOLVANE_REPLY_MEMBER(StoreMode, StoreMode, storeMode_)
    TOLVANE_REPLY_MEMBER(StartFullShowMode, StartFullShowMode, startFullShowMode_)
    TOLVANE_REPLY_MEMBER(bool, CheckEnable, checkEnable_)
    TOLVANE_REPLY_MEMBER(DownloadMode, DownloadMode, downloadMode_)
private:
    float method_ = 0.0f;
    FrameType frame_ = FrameType::Default;
    int cache_ = 0;
    int restartInterval_ = static_cast<int>(kScreenRestartInterval);
    int trackInterval_ = 0;
    float startFullDelayTime_ = 0.0f;
    StoreJumpAction storeJumpAction_ = StoreJumpAction::Default;
    StoreMode storeMode_ = StoreMode::Default;
    StartFullShowMode startFullShowMode_ = StartFullShowMode::Once;
    bool checkEnable_ = false;
    DownloadMode downloadMode_ = DownloadMode::Default;
};

class RespondItemStickeeStart : public RespondItemWithApps<AppStickeeItem> {
public:
    bool deserialize(const std::string& body) override;
    TOLVANE_REPLY_MEMBER(float, Method, method_)
    TOLVANE_REPLY_MEMBER(int, Cache, cache_)
    TOLVANE_REPLY_MEMBER(float, SwitchTime, switchTime_)
    TOLVANE_REPLY_MEMBER(bool, ShowClose, showClose_)
    TOLVANE_REPLY_MEMBER(int, RestartInterval, restartInterval_)
    TOLVANE_REPLY_MEMBER(int, TrackInterval, trackInterval_)
    TOLVANE_REPLY_MEMBER(StoreJumpAction, StoreJumpAction, storeJumpAction_)
private:
    float method_ = 0.0f;
    int cache_ = 0;
    float switchTime_ = 0.0f;
    bool showClose_ = false;
    int restartInterval_ = static_cast<int>(kStickeeRestartInterval);
    int trackInterval_ = 0;
    StoreJumpAction storeJumpAction_ = StoreJumpAction::Default;
};

class RespondItemAlertStart : public RespondItemWithApps<AppAlertItem> {
public:
    bool deserialize(const std::string& body) override;
    TOLVANE_REPLY_MEMBER(float, Method, method_)
    TOLVANE_REPLY_MEMBER(int, Cache, cache_)
    TOLVANE_REPLY_MEMBER(int, RestartInterval, restartInterval_)
    TOLVANE_REPLY_MEMBER(int, TrackInterval, trackInterval_)
    TOLVANE_REPLY_MEMBER(StoreJumpAction, StoreJumpAction, storeJumpAction_)
private:
    float method_ = 0.0f;
    int cache_ = 0;
    int restartInterval_ = static_cast<int>(kAlertRestartInterval);
    int trackInterval_ = 0;
    StoreJumpAction storeJumpAction_ = StoreJumpAction::Default;
};

class RespondItemBannerStart : public RespondItemWithApps<AppBannerItem> {
public:
    bool deserialize(const std::string& body) override;
    TOLVANE_REPLY_MEMBER(float, Method, method_)
    TOLVANE_REPLY_MEMBER(int, Cache, cache_)
    TOLVANE_REPLY_MEMBER(int, RestartInterval, restartInterval_)
    TOLVANE_REPLY_MEMBER(int, TrackInterval, trackInterval_)
    TOLVANE_REPLY_MEMBER(int, RefreshInterval, refreshInterval_)
    TOLVANE_REPLY_MEMBER(StoreJumpAction, StoreJumpAction, storeJumpAction_)
private:
    float method_ = 0.0f;
    int cache_ = 0;
    int restartInterval_ = static_cast<int>(kBannerRestartInterval);
    int trackInterval_ = 0;
    int refreshInterval_ = static_cast<int>(kBannerRefreshInterval);
    StoreJumpAction storeJumpAction_ = StoreJumpAction::Default;
};

class RespondItemNativeStart : public RespondItemWithApps<AppNativeItem> {
public:
    bool deserialize(const std::string& body) override;
    TOLVANE_REPLY_MEMBER(float, Method, method_)
    TOLVANE_REPLY_MEMBER(int, Cache, cache_)
    TOLVANE_REPLY_MEMBER(int, RestartInterval, restartInterval_)
    TOLVANE_REPLY_MEMBER(int, TrackInterval, trackInterval_)
    TOLVANE_REPLY_MEMBER(StoreJumpAction, StoreJumpAction, storeJumpAction_)
private:
    float method_ = 0.0f;
    int cache_ = 0;
    int restartInterval_ = static_cast<int>(kNativeRestartInterval);
    int trackInterval_ = 0;
    StoreJumpAction storeJumpAction_ = StoreJumpAction::Default;
};

class RespondItemScreenCatch : public RespondItemWithApps<AppScreenItem> {
public:
    bool deserialize(const std::string& body) override;
    TOLVANE_REPLY_MEMBER(float, Method, method_)
    TOLVANE_REPLY_MEMBER(FrameType, Frame, frame_)
    TOLVANE_REPLY_MEMBER(int, Cache, cache_)
    TOLVANE_REPLY_MEMBER(float, StartFullDelayTime, startFullDelayTime_)
    TOLVANE_REPLY_MEMBER(StoreJumpAction, StoreJumpAction, storeJumpAction_)
    TOLVANE_REPLY_MEMBER(StoreMode, StoreMode, storeMode_)
    TOLVANE_REPLY_MEMBER(StartFullShowMode, StartFullShowMode, startFullShowMode_)
    TOLVANE_REPLY_MEMBER(bool, CheckEnable, checkEnable_)
    TOLVANE_REPLY_MEMBER(DownloadMode, DownloadMode, downloadMode_)
private:
    float method_ = 0.0f;
    FrameType frame_ = FrameType::Default;
    int cache_ = 0;
    float startFullDelayTime_ = 0.0f;
    StoreJumpAction storeJumpAction_ = StoreJumpAction::Default;
    StoreMode storeMode_ = StoreMode::Default;
    StartFullShowMode startFullShowMode_ = StartFullShowMode::Once;
    bool checkEnable_ = false;
    DownloadMode downloadMode_ = DownloadMode::Default;
};

class RespondItemStickeeCatch : public RespondItemWithApps<AppStickeeItem> {
public:
    bool deserialize(const std::string& body) override;
    TOLVANE_REPLY_MEMBER(float, Method, method_)
    TOLVANE_REPLY_MEMBER(int, Cache, cache_)
    TOLVANE_REPLY_MEMBER(float, SwitchTime, switchTime_)
    TOLVANE_REPLY_MEMBER(bool, ShowClose, showClose_)
    TOLVANE_REPLY_MEMBER(StoreJumpAction, StoreJumpAction, storeJumpAction_)
private:
    float method_ = 0.0f;
    int cache_ = 0;
    float switchTime_ = 0.0f;
    bool showClose_ = false;
    StoreJumpAction storeJumpAction_ = StoreJumpAction::Default;
};

class RespondItemAlertCatch : public RespondItemWithApps<AppAlertItem> {
public:
    bool deserialize(const std::string& body) override;
    TOLVANE_REPLY_MEMBER(float, Method, method_)
    TOLVANE_REPLY_MEMBER(int, Cache, cache_)
    TOLVANE_REPLY_MEMBER(StoreJumpAction, StoreJumpAction, storeJumpAction_)
private:
    float method_ = 0.0f;
    int cache_ = 0;
    StoreJumpAction storeJumpAction_ = StoreJumpAction::Default;
};

class RespondItemBannerCatch : public RespondItemWithApps<AppBannerItem> {
public:
    bool deserialize(const std::string& body) override;
    TOLVANE_REPLY_MEMBER(float, Method, method_)
    TOLVANE_REPLY_MEMBER(int, Cache, cache_)
    TOLVANE_REPLY_MEMBER(int, RefreshInterval, refreshInterval_)
    TOLVANE_REPLY_MEMBER(StoreJumpAction, StoreJumpAction, storeJumpAction_)
private:
    float method_ = 0.0f;
    int cache_ = 0;
    int refreshInterval_ = 0;
    StoreJumpAction storeJumpAction_ = StoreJumpAction::Default;
};

class RespondItemNativeCatch : public RespondItemWithApps<AppNativeItem> {
public:
    bool deserialize(const std::string& body) override;
    TOLVANE_REPLY_MEMBER(float, Method, method_)
    TOLVANE_REPLY_MEMBER(int, Cache, cache_)
    TOLVANE_REPLY_MEMBER(StoreJumpAction, StoreJumpAction, storeJumpAction_)
private:
    float method_ = 0.0f;
    int cache_ = 0;
    StoreJumpAction storeJumpAction_ = StoreJumpAction::Default;
};

class RespondItemMore : public RespondItemWithApps<AppMoreItem> {
public:
    bool deserialize(const std::string& body) override;
    TOLVANE_REPLY_MEMBER(int, RestartInterval, restartInterval_)
    TOLVANE_REPLY_MEMBER(int, TrackInterval, trackInterval_)
    TOLVANE_REPLY_MEMBER(StoreJumpAction, StoreJumpAction, storeJumpAction_)
private:
    int restartInterval_ = static_cast<int>(kAlertRestartInterval);
    int trackInterval_ = 0;
    StoreJumpAction storeJumpAction_ = StoreJumpAction::Default;
};

#undef TOLVANE_REPLY_MEMBER

// The remote configuration download; holds the item read from the whole body. Use cache is
// set by the web manager for a not-modified answer.
class RespondItemAppConfig : public RespondItem {
public:
    bool deserialize(const std::string& body) override;
    virtual const AppConfigItem& getAppConfigItem() const { return item_; }
    virtual void setAppConfigItem(const AppConfigItem& v) { item_ = v; }
    virtual bool getUseCache() const { return useCache_; }
    virtual void setUseCache(bool v) { useCache_ = v; }

private:
    AppConfigItem item_;
    bool useCache_ = false;
};

// The local cross-promotion download: a JSON array of entries.
class RespondItemLocalCB : public RespondItem {
public:
    bool deserialize(const std::string& body) override;
    virtual const std::vector<LocalCBItem>& getLocalCBItems() const { return items_; }
    virtual void setLocalCBItems(const std::vector<LocalCBItem>& v) { items_ = v; }
    virtual bool getUseCache() const { return useCache_; }
    virtual void setUseCache(bool v) { useCache_ = v; }

private:
    std::vector<LocalCBItem> items_;
    bool useCache_ = false;
};

// Acknowledgements: success only. A body with an "err" member is the server's refusal.
class RespondItemInit : public RespondItem {
public:
    bool deserialize(const std::string& body) override;
};
class RespondItemShow : public RespondItem {
public:
    bool deserialize(const std::string& body) override;
};
class RespondItemClick : public RespondItem {
public:
    bool deserialize(const std::string& body) override;
};
class RespondItemAction : public RespondItem {
public:
    bool deserialize(const std::string& body) override;
};
class RespondItemUserTrack : public RespondItem {
public:
    bool deserialize(const std::string& body) override;
};
class RespondItemMark : public RespondItem {
public:
    bool deserialize(const std::string& body) override;
};

}  // namespace tolvane
