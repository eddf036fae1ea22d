// The native ad and the more-games list against the local kit server: choice, native views,
// reports, re-catch, the list sorted by clicks, its display asking for a new list, and the
// installed-app mark that asks for nothing after it.
#include "kit/place_support.h"

namespace placetest {
namespace {

using tolvane::AppMoreItem;
using tolvane::AppNativeItem;
using tolvane::DeviceInfoManagerHost;

std::vector<std::string> packagesOf(const std::vector<AppMoreItem>& items)
{
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i.getPackage());
    return out;
}

class NativeMoreTest : public PlacementTest {
protected:
    std::string current() const { return manager->getCurrentAppNativeItem().getPackage(); }
};

TEST_F(NativeMoreTest, NativeSessionChoosesBuildsReportsAndRecatches)
{
    kit->script("start:native", {ok(replyBody({"com.a", "com.b"}))});
    kit->script("catch:native", {ok(replyBody({"com.c"}))});
    openGate();
    EXPECT_FALSE(manager->hasNative());
    manager->startNative();
    ASSERT_TRUE(pumpUntil([&] { return aux->nativeItems().size() == 2; }));
    ASSERT_TRUE(pumpUntil([&] { return manager->hasNative(); })) << "once a picture is in";
    EXPECT_EQ(current(), "com.a");

    // No native views on this platform: none is built.
    EXPECT_EQ(manager->buildNative(), nullptr);
    std::vector<std::string> builtFor;
    manager->setNativeBuilder([&](const AppNativeItem& item) {
        builtFor.push_back(item.getPackage());
        return static_cast<tolvane::NativeShower*>(nullptr);
    });
    manager->buildNative();
    EXPECT_EQ(builtFor, std::vector<std::string>{"com.a"});

    manager->setAppIsPresented(manager->getCurrentAppNativeItem());
    ASSERT_TRUE(pumpUntil([&] { return current() == "com.b"; }));
    manager->setAppIsClicked(manager->getCurrentAppNativeItem());
    EXPECT_FALSE(manager->hasNative());
    ASSERT_TRUE(waitFor("catch:native", 1));
    ASSERT_TRUE(pumpUntil([&] { return current() == "com.c"; }));
    builtFor.clear();
    manager->setNativeBuilder(nullptr);
    manager->setAppIsPresented(manager->getCurrentAppNativeItem());
    EXPECT_EQ(manager->buildNative(), nullptr);
    EXPECT_TRUE(builtFor.empty());

    flushTracking();
    EXPECT_EQ(
        uploadedEvents(),
        (std::vector<Tracked>{{"show", "native", "com.a"}, {"show", "native", "com.c"}, {"click", "native", "com.b"}}));
}

TEST_F(NativeMoreTest, MoreGamesListSortsByClicksAndEachDisplayAsksForANewList)
{
    DeviceInfoManagerHost::host()->setAppInstalled("com.m4", true);
    kit->script("more",
                {ok(replyBody({"com.m1", "com.m2", "com.m3", "com.m4"})), failing(), ok(replyBody({"com.m5"}))});
    kit->script("mark", {ok("{}")});
    openGate();
    EXPECT_FALSE(manager->hasMore());
    EXPECT_TRUE(manager->getSortedMoreItems().empty());

    manager->startMore();
    ASSERT_TRUE(pumpUntil([&] { return manager->hasMore(); }));
    ASSERT_TRUE(waitFor("mark", 1));
    EXPECT_NE(kit->requests("mark")[0].body.find("\"package_list\":[\"com.m4\"]"), std::string::npos);
    testsupport::pumpKitFor(std::chrono::milliseconds(200));
    EXPECT_EQ(kit->count("more"), 1u) << "a more-games mark asks for nothing after it";
    EXPECT_TRUE(env().server.requestsTo("POST", "/app/catch").empty());

    // Never clicked: tag order. Clicks push an app back; equal counts keep tag order.
    EXPECT_EQ(packagesOf(manager->getSortedMoreItems()), (std::vector<std::string>{"com.m1", "com.m2", "com.m3"}));
    const auto list = manager->getSortedMoreItems();
    manager->setAppIsClicked(list[0]);
    manager->setAppIsClicked(list[0]);
    manager->setAppIsClicked(list[1]);
    EXPECT_EQ(packagesOf(manager->getSortedMoreItems()), (std::vector<std::string>{"com.m3", "com.m2", "com.m1"}));
    const auto opened = DeviceInfoManagerHost::host()->openedStorePages();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].action, tolvane::StoreJumpAction::Default);

    // Every display asks for a new list; a failed one is asked again 30 s later.
    manager->setMoreItemsIsPresented(manager->getSortedMoreItems());
    ASSERT_TRUE(waitFor("more", 2));
    ASSERT_TRUE(retryArmed("requestMore"));
    EXPECT_EQ(manager->getSortedMoreItems().size(), 3u);
    advance(30.0f);
    ASSERT_TRUE(waitFor("more", 3));
    ASSERT_TRUE(pumpUntil([&] { return manager->getSortedMoreItems().size() == 1; }));
    manager->setMoreItemsIsPresented({});
    ASSERT_TRUE(waitFor("more", 4));

    flushTracking();
    EXPECT_EQ(uploadedEvents(), (std::vector<Tracked>{{"show", "more", "com.m3"},
                                                      {"show", "more", "com.m2"},
                                                      {"show", "more", "com.m1"},
                                                      {"click", "more", "com.m1"},
                                                      {"click", "more", "com.m1"},
                                                      {"click", "more", "com.m2"}}));
}

TEST_F(NativeMoreTest, ANonPositiveUploadIntervalFromTheServerKeepsTheLastOne)
{
    kit->script("start:native", {ok(replyBody({"com.a"}, {{"merge_interval", "450"}})),
                                 ok(replyBody({"com.a"}, {{"merge_interval", "0"}})),
                                 ok(replyBody({"com.a"}, {{"merge_interval", "-5"}}))});
    openGate();
    for (size_t n = 1; n <= 3; ++n) {
        manager->startNative();
        ASSERT_TRUE(waitFor("start:native", n));
        EXPECT_FLOAT_EQ(tracking()->getInterval(), 450.0f) << "after reply " << n;
    }
}

}  // namespace
}  // namespace placetest
