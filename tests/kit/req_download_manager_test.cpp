// The item image download manager against a local image host: batches, one download at a
// time, revalidation, retries, file names and the pending set.

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kitserver/TestPki.h"
#include "promokit/core/runtime/FileManagerHost.h"
#include "promokit/core/runtime/HttpClient.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/core/runtime/UserDefaultManagerHost.h"
#include "promokit/model/AppItems.h"
#include "promokit/model/ItemImage.h"
#include "promokit/requests/DownloadManager.h"
#include "support/PlacementsEnv.h"

using testsupport::ErrorReport;
using testsupport::MockReply;
using testsupport::pumpKitFor;
using testsupport::pumpKitUntil;
using tolvane::AppScreenItem;

namespace {

using ScreenDownloads = tolvane::DownloadManager<AppScreenItem>;

// Status and delay keep the defaults of MockReply, so a test that needs a failed or slow reply
// changes the copy it gets back. An empty etag stands for a reply that carries no tag.
MockReply picture(const std::string& bytes, const std::string& etag = "")
{
    MockReply r;
    r.body = bytes;
    r.contentType = "image/png";
    r.etag = etag;
    return r;
}

class DownloadManagerTest : public ::testing::Test {
protected:
    // The URL goes under /img/ on the mock server because imageRequests() and requestedFiles()
    // recognise pictures by that prefix. A picture served from another path would not be counted
    // by either of them.
    AppScreenItem item(unsigned tag, const std::string& package, const std::string& file)
    {
        AppScreenItem i;
        i.setTag(tag);
        i.setPackage(package);
        i.setImageURL(env.server.url("/img/" + file));
        return i;
    }

    // The name comes from the same function the kit uses. The tests that spell a name out fix its
    // format: package com.example.v with v.png gives com_example_v_v.png.
    std::string fileOf(const AppScreenItem& i)
    {
        return env.writablePath() + tolvane::downloadedImageName(i.getImageURL(), i.getPackage());
    }

    // rfind with position 0 can match only at the start of the path, so it works as a prefix test.
    // The count covers the time since the server's log was last cleared.
    size_t imageRequests() const
    {
        size_t n = 0;
        for (const auto& r : env.server.requests())
            if (r.path.rfind("/img/", 0) == 0) ++n;
        return n;
    }

    // Waits until `count` image requests were answered and handled (the manager is idle).
    void waitForDownloads(ScreenDownloads& dm, size_t count)
    {
        // The request count alone would be reached while a reply is still on its way, so the
        // manager must be idle too. A manager whose download failed stays busy until a retry
        // succeeds, so this wait does not suit tests that expect a failure. `count` is a total and
        // not an increase: a test that waited for 2 and expects two more waits for 4.
        ASSERT_TRUE(pumpKitUntil([&] { return imageRequests() >= count && !dm.isBusy(); }))
            << imageRequests() << " image requests";
        // The extra pumping gives a surplus request time to show up in the log before the caller
        // compares counts or names.
        pumpKitFor(std::chrono::milliseconds(50));
    }

    // The files come in the order the server logged them, with repeats kept, so a test can check
    // both the sequence and that nothing was fetched twice. Cutting five characters removes the
    // prefix: /img/a.png becomes a.png.
    std::vector<std::string> requestedFiles() const
    {
        std::vector<std::string> out;
        for (const auto& r : env.server.requests())
            if (r.path.rfind("/img/", 0) == 0) out.push_back(r.path.substr(5));
        return out;
    }

