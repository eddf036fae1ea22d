#pragma once
// The Android halves of the presenters: item values go to the static methods of the Java
// views (TLScreenShower, TLStickeeShower, TLBannerShower, TLMoreShower, TLLoadingUI); the
// views' reports come back through the natives in ShowersAndroid.cpp, which rebuild the item
// and post the installed callback to the kit's main-thread queue (should-display questions
// are answered at once, on the calling thread).

#include "promokit/core/bridge/Showers.h"

namespace tolvane {

class ScreenShowerAndroid : public ScreenShower {
public:
    void setAppScreenItem(const AppScreenItem& item) override;
    void doShow() override;
};

class StickeeShowerAndroid : public StickeeShower {
public:
    void setPosition(Position position) override;
    void show() override;
    void hide() override;
    void setAppStickeeItem(const AppStickeeItem& item) override;
};

class BannerShowerAndroid : public BannerShower {
public:
    void show() override;
    void hide(bool flag) override;
    void setPos(bool flag, int value) override;
    void setItem(const AppBannerItem& item) override;

    static bool isVisible();
    static bool hasInstance();
};

class MoreShowerAndroid : public MoreShower {
public:
    void show() override;
    void setAppMoreItems(const std::vector<AppMoreItem>& items) override;
};

class LoadingUIAndroid : public LoadingUI {
public:
    using LoadingUI::show;
    void show() override;
    void hide() override;
};

}  // namespace tolvane
