// The local cross-promotion manager: its list from the cached or packaged copy and from the
// configuration bucket, the random order, the choice of the entry to offer and the shown set.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "kitserver/TestPki.h"
#include "promokit/core/runtime/DeviceInfoManagerHost.h"
#include "promokit/core/runtime/HttpClient.h"
#include "promokit/core/runtime/KitClock.h"
#include "promokit/core/runtime/UserDefaultManagerHost.h"
#include "promokit/model/ItemServices.h"
#include "promokit/placements/KitItemServices.h"
#include "promokit/requests/DownloadManager.h"
#include "promokit/requests/KitEndpoints.h"
#include "promokit/requests/LocalCBManager.h"
#include "promokit/requests/WebManager.h"
#include "support/FakeKitClock.h"
#include "support/PlacementsEnv.h"

using testsupport::ErrorReport;
using testsupport::MockReply;
using testsupport::pumpKitFor;
using testsupport::pumpKitUntil;
using testsupport::TempFolder;
using tolvane::LocalCBItem;

namespace {

using LocalDownloads = tolvane::DownloadManager<LocalCBItem>;
// The fake clock starts here, and the tests derive the expected tags from it. A list drawn at this
// moment begins with tag 1700000001.
const std::time_t kNow = 1700000000;

// The items' questions about pictures and shown packages go to the instances under test.
class TestServices : public tolvane::KitItemServices {
public:
    // Only questions about cross-promotion pictures go to the manager under test. Other owners, or
    // a test without a manager, get the answer of the base class.
    bool isImagePending(tolvane::ImageOwner owner, const std::string& url) const override
    {
        if (owner == tolvane::ImageOwner::LocalCB && downloads) return downloads->isImagePending(url);
        return KitItemServices::isImagePending(owner, url);
    }
    // While no holder is set, no package counts as shown.
    bool isLocalCBShown(const std::string& package) const override { return holder && holder->isShown(package); }
    // Neither pointer owns its target. `downloads` points to a member of the fixture and `holder`
    // to the latest result of makeHolder(), and both must be alive whenever an item is asked
    // whether it is available.
    LocalDownloads* downloads = nullptr;
    LocalCBManagerAux* holder = nullptr;
};

class LocalCBTest : public ::testing::Test {
protected:
    // Clock and services are installed for the whole process, before a test can create a holder.
    // That order matters because a holder reads its list and draws tags from the clock as soon as
    // it is constructed.
    LocalCBTest() : clock(std::make_shared<testsupport::FakeKitClock>(1000.0, kNow))
    {
        tolvane::setKitClock(clock);
        services = std::make_shared<TestServices>();
        services->downloads = &downloads;
        tolvane::setItemServices(services);
    }
    ~LocalCBTest() override
    {
        // The destructor body runs before the members are destroyed, so the process-wide hooks are
        // released while the objects they lead to still exist.
        tolvane::setItemServices(nullptr);
        tolvane::setKitClock(nullptr);
    }

