// The click-rate limiter: waits after a click on the server-corrected clock, counts shared by
// every placement, and the reset of a list whose apps were all clicked too recently.
#include "promokit/placements/AppMethodManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "promokit/core/runtime/TimeManager.h"
#include "promokit/core/runtime/UserDefaultManagerHost.h"
#include "support/FakeKitClock.h"
#include "support/PlacementsEnv.h"

namespace tolvane {
namespace {

constexpr std::time_t kWall = 1700000000;

template <class T>
T item(const std::string& package)
{
    T i;
    i.setPackage(package);
    return i;
}

class LimiterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock_ = std::make_shared<testsupport::FakeKitClock>(1000.0, kWall);
        setKitClock(clock_);
        Singleton<TimeManager>::getInstance()->setServerTime(static_cast<double>(kWall));
    }
    void TearDown() override { setKitClock(nullptr); }

    UserDefaultManagerHost* settings() { return UserDefaultManagerHost::host(); }

    testsupport::PlacementsEnv env_;
    std::shared_ptr<testsupport::FakeKitClock> clock_;
};

TEST_F(LimiterTest, APackageIsHeldBackForMoreThanTheMethodInMinutesAfterItsClick)
{
    struct Case {
        float method;
        double later;  // seconds after the click
        bool available;
    };
    const Case cases[] = {
        {0.0f, 0.0, false},  {0.0f, 1.0, true},   {5.0f, 299.0, false}, {5.0f, 300.0, false},
        {5.0f, 301.0, true}, {0.5f, 30.0, false}, {0.5f, 31.0, true},
    };
    auto* limiter = Singleton<AppMethodManager<AppScreenItem>>::getInstance();
    for (const Case& c : cases) {
        settings()->reset();
        clock_->setWall(kWall);
        limiter->setMethod(c.method);
        const AppScreenItem clicked = item<AppScreenItem>("com.a");
        EXPECT_TRUE(limiter->appIsAvailable(clicked)) << "never clicked";
        limiter->appOnClick(clicked);
        clock_->setWall(kWall + static_cast<std::time_t>(c.later));
        EXPECT_EQ(limiter->appIsAvailable(clicked), c.available)
            << "method " << c.method << ", " << c.later << " s later";
    }
}

TEST_F(LimiterTest, TheServerOffsetMovesTheClockTheWaitsAreMeasuredOn)
{
    auto* limiter = Singleton<AppMethodManager<AppAlertItem>>::getInstance();
    limiter->setMethod(1.0f);
    limiter->appOnClick(item<AppAlertItem>("com.a"));
    EXPECT_DOUBLE_EQ(settings()->getDoubleForKey("AppMethodWait_com.a", -1.0), static_cast<double>(kWall));
    // A server an hour ahead: the click is long past on the corrected clock.
    Singleton<TimeManager>::getInstance()->setServerTime(static_cast<double>(kWall + 3600));
    EXPECT_TRUE(limiter->appIsAvailable(item<AppAlertItem>("com.a")));
    // A server clock behind the click keeps the package back.
    Singleton<TimeManager>::getInstance()->setServerTime(static_cast<double>(kWall - 3600));
    EXPECT_FALSE(limiter->appIsAvailable(item<AppAlertItem>("com.a")));
}

TEST_F(LimiterTest, ClicksAreKeptPerPackageAcrossPlacements)
{
    auto* screen = Singleton<AppMethodManager<AppScreenItem>>::getInstance();
    auto* banner = Singleton<AppMethodManager<AppBannerItem>>::getInstance();
    screen->setMethod(10.0f);
    banner->setMethod(0.0f);
    screen->appOnClick(item<AppScreenItem>("com.a"));
    clock_->advance(5.0);
    banner->appOnClick(item<AppBannerItem>("com.a"));

    EXPECT_DOUBLE_EQ(settings()->getDoubleForKey("AppMethodWait_com.a", 0.0), static_cast<double>(kWall + 5));
    EXPECT_EQ(screen->appClickTimes(item<AppScreenItem>("com.a")), 2);
    EXPECT_EQ(banner->appClickTimes(item<AppBannerItem>("com.a")), 2);
    clock_->advance(1.0);
    // Each placement judges the shared click time by its own method.
    EXPECT_FALSE(screen->appIsAvailable(item<AppScreenItem>("com.a")));
    EXPECT_TRUE(banner->appIsAvailable(item<AppBannerItem>("com.a")));
    EXPECT_TRUE(screen->appIsAvailable(item<AppScreenItem>("com.b")));
}

TEST_F(LimiterTest, AClickWithoutAPackageOrOnAnUnavailableLocalItemStoresNothing)
{
    Singleton<AppMethodManager<AppStickeeItem>>::getInstance()->appOnClick(AppStickeeItem());
    EXPECT_FALSE(settings()->hasKey("AppMethodWait_"));
    EXPECT_FALSE(settings()->hasKey("AppMethodTimes_"));

    LocalCBItem local;  // id -1: never available
    local.setPackage("com.local");
    Singleton<AppMethodManager<LocalCBItem>>::getInstance()->appOnClick(local);
    EXPECT_FALSE(settings()->hasKey("AppMethodWait_com.local"));
    EXPECT_FALSE(settings()->hasKey("AppMethodTimes_com.local"));
}

TEST_F(LimiterTest, ANewListWithNothingAvailableClearsTheWaitsOfItsOwnPackagesOnly)
{
    auto* limiter = Singleton<AppMethodManager<AppNativeItem>>::getInstance();
    limiter->setMethod(60.0f);
    for (const char* p : {"com.a", "com.b", "com.other"}) limiter->appOnClick(item<AppNativeItem>(p));
    clock_->advance(10.0);

    // One app of the list may be shown: nothing is reset.
    limiter->appOnSetNewGroup({item<AppNativeItem>("com.a"), item<AppNativeItem>("com.fresh")});
    EXPECT_DOUBLE_EQ(settings()->getDoubleForKey("AppMethodWait_com.a", 0.0), static_cast<double>(kWall));

    limiter->appOnSetNewGroup({item<AppNativeItem>("com.a"), item<AppNativeItem>("com.b")});
    EXPECT_DOUBLE_EQ(settings()->getDoubleForKey("AppMethodWait_com.a", -1.0), 0.0);
    EXPECT_DOUBLE_EQ(settings()->getDoubleForKey("AppMethodWait_com.b", -1.0), 0.0);
    EXPECT_TRUE(limiter->appIsAvailable(item<AppNativeItem>("com.a")));
    EXPECT_FALSE(limiter->appIsAvailable(item<AppNativeItem>("com.other")));
    EXPECT_EQ(limiter->appClickTimes(item<AppNativeItem>("com.a")), 1) << "counts are kept";

    limiter->appOnSetNewGroup({});  // nothing to reset, nothing to fail
}

TEST_F(LimiterTest, TheMoreGamesLimiterHoldsAnAppOnlyDuringTheSecondOfItsClick)
{
    auto* more = Singleton<AppMethodManager<AppMoreItem>>::getInstance();
    EXPECT_EQ(more->getMethod(), 0.0f);
    more->appOnClick(item<AppMoreItem>("com.m"));
    EXPECT_FALSE(more->appIsAvailable(item<AppMoreItem>("com.m")));
    clock_->advance(1.0);
    EXPECT_TRUE(more->appIsAvailable(item<AppMoreItem>("com.m")));
}

}  // namespace
}  // namespace tolvane
