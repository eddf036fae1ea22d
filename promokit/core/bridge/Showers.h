#pragma once
// The presenters: each keeps the item it shows and the callbacks through which it reports
// what the view did. The facade or the placement controller gives them items and installs the
// callbacks; on Android the views are Java classes (ShowersAndroid.h) whose reports come back
// through exported natives. Items and callbacks are each a guarded value: a callback is copied
// under its lock and called after it is released.
//
// getInstance() of the interstitial, stickee, banner and more presenters gives the platform's
// presenter, made on first use and never destroyed (Java threads may still report while the
// process exits).

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "promokit/core/runtime/Guarded.h"
#include "promokit/model/AppItems.h"

namespace tolvane {

class ScreenShower {
public:
    using ShouldShow = std::function<bool(const AppScreenItem&)>;
    using Report = std::function<void(const AppScreenItem&)>;

    static ScreenShower* getInstance();
    virtual ~ScreenShower() = default;

    virtual void setAppScreenItem(const AppScreenItem& item) { item_.set(item); }
    virtual void setShouldShowAppCallback(const ShouldShow& callback) { shouldShow_.set(callback); }
    virtual void setDidShowAppCallback(const Report& callback) { didShow_.set(callback); }
    virtual void setDidCloseAppCallback(const Report& callback) { didClose_.set(callback); }
    virtual void setDidClickAppCallback(const Report& callback) { didClick_.set(callback); }
    virtual ShouldShow getShouldShowAppCallback() const { return shouldShow_.get(); }
    virtual Report getDidShowAppCallback() const { return didShow_.get(); }
    virtual Report getDidCloseAppCallback() const { return didClose_.get(); }
    virtual Report getDidClickAppCallback() const { return didClick_.get(); }
    virtual void doShow() {}

    // A start interstitial (frame 4) with a start delay is shown that many seconds of the
    // kit's loop later (timer "ScreenShowerDoShow"); every other item at once.
    void show();
    AppScreenItem getAppScreenItem() const { return item_.get(); }

private:
    Guarded<ShouldShow> shouldShow_;
    Guarded<Report> didShow_;
    Guarded<Report> didClose_;
    Guarded<Report> didClick_;
    Guarded<AppScreenItem> item_;
};

class StickeeShower {
public:
    using Position = int;
    using Report = std::function<void(const AppStickeeItem&)>;

    static StickeeShower* getInstance();
    virtual ~StickeeShower() = default;

    virtual Position getPosition() const { return position_.get(); }
    virtual void setPosition(Position position) { position_.set(position); }
    virtual void show() {}
    virtual void hide() {}
    virtual void setAppStickeeItem(const AppStickeeItem& item) { item_.set(item); }
    virtual AppStickeeItem getAppStickeeItem() const { return item_.get(); }
    virtual void setDidShowAppCallback(const Report& callback) { didShow_.set(callback); }
    virtual void setDidCloseAppCallback(const Report& callback) { didClose_.set(callback); }
    virtual void setDidClickAppCallback(const Report& callback) { didClick_.set(callback); }
    virtual Report getDidShowAppCallback() const { return didShow_.get(); }
    virtual Report getDidCloseAppCallback() const { return didClose_.get(); }
    virtual Report getDidClickAppCallback() const { return didClick_.get(); }

private:
    Guarded<Position> position_{0};
    Guarded<Report> didShow_;
    Guarded<Report> didClose_;
    Guarded<Report> didClick_;
    Guarded<AppStickeeItem> item_;
};

class BannerShower {
public:
    using Report = std::function<void(const AppBannerItem&)>;

    static BannerShower* getInstance();
    virtual ~BannerShower() { destroy(); }

    virtual void show() {}
    virtual void hide(bool) {}
    virtual void setPos(bool flag, int value) { setPosIfChanged(flag, value); }
    virtual void setItem(const AppBannerItem& item) { item_.set(item); }
    // Empties the three callbacks.
    virtual void destroy();
    virtual Report getDidShowCallBack() const { return didShow_.get(); }
    virtual void setDidShowCallBack(const Report& callback) { didShow_.set(callback); }
    virtual Report getDidHideCallBack() const { return didHide_.get(); }
    virtual void setDidHideCallBack(const Report& callback) { didHide_.set(callback); }
    virtual Report getDidClickCallBack() const { return didClick_.get(); }
    virtual void setDidClickCallBack(const Report& callback) { didClick_.set(callback); }

    AppBannerItem getItem() const { return item_.get(); }

protected:
    // Stores the position; false when it was already that one.
    bool setPosIfChanged(bool flag, int value) { return pos_.setIfChanged({flag, value}); }

private:
    Guarded<std::pair<bool, int>> pos_{{false, 2}};
    Guarded<AppBannerItem> item_;
    Guarded<Report> didShow_;
    Guarded<Report> didHide_;
    Guarded<Report> didClick_;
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
    virtual void setAppMoreItems(const std::vector<AppMoreItem>& items) { items_.set(items); }
    virtual void setShouldShowMoreCallback(const ShouldShow& callback) { shouldShow_.set(callback); }
    virtual void setDidShowMoreCallback(const DidShow& callback) { didShow_.set(callback); }
    virtual void setDidCloseMoreCallback(const DidClose& callback) { didClose_.set(callback); }
    virtual void setDidClickMoreItemCallback(const DidClick& callback) { didClick_.set(callback); }
    virtual ShouldShow getShouldShowMoreCallback() const { return shouldShow_.get(); }
    virtual DidShow getDidShowMoreCallback() const { return didShow_.get(); }
    virtual DidClose getDidCloseMoreCallback() const { return didClose_.get(); }
    virtual DidClick getDidClickMoreItemCallback() const { return didClick_.get(); }

    std::vector<AppMoreItem> getAppMoreItems() const { return items_.get(); }

private:
    Guarded<ShouldShow> shouldShow_;
    Guarded<DidShow> didShow_;
    Guarded<DidClose> didClose_;
    Guarded<DidClick> didClick_;
    Guarded<std::vector<AppMoreItem>> items_;
};

class NativeShower {
public:
    using Report = std::function<void(const AppNativeItem&)>;

    // The platform's native presenter, owned by the caller; none on Android.
    static NativeShower* build();
    virtual ~NativeShower() { destroy(); }

    virtual void show() {}
    virtual void hide(bool) {}
    virtual void setFrame(float x, float y, float width, float height) { frame_.set({x, y, width, height}); }
    virtual void setItem(const AppNativeItem& item) { item_.set(item); }
    virtual void destroy();
    virtual std::string getToken() const { return token_.get(); }
    virtual void setToken(const std::string& token) { token_.set(token); }
    virtual Report getDidShowCallBack() const { return didShow_.get(); }
    virtual void setDidShowCallBack(const Report& callback) { didShow_.set(callback); }
    virtual Report getDidHideCallBack() const { return didHide_.get(); }
    virtual void setDidHideCallBack(const Report& callback) { didHide_.set(callback); }
    virtual Report getDidClickCallBack() const { return didClick_.get(); }
    virtual void setDidClickCallBack(const Report& callback) { didClick_.set(callback); }

private:
    Guarded<std::array<float, 4>> frame_{{0.0f, 0.0f, 160.0f, 90.0f}};
    Guarded<AppNativeItem> item_;
    Guarded<std::string> token_;
    Guarded<Report> didShow_;
    Guarded<Report> didHide_;
    Guarded<Report> didClick_;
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