    // GoogleTest builds a new fixture for each test, so the server log, folders and reports start
    // afresh between tests. Inside a test that loops over cases they carry over and have to be
    // cleared by hand. The managers are locals of the test bodies and are therefore destroyed
    // before this environment.
    testsupport::PlacementsEnv env;
};

TEST_F(DownloadManagerTest, FetchesOneBatchAheadAndTheNextOnceTheBatchWasShown)
{
    std::vector<AppScreenItem> items;
    // Yields a.png to e.png with tags 100 to 104 and packages com.example.p0 to com.example.p4.
    for (unsigned k = 0; k < 5; ++k) {
        std::string name = std::string(1, static_cast<char>('a' + k)) + ".png";
        env.server.on("GET", "/img/" + name, picture("bytes of " + name));
        items.push_back(item(100 + k, "com.example.p" + std::to_string(k), name));
    }
    ScreenDownloads dm;
    // The batch size has to be set before the list: with the initial size of zero, setApps()
    // fetches nothing.
    dm.setCache(2);
    dm.setApps(items);
    waitForDownloads(dm, 2);
    EXPECT_EQ(requestedFiles(), (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_TRUE(dm.getAppIsDownloaded(items[0]));
    EXPECT_TRUE(dm.getAppIsDownloaded(items[1]));
    EXPECT_FALSE(dm.getAppIsDownloaded(items[2]));
    // Pending covers the whole rest of the list and not just the picture being fetched: c.png has
    // not been requested yet and still counts.
    EXPECT_TRUE(dm.isImagePending(items[2].getImageURL()));
    EXPECT_EQ(testsupport::TempFolder::read(fileOf(items[0])), "bytes of a.png");
    EXPECT_EQ(env.times.names(), (std::vector<std::string>{"TLRequest_ImageDownload", "TLRequest_ImageDownload"}));

    // Half the batch shown, or an item that is not in it: nothing new.
    dm.onAppPresented(items[0]);
    // With a batch of two, {a, b} is current. Showing a leaves b outstanding, and e belongs to a
    // later batch, so neither call may start a download.
    dm.onAppPresented(items[4]);
    pumpKitFor(std::chrono::milliseconds(150));
    EXPECT_EQ(imageRequests(), 2u);

    // Showing b completes the first batch and releases c and d. The total rises from 2 to 4, and e
    // stays back for a third batch.
    dm.onAppPresented(items[1]);
    waitForDownloads(dm, 4);
    EXPECT_EQ(requestedFiles(), (std::vector<std::string>{"a.png", "b.png", "c.png", "d.png"}));
    EXPECT_TRUE(dm.getAppIsDownloaded(items[3]));
    EXPECT_FALSE(dm.getAppIsDownloaded(items[4]));
}

TEST_F(DownloadManagerTest, AFailedDownloadIsRetriedAfterThirtySeconds)
{
    MockReply broken;
    broken.status = 500;
    // The first request gets the 500 and the second one the picture, so the retry is what
    // succeeds.
    env.server.onSequence("GET", "/img/r.png", {broken, picture("fine")});
    AppScreenItem r = item(1, "com.example.r", "r.png");
    ScreenDownloads dm;
    dm.setCache(3);
    dm.setApps({r});
    // The wait is on the error report, because the manager does not become idle after a failure.
    ASSERT_TRUE(pumpKitUntil([&] { return !env.errors.reports().empty(); }));
    EXPECT_EQ(env.errors.reports(),
              (std::vector<ErrorReport>{{"TLError_NetworkError", "Image Download", "us|Code: 500"}}));
    // Durations are logged for completed downloads only, so the failed attempt adds no entry.
    EXPECT_TRUE(env.times.entries().empty());
    EXPECT_TRUE(dm.isBusy()) << "a failed download keeps the manager busy";
    EXPECT_TRUE(tolvane::Schedule::getInstance()->isScheduled(dm.getRetryTimerName()));

    // The kit's timers are moved by hand, so the test does not take thirty real seconds. At 29 s
    // the retry must not have fired; the next step brings the total to 30.5 s, just past the
    // delay. The pumping in between lets a retry that came too early reach the server and be
    // counted.
    testsupport::advanceKitTimers(29.0f);
    pumpKitFor(std::chrono::milliseconds(100));
    EXPECT_EQ(imageRequests(), 1u);
    testsupport::advanceKitTimers(1.5f);
    waitForDownloads(dm, 2);
    EXPECT_TRUE(dm.getAppIsDownloaded(r));
    // The retry timer must be gone once the download succeeded, or a finished picture would be
    // asked for again.
    EXPECT_FALSE(tolvane::Schedule::getInstance()->isScheduled(dm.getRetryTimerName()));
}

TEST_F(DownloadManagerTest, EachInstanceRetriesOnItsOwnTimer)
{
    MockReply broken;
    broken.status = 503;
    env.server.on("GET", "/img/x.png", broken);
    ScreenDownloads first;
    ScreenDownloads second;
    // Timers are looked up by name in one Schedule shared by the whole process, so two managers
    // with the same name could not be told apart there.
    EXPECT_NE(first.getRetryTimerName(), second.getRetryTimerName());
    first.setCache(1);
    second.setCache(1);
    first.setApps({item(1, "com.example.one", "x.png")});
    second.setApps({item(2, "com.example.two", "x.png")});
    // Both managers ask for the same URL and both fail. Waiting for two reports makes sure that
    // each has reached its retry state before the timers are checked.
    ASSERT_TRUE(pumpKitUntil([&] { return env.errors.reports().size() >= 2; }));
    EXPECT_TRUE(tolvane::Schedule::getInstance()->isScheduled(first.getRetryTimerName()));
    EXPECT_TRUE(tolvane::Schedule::getInstance()->isScheduled(second.getRetryTimerName()));
}

TEST_F(DownloadManagerTest, AnImageIsRevalidatedOnlyWhileItsFileExists)
{
    // Tags are kept in the user defaults under the image URL, without the quotes they have in the
    // HTTP header: v1 is stored and "v1" is sent.
    auto* settings = tolvane::UserDefaultManagerHost::host();
    struct Case {
        const char* what;
        bool fileOnDisk;
        bool expectTagSent;
    };
    const Case cases[] = {{"file on disk", true, true}, {"file gone", false, false}};
    unsigned tag = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.server.clearRequests();
        AppScreenItem v = item(++tag, "com.example.v", "v.png");
        settings->setStringForKey(v.getImageURL().c_str(), "v1");
        // Both cases use the same URL and package, so the file left by the first one must go
        // before the second. Removing a file that does not exist is no error for
        // std::filesystem::remove.
        std::filesystem::remove(fileOf(v));
        if (c.fileOnDisk) env.writable.write("com_example_v_v.png", "old bytes");
        // The tag of this reply equals the stored one, so the old bytes survive only if the
        // manager sent the tag and was told that nothing changed. With the file gone, sending the
        // tag would bring a reply without a body and leave the item with no picture, which is why
        // the manager must leave it out.
        env.server.on("GET", "/img/v.png", picture("new bytes", "\"v1\""));
        ScreenDownloads dm;
        dm.setCache(1);
        dm.setApps({v});
        EXPECT_FALSE(dm.getAppIsDownloaded(v)) << "pending until revalidated, even with the file there";
        waitForDownloads(dm, 1);
        auto logged = env.server.requestsTo("GET", "/img/v.png");
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].header("If-None-Match"), c.expectTagSent ? "\"v1\"" : "");
        EXPECT_TRUE(dm.getAppIsDownloaded(v));
        // A 304 leaves the file alone; a whole download replaces it.
        EXPECT_EQ(testsupport::TempFolder::read(fileOf(v)), c.fileOnDisk ? "old bytes" : "new bytes");
    }
}