    // A list of entries with ids 1..n, each with a picture on the mock image host.
    std::string listOf(int n, const std::string& prefix = "app")
    {
        // Besides building the JSON, the call registers a working picture for each entry. A test
        // that wants a picture to fail must therefore replace the reply after calling listOf().
        // The weights written here fall from 99, which lets a test see that the holder replaces
        // them with its own. With prefix "old", entry 1 gets package com.old1 and picture
        // old1.png.
        std::string json = "[";
        for (int id = 1; id <= n; ++id) {
            std::string file = prefix + std::to_string(id) + ".png";
            MockReply png;
            png.body = "png " + file;
            png.contentType = "image/png";
            env.server.on("GET", "/img/" + file, png);
            if (id > 1) json += ",";
            json += R"({"id":)" + std::to_string(id) + R"(,"name":"N","description":"D","weight":)" +
                    std::to_string(100 - id) + R"(,"bundleId":"com.)" + prefix + std::to_string(id) +
                    R"(","imageURL":")" + env.server.url("/img/" + file) + R"(","storeURL":"s"})";
        }
        return json + "]";
    }

    std::unique_ptr<LocalCBManagerAux> makeHolder()
    {
        // The holder gets the fixture's picture manager, and the services are then pointed at the
        // new holder. The shown state that items see is thus that of the holder made last.
        auto holder = std::make_unique<LocalCBManagerAux>(downloads);
        services->holder = holder.get();
        return holder;
    }

    void waitForPictures(const LocalCBManagerAux& holder)
    {
        // Both conditions are needed: no listed picture may be pending, and the manager must be
        // idle. Pictures beyond the first batch stay pending until entries are shown, so the list
        // has to fit in one batch.
        ASSERT_TRUE(pumpKitUntil([&] {
            for (const auto& i : holder.getItems())
                if (downloads.isImagePending(i.getImageURL())) return false;
            return !downloads.isBusy();
        }));
    }

    // The version is the file name in the bucket folder, so requests for v1 and v2 are counted
    // apart.
    size_t listRequests(const std::string& version) const
    {
        return env.server.requestsTo("GET", "/marpores/ccbconfig/config/android/" + version + ".json").size();
    }

    // Members are destroyed in reverse order: the picture manager goes first and the environment,
    // with its server and folders, last.
    testsupport::PlacementsEnv env;
    std::shared_ptr<testsupport::FakeKitClock> clock;
    std::shared_ptr<TestServices> services;
    LocalDownloads downloads;
};

TEST_F(LocalCBTest, WithoutAnyListFileTheNullEntryIsOffered)
{
    auto holder = makeHolder();
    // With neither a cached nor a packaged list, the holder answers with the null entry, whose id
    // is -1. A caller can test the id or the availability instead of handling an error.
    LocalCBItem offered = holder->chooseItem();
    EXPECT_EQ(offered.getTheId(), -1);
    EXPECT_FALSE(offered.isAvailable());
    EXPECT_EQ(downloads.getCache(), 0) << "no list, so the picture manager is not called";
}

TEST_F(LocalCBTest, AListGetsAFreshOrderAndTagsAndGoesToThePictureManager)
{
    // The packaged list must be in place before makeHolder(), because the holder loads it during
    // construction, without a call to start().
    env.assets.write("Configs/JSON/ccbconfig.json", listOf(4));
    auto holder = makeHolder();
    auto items = holder->getItems();
    ASSERT_EQ(items.size(), 4u);
    std::vector<int> weights;
    for (size_t k = 0; k < items.size(); ++k) {
        EXPECT_EQ(items[k].getTheId(), static_cast<int>(k + 1)) << "list order is kept";
        // Tags count up from the time of the draw plus one: with four entries they run from kNow +
        // 1 to kNow + 4. They show when an order was drawn, which later tests use to recognise a
        // new draw.
        EXPECT_EQ(items[k].getTag(), static_cast<int>(kNow + 1 + static_cast<std::time_t>(k)));
        weights.push_back(items[k].getWeight());
    }
    // The weights are a random arrangement of 0 to 3, so they are sorted before the comparison.
    // Only the set of values is fixed, not which entry gets which.
    std::sort(weights.begin(), weights.end());
    EXPECT_EQ(weights, (std::vector<int>{0, 1, 2, 3})) << "the weights written in the file are replaced";
    EXPECT_EQ(downloads.getCache(), tolvane::kLocalCBImageBatch);
    EXPECT_TRUE(downloads.isImagePending(items[0].getImageURL()));
}

