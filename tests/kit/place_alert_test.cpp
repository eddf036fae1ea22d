// The promotion dialog against the local kit server: data callback after each stored list,
// shows that count or not, the last shown dialog, click, re-catch and the tracked events.
#include "kit/place_support.h"

namespace placetest {
namespace {

using tolvane::AppAlertItem;
using tolvane::DeviceInfoManagerHost;

class AlertTest : public PlacementTest {
protected:
    std::string current() const { return manager->getCurrentAppAlertItem().getPackage(); }
};

TEST_F(AlertTest, OneSessionShowsWithAndWithoutMarkingClicksAndRecatches)
{
    int dataCalls = 0;
    manager->setAlertDataRespondCallback([&] { ++dataCalls; });
    kit->script("start:popup", {ok(replyBody({"com.a", "com.b"}, {{"method", "2"}}))});
    kit->script("catch:popup", {ok(replyBody({})), ok(replyBody({"com.c"}))});
    openGate();
    EXPECT_EQ(manager->getLastPresentedAppAlertItem().getPackage(), "");

    manager->startAlert();
    ASSERT_TRUE(pumpUntil([&] { return dataCalls == 1; }));
    // Dialogs need no picture: choosable as soon as the list is stored.
    EXPECT_EQ(current(), "com.a");
    EXPECT_TRUE(env().server.requestsTo("GET", imagePath("com.a")).empty());

    // A show that does not count keeps the dialog choosable, but is the last shown one.
    const AppAlertItem a = manager->getCurrentAppAlertItem();
    manager->setAppIsPresented(a, false);
    EXPECT_EQ(current(), "com.a");
    EXPECT_EQ(manager->getLastPresentedAppAlertItem().getTag(), a.getTag());
    manager->setAppIsPresented(a, true);
    EXPECT_EQ(current(), "com.b");

    // The click on the last shown dialog is what the facade reports.
    manager->setAppIsPresented(manager->getCurrentAppAlertItem(), false);
    manager->setAppIsClicked(manager->getLastPresentedAppAlertItem());
    EXPECT_EQ(current(), "") << "b clicked, a shown: the list is used up";
    ASSERT_TRUE(waitFor("catch:popup", 1));
    EXPECT_EQ(dataCalls, 1) << "a reply without items runs no data callback";

    // The empty catch left nothing to re-catch from: the next report asks again.
    manager->setAppIsPresented(a, true);
    ASSERT_TRUE(waitFor("catch:popup", 2));
    ASSERT_TRUE(pumpUntil([&] { return dataCalls == 2; }));
    EXPECT_EQ(current(), "com.c");
    EXPECT_EQ(manager->getLastPresentedAppAlertItem().getPackage(), "com.a");

    const auto opened = DeviceInfoManagerHost::host()->openedStorePages();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].package, "com.b");

    flushTracking();
    EXPECT_EQ(uploadedEvents(), (std::vector<Tracked>{{"show", "popup", "com.a"},
                                                      {"show", "popup", "com.a"},
                                                      {"show", "popup", "com.b"},
                                                      {"show", "popup", "com.a"},
                                                      {"click", "popup", "com.b"}}));
}

TEST_F(AlertTest, TheLastShownDialogNeedsNoInterstitialData)
{
    AppAlertItem shown;
    shown.setPackage("com.x");
    shown.setTag(42);
    manager->setAppIsPresented(shown, false);
    EXPECT_EQ(manager->getLastPresentedAppAlertItem().getPackage(), "com.x");
    EXPECT_EQ(manager->getLastPresentedAppAlertItem().getTag(), 42u);
    // No list arrived: the current dialog is still none.
    EXPECT_EQ(current(), "");
}

TEST_F(AlertTest, AClickWithoutAPackageIsTrackedButOpensNoStorePage)
{
    openGate();
    manager->startAlert();  // starts the tracking store
    manager->setAppIsClicked(AppAlertItem());
    AppAlertItem odd;
    odd.setPackage("com.odd");
    odd.setStoreURL("javascript:alert(1)");
    manager->setAppIsClicked(odd);
    EXPECT_TRUE(DeviceInfoManagerHost::host()->openedStorePages().empty());
    EXPECT_FALSE(tolvane::UserDefaultManagerHost::host()->hasKey("AppMethodTimes_"));
    EXPECT_EQ(tolvane::UserDefaultManagerHost::host()->getIntegerForKey("AppMethodTimes_com.odd", 0), 1);
    flushTracking();
    EXPECT_EQ(uploadedEvents(), (std::vector<Tracked>{{"click", "popup", ""}, {"click", "popup", "com.odd"}}));
}

TEST_F(AlertTest, ListsStoredWithinTheSameSecondGetTagsAboveEveryEarlierOne)
{
    kit->script("start:popup", {ok(replyBody({"com.a", "com.b"}))});
    kit->script("catch:popup", {ok(replyBody({"com.c", "com.d"}))});
    kit->script("more", {ok(replyBody({"com.m"}))});
    openGate();
    manager->startAlert();
    ASSERT_TRUE(pumpUntil([&] { return aux->alertItems().size() == 2; }));
    const auto first = aux->alertItems();
    EXPECT_EQ(first[0].getTag(), static_cast<unsigned int>(kStartWall + 1));
    EXPECT_EQ(first[1].getTag(), static_cast<unsigned int>(kStartWall + 2));

    // Used up and refilled while the device clock still reads the same second.
    manager->setAppIsPresented(first[0], true);
    manager->setAppIsPresented(first[1], true);
    ASSERT_TRUE(pumpUntil([&] { return current() == "com.c"; }));
    const auto second = aux->alertItems();
    EXPECT_EQ(second[0].getTag(), static_cast<unsigned int>(kStartWall + 3));
    EXPECT_EQ(second[1].getTag(), static_cast<unsigned int>(kStartWall + 4));
    manager->startMore();
    ASSERT_TRUE(pumpUntil([&] { return manager->hasMore(); }));
    EXPECT_EQ(manager->getSortedMoreItems()[0].getTag(), static_cast<unsigned int>(kStartWall + 5));

    // Once the clock has moved past them, tags follow the clock again.
    clock->advance(100.0);
    manager->setAppIsPresented(second[0], true);
    manager->setAppIsPresented(second[1], true);
    ASSERT_TRUE(waitFor("catch:popup", 2));
    ASSERT_TRUE(pumpUntil([&] { return aux->alertItems().size() == 2; }));
    EXPECT_EQ(aux->alertItems()[0].getTag(), static_cast<unsigned int>(kStartWall + 101));
}

}  // namespace
}  // namespace placetest