TEST_F(DownloadManagerTest, ATagIsStoredOnlyWithAWrittenPicture)
{
    auto* settings = tolvane::UserDefaultManagerHost::host();
    struct Case {
        const char* what;
        std::string package;
        std::string body;
        bool written;
    };
    // Each reply carries a tag, but only the first case ends with a file. A tag stored without its
    // file would claim a copy that is not there. An empty body and an empty package both prevent
    // the write, the latter because the file name is built from the package.
    const Case cases[] = {
        {"picture written", "com.example.w", "png", true},
        {"empty body", "com.example.w", "", false},
        {"no package to name the file", "", "png", false},
    };
    unsigned tag = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.server.clearRequests();
        AppScreenItem w = item(++tag, c.package, "w.png");
        // The cases share one URL, so the tag and the file that an earlier case stored are cleared
        // first. Otherwise w-tag from the first case would still be found in the second.
        settings->setStringForKey(w.getImageURL().c_str(), "");
        std::filesystem::remove(env.writablePath() + "com_example_w_w.png");
        env.server.on("GET", "/img/w.png", picture(c.body, "\"w-tag\""));
        ScreenDownloads dm;
        dm.setCache(1);
        dm.setApps({w});
        if (c.written) {
            waitForDownloads(dm, 1);
        } else {
            // A picture that cannot be written is treated like a failed download: the manager
            // schedules a retry and stays busy. The scheduled timer is therefore the sign to wait
            // for here, as waitForDownloads() would run into its time limit.
            ASSERT_TRUE(
                pumpKitUntil([&] { return tolvane::Schedule::getInstance()->isScheduled(dm.getRetryTimerName()); }));
        }
        EXPECT_EQ(dm.getAppIsDownloaded(w), c.written);
        EXPECT_EQ(settings->getStringForKey(w.getImageURL().c_str(), ""), c.written ? "w-tag" : "");
        EXPECT_EQ(testsupport::TempFolder::exists(env.writablePath() + "com_example_w_w.png"), c.written);
    }
}