TEST_F(LocalCBTest, TheCachedCopyShadowsThePackagedOneUnlessItNoLongerParses)
{
    // The list's tag is stored in the user defaults under the full URL of that version's list.
    const std::string key = tolvane::WebManager::localCBURL("v1");
    struct Case {
        const char* what;
        std::string cached;
        size_t entries;
        bool tagSent;
    };
    // The lists differ in length, so the number of entries tells which file was used: two from the
    // cached copy, three from the packaged one. For the broken copy the tag must be left out,
    // since a 304 would confirm a file that cannot be read and the fresh list would not come.
    const std::vector<Case> cases = {
        {"cached copy read", listOf(2, "cached"), 2, true},
        {"broken cached copy", "[{\"id\":1,", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.server.clearRequests();
        env.assets.write("Configs/JSON/ccbconfig.json", listOf(3, "packaged"));
        env.writable.write("ccbconfig.json", c.cached);
        tolvane::UserDefaultManagerHost::host()->setStringForKey(key.c_str(), "old-tag");
        MockReply unchanged;
        unchanged.status = 304;
        env.server.on("GET", "/marpores/ccbconfig/config/android/v1.json", unchanged);
        auto holder = makeHolder();
        EXPECT_EQ(holder->getItems().size(), c.entries);
        holder->start("v1");
        ASSERT_TRUE(pumpKitUntil([&] { return listRequests("v1") == 1; }));
        EXPECT_EQ(env.server.requestsTo("GET", "/marpores/ccbconfig/config/android/v1.json")[0].header("If-None-Match"),
                  c.tagSent ? "\"old-tag\"" : "");
        // Lets the holder deal with the 304 before it goes out of scope at the end of this pass.
        pumpKitFor(std::chrono::milliseconds(30));
    }
}

TEST_F(LocalCBTest, TheCrossPromotionFolderGoesOverTlsAndItsPicturesTakeTheListsScheme)
{
    auto* client = tolvane::network::HttpClient::getInstance();
    const std::string previousCa = client->getSSLVerification();
    client->setSSLVerification(testsupport::trustedTls().caFile);
    testsupport::MockServer bucket(testsupport::trustedTls());
    // Starts from the endpoints in force and changes the cross-promotion folder only, so the other
    // requests still go to the environment's server.
    tolvane::KitEndpoints endpoints = tolvane::kitEndpoints();
    endpoints.localCB = bucket.url("/marpores/ccbconfig/config/");
    tolvane::setKitEndpoints(endpoints);
    // Protocol-relative pictures on the bucket's own host and port: fetched over plain HTTP
    // they would fail against the TLS server.
    std::string list = "[";
    for (int id = 1; id <= 2; ++id) {
        const std::string file = "/img/tls" + std::to_string(id) + ".png";
        MockReply png;
        png.body = "png " + file;
        png.contentType = "image/png";
        png.etag = "\"t" + std::to_string(id) + "\"";
        bucket.on("GET", file, png);
        list += std::string(id > 1 ? "," : "") + R"({"id":)" + std::to_string(id) +
                R"(,"name":"N","description":"D","weight":1,"bundleId":"com.tls)" + std::to_string(id) +
                R"(","imageURL":"//127.0.0.1:)" + std::to_string(bucket.port()) + file + R"(","storeURL":"s"})";
    }
    list += "]";
    MockReply reply;
    reply.body = list;
    bucket.on("GET", "/marpores/ccbconfig/config/android/v1.json", reply);

    {
        // The inner scope ends the holder's life as a stop of the app would, while the files, the
        // settings and the picture manager remain for the second half.
        auto holder = makeHolder();
        holder->start("v1");
        ASSERT_TRUE(pumpKitUntil([&] { return holder->getItems().size() == 2u; }));
        waitForPictures(*holder);
        EXPECT_TRUE(holder->chooseItem().isAvailable());
    }
    EXPECT_EQ(bucket.requestsTo("GET", "/marpores/ccbconfig/config/android/v1.json").size(), 1u);
    EXPECT_EQ(bucket.requestsTo("GET", "/img/tls1.png").size(), 1u);
    EXPECT_EQ(bucket.requestsTo("GET", "/img/tls2.png").size(), 1u);
    // The plain server must not have been contacted at all: the list and both pictures came over
    // TLS.
    EXPECT_EQ(env.server.requestCount(), 0u);
    // The tag is filed under the resolved https URL and without its quotes: "t1" in the header
    // becomes t1 in the settings.
    const std::string key = "https://127.0.0.1:" + std::to_string(bucket.port()) + "/img/tls1.png";
    EXPECT_EQ(tolvane::UserDefaultManagerHost::host()->getStringForKey(key.c_str(), ""), "t1");
    EXPECT_EQ(TempFolder::read(LocalCBManagerAux::cachedCopyPath()), list);

    // At the next launch the cached copy's pictures are revalidated over TLS as well.
    auto next = makeHolder();
    // start() is not called on this holder, so its entries come from the copy saved before. The
    // second request for tls1.png carries the stored tag, which shows that the scheme of the
    // pictures was resolved to https again without a fresh reply.
    waitForPictures(*next);
    EXPECT_EQ(bucket.requestsTo("GET", "/img/tls1.png").size(), 2u);
    EXPECT_EQ(bucket.requestsTo("GET", "/img/tls1.png").back().header("If-None-Match"), "\"t1\"");
    EXPECT_EQ(env.server.requestCount(), 0u);
    client->setSSLVerification(previousCa);
}

