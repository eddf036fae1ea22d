// The rule that picks the item a placement shows next, and which store links may be opened.
#include "promokit/placements/PlacementChoice.h"

#include <gtest/gtest.h>

#include <memory>

#include "promokit/core/runtime/DeviceInfoManagerHost.h"
#include "promokit/core/runtime/TimeManager.h"
#include "promokit/core/runtime/UserDefaultManagerHost.h"
#include "promokit/placements/AppManager.h"
#include "support/FakeKitClock.h"
#include "support/PlacementsEnv.h"

namespace tolvane {
namespace {

constexpr std::time_t kWall = 1700000000;

struct ItemSetup {
    bool package = true;
    bool image = true;
    bool presented = false;
    bool clickedJustNow = false;
    bool storeModeWithoutImage = false;
    std::string os = "android";
};

class ChoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock_ = std::make_shared<testsupport::FakeKitClock>(1000.0, kWall);
        setKitClock(clock_);
        Singleton<TimeManager>::getInstance()->setServerTime(static_cast<double>(kWall));
    }
    void TearDown() override { setKitClock(nullptr); }

    // An item of the placement set up as asked; its tag is 7.
    template <class T>
    T make(const ItemSetup& s, std::set<unsigned int>& presented)
    {
        HostDeviceAnswers answers = DeviceInfoManagerHost::host()->answers();
        answers.osName = s.os;
        DeviceInfoManagerHost::host()->setAnswers(answers);
        T item;
        const std::string package = s.package ? "com.pick" : "";
        item.setPackage(package);
        item.setImageURL("http://images.example/" + std::to_string(++serial_) + ".png");
        item.setTag(7);
        if (s.image) env_.assets.write("Configs/Images/" + std::to_string(serial_) + ".png", "png");
        if (s.presented) presented.insert(7);
        auto* limiter = Singleton<AppMethodManager<T>>::getInstance();
        limiter->setMethod(5.0f);
        if (s.clickedJustNow) {
            T clicked;
            clicked.setPackage("com.pick");
            limiter->appOnClick(clicked);
        }
        return item;
    }

    testsupport::PlacementsEnv env_;
    std::shared_ptr<testsupport::FakeKitClock> clock_;
    int serial_ = 0;
};

TEST_F(ChoiceTest, AnItemIsShowableWithAPackageItsPictureNoPresentedTagAndNoRecentClick)
{
    struct Case {
        const char* what;
        ItemSetup setup;
        bool screen, stickee, banner, native, alert;
    };
    ItemSetup noPackage;
    noPackage.package = false;
    ItemSetup noImage;
    noImage.image = false;
    ItemSetup presented;
    presented.presented = true;
    ItemSetup clicked;
    clicked.clickedJustNow = true;
    ItemSetup storeModeAndroid;
    storeModeAndroid.image = false;
    storeModeAndroid.storeModeWithoutImage = true;
    ItemSetup storeModeIOS = storeModeAndroid;
    storeModeIOS.os = "ios";
    ItemSetup iosWithoutStoreMode;
    iosWithoutStoreMode.image = false;
    iosWithoutStoreMode.os = "ios";
    const Case cases[] = {
        {"everything in place", ItemSetup{}, true, true, true, true, true},
        {"no package", noPackage, false, false, false, false, false},
        {"picture missing", noImage, false, false, false, false, true},
        {"already presented", presented, false, false, false, false, false},
        {"clicked just now", clicked, false, false, false, false, false},
        {"store mode 1 on android", storeModeAndroid, false, false, false, false, true},
        {"store mode 1 on ios", storeModeIOS, true, false, false, false, true},
        {"ios, store mode 0", iosWithoutStoreMode, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        UserDefaultManagerHost::host()->reset();
        std::set<unsigned int> tags;
        AppScreenItem screen = make<AppScreenItem>(c.setup, tags);
        if (c.setup.storeModeWithoutImage) screen.setStoreMode(StoreMode::WithoutImage);
        EXPECT_EQ(placement::isShowable(screen, tags), c.screen) << c.what << " (interstitial)";
        tags.clear();
        EXPECT_EQ(placement::isShowable(make<AppStickeeItem>(c.setup, tags), tags), c.stickee)
            << c.what << " (stickee)";
        tags.clear();
        EXPECT_EQ(placement::isShowable(make<AppBannerItem>(c.setup, tags), tags), c.banner) << c.what << " (banner)";
        tags.clear();
        EXPECT_EQ(placement::isShowable(make<AppNativeItem>(c.setup, tags), tags), c.native) << c.what << " (native)";
        tags.clear();
        EXPECT_EQ(placement::isShowable(make<AppAlertItem>(c.setup, tags), tags), c.alert) << c.what << " (alert)";
    }
}

TEST_F(ChoiceTest, TheFirstShowableItemInListOrderIsChosenAndTheRecatchTestSkipsThePicture)
{
    std::set<unsigned int> presented = {1};
    std::vector<AppBannerItem> list(4);
    for (int i = 0; i < 4; ++i) {
        list[i].setPackage("com.b" + std::to_string(i));
        list[i].setTag(static_cast<unsigned int>(i + 1));
        list[i].setImageURL("http://images.example/b" + std::to_string(i) + ".png");
    }
    // Item 1 is presented, item 2 has no picture yet, items 3 and 4 have theirs.
    env_.assets.write("Configs/Images/b2.png", "png");
    env_.assets.write("Configs/Images/b3.png", "png");
    const AppBannerItem* pick = placement::firstShowable(list, presented);
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->getPackage(), "com.b2");
    // Still offered though its picture is missing: it keeps the list from being re-caught.
    EXPECT_TRUE(placement::stillOffered(list[1], presented));
    EXPECT_FALSE(placement::stillOffered(list[0], presented));
    presented = {1, 3, 4};
    EXPECT_EQ(placement::firstShowable(list, presented), nullptr);
    EXPECT_EQ(placement::firstShowable(std::vector<AppBannerItem>{}, presented), nullptr);
}

TEST(StoreLinkTest, OnlyMarketAndWebLinksOfANamedPackageMayBeOpened)
{
    struct Case {
        const char* package;
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"com.a", "market://details?id=com.a", true},
        {"com.a", "https://play.example/store/apps?id=com.a", true},
        {"com.a", "HTTP://play.example/a", true},
        {"", "market://details?id=com.a", false},
        {"com.a", "", false},
        {"com.a", "javascript:alert(1)", false},
        {"com.a", "file:///data/data/x", false},
        {"com.a", "intent://scan/#Intent;end", false},
        {"com.a", "details?id=com.a", false},
        {"com.a", "marketplace://x", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isStoreLinkAllowed(c.package, c.url), c.allowed) << c.package << " " << c.url;
    }
}

}  // namespace
}  // namespace tolvane