TEST_F(DownloadManagerTest, DownloadedFileNamesStayInsideTheWritableFolder)
{
    env.server.on("GET", "/img/x.png", picture("x"));
    AppScreenItem climbing = item(1, "../../escape", "x.png");
    ScreenDownloads dm;
    dm.setCache(1);
    dm.setApps({climbing});
    // The result of the wait is not checked, because the test holds whether the download is taken
    // or refused. Only the place where files end up matters.
    pumpKitUntil([&] { return imageRequests() >= 1 && !dm.isBusy(); }, std::chrono::seconds(3));
    pumpKitFor(std::chrono::milliseconds(50));
    std::filesystem::path root(env.writable.path());
    // The walk is recursive so that a folder created from the slashes in the package name is
    // noticed as well: an entry that is not a regular file directly below the root fails the test.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        EXPECT_TRUE(entry.is_regular_file()) << entry.path();
        EXPECT_EQ(entry.path().parent_path(), root) << entry.path();
    }
    // Appended unchanged to the root, ../../escape_x.png would land two levels up. The level in
    // between is checked too.
    EXPECT_FALSE(std::filesystem::exists(root.parent_path().parent_path() / "escape_x.png"));
    EXPECT_FALSE(std::filesystem::exists(root.parent_path() / "escape_x.png"));
}

TEST_F(DownloadManagerTest, APackagedPictureWinsOverADownloadedOne)
{
    env.assets.write("Configs/Images/p.png", "packaged");
    env.writable.write("com_example_p_p.png", "downloaded");
    env.server.on("GET", "/img/p.png", picture("fresh"));
    AppScreenItem p = item(1, "com.example.p", "p.png");
    ScreenDownloads dm;
    dm.setCache(1);
    dm.setApps({p});
    // The item stays pending until its request was answered, even though a packaged and a
    // downloaded copy both exist already.
    EXPECT_FALSE(dm.getAppIsDownloaded(p));
    waitForDownloads(dm, 1);
    EXPECT_TRUE(dm.getAppIsDownloaded(p));
    // Three contents are in play: packaged, downloaded and fresh from the server. The path that is
    // resolved still points to the packaged file after the download has finished.
    EXPECT_EQ(tolvane::resolveItemImagePath(p), "assets/Configs/Images/p.png");
}

TEST_F(DownloadManagerTest, ItemsSharingAnImageURLAreFetchedOnce)
{
    env.server.on("GET", "/img/s.png", picture("shared"));
    AppScreenItem first = item(1, "com.example.a", "s.png");
    AppScreenItem second = item(2, "com.example.b", "s.png");
    ScreenDownloads dm;
    dm.setCache(2);
    dm.setApps({first, second});
    // Downloading is judged by URL, so the second item counts as downloading while the request for
    // the first one runs, although its package differs.
    EXPECT_TRUE(dm.getAppIsDownloading(second));
    waitForDownloads(dm, 1);
    // Both items fit in the batch of two, so a second request for the same URL would start right
    // after the first one. This wait gives it time to appear.
    pumpKitFor(std::chrono::milliseconds(100));
    EXPECT_EQ(imageRequests(), 1u);
    EXPECT_TRUE(dm.getAppIsDownloaded(first));
    // The second package has no file of its own.
    EXPECT_FALSE(dm.getAppIsDownloaded(second));
}