TEST_F(LocalCBTest, ACachedListOverTheReplyCapIsSkippedWithAReport)
{
    const std::string key = tolvane::WebManager::localCBURL("v1");
    env.assets.write("Configs/JSON/ccbconfig.json", listOf(3, "packaged"));
    // A 30 MB list as an earlier version of the kit took and saved it.
    std::string huge = "[" + listOf(1, "cached").substr(1, std::string::npos);
    // Dropping the closing bracket leaves one valid entry, to which ",0" is appended until 30 MB
    // are reached. The text remains valid JSON, so its size is the only reason to skip it, and had
    // it been read, com.cached1 would be first in the list.
    huge.pop_back();
    huge.reserve(30 * 1000 * 1000);
    while (huge.size() < 30 * 1000 * 1000) huge += ",0";
    huge += "]";
    env.writable.write("ccbconfig.json", huge);
    tolvane::UserDefaultManagerHost::host()->setStringForKey(key.c_str(), "old-tag");
    MockReply unchanged;
    unchanged.status = 304;
    env.server.on("GET", "/marpores/ccbconfig/config/android/v1.json", unchanged);

    auto holder = makeHolder();
    ASSERT_EQ(holder->getItems().size(), 3u) << "the packaged list stands in";
    EXPECT_EQ(holder->getItems()[0].getPackage(), "com.packaged1");
    pumpKitFor(std::chrono::milliseconds(20));
    // The limit is 1 MiB, or 1048576 bytes. Exceeding it is reported as a file system error and
    // does not stop the holder from loading the packaged list.
    EXPECT_EQ(env.errors.drain(), (std::vector<ErrorReport>{{"TLError_FileSystemError", "ccbconfig.json",
                                                             "Larger than 1048576 bytes: not read"}}));
    holder->start("v1");
    ASSERT_TRUE(pumpKitUntil([&] { return listRequests("v1") == 1; }));
    EXPECT_EQ(env.server.requestsTo("GET", "/marpores/ccbconfig/config/android/v1.json")[0].header("If-None-Match"), "")
        << "the skipped copy's tag is not revalidated";
}

