// The banner against the local kit server on a fake clock: show and hide, the rotation timer
// and its switch times in whole device seconds, presented and clicked reports, re-catch.
#include "kit/place_support.h"

namespace placetest {
namespace {

using tolvane::DeviceInfoManagerHost;

class BannerTest : public PlacementTest {
protected:
    void SetUp() override
    {
        PlacementTest::SetUp();
        manager->setBannerPresenter(banner);
    }

    std::int64_t now() const { return static_cast<std::int64_t>(clock->wallSeconds()); }
    bool scheduled() const { return tolvane::Schedule::getInstance()->isScheduled("checkAndShowBanner"); }

    std::shared_ptr<RecordingBanner> banner = std::make_shared<RecordingBanner>();
};

TEST_F(BannerTest, OneSessionRotatesOnItsSwitchTimesAndRecatchesWhenUsedUp)
{
    kit->script("start:banner", {ok(replyBody({"com.a", "com.b"}, {{"banner_time", "30"}}))});
    kit->script("catch:banner", {ok(replyBody({"com.c"}, {{"banner_time", "0"}}))});
    openGate();

    // Shown before the placement was started: the view shows, nothing is picked.
    manager->showBanner();
    manager->showBanner();
    EXPECT_EQ(banner->shows, 1);
    EXPECT_TRUE(banner->given.empty());
    EXPECT_FALSE(scheduled());

    manager->startBanner();
    // The start reply runs the check; until a picture is in it retries every second.
    ASSERT_TRUE(picturesIn([&] { return aux->bannerItems(); }));
    ASSERT_TRUE(advanceUntil([&] { return !banner->given.empty(); }));
    const std::int64_t t0 = now();
    EXPECT_EQ(banner->given, std::vector<std::string>{"com.a"});
    EXPECT_EQ(aux->bannerSwitchTime(), t0 + 30);

    // At exactly the switch time nothing changes and a full interval is armed again.
    advance(29.0f);
    advance(1.0f);
    EXPECT_EQ(banner->given.size(), 1u);
    EXPECT_TRUE(scheduled());
    // Past it, the first showable item again: a pick alone does not mark it.
    advance(30.0f);
    EXPECT_EQ(banner->given, (std::vector<std::string>{"com.a", "com.a"}));
    EXPECT_EQ(aux->bannerSwitchTime(), t0 + 90);

    // The view reports its display: the next change picks the next item.
    manager->setAppIsPresented(banner->getItem());
    advance(30.0f);
    EXPECT_EQ(banner->given.size(), 2u);
    advance(30.0f);
    ASSERT_EQ(banner->given, (std::vector<std::string>{"com.a", "com.a", "com.b"}));
    const std::int64_t bSwitch = aux->bannerSwitchTime();
    EXPECT_EQ(bSwitch, t0 + 150);

    // Hiding cancels the timer and tells the view once.
    manager->hideBanner(true);
    manager->hideBanner(false);
    EXPECT_EQ(banner->hides, std::vector<bool>{true});
    EXPECT_FALSE(scheduled());
    // Shown again before the switch time: same item, timer for the seconds left.
    advance(10.0f);
    manager->showBanner();
    EXPECT_EQ(banner->shows, 2);
    EXPECT_EQ(banner->given.size(), 3u);
    EXPECT_TRUE(scheduled());

    // A click: store page, and with a presented and b just clicked the list is used up.
    manager->setAppIsClicked(banner->getItem());
    const auto opened = DeviceInfoManagerHost::host()->openedStorePages();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].package, "com.b");
    ASSERT_TRUE(waitFor("catch:banner", 1));
    ASSERT_TRUE(pumpUntil([&] { return aux->bannerItems().size() == 1; }));
    EXPECT_FLOAT_EQ(aux->bannerRefreshInterval(), 30.0f) << "an interval of 0 keeps the last one";
    EXPECT_EQ(banner->given.size(), 3u) << "a catch reply starts no rotation";
    ASSERT_TRUE(picturesIn([&] { return aux->bannerItems(); }));

    // The timer armed for the seconds left fires at b's switch time, which changes nothing;
    // the one after it puts c up.
    ASSERT_TRUE(advanceUntil([&] { return banner->given.size() == 4; }, 60));
    EXPECT_EQ(banner->given.back(), "com.c");
    EXPECT_GT(now(), bSwitch);

    manager->setBannerPos(true, 5);
    EXPECT_EQ(banner->positions, (std::vector<std::pair<bool, int>>{{true, 5}}));

    flushTracking();
    EXPECT_EQ(uploadedEvents(), (std::vector<Tracked>{{"show", "banner", "com.a"}, {"click", "banner", "com.b"}}));
}

TEST_F(BannerTest, WithNothingShowableTheViewKeepsItsItemAndTheCheckRunsEverySecond)
{
    kit->script("start:banner", {ok(replyBody({"com.a"}, {{"method", "10"}}))});
    kit->script("catch:banner", {failing(), failing(), failing(), ok(replyBody({"com.a"}, {{"method", "10"}}))});
    openGate();
    manager->showBanner();
    manager->startBanner();
    ASSERT_TRUE(picturesIn([&] { return aux->bannerItems(); }));
    ASSERT_TRUE(advanceUntil([&] { return !banner->given.empty(); }));
    // A click holds the only app back for ten minutes: the list goes, its catch keeps failing.
    manager->setAppIsClicked(banner->getItem());
    ASSERT_TRUE(waitFor("catch:banner", 1));
    ASSERT_TRUE(retryArmed("requestBannerCatch"));
    advance(30.0f);
    ASSERT_TRUE(waitFor("catch:banner", 2));
    ASSERT_TRUE(retryArmed("requestBannerCatch"));
    advance(30.0f);
    ASSERT_TRUE(waitFor("catch:banner", 3));
    ASSERT_TRUE(retryArmed("requestBannerCatch"));
    // Past the switch time with nothing to pick: the view keeps its item, the check runs each
    // second.
    for (int i = 0; i < 10; ++i) advance(1.0f);
    EXPECT_EQ(banner->given.size(), 1u);
    EXPECT_EQ(banner->getItem().getPackage(), "com.a");
    EXPECT_TRUE(scheduled());
    advance(20.0f);
    ASSERT_TRUE(waitFor("catch:banner", 4));
    ASSERT_TRUE(pumpUntil([&] { return aux->bannerItems().size() == 1; }));
    ASSERT_TRUE(picturesIn([&] { return aux->bannerItems(); }));
    // The new list was held back whole, so its waits were cleared: the app shows again at the
    // next one-second check.
    ASSERT_TRUE(advanceUntil([&] { return banner->given.size() == 2; }, 2));
    EXPECT_EQ(banner->given, (std::vector<std::string>{"com.a", "com.a"}));
}

}  // namespace
}  // namespace placetest