TEST_F(DownloadManagerTest, UnavailableItemsWaitInOrderForALaterBatch)
{
    for (const char* name : {"a.png", "b.png", "c.png"})
        env.server.on("GET", std::string("/img/") + name, picture(name));
    std::vector<AppScreenItem> items = {item(1, "com.example.a", "a.png"), item(2, "com.example.b", "b.png"),
                                        item(3, "com.example.c", "c.png")};
    // The check holds its own shared pointer to the flag, so the flag lives as long as the stored
    // function, while the test can still switch it later.
    auto blocked = std::make_shared<std::atomic<bool>>(true);
    ScreenDownloads dm;
    dm.setAvailabilityCheck([blocked](const AppScreenItem& i) { return !(*blocked && i.getTag() == 2); });
    dm.setCache(3);
    dm.setApps(items);
    // The batch may hold three pictures, but the item with tag 2 is refused. It is passed over
    // without holding up c.png, so two requests are complete here.
    waitForDownloads(dm, 2);
    EXPECT_EQ(requestedFiles(), (std::vector<std::string>{"a.png", "c.png"}));
    *blocked = false;
    // The batch consists of what was really fetched, a and c. Showing these two completes it, and
    // b, now available, is taken from the waiting items.
    dm.onAppPresented(items[0]);
    dm.onAppPresented(items[2]);
    waitForDownloads(dm, 3);
    EXPECT_EQ(requestedFiles(), (std::vector<std::string>{"a.png", "c.png", "b.png"}));
}

TEST_F(DownloadManagerTest, ANewListDuringADownloadWaitsForItAndFetchesEachPictureOnce)
{
    // Whether the picture of the replaced list arrives or fails, the new list follows it at once
    // (a failed one of the old list is not retried) and no picture is asked for twice.
    for (int oldStatus : {200, 500}) {
        SCOPED_TRACE(oldStatus);
        // Putting the status in front of the names gives each pass its own URLs, such as 200a.png
        // and 500a.png, so replies and tags of one pass do not reach the other.
        const std::string p = std::to_string(oldStatus);
        env.server.clearRequests();
        MockReply slowA = picture("a");
        slowA.status = oldStatus;
        // The delay keeps the first picture on its way long enough for the second setApps() call
        // to arrive in the middle of the download.
        slowA.delay = std::chrono::milliseconds(300);
        MockReply slowB = picture("b");
        slowB.delay = std::chrono::milliseconds(600);
        env.server.on("GET", "/img/" + p + "a.png", slowA);
        env.server.on("GET", "/img/" + p + "b.png", slowB);
        env.server.on("GET", "/img/" + p + "c.png", picture("c"));
        ScreenDownloads dm;
        dm.setCache(3);
        dm.setApps({item(1, "com.example.a", p + "a.png")});
        ASSERT_TRUE(env.server.waitForRequests(1, std::chrono::seconds(5)));
        // The list changes while the first picture is still on its way.
        dm.setApps({item(2, "com.example.b", p + "b.png"), item(3, "com.example.c", p + "c.png")});
        waitForDownloads(dm, 3);
        // This is longer than the 600 ms reply of b.png, so a doubled request that was started
        // late would be in the log by now.
        pumpKitFor(std::chrono::milliseconds(700));
        EXPECT_EQ(requestedFiles(), (std::vector<std::string>{p + "a.png", p + "b.png", p + "c.png"}));
        // In the 500 pass this also shows that the failure of the replaced list left no retry
        // behind, since a waiting retry would keep the manager busy.
        EXPECT_FALSE(dm.isBusy());
        env.errors.clear();
    }
}