TEST_F(LocalCBTest, ADownloadedListOverTheReplyCapLeavesTheListInForce)
{
    env.assets.write("Configs/JSON/ccbconfig.json", listOf(2, "kept"));
    auto holder = makeHolder();
    ASSERT_EQ(holder->getItems().size(), 2u);
    // The reply is a well-formed array of zeros, so it is refused for its size and not for a parse
    // error.
    std::string huge = "[0";
    huge.reserve(30 * 1000 * 1000);
    while (huge.size() < 30 * 1000 * 1000) huge += ",0";
    MockReply list;
    list.body = huge + "]";
    env.server.on("GET", "/marpores/ccbconfig/config/android/v1.json", list);
    holder->start("v1");
    // The refused reply counts as a failed try, which is the sign to wait for, since the list
    // itself must not change. The longer limit leaves room for a body of 30 MB.
    ASSERT_TRUE(pumpKitUntil([&] { return holder->getFailCount() == 1; }, std::chrono::seconds(20)));
    EXPECT_EQ(holder->getItems().size(), 2u);
    EXPECT_EQ(holder->getItems()[0].getPackage(), "com.kept1");
    EXPECT_FALSE(TempFolder::exists(LocalCBManagerAux::cachedCopyPath())) << "nothing is saved";
}

TEST_F(LocalCBTest, OffersEntriesByWeightUntilAllWereShownThenDrawsAgain)
{
    env.assets.write("Configs/JSON/ccbconfig.json", listOf(4));
    auto holder = makeHolder();
    waitForPictures(*holder);
    std::vector<int> offeredWeights;
    // The heaviest entry that is still available is offered, and marking it as shown makes it
    // unavailable. Without markPresented() the same entry would come up again. Four entries
    // therefore appear with weights 3, 2, 1 and 0.
    for (int k = 0; k < 4; ++k) {
        LocalCBItem offered = holder->chooseItem();
        ASSERT_TRUE(offered.isAvailable());
        offeredWeights.push_back(offered.getWeight());
        holder->markPresented(offered);
    }
    EXPECT_EQ(offeredWeights, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(holder->getShownPackages().size(), 4u);

    // Moving the clock makes the next draw visible: the first tag becomes kNow + 11 instead of
    // kNow + 1.
    clock->advance(10);
    // With all four shown, this one call draws a new order, empties the shown set and already
    // offers an entry from it.
    LocalCBItem fifth = holder->chooseItem();
    EXPECT_TRUE(fifth.isAvailable());
    EXPECT_TRUE(holder->getShownPackages().empty()) << "a new order starts with nothing shown";
    EXPECT_EQ(holder->getItems()[0].getTag(), static_cast<int>(kNow + 10 + 1));
}

TEST_F(LocalCBTest, WhileNoPictureIsReadyEveryChoiceRedrawsAndOffersNothing)
{
    // listOf() registers working pictures, so it must run before the 404 replies that replace
    // them.
    std::string list = listOf(2);
    MockReply missing;
    missing.status = 404;
    env.server.on("GET", "/img/app1.png", missing);
    env.server.on("GET", "/img/app2.png", missing);
    env.assets.write("Configs/JSON/ccbconfig.json", list);
    auto holder = makeHolder();
    for (int k = 1; k <= 2; ++k) {
        clock->advance(5);
        EXPECT_EQ(holder->chooseItem().getTheId(), -1);
        // Each choice finds nothing available and draws again at the current time: the first tag
        // is kNow + 6 in the first round and kNow + 11 in the second.
        EXPECT_EQ(holder->getItems()[0].getTag(), static_cast<int>(kNow + 5 * k + 1)) << "drawn again";
    }
}

TEST_F(LocalCBTest, OnlyAnAvailableEntryJoinsTheShownSet)
{
    env.assets.write("Configs/JSON/ccbconfig.json", listOf(2));
    auto holder = makeHolder();
    waitForPictures(*holder);
    // The null entry is not available, so it is ignored. Callers can pass on whatever chooseItem()
    // returned without testing it first.
    holder->markPresented(LocalCBManagerAux::LocalCBItemNull);
    LocalCBItem installed = holder->getItems()[0];
    // An installed app makes its entry unavailable although the picture is there. It does not join
    // the shown set, and the choice falls on the other entry whatever weights were drawn.
    tolvane::DeviceInfoManagerHost::host()->setAppInstalled(installed.getPackage(), true);
    holder->markPresented(installed);
    EXPECT_TRUE(holder->getShownPackages().empty());
    EXPECT_EQ(holder->chooseItem().getPackage(), holder->getItems()[1].getPackage());
}

TEST_F(LocalCBTest, ANewListReplacesTheOldOneAndANotModifiedReplyChangesNothing)
{
    env.assets.write("Configs/JSON/ccbconfig.json", listOf(2, "old"));
    auto holder = makeHolder();
    waitForPictures(*holder);
    holder->markPresented(holder->chooseItem());
    ASSERT_EQ(holder->getShownPackages().size(), 1u);

    MockReply unchanged;
    unchanged.status = 304;
    env.server.on("GET", "/marpores/ccbconfig/config/android/v2.json", unchanged);
    // A copy is taken here because the list is replaced further down, and the old URLs are needed
    // for the last check.
    auto before = holder->getItems();
    holder->start("v2");
    ASSERT_TRUE(pumpKitUntil([&] { return listRequests("v2") == 1; }));
    pumpKitFor(std::chrono::milliseconds(50));
    EXPECT_EQ(holder->getItems().size(), before.size());
    EXPECT_EQ(holder->getItems()[0].getWeight(), before[0].getWeight());
    // The shown set is the firm sign that the 304 did not cause a new draw, since a draw would
    // have emptied it.
    EXPECT_EQ(holder->getShownPackages().size(), 1u);

    MockReply fresh;
    fresh.body = listOf(3, "new");
    fresh.etag = "\"l1\"";
    env.server.on("GET", "/marpores/ccbconfig/config/android/v3.json", fresh);
    holder->start("v3");
    ASSERT_TRUE(pumpKitUntil([&] { return holder->getItems().size() == 3u; }));
    EXPECT_EQ(holder->getItems()[0].getPackage(), "com.new1");
    EXPECT_TRUE(holder->getShownPackages().empty());
    // The reply is saved byte for byte as the cached copy, and its tag is stored under the URL of
    // v3, so file and tag describe the same list.
    EXPECT_EQ(TempFolder::read(LocalCBManagerAux::cachedCopyPath()), fresh.body);
    EXPECT_EQ(
        tolvane::UserDefaultManagerHost::host()->getStringForKey(tolvane::WebManager::localCBURL("v3").c_str(), ""),
        "l1");
    EXPECT_TRUE(downloads.isImagePending(holder->getItems()[2].getImageURL()));
    // Passing the new list to the picture manager replaces its pending set. The old pictures are
    // no longer waited for, and the new ones are pending until fetched.
    EXPECT_FALSE(downloads.isImagePending(before[0].getImageURL()));
}

TEST_F(LocalCBTest, AnUnreachableListServerGetsThreeTriesThirtySecondsApart)
{
    MockReply broken;
    broken.status = 502;
    env.server.on("GET", "/marpores/ccbconfig/config/android/v1.json", broken);
    auto holder = makeHolder();
    holder->start("v1");
    ASSERT_TRUE(pumpKitUntil([&] { return listRequests("v1") == 1; }));
    for (size_t expected = 2; expected <= 3; ++expected) {
        // The failed reply has to be handled before the timers move, because only then is the next
        // try scheduled. 30.5 s is just past the delay.
        pumpKitFor(std::chrono::milliseconds(30));
        testsupport::advanceKitTimers(30.5f);
        ASSERT_TRUE(pumpKitUntil([&] { return listRequests("v1") == expected; }));
    }
    pumpKitFor(std::chrono::milliseconds(30));
    // Two more intervals pass after the third failure, and the count must stay at three: the
    // holder has given up.
    testsupport::advanceKitTimers(30.5f);
    testsupport::advanceKitTimers(30.5f);
    pumpKitFor(std::chrono::milliseconds(100));
    EXPECT_EQ(listRequests("v1"), 3u);
    EXPECT_EQ(holder->getFailCount(), 3u);
}

TEST_F(LocalCBTest, AVersionThatIsNotAPlainFileNameIsNotRequested)
{
    auto holder = makeHolder();
    // The version becomes part of the request path and of a file name in the bucket folder. One
    // with slashes or dots that lead upwards is refused before a request is made, and the refusal
    // is reported.
    holder->start("../../admin/keys");
    pumpKitFor(std::chrono::milliseconds(100));
    EXPECT_EQ(env.server.requestCount(), 0u);
    EXPECT_EQ(env.errors.drain(),
              (std::vector<ErrorReport>{{"TLError_ServerReturnError", "LocalCB Request", "Unsafe list version"}}));
}

TEST_F(LocalCBTest, TheGameThreadChoosesWhileTheKitThreadReplacesTheList)
{
    env.assets.write("Configs/JSON/ccbconfig.json", listOf(3, "a"));
    auto holder = makeHolder();
    waitForPictures(*holder);
    std::atomic<bool> stop{false};
    std::atomic<int> strange{0};
    std::thread game([&] {
        while (!stop) {
            LocalCBItem offered = holder->chooseItem();
            // Every list in this test uses the ids 1 to 3, so whichever list is in force, a choice
            // gives one of these or -1 for the null entry. Another value would mean an item read
            // while it was being replaced.
            if (offered.getTheId() != -1 && (offered.getTheId() < 1 || offered.getTheId() > 3)) ++strange;
            holder->markPresented(offered);
            (void)holder->isShown(offered.getPackage());
        }
    });
    for (int k = 1; k <= 4; ++k) {
        MockReply fresh;
        fresh.body = listOf(3, "b" + std::to_string(k));
        env.server.on("GET", "/marpores/ccbconfig/config/android/v" + std::to_string(k) + ".json", fresh);
        // Each round loads another version and waits until its first entry is in force: for k = 1
        // the package is com.b11, made of the prefix b1 and the id 1.
        holder->start("v" + std::to_string(k));
        ASSERT_TRUE(
            pumpKitUntil([&] { return holder->getItems()[0].getPackage() == "com.b" + std::to_string(k) + "1"; }));
    }
    stop = true;
    // The thread works on the holder by reference, so it has to be joined before the holder is
    // destroyed.
    game.join();
    EXPECT_EQ(strange.load(), 0);
}

// The kit's own holder, reached through the manager, with the kit's item services: the
// entry offered is one whose picture the kit's own download manager fetched, and once it is
// reported shown the items themselves see it as shown.
TEST(LocalCBFacadeTest, TheKitsManagerOffersMarksAndAnswersThroughItsItems)
{
    // This test does not use the fixture, so the kit's own services and picture manager stay in
    // place. The picture and the packaged list are set up before the manager is first asked for,
    // because its holder needs them when it loads.
    testsupport::PlacementsEnv env;
    MockReply png;
    png.body = "png";
    env.server.on("GET", "/img/only.png", png);
    env.assets.write("Configs/JSON/ccbconfig.json",
                     R"([{"id":7,"name":"N","description":"D","weight":1,"bundleId":"com.only",)"
                     R"("imageURL":")" +
                         env.server.url("/img/only.png") + R"(","storeURL":"s"}])");
    tolvane::LocalCBManager* manager = tolvane::LocalCBManager::getInstance();
    // Until the picture has been fetched, the manager offers the null entry with id -1, so the
    // test asks repeatedly until entry 7 comes.
    ASSERT_TRUE(pumpKitUntil([&] { return manager->getLocalCBItem().getTheId() == 7; }));
    LocalCBItem offered = manager->getLocalCBItem();
    EXPECT_TRUE(offered.isAvailable());
    EXPECT_FALSE(manager->getLocalCBIsShowed(offered));
    manager->setLocalCBIsPresented(offered);
    EXPECT_TRUE(manager->getLocalCBIsShowed(offered));
    // The copy was taken before the entry was marked and still reports the change, because an item
    // asks the services each time and does not store the answer.
    EXPECT_FALSE(offered.isAvailable());
}

}  // namespace
