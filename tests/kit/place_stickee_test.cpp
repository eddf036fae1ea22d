// The floating stickee against the local kit server on a fake clock: automatic display and its
// switch timer, each pick marked as shown, the click that moves it on, re-catch and close.
#include "kit/place_support.h"

namespace placetest {
namespace {

using tolvane::AppStickeeItem;
using tolvane::DeviceInfoManagerHost;

class StickeeTest : public PlacementTest {
protected:
    void SetUp() override
    {
        PlacementTest::SetUp();
        manager->setStickeeAppWillDisplayCallback([this](const AppStickeeItem& item) {
            displayed.push_back(item.getPackage());
            shown = item;
        });
        manager->setStickeeAppWillCloseCallback([this] { ++closes; });
    }

    bool displays(size_t count, int seconds = 20)
    {
        return advanceUntil([&] { return displayed.size() >= count; }, seconds);
    }

    std::vector<std::string> displayed;
    AppStickeeItem shown;
    int closes = 0;
};

TEST_F(StickeeTest, OneSessionRotatesMarksClicksRecatchesAndTracksEveryPick)
{
    kit->script("start:stickee", {ok(replyBody({"com.a", "com.b"}, {{"stickee_time", "10"}}))});
    kit->script("catch:stickee", {ok(replyBody({"com.c", "com.d"}, {{"stickee_time", "99"}, {"method", "1"}}))});
    openGate();

    // Switched on before any list: nothing to show, nothing armed yet.
    manager->startAutoShowStickeeApp();
    EXPECT_TRUE(manager->getStickeeIsShowing());
    EXPECT_TRUE(displayed.empty());

    manager->startStickee();
    // The start reply runs the check; while pictures download it tries again every second.
    ASSERT_TRUE(picturesIn([&] { return aux->stickeeItems(); }));
    ASSERT_TRUE(displays(1));
    EXPECT_EQ(displayed, std::vector<std::string>{"com.a"});
    EXPECT_FLOAT_EQ(aux->stickeeSwitchTime(), 10.0f);

    // A second switch-on does not run the check again.
    manager->startAutoShowStickeeApp();
    EXPECT_EQ(displayed.size(), 1u);

    advance(9.0f);
    EXPECT_EQ(displayed.size(), 1u);
    advance(1.0f);
    ASSERT_EQ(displayed, (std::vector<std::string>{"com.a", "com.b"}));
    // Both picks were marked: the list is used up and a catch was sent.
    EXPECT_TRUE(aux->stickeeItems().empty());
    ASSERT_TRUE(waitFor("catch:stickee", 1));
    EXPECT_FLOAT_EQ(aux->stickeeSwitchTime(), 10.0f) << "a catch reply keeps the switch time";

    // Nothing showable until the next pictures arrive: checks every second, then the next item.
    ASSERT_TRUE(picturesIn([&] { return aux->stickeeItems(); }));
    ASSERT_TRUE(displays(3));
    EXPECT_EQ(displayed.back(), "com.c");

    // A click moves the stickee on at once and opens the store page.
    manager->setAppIsClicked(shown);
    ASSERT_EQ(displayed.back(), "com.d");
    const auto opened = DeviceInfoManagerHost::host()->openedStorePages();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].package, "com.c");

    manager->stopAutoShowStickeeApp();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(tolvane::Schedule::getInstance()->isScheduled("checkAndShowStickee"));
    manager->stopAutoShowStickeeApp();
    EXPECT_EQ(closes, 1) << "stopping while off tells nobody";
    advance(30.0f);
    EXPECT_EQ(displayed.size(), 4u);

    flushTracking();
    EXPECT_EQ(uploadedEvents(), (std::vector<Tracked>{{"show", "stickee", "com.a"},
                                                      {"show", "stickee", "com.b"},
                                                      {"show", "stickee", "com.c"},
                                                      {"show", "stickee", "com.d"},
                                                      {"click", "stickee", "com.c"}}));
}

TEST_F(StickeeTest, WithoutAWillDisplayCallbackNothingIsMarkedAndASwitchTimeOfZeroArmsNoTimer)
{
    manager->setStickeeAppWillDisplayCallback(nullptr);
    kit->script("start:stickee", {ok(replyBody({"com.a", "com.b"}, {{"stickee_time", "0"}}))});
    openGate();
    manager->startAutoShowStickeeApp();
    manager->startStickee();
    ASSERT_TRUE(picturesIn([&] { return aux->stickeeItems(); }));
    // Wait for the pictures: the one-second retry stops once an item is showable.
    ASSERT_TRUE(advanceUntil([&] { return !tolvane::Schedule::getInstance()->isScheduled("checkAndShowStickee"); }));
    EXPECT_EQ(aux->stickeeItems().size(), 2u) << "no pick was marked";

    // With a callback and switch time 0 one item stays up until something runs the check.
    manager->setStickeeAppWillDisplayCallback(
        [this](const AppStickeeItem& item) { displayed.push_back(item.getPackage()); });
    manager->stopAutoShowStickeeApp();
    manager->startAutoShowStickeeApp();
    EXPECT_EQ(displayed, std::vector<std::string>{"com.a"});
    EXPECT_FALSE(tolvane::Schedule::getInstance()->isScheduled("checkAndShowStickee"));
    advance(60.0f);
    EXPECT_EQ(displayed.size(), 1u);
}

}  // namespace
}  // namespace placetest