TEST_F(DownloadManagerTest, ABatchSizeOfZeroFetchesNothingAndReadiesNothing)
{
    env.writable.write("com_example_z_z.png", "on disk");
    AppScreenItem z = item(1, "com.example.z", "z.png");
    ScreenDownloads dm;
    // setCache() is left out on purpose: the batch size starts at zero. The item still becomes
    // pending, so it is not ready although its file lies in the writable folder.
    dm.setApps({z});
    pumpKitFor(std::chrono::milliseconds(100));
    EXPECT_EQ(imageRequests(), 0u);
    EXPECT_FALSE(dm.isBusy());
    EXPECT_FALSE(dm.getAppIsDownloaded(z));
    // An empty list clears the pending set, and then the file on disk is enough for the item to
    // count as downloaded.
    dm.setApps({});
    EXPECT_TRUE(dm.getAppIsDownloaded(z)) << "an empty list leaves nothing pending";
}

TEST_F(DownloadManagerTest, SchemeRelativeURLsAreFetchedOverHttp)
{
    env.server.on("GET", "/img/rel.png", picture("rel", "\"rel-tag\""));
    // The item is built by hand, since item() would give it an absolute URL with a scheme.
    AppScreenItem rel;
    rel.setTag(1);
    rel.setPackage("com.example.rel");
    rel.setImageURL("//127.0.0.1:" + std::to_string(env.server.port()) + "/img/rel.png");
    ScreenDownloads dm;
    dm.setCache(1);
    dm.setApps({rel});
    waitForDownloads(dm, 1);
    EXPECT_TRUE(dm.getAppIsDownloaded(rel));
    EXPECT_EQ(tolvane::UserDefaultManagerHost::host()->getStringForKey(("http:" + rel.getImageURL()).c_str(), ""),
              "rel-tag");
    // A reference that is neither absolute nor scheme-relative is not joined to the list's URL but
    // yields an empty string. An absolute one passes through unchanged, even when the origin is
    // unknown.
    EXPECT_EQ(tolvane::normalizeImageURL("x", "https://bucket/"), "");
    EXPECT_EQ(tolvane::normalizeImageURL("https://h/a.png", ""), "https://h/a.png");
}

TEST_F(DownloadManagerTest, SchemeRelativeURLsTakeTheSchemeOfTheReplyThatCarriedTheirList)
{
    auto* client = tolvane::network::HttpClient::getInstance();
    // The HTTP client is one instance for the process, so the certificate setting would outlast
    // this test. The old value is kept to be put back at the end.
    const std::string previousCa = client->getSSLVerification();
    client->setSSLVerification(testsupport::trustedTls().caFile);
    testsupport::MockServer secure(testsupport::trustedTls());
    secure.on("GET", "/img/s.png", picture("secure", "\"s-tag\""));
    env.server.on("GET", "/img/s.png", picture("clear", "\"c-tag\""));
    struct Case {
        const char* what;
        std::string listURL;
        bool overTls;
    };
    const Case cases[] = {
        {"a list from the bucket's https folder", "https://bucket.example/marpores/ccbconfig/config/android/v1.json",
         true},
        {"a list from the kit server on http", "http://kit.example:7777/", false},
        {"a list of unknown origin", "", false},
    };
    unsigned tag = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.server.clearRequests();
        secure.clearRequests();
        // The same host and port for both schemes: only the scheme tells which server answers.
        const int port = c.overTls ? secure.port() : env.server.port();
        AppScreenItem rel;
        rel.setTag(tag++);
        // The tag was already increased, so the packages run from rel2 to rel4. Distinct packages
        // give each case a file of its own, and the bytes read later cannot stem from an earlier
        // case.
        rel.setPackage("com.example.rel" + std::to_string(tag));
        rel.setImageURL("//127.0.0.1:" + std::to_string(port) + "/img/s.png");
        ScreenDownloads dm;
        dm.setCache(1);
        dm.setApps({rel}, c.listURL);
        // Either server may be the one that answers, so the requests of both are added up. The
        // checks below then tell which one it was.
        ASSERT_TRUE(pumpKitUntil([&] { return secure.requestCount() + imageRequests() >= 1 && !dm.isBusy(); }));
        EXPECT_TRUE(dm.getAppIsDownloaded(rel));
        EXPECT_EQ(secure.requestsTo("GET", "/img/s.png").size(), c.overTls ? 1u : 0u);
        EXPECT_EQ(env.server.requestsTo("GET", "/img/s.png").size(), c.overTls ? 0u : 1u);
        EXPECT_EQ(testsupport::TempFolder::read(fileOf(rel)), c.overTls ? "secure" : "clear");
        const std::string requested = (c.overTls ? "https:" : "http:") + rel.getImageURL();
        EXPECT_EQ(tolvane::UserDefaultManagerHost::host()->getStringForKey(requested.c_str(), ""),
                  c.overTls ? "s-tag" : "c-tag");
    }
    client->setSSLVerification(previousCa);
}

