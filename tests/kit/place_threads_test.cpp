// Queries of the placement controller from other threads (the facade's callers on Java and
// the game's thread) while the kit main thread replaces and uses up the lists.
#include <atomic>
#include <set>
#include <thread>

#include "kit/place_support.h"

namespace placetest {
namespace {

class ThreadsTest : public PlacementTest {};

TEST_F(ThreadsTest, QueriesOnAnotherThreadSeeWholeItemsWhileListsChange)
{
    kit->script("start:popup", {ok(replyBody({"com.a1", "com.a2"}))});
    kit->script("catch:popup", {ok(replyBody({"com.b1", "com.b2", "com.b3"})), ok(replyBody({"com.c1"})),
                                ok(replyBody({"com.a1", "com.a2"}))});
    kit->script("more", {ok(replyBody({"com.m1", "com.m2"})), ok(replyBody({"com.m3"}))});
    kit->script("start:screen", {ok(replyBody({"com.s1"}))});
    openGate();

    const std::set<std::string> alerts = {"", "com.a1", "com.a2", "com.b1", "com.b2", "com.b3", "com.c1"};
    const std::set<std::string> more = {"com.m1", "com.m2", "com.m3"};
    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    std::atomic<int> strange{0};
    std::thread reader([&] {
        while (!stop.load()) {
            const tolvane::AppAlertItem alert = manager->getCurrentAppAlertItem();
            if (alerts.count(alert.getPackage()) == 0) ++strange;
            if (alerts.count(manager->getLastPresentedAppAlertItem().getPackage()) == 0) ++strange;
            for (const auto& item : manager->getSortedMoreItems()) {
                if (more.count(item.getPackage()) == 0) ++strange;
            }
            const std::string screen = manager->getCurrentAppScreenItem().getPackage();
            if (screen != "" && screen != "com.s1") ++strange;
            (void)manager->hasNative();
            (void)manager->hasMore();
            (void)manager->getStickeeIsShowing();
            (void)manager->getDownloadMode();
            ++reads;
        }
    });

    manager->startAlert();
    manager->startMore();
    manager->startScreen();
    int presented = 0;
    for (int round = 0; round < 12; ++round) {
        ASSERT_TRUE(pumpUntil([&] { return !manager->getCurrentAppAlertItem().getPackage().empty(); }));
        manager->setAppIsPresented(manager->getCurrentAppAlertItem(), true);
        ++presented;
        if (round % 4 == 0) manager->setMoreItemsIsPresented(manager->getSortedMoreItems());
    }
    ASSERT_TRUE(pumpUntil([&] { return reads.load() > 100; }));
    stop = true;
    reader.join();
    EXPECT_EQ(strange.load(), 0);
    EXPECT_GE(kit->count("catch:popup"), 3u);
    EXPECT_EQ(presented, 12);
}

}  // namespace
}  // namespace placetest
