#pragma once
// The presenters: each keeps the item it shows and the callbacks through which it reports
// what the view did. The facade or the placement controller gives them items and installs the
// callbacks; on Android the views are Java classes (ShowersAndroid.h) whose reports come back
// through exported natives. Items and callbacks are guarded by a lock per presenter: a
// callback is copied under it and called after it is released.
//
// getInstance() of the interstitial, stickee, banner and more presenters gives the platform's
// presenter, made on first use and never destroyed (Java threads may still report while the
// process exits).

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "promokit/model/AppItems.h"

namespace tolvane {

class ScreenShower {
public:
    using ShouldShow = std::function<bool(const AppScreenItem&)>;
    using Report = std::function<void(const AppScreenItem&)>;

    static ScreenShower* getInstance();
    virtual ~ScreenShower() = default;

    virtual void setAppScreenItem(const AppScreenItem& item);
    virtual void setShouldShowAppCallback(const ShouldShow& callback);
    virtual void setDidShowAppCallback(const Report& callback);
    virtual void setDidCloseAppCallback(const Report& callback);
    virtual void setDidClickAppCallback(const Report& callback);
    virtual ShouldShow getShouldShowAppCallback() const;
    virtual Report getDidShowAppCallback() const;
    virtual Report getDidCloseAppCallback() const;
    virtual Report getDidClickAppCallback() const;
    virtual void doShow() {}

    // A start interstitial (frame 4) with a start delay is shown that many seconds of the
    // kit's loop later (timer "ScreenShowerDoShow"); every other item at once.
    void show();
    AppScreenItem getAppScreenItem() const;

protected:
    mutable std::mutex mutex_;
    ShouldShow shouldShow_;
    Report didShow_;
    Report didClose_;
    Report didClick_;
    AppScreenItem item_;
};

class StickeeShower {
public:
    using Position = int;
    using Report = std::function<void(const AppStickeeItem&)>;

    static StickeeShower* getInstance();
    virtual ~StickeeShower() = default;

    virtual Position getPosition() const;
    virtual void setPosition(Position position);
    virtual void show() {}
    virtual void hide() {}
    virtual void setAppStickeeItem(const AppStickeeItem& item);
    virtual AppStickeeItem getAppStickeeItem() const;
    virtual void setDidShowAppCallback(const Report& callback);
    virtual void setDidCloseAppCallback(const Report& callback);
    virtual void setDidClickAppCallback(const Report& callback);
    virtual Report getDidShowAppCallback() const;
    virtual Report getDidCloseAppCallback() const;
    virtual Report getDidClickAppCallback() const;

protected:
    mutable std::mutex mutex_;
    Position position_ = 0;
    Report didShow_;
    Report didClose_;
    Report didClick_;
    AppStickeeItem item_;
};

class BannerShower {
public:
    using Report = std::function<void(const AppBannerItem&)>;

    static BannerShower* getInstance();
    virtual ~BannerShower() { destroy(); }

    virtual void show() {}
    virtual void hide(bool) {}
    virtual void setPos(bool flag, int value);
    virtual void setItem(const AppBannerItem& item);
    // Empties the three callbacks.
    virtual void destroy();
    virtual Report getDidShowCallBack() const;
    virtual void setDidShowCallBack(const Report& callback);
    virtual Report getDidHideCallBack() const;
    virtual void setDidHideCallBack(const Report& callback);
    virtual Report getDidClickCallBack() const;
    virtual void setDidClickCallBack(const Report& callback);

    AppBannerItem getItem() const;

protected:
    mutable std::mutex mutex_;
    bool posFlag_ = false;
    int posValue_ = 2;
    AppBannerItem item_;
    Report didShow_;
    Report didHide_;
    Report didClick_;
};

class MoreShower {
public:
    using ShouldShow = std::function<bool()>;
    using DidShow = std::function<void(const std::vector<AppMoreItem>&)>;
    using DidClose = std::function<void()>;
    using DidClick = std::function<void(const AppMoreItem&)>;

    static MoreShower* getInstance();
    virtual ~MoreShower() = default;

    virtual void show() {}
    virtual void setAppMoreItems(const std::vector<AppMoreItem>& items);
    virtual void setShouldShowMoreCallback(const ShouldShow& callback);
    virtual void setDidShowMoreCallback(const DidShow& callback);
    virtual void setDidCloseMoreCallback(const DidClose& callback);
    virtual void setDidClickMoreItemCallback(const DidClick& callback);
    virtual ShouldShow getShouldShowMoreCallback() const;
    virtual DidShow getDidShowMoreCallback() const;
    virtual DidClose getDidCloseMoreCallback() const;
    virtual DidClick getDidClickMoreItemCallback() const;

    std::vector<AppMoreItem> getAppMoreItems() const;

protected:
    mutable std::mutex mutex_;
    ShouldShow shouldShow_;
    DidShow didShow_;
    DidClose didClose_;
    DidClick didClick_;
    std::vector<AppMoreItem> items_;
};

class NativeShower {
public:
    using Report = std::function<void(const AppNativeItem&)>;

    // The platform's native presenter, owned by the caller; none on Android.
    static NativeShower* build();
    virtual ~NativeShower() { destroy(); }

    virtual void show() {}
    virtual void hide(bool) {}
    virtual void setFrame(float x, float y, float width, float height);
    virtual void setItem(const AppNativeItem& item);
    virtual void destroy();
    virtual std::string getToken() const;
    virtual void setToken(const std::string& token);
    virtual Report getDidShowCallBack() const;
    virtual void setDidShowCallBack(const Report& callback);
    virtual Report getDidHideCallBack() const;
    virtual void setDidHideCallBack(const Report& callback);
    virtual Report getDidClickCallBack() const;
    virtual void setDidClickCallBack(const Report& callback);

protected:
    mutable std::mutex mutex_;
    float frame_[4] = {0.0f, 0.0f, 160.0f, 90.0f};
    AppNativeItem item_;
    std::string token_;
    Report didShow_;
    Report didHide_;
    Report didClick_;
};

class LoadingUI {
public:
    static LoadingUI* getInstance();
    virtual ~LoadingUI() = default;
    virtual void show() = 0;
    // The function is neither kept nor run.
    virtual void show(std::function<void()>) { show(); }
    virtual void hide() = 0;
};

}  // namespace tolvane