TEST_F(DownloadManagerTest, PicturesHaveACapOfTheirOwnAboveTheJsonRepliesOne)
{
    const std::size_t mib = 1024 * 1024;
    struct Case {
        const char* file;
        std::size_t size;
        bool taken;
    };
    // The cap is inclusive: 4 MiB, or 4194304 bytes, is accepted and one byte more is refused. The
    // 3 MiB case lies above the cap for JSON replies and shows that the two limits are separate.
    const Case cases[] = {{"big.png", 3 * mib, true}, {"at-cap.png", 4 * mib, true}, {"huge.png", 4 * mib + 1, false}};
    unsigned tag = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        env.server.on("GET", std::string("/img/") + c.file, picture(std::string(c.size, 'p')));
        env.errors.clear();
        AppScreenItem i = item(tag++, "com.example.big", c.file);
        ScreenDownloads dm;
        dm.setCache(1);
        dm.setApps({i});
        // An accepted picture ends with an idle manager, while a refused one keeps it busy for the
        // retry. Each outcome therefore needs its own sign of completion.
        ASSERT_TRUE(pumpKitUntil([&] {
            return env.server.requestsTo("GET", std::string("/img/") + c.file).size() == 1 &&
                   (c.taken ? !dm.isBusy() : !env.errors.reports().empty());
        }));
        pumpKitFor(std::chrono::milliseconds(20));
        EXPECT_EQ(dm.getAppIsDownloaded(i), c.taken);
        EXPECT_EQ(testsupport::TempFolder::exists(fileOf(i)), c.taken);
        const auto reports = env.errors.drain();
        if (c.taken) {
            EXPECT_TRUE(reports.empty());
        } else {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0].event, "Image Download");
            EXPECT_TRUE(reports[0].reason == "us|Code: 63" || reports[0].reason == "us|Code: 23") << reports[0].reason;
        }
    }
}

TEST_F(DownloadManagerTest, ChecksAndQueriesRunWithoutTheManagersLock)
{
    // The availability check (a settings read on the device) runs without the lock: another
    // thread asking for the pending set meanwhile is answered at once.
    env.server.on("GET", "/img/l.png", picture("l"));
    ScreenDownloads dm;
    bool answered = true;
    // The query has to come from another thread to show whether the lock is free. The future
    // returned by std::async waits for its task when destroyed, so the references to `dm` and `i`
    // stay valid for as long as the task uses them.
    dm.setAvailabilityCheck([&](const AppScreenItem& i) {
        auto other = std::async(std::launch::async, [&] { return dm.isImagePending(i.getImageURL()); });
        answered = answered && other.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
        return true;
    });
    dm.setCache(1);
    AppScreenItem l = item(1, "com.example.l", "l.png");

    // The reader keeps asking from its own thread while the list is set and the picture arrives,
    // so queries overlap with the changes to the pending set.
    std::atomic<bool> stop{false};
    std::thread reader([&] {
        while (!stop) (void)dm.getAppIsDownloaded(l);
    });
    dm.setApps({l});
    waitForDownloads(dm, 1);
    stop = true;
    // The thread uses `dm`, `l` and `stop` by reference, so it must have ended before these locals
    // are destroyed.
    reader.join();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(dm.getAppIsDownloaded(l));
}

}  // namespace
