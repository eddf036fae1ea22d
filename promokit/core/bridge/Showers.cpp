#include "promokit/core/bridge/Showers.h"

#include "promokit/core/runtime/Schedule.h"

namespace tolvane {

using Lock = std::lock_guard<std::mutex>;

// Interstitial.

void ScreenShower::setAppScreenItem(const AppScreenItem& item)
{
    Lock l(mutex_);
    item_ = item;
}
void ScreenShower::setShouldShowAppCallback(const ShouldShow& c)
{
    Lock l(mutex_);
    shouldShow_ = c;
}
void ScreenShower::setDidShowAppCallback(const Report& c)
{
    Lock l(mutex_);
    didShow_ = c;
}
void ScreenShower::setDidCloseAppCallback(const Report& c)
{
    Lock l(mutex_);
    didClose_ = c;
}
void ScreenShower::setDidClickAppCallback(const Report& c)
{
    Lock l(mutex_);
    didClick_ = c;
}
ScreenShower::ShouldShow ScreenShower::getShouldShowAppCallback() const
{
    Lock l(mutex_);
    return shouldShow_;
}
ScreenShower::Report ScreenShower::getDidShowAppCallback() const
{
    Lock l(mutex_);
    return didShow_;
}
ScreenShower::Report ScreenShower::getDidCloseAppCallback() const
{
    Lock l(mutex_);
    return didClose_;
}
ScreenShower::Report ScreenShower::getDidClickAppCallback() const
{
    Lock l(mutex_);
    return didClick_;
}
AppScreenItem ScreenShower::getAppScreenItem() const
{
    Lock l(mutex_);
    return item_;
}

void ScreenShower::show()
{
    const AppScreenItem item = getAppScreenItem();
    const float delay = item.getStartFullDelayTime();
    if (item.getFrame() != FrameType::StartFull || delay == 0.0f) {
        doShow();
        return;
    }
    static const char* const kTimer = "ScreenShowerDoShow";
    Schedule::getInstance()->schedule(
        [this] {
            Schedule::getInstance()->unschedule(kTimer);
            doShow();
        },
        delay, kTimer);
}

// Stickee.

StickeeShower::Position StickeeShower::getPosition() const
{
    Lock l(mutex_);
    return position_;
}
void StickeeShower::setPosition(Position p)
{
    Lock l(mutex_);
    position_ = p;
}
void StickeeShower::setAppStickeeItem(const AppStickeeItem& item)
{
    Lock l(mutex_);
    item_ = item;
}
AppStickeeItem StickeeShower::getAppStickeeItem() const
{
    Lock l(mutex_);
    return item_;
}
void StickeeShower::setDidShowAppCallback(const Report& c)
{
    Lock l(mutex_);
    didShow_ = c;
}
void StickeeShower::setDidCloseAppCallback(const Report& c)
{
    Lock l(mutex_);
    didClose_ = c;
}
void StickeeShower::setDidClickAppCallback(const Report& c)
{
    Lock l(mutex_);
    didClick_ = c;
}
StickeeShower::Report StickeeShower::getDidShowAppCallback() const
{
    Lock l(mutex_);
    return didShow_;
}
StickeeShower::Report StickeeShower::getDidCloseAppCallback() const
{
    Lock l(mutex_);
    return didClose_;
}
StickeeShower::Report StickeeShower::getDidClickAppCallback() const
{
    Lock l(mutex_);
    return didClick_;
}

// Banner.

void BannerShower::setPos(bool flag, int value)
{
    Lock l(mutex_);
    posFlag_ = flag;
    posValue_ = value;
}
void BannerShower::setItem(const AppBannerItem& item)
{
    Lock l(mutex_);
    item_ = item;
}
void BannerShower::destroy()
{
    Lock l(mutex_);
    didHide_ = nullptr;
    didClick_ = nullptr;
    didShow_ = nullptr;
}
BannerShower::Report BannerShower::getDidShowCallBack() const
{
    Lock l(mutex_);
    return didShow_;
}
void BannerShower::setDidShowCallBack(const Report& c)
{
    Lock l(mutex_);
    didShow_ = c;
}
BannerShower::Report BannerShower::getDidHideCallBack() const
{
    Lock l(mutex_);
    return didHide_;
}
void BannerShower::setDidHideCallBack(const Report& c)
{
    Lock l(mutex_);
    didHide_ = c;
}
BannerShower::Report BannerShower::getDidClickCallBack() const
{
    Lock l(mutex_);
    return didClick_;
}
void BannerShower::setDidClickCallBack(const Report& c)
{
    Lock l(mutex_);
    didClick_ = c;
}
AppBannerItem BannerShower::getItem() const
{
    Lock l(mutex_);
    return item_;
}

// More games.

void MoreShower::setAppMoreItems(const std::vector<AppMoreItem>& items)
{
    Lock l(mutex_);
    items_ = items;
}
void MoreShower::setShouldShowMoreCallback(const ShouldShow& c)
{
    Lock l(mutex_);
    shouldShow_ = c;
}
void MoreShower::setDidShowMoreCallback(const DidShow& c)
{
    Lock l(mutex_);
    didShow_ = c;
}
void MoreShower::setDidCloseMoreCallback(const DidClose& c)
{
    Lock l(mutex_);
    didClose_ = c;
}
void MoreShower::setDidClickMoreItemCallback(const DidClick& c)
{
    Lock l(mutex_);
    didClick_ = c;
}
MoreShower::ShouldShow MoreShower::getShouldShowMoreCallback() const
{
    Lock l(mutex_);
    return shouldShow_;
}
MoreShower::DidShow MoreShower::getDidShowMoreCallback() const
{
    Lock l(mutex_);
    return didShow_;
}
MoreShower::DidClose MoreShower::getDidCloseMoreCallback() const
{
    Lock l(mutex_);
    return didClose_;
}
MoreShower::DidClick MoreShower::getDidClickMoreItemCallback() const
{
    Lock l(mutex_);
    return didClick_;
}
std::vector<AppMoreItem> MoreShower::getAppMoreItems() const
{
    Lock l(mutex_);
    return items_;
}

// Native ad.

NativeShower* NativeShower::build()
{
    return nullptr;  // no native view on Android
}

void NativeShower::setFrame(float x, float y, float width, float height)
{
    Lock l(mutex_);
    frame_[0] = x;
    frame_[1] = y;
    frame_[2] = width;
    frame_[3] = height;
}
void NativeShower::setItem(const AppNativeItem& item)
{
    Lock l(mutex_);
    item_ = item;
}
void NativeShower::destroy()
{
    Lock l(mutex_);
    didShow_ = nullptr;
    didHide_ = nullptr;
    didClick_ = nullptr;
}
std::string NativeShower::getToken() const
{
    Lock l(mutex_);
    return token_;
}
void NativeShower::setToken(const std::string& t)
{
    Lock l(mutex_);
    token_ = t;
}
NativeShower::Report NativeShower::getDidShowCallBack() const
{
    Lock l(mutex_);
    return didShow_;
}
void NativeShower::setDidShowCallBack(const Report& c)
{
    Lock l(mutex_);
    didShow_ = c;
}
NativeShower::Report NativeShower::getDidHideCallBack() const
{
    Lock l(mutex_);
    return didHide_;
}
void NativeShower::setDidHideCallBack(const Report& c)
{
    Lock l(mutex_);
    didHide_ = c;
}
NativeShower::Report NativeShower::getDidClickCallBack() const
{
    Lock l(mutex_);
    return didClick_;
}
void NativeShower::setDidClickCallBack(const Report& c)
{
    Lock l(mutex_);
    didClick_ = c;
}

}  // namespace tolvane
