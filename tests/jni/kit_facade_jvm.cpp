// The kit facade through Java's QelvoGameShow natives, in a real Java VM: the kit talks to a
// scripted kit server on 127.0.0.1, its views are the Java stand-ins, its events reach the
// stand-in responder. Each test runs in a process of its own (a fresh VM and kit).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <thread>

#include "JvmHarness.h"
#include "kitserver/MockServer.h"
#include "promokit/core/bridge/QelvoGameShow.h"
#include "promokit/core/runtime/KitClock.h"
#include "promokit/core/runtime/Singleton.h"
#include "promokit/requests/KitEndpoints.h"
#include "promokit/stores/TrackManager.h"
#include "support/FakeKitClock.h"

namespace {

using testsupport::MockReply;
using testsupport::RecordedRequest;

const char* const kShow = "com/marpo/qelvogameshow/QelvoGameShow";
// Prefix of the names the harness records responder calls under. A test appends a method name, as
// in kResponder + "didClickMore", to count those calls or read their arguments.
const std::string kResponder = "QelvoGameShowResponder.";

tolvane::TrackManager* tracking()
{
    return tolvane::Singleton<tolvane::TrackManager>::getInstance();
}

MockReply ok(const std::string& body)
{
    MockReply r;
    r.body = body;
    return r;
}

// Returns the first "mode" value made only of lowercase letters and underscores, so {"mode" :
// "screen"} gives screen. A body without one gives the empty string, which /app/start then looks
// up like any other mode.
std::string modeOf(const std::string& body)
{
    static const std::regex pattern("\"mode\"\\s*:\\s*\"([a-z_]+)\"");
    std::smatch m;
    return std::regex_search(body, m, pattern) ? m[1].str() : std::string();
}

// The kit's world for one test: the server, a writable folder Java names, a clock the test
// moves, the kit's Java side with its context.
class FacadeJvm : public ::testing::Test {
protected:
    // Everything the kit reads from outside (clock, folder, endpoints, server replies) is put in
    // place here, because the tests start the kit right afterwards and its init request goes out
    // at once.
    void SetUp() override
    {
        // The second argument is the real current time, the same source reply() uses for its
        // "time" field, so kit and server begin in agreement.
        clock_ = std::make_shared<testsupport::FakeKitClock>(1000.0, std::time(nullptr));
        tolvane::setKitClock(clock_);
        jvmtest::start();
        jvmtest::resetCalls();
        // mkdtemp writes the generated name over the X's, so this has to be a writable array and
        // not a pointer to a literal.
        char folder[] = "/tmp/kit-facade-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        jvmtest::answerString("TLHelper.getWritablePath", folder_);
        tolvane::KitEndpoints endpoints;
        endpoints.kitServer = server_.url("/");
        endpoints.appConfig = server_.url("/cfg/");
        endpoints.localCB = server_.url("/ccb/");
        tolvane::setKitEndpoints(endpoints);
        // Registering the same path again replaces the answer; the error test relies on this to
        // make /app/init fail first and succeed later.
        server_.on("POST", "/app/action", ok("{}"));
        server_.on("POST", "/app/init", ok("{}"));
        server_.onRequest("POST", "/app/start", [this](const RecordedRequest& r) {
            std::lock_guard<std::mutex> lock(repliesMutex_);
            // A mode no test has answered gets status 503, so a request the test did not plan for
            // fails instead of receiving an empty item list.
            auto it = startReplies_.find(modeOf(r.body));
            MockReply reply;
            reply.status = it == startReplies_.end() ? 503 : 200;
            reply.body = it == startReplies_.end() ? "{}" : it->second;
            return reply;
        });
    }
    void TearDown() override
    {
        std::error_code ignored;  // the worker may still be writing the journal files
        // With an error_code argument remove_all reports trouble there instead of throwing, so a
        // file that appears during the removal does not fail the test.
        std::filesystem::remove_all(folder_, ignored);
    }

    // Sets or replaces the reply for one mode. Call it before the matching cache call, because a
    // request that arrives earlier is answered with 503. The lock is the one the /app/start
    // handler takes while it reads the map.
    void answerStart(const std::string& mode, const std::string& body)
    {
        std::lock_guard<std::mutex> lock(repliesMutex_);
        startReplies_[mode] = body;
    }

    // Besides building the JSON for one item, this registers its picture on the server, so the
    // image URLs in the reply can be fetched. All of them name the same file: for com.one that is
    // /img/com.one.png, with the body png-com.one.
    std::string item(const std::string& package)
    {
        MockReply png;
        png.contentType = "image/png";
        png.body = "png-" + package;
        server_.on("GET", "/img/" + package + ".png", png);
        const std::string image = server_.url("/img/" + package + ".png");
        return "{\"package\":\"" + package + "\",\"store_url\":\"market://details?id=" + package +
               "\",\"screen_url\":\"" + image + "\",\"stickee_url\":\"" + image + "\",\"icon_url\":\"" + image +
               "\",\"native_img_url\":\"" + image + "\",\"name\":\"n-" + package + "\",\"popup_desc\":\"d-" + package +
               "\",\"native_desc\":\"d\",\"button\":\"b\",\"stickee_frame\":1,\"stickee_speed\":100}";
    }

    // Builds a complete kit reply with one item per package, in the given order. The text in extra
    // is spliced in after the full_show_mode field, so a non-empty one must bring its own leading
    // comma. The "once" mode is what the start interstitial test depends on.
    std::string reply(const std::vector<std::string>& packages, const std::string& extra = "")
    {
        std::string body =
            "{\"time\":" + std::to_string(std::time(nullptr)) +
            ",\"method\":0,\"frame\":0,\"cache\":10,\"stickee_time\":10,\"stickee_close\":0,"
            "\"time_interval\":2,\"merge_interval\":600,\"banner_time\":30,"
            "\"full_delay_time\":0,\"ios_jump_mode\":1,\"full_store_mode\":0,\"full_show_mode\":\"once\"" +
            extra + ",\"apps\":[";
        for (std::size_t i = 0; i < packages.size(); ++i) {
            // The comma goes in front of each item but the first, so one package gives no stray
            // comma and an empty list gives "apps":[].
            body += (i ? "," : "") + item(packages[i]);
        }
        return body + "]}";
    }

    // Runs the kit's loop (through Java) until pred holds.
    static bool pump(const std::function<bool()>& pred, std::chrono::seconds limit = std::chrono::seconds(10))
    {
        // The limit counts real time, because this function leaves the kit's clock alone. A
        // condition that needs a kit timer to run out calls for pumpTimed or step instead.
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            // The loop runs before the condition is tested, so even a condition that already holds
            // gets one turn of the kit's loop.
            jvmtest::mainLoop();
            if (pred()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // Like pump, moving the kit's clock 0.25 s each step (rotations retry a second later).
    bool pumpTimed(const std::function<bool()>& pred)
    {
        // The kit's time runs far ahead of real time here: each pass sleeps about 2 ms and adds
        // 0.25 s, so a retry due after one second is reached in four passes. The ten-second limit
        // is real time.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            step(0.25);
            if (pred()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // The clock moves first, so callbacks run by this turn of the loop see the new time. step(0)
    // is one plain turn with no time passing.
    void step(double seconds)
    {
        clock_->advance(seconds);
        jvmtest::mainLoop();
    }

    static bool is(const char* method) { return jvmtest::callBool(kShow, method, "()Z"); }
    static void call(const char* method) { jvmtest::callVoid(kShow, method, "()V"); }
    // The local reference is deleted by hand because a natively attached thread has no Java frame
    // whose return would release it.
    static void callWith(const char* method, const std::string& text)
    {
        jstring s = jvmtest::javaStringUtf8(text);
        jvmtest::callVoid(kShow, method, "(Ljava/lang/String;)V", s);
        jvmtest::env()->DeleteLocalRef(s);
    }

    // Starts the kit as Java does and waits for the init gate.
    void startKit()
    {
        ASSERT_TRUE(is("start"));
        // This wait ends once the server has the request, which does not yet mean the kit has
        // handled the reply; the loop turns after it give the kit room for that.
        ASSERT_TRUE(pump([&] { return !server_.requestsTo("POST", "/app/init").empty(); }));
        jvmtest::mainLoop(3);
    }

    // Caches interstitials and waits until one is ready.
    void readyInterstitial(const std::string& package, const std::string& extra = "")
    {
        // The answer has to be in place before the cache call, since that call is what makes the
        // kit ask for the "screen" mode.
        answerStart("screen", reply({package}, extra));
        call("cacheInterstitial");
        ASSERT_TRUE(pump([] { return is("hasInterstitial"); }));
    }

    // An interstitial view report, with the values the view was given.
    static void report(const char* view, const char* method, const std::string& package, int frame = 0)
    {
        // The store URL is rebuilt in the form item() gives it, so a click report carries what the
        // view would have been handed. Frame 4 makes the report a start interstitial's; the
        // default 0 makes it an ordinary one's.
        jstring p = jvmtest::javaStringUtf8(package);
        jstring store = jvmtest::javaStringUtf8("market://details?id=" + package);
        jvmtest::callVoid(view, method,
                          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;IF)V", p, nullptr,
                          store, frame, nullptr, 1, 0.0);
        jvmtest::env()->DeleteLocalRef(store);
        jvmtest::env()->DeleteLocalRef(p);
    }

    // Whether some call of the setter stored that key.
    static bool stored(const std::string& setter, const std::string& key)
    {
        // All recorded calls are searched, not just the last, because the kit may write other keys
        // through the same setter.
        for (int i = 0; i < jvmtest::count(setter); ++i) {
            if (jvmtest::arg(setter, i, 0) == key) return true;
        }
        return false;
    }

    // Shared with the kit through setKitClock, so advancing it here moves the time the kit sees.
    std::shared_ptr<testsupport::FakeKitClock> clock_;
    testsupport::MockServer server_;
    std::string folder_;
    std::mutex repliesMutex_;
    // Reply bodies for /app/start by mode, guarded by repliesMutex_ because the server's handler
    // reads them while the test adds to them.
    std::map<std::string, std::string> startReplies_;
};

// Before the kit starts: no delegate, no items; every query answers its empty value and
// nothing reaches the responder.
TEST_F(FacadeJvm, BeforeStartQueriesAnswerEmptyValuesAndNoEventIsRaised)
{
    EXPECT_FALSE(is("hasInterstitial"));
    EXPECT_FALSE(is("willShowInterstitlal"));
    EXPECT_FALSE(is("hasAlert"));
    EXPECT_FALSE(is("hasNative"));
    EXPECT_FALSE(is("hasMore"));
    EXPECT_FALSE(is("getStickeeIsShowing"));
    EXPECT_TRUE(is("isInterstitialEnable"));
    EXPECT_EQ(jvmtest::callInt(kShow, "getQelvoAlertDataTag", "()I"), 0);
    // callString returns an optional, so comparing with an empty std::string also fails when there
    // is no value at all; each getter must really answer a string.
    for (const char* getter : {"getQelvoAlertDataPackage", "getQelvoAlertDataImageURL", "getQelvoAlertDataStoreURL",
                               "getQelvoAlertDataName", "getQelvoAlertDataDescription", "getNativeItem"}) {
        EXPECT_EQ(jvmtest::callString(kShow, getter, "()Ljava/lang/String;"), std::string("")) << getter;
    }
    EXPECT_EQ(jvmtest::callInt(kShow, "getInterstitialDownloadMode", "()I"), 0);
    EXPECT_FALSE(is("isInterstitialCheckEnable"));
    call("setBannerIsClicked");
    callWith("showMore", "m");
    callWith("showInterstitial", "x");
    // Events can be deferred to the kit's loop, so it gets two turns before the absence of any
    // responder call is checked.
    jvmtest::mainLoop(2);
    EXPECT_EQ(jvmtest::names().find("Responder"), std::string::npos) << jvmtest::names();
    EXPECT_EQ(jvmtest::count("TLMoreShower.show") + jvmtest::count("TLScreenShower.doShow"), 0);

    jvmtest::callVoid(kShow, "setInterstitialEnable", "(Z)V", 5);  // any non-zero value
    EXPECT_TRUE(is("isInterstitialEnable"));
    jvmtest::callVoid(kShow, "setInterstitialEnable", "(Z)V", 0);
    EXPECT_FALSE(is("isInterstitialEnable"));
}

// The interstitial's whole road: cache, ready, show with a location, the view's display,
// click and close reports coming back as responder events with that location.
TEST_F(FacadeJvm, InterstitialShownThroughTheJavaViewReportsItsEventsWithTheLocation)
{
    jvmtest::callVoid("com/marpo/qelvogameshow/QelvoUserTrack", "start",
                      "()V");  // the tracking store, as Java starts it
    startKit();
    // With nothing cached the question itself counts as a failed show: it answers false and raises
    // didFailedToShowInterstitial, checked on the next line.
    EXPECT_FALSE(is("willShowInterstitlal"));
    EXPECT_EQ(jvmtest::arg(kResponder + "didFailedToShowInterstitial", 0, 0), "");
    readyInterstitial("com.one");

    // The location ends in a four-byte UTF-8 character, which Java holds as a surrogate pair. The
    // event checks below therefore also prove that the text survives the trip into Java and back
    // byte for byte.
    callWith("showInterstitial", "menu \xF0\x9F\x8F\x95");
    EXPECT_EQ(jvmtest::arg("TLScreenShower.setAppScreenItemByList", 0, 0), "com.one");
    EXPECT_EQ(jvmtest::count("TLScreenShower.doShow"), 1);

    const char* view = "com/marpo/qelvogameshow/TLScreenShower";
    jstring p = jvmtest::javaStringUtf8("com.one");
    // Unlike the reports that follow, this question is answered on the spot: the responder has
    // been asked by the time the call returns, with no loop turn in between.
    EXPECT_TRUE(jvmtest::callBool(view, "shouldDisplay",
                                  "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;IF)Z", p,
                                  nullptr, nullptr, 0, nullptr, 1, 0.0));
    jvmtest::env()->DeleteLocalRef(p);
    EXPECT_EQ(jvmtest::count(kResponder + "shouldDisplayInterstitial"), 1);
    report(view, "onDisplay", "com.one");
    report(view, "onClick", "com.one");
    report(view, "onClose", "com.one");
    EXPECT_EQ(jvmtest::count(kResponder + "didDisplayInterstitial"), 0) << "reports wait for the kit's loop";
    // Close is the last of the three reports, so once its event has arrived the display and click
    // events can be checked without waiting again.
    ASSERT_TRUE(pump([] { return jvmtest::count(kResponder + "didCloseInterstitial") == 1; }));
    EXPECT_EQ(jvmtest::arg(kResponder + "didDisplayInterstitial", 0, 0), "menu \xF0\x9F\x8F\x95");
    EXPECT_EQ(jvmtest::arg(kResponder + "didClickInterstitial", 0, 0), "menu \xF0\x9F\x8F\x95");
    EXPECT_EQ(jvmtest::arg("TLHelper.openStoreURL", 0, 0), "com.one");
    EXPECT_EQ(jvmtest::arg("TLHelper.openStoreURL", 0, 1), "market://details?id=com.one");

    // The show and the click travel to the kit server in the tracking upload.
    bool uploaded = false;
    // An upload may leave before both events are in it, so new ones are started until a single
    // body holds the show, the click and the package. doAutoUpload is called only when none is
    // running, and each round waits at most two seconds.
    for (int round = 0; round < 20 && !uploaded; ++round) {
        if (!tracking()->isUploading()) tracking()->doAutoUpload();
        pump([&] { return !tracking()->isUploading(); }, std::chrono::seconds(2));
        for (const RecordedRequest& r : server_.requestsTo("POST", "/app/action")) {
            const std::string& body = r.decodedBody;
            uploaded =
                uploaded || (body.find("\"show\"") != std::string::npos &&
                             body.find("\"click\"") != std::string::npos && body.find("com.one") != std::string::npos);
        }
    }
    EXPECT_TRUE(uploaded);

    // Disabled: behaves as if there were no item.
    jvmtest::callVoid(kShow, "setInterstitialEnable", "(Z)V", 0);
    // The cached item is still there; the switch alone makes the query answer false.
    EXPECT_FALSE(is("hasInterstitial"));
    jvmtest::callVoid(kShow, "setInterstitialEnable", "(Z)V", 1);
}

// Fresh install: the first start interstitial only runs the completion and ends the first
// start; later ones show once per run (start full show mode "once").
TEST_F(FacadeJvm, StartInterstitialSkipsTheFirstStartThenShowsOncePerRun)
{
    const std::string done = "QelvoGameShow.showStartInterstitialFinishedCallback";
    startKit();
    readyInterstitial("com.one");
    // On a fresh install the query answers true before anything was shown. The first
    // showStartInterstitial call ends that state, and the same query then answers false.
    EXPECT_TRUE(is("isStartInterstitialShowed"));
    callWith("showStartInterstitial", "boot");
    EXPECT_EQ(jvmtest::count(done), 1);
    EXPECT_EQ(jvmtest::count("TLScreenShower.doShow"), 0);
    EXPECT_TRUE(stored("TLUserDefault.setBoolForKey", "StartInterstitialFirstStart"));
    EXPECT_FALSE(is("isStartInterstitialShowed"));

    callWith("showStartInterstitial", "boot");
    // Argument 3 of the setter is the frame, recorded as text. The value 4 is also what the view
    // must send back for its reports to raise the start interstitial events.
    EXPECT_EQ(jvmtest::arg("TLScreenShower.setAppScreenItemByList", 0, 3), "4") << "the start frame";
    EXPECT_EQ(jvmtest::count("TLScreenShower.doShow"), 1);
    // The pending call draws nothing, yet its location replaces the earlier one: the display and
    // click events below carry "again", not "boot".
    callWith("showStartInterstitial", "again");  // pending: returns without its completion
    EXPECT_EQ(jvmtest::count(done), 1);

    const char* view = "com/marpo/qelvogameshow/TLScreenShower";
    report(view, "onDisplay", "com.one", 4);
    ASSERT_TRUE(pump([&] { return jvmtest::count(kResponder + "didDisplayStartInterstitial") == 1; }));
    EXPECT_EQ(jvmtest::arg(kResponder + "didDisplayStartInterstitial", 0, 0), "again");
    EXPECT_TRUE(is("isStartInterstitialShowed"));

    // A close, then a click 0.05 s later: one completion, 0.1 s after the click.
    report(view, "onClose", "com.one", 4);
    jvmtest::mainLoop();  // the report's callback arms the timer
    // A zero step lets the freshly armed timer take its first turn without using up any of the
    // delay. The click below needs the same before its own count.
    step(0);              // its count starts
    step(0.05);
    report(view, "onClick", "com.one", 4);
    jvmtest::mainLoop();
    step(0);
    // Traced from the close at 0: the click comes at 0.05 s and restarts the 0.1 s delay. This
    // step reaches 0.13 s, only 0.08 s after the click, so nothing fires; the next reaches 0.11 s
    // after it and the completion runs.
    step(0.08);  // 0.13 s after the close
    EXPECT_EQ(jvmtest::count(done), 1) << "the click restarted the delay";
    step(0.03);
    EXPECT_EQ(jvmtest::count(done), 2);
    // A full second more shows that the close left no second timer behind, so the pair of reports
    // produced one completion.
    step(1.0);
    EXPECT_EQ(jvmtest::count(done), 2);
    EXPECT_EQ(jvmtest::count(kResponder + "didCloseStartInterstitial"), 1);
    EXPECT_EQ(jvmtest::arg(kResponder + "didClickStartInterstitial", 0, 0), "again");

    // Shown in this run already (mode once): the completion runs at once.
    callWith("showStartInterstitial", "third");
    // No loop turn is needed for this one, unlike the delayed completion after a close or click.
    EXPECT_EQ(jvmtest::count(done), 3);
    EXPECT_EQ(jvmtest::count("TLScreenShower.doShow"), 1);
}

// A refused start interstitial runs its completion at once and frees the next call; two
// threads asking at the same moment show it once.
TEST_F(FacadeJvm, StartInterstitialRefusedOrAskedTwiceAtOnce)
{
    const std::string done = "QelvoGameShow.showStartInterstitialFinishedCallback";
    startKit();
    readyInterstitial("com.one");
    // Ends the first-start state directly, so the next showStartInterstitial call goes on to the
    // view instead of only running its completion.
    call("enableStartInterstitialFirstStart");
    EXPECT_FALSE(is("isStartInterstitialShowed"));

    jvmtest::answerBool(kResponder + "shouldDisplayStartInterstitial", false);
    callWith("showStartInterstitial", "boot");
    const char* view = "com/marpo/qelvogameshow/TLScreenShower";
    const char* askSig = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;IF)Z";
    jstring p = jvmtest::javaStringUtf8("com.one");
    // The refusal comes from the responder while the view is asking, and the completion has
    // already run when this call returns.
    EXPECT_FALSE(jvmtest::callBool(view, "shouldDisplay", askSig, p, nullptr, nullptr, 4, nullptr, 1, 0.0));
    EXPECT_EQ(jvmtest::count(done), 1);

    jvmtest::answerBool(kResponder + "shouldDisplayStartInterstitial", true);
    // The counts below must cover only the two racing calls, not the refused show above.
    jvmtest::clearCalls();
    std::atomic<int> ready{0};
    std::vector<std::thread> callers;
    for (int t = 0; t < 2; ++t) {
        callers.emplace_back([&] {
            // Fetching the thread's JNI environment before the barrier keeps that work out of the
            // race itself.
            jvmtest::env();
            ready.fetch_add(1);
            // Each thread spins until both have counted themselves in, so the two show calls start
            // as close together as possible.
            while (ready.load() < 2) {}
            callWith("showStartInterstitial", "race");
            // A thread attached to the VM has to detach before it ends.
            jvmtest::vm()->DetachCurrentThread();
        });
    }
    for (std::thread& t : callers) t.join();
    EXPECT_EQ(jvmtest::count("TLScreenShower.doShow"), 1);
    // The losing call finds a show pending and returns without its completion, and the winner's
    // interstitial has not been closed, so neither has run one.
    EXPECT_EQ(jvmtest::count(done), 0);
    EXPECT_TRUE(jvmtest::callBool(view, "shouldDisplay", askSig, p, nullptr, nullptr, 4, nullptr, 1, 0.0));
    jvmtest::env()->DeleteLocalRef(p);
}

TEST_F(FacadeJvm, AlertDrawnByTheAppReportsItsShowAndClick)
{
    startKit();
    answerStart("popup", reply({"com.alert"}));
    call("cacheAlert");
    // The cache event and the readiness of the item are separate conditions, so each gets its own
    // wait.
    ASSERT_TRUE(pump([] { return jvmtest::count(kResponder + "didCacheAlertData") >= 1; }));
    ASSERT_TRUE(pump([] { return is("hasAlert"); }));
    EXPECT_EQ(jvmtest::callString(kShow, "getQelvoAlertDataPackage", "()Ljava/lang/String;"), std::string("com.alert"));
    EXPECT_EQ(jvmtest::callString(kShow, "getQelvoAlertDataName", "()Ljava/lang/String;"), std::string("n-com.alert"));
    EXPECT_EQ(jvmtest::callString(kShow, "getQelvoAlertDataStoreURL", "()Ljava/lang/String;"),
              std::string("market://details?id=com.alert"));
    // Before the kit starts the same getter answers 0, so a non-zero tag tells a real alert from
    // none.
    EXPECT_NE(jvmtest::callInt(kShow, "getQelvoAlertDataTag", "()I"), 0);

    jstring where = jvmtest::javaStringUtf8("pause");
    jvmtest::callVoid(kShow, "setAlertIsPresented", "(Ljava/lang/String;Z)V", where, JNI_TRUE);
    // The click call takes no argument; its event still carries "pause", the location given when
    // the alert was presented.
    call("setAlertIsClicked");
    ASSERT_TRUE(pump([] { return jvmtest::count(kResponder + "didClickAlert") == 1; }));
    EXPECT_EQ(jvmtest::arg(kResponder + "didDisplayAlert", 0, 0), "pause");
    EXPECT_EQ(jvmtest::arg(kResponder + "didClickAlert", 0, 0), "pause");
    EXPECT_EQ(jvmtest::arg("TLHelper.openStoreURL", 0, 0), "com.alert");
    jvmtest::env()->DeleteLocalRef(where);
}

TEST_F(FacadeJvm, StickeeKeepsItsLastPositionAndFollowsPauseAndResume)
{
    startKit();
    answerStart("stickee", reply({"com.st"}));
    call("cacheStickee");
    jvmtest::mainLoop(2);
    jstring where = jvmtest::javaStringUtf8("map");
    jvmtest::callVoid(kShow, "showStickeeNative", "(ILjava/lang/String;)V", 100, where);
    jvmtest::mainLoop(2);
    EXPECT_EQ(jvmtest::arg("TLStickeeShower.setPosition", 0, 0), "2") << "100 right after load is position 2";
    // Showing is already true here, before the view has been handed any item; that happens later,
    // in the rotation.
    EXPECT_TRUE(is("getStickeeIsShowing"));
    // The rotation hands the view an item once its picture is in.
    ASSERT_TRUE(pumpTimed([] { return jvmtest::count("TLStickeeShower.show") >= 1; }));
    EXPECT_EQ(jvmtest::arg("TLStickeeShower.setAppStickeeItemByList", 0, 0), "com.st");

    call("pauseStickee");
    jvmtest::mainLoop(2);
    EXPECT_FALSE(is("getStickeeIsShowing"));
    call("resumeStickee");
    jvmtest::mainLoop(2);
    EXPECT_TRUE(is("getStickeeIsShowing")) << "started again at the last position";
    // Index 1 is the second setPosition call, the one made by the resume. It repeats the position
    // worked out at the first show.
    EXPECT_EQ(jvmtest::arg("TLStickeeShower.setPosition", 1, 0), "2");

    call("hideStickee");
    jvmtest::mainLoop(2);
    EXPECT_FALSE(is("getStickeeIsShowing"));
    // Resume brings back the state that pause found, so pausing a hidden stickee must not turn it
    // on.
    call("pauseStickee");
    call("resumeStickee");
    jvmtest::mainLoop(2);
    EXPECT_FALSE(is("getStickeeIsShowing")) << "off before the pause, off after it";

    // The view's reports come back as events with the stickee's location.
    jstring p = jvmtest::javaStringUtf8("com.st");
    jvmtest::callVoid("com/marpo/qelvogameshow/TLStickeeShower", "onDisplay",
                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ZIFLjava/lang/String;I)V", p, nullptr,
                      nullptr, JNI_FALSE, 1, 1.0, nullptr, 3);
    ASSERT_TRUE(pump([] { return jvmtest::count(kResponder + "didDisplayStickee") == 1; }));
    EXPECT_EQ(jvmtest::arg(kResponder + "didDisplayStickee", 0, 0), "");
    jvmtest::env()->DeleteLocalRef(p);
    jvmtest::env()->DeleteLocalRef(where);
}

TEST_F(FacadeJvm, NativeItemAsJsonAndReportsWithTheToken)
{
    startKit();
    answerStart("native", reply({"com.nat"}));
    call("cacheNative");
    ASSERT_TRUE(pump([] { return is("hasNative"); }));
    const auto json = jvmtest::callString(kShow, "getNativeItem", "()Ljava/lang/String;");
    // Fatal on purpose, since the lines below dereference the value.
    ASSERT_TRUE(json.has_value());
    EXPECT_NE(json->find("com.nat"), std::string::npos) << *json;
    EXPECT_EQ(json->front(), '{');

    jstring pkg = jvmtest::javaStringUtf8("com.nat");
    // The token is the app's own text. The kit hands it back unchanged in both events, in the
    // place where other formats report a location.
    jstring token = jvmtest::javaStringUtf8("{\"id\":3,\"level\":1}");
    const char* sig = "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    jvmtest::callVoid(kShow, "setNativeIsPresented", sig, 5, pkg, nullptr, token);
    jvmtest::callVoid(kShow, "setNativeIsClicked", sig, 5, pkg, nullptr, token);
    ASSERT_TRUE(pump([] { return jvmtest::count(kResponder + "didClickNative") == 1; }));
    EXPECT_EQ(jvmtest::arg(kResponder + "didDisplayNative", 0, 0), "{\"id\":3,\"level\":1}");
    EXPECT_EQ(jvmtest::arg(kResponder + "didClickNative", 0, 0), "{\"id\":3,\"level\":1}");
    jvmtest::env()->DeleteLocalRef(pkg);
    jvmtest::env()->DeleteLocalRef(token);
}

TEST_F(FacadeJvm, MoreGamesListShownAndItsReportsRaiseEvents)
{
    startKit();
    // The more list has its own path, so it is answered on the server directly and not through
    // answerStart, which serves only /app/start.
    server_.on("POST", "/app/more", ok(reply({"com.m1", "com.m2"})));
    call("cacheMore");
    ASSERT_TRUE(pump([] { return is("hasMore"); }));
    callWith("showMore", "menu");
    EXPECT_EQ(jvmtest::arrayLength("TLMoreShower.setAppMoreItemsByList", 0, 0), 2);
    EXPECT_EQ(jvmtest::count("TLMoreShower.show"), 1);
    const char* view = "com/marpo/qelvogameshow/TLMoreShower";
    EXPECT_TRUE(jvmtest::callBool(view, "shouldDisplay", "()Z")) << "the Android delegate always agrees";
    // Display and close carry no data at all, so the "menu" in the display event can only come
    // from the showMore call.
    jvmtest::callVoid(view, "onDisplay", "()V");
    jstring p = jvmtest::javaStringUtf8("com.m2");
    jstring store = jvmtest::javaStringUtf8("market://details?id=com.m2");
    // The click names the second item, which shows that the store opened is the one reported and
    // not simply the first in the list.
    jvmtest::callVoid(view, "onClick", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                      p, nullptr, store, nullptr, 2);
    jvmtest::env()->DeleteLocalRef(store);
    jvmtest::callVoid(view, "onClose", "()V");
    ASSERT_TRUE(pump([] { return jvmtest::count(kResponder + "didCloseMore") == 1; }));
    EXPECT_EQ(jvmtest::arg(kResponder + "didDisplayMore", 0, 0), "menu");
    EXPECT_EQ(jvmtest::arg(kResponder + "didClickMore", 0, 0), "menu");
    EXPECT_EQ(jvmtest::arg("TLHelper.openStoreURL", 0, 0), "com.m2");
    jvmtest::env()->DeleteLocalRef(p);
}

TEST_F(FacadeJvm, BannerShownThroughTheJavaViewAndClickedFromJava)
{
    startKit();
    answerStart("banner", reply({"com.ban"}));
    call("setBannerIsClicked");  // before cacheBanner: nothing
    call("cacheBanner");
    jvmtest::mainLoop(2);
    callWith("showBanner", "bottom");
    // The picture and the rotation need kit time to pass, so plain pump would not do here.
    ASSERT_TRUE(pumpTimed([] { return jvmtest::count(kResponder + "didDisplayBanner") >= 1; }));
    EXPECT_EQ(jvmtest::count("TLBannerShower.show"), 1);
    EXPECT_EQ(jvmtest::arg("TLBannerShower.setItem", 0, 0), "com.ban");
    EXPECT_EQ(jvmtest::arg(kResponder + "didDisplayBanner", 0, 0), "bottom");

    call("setBannerIsClicked");
    ASSERT_TRUE(pump([] { return jvmtest::count(kResponder + "didClickBanner") == 1; }));
    EXPECT_EQ(jvmtest::arg(kResponder + "didClickBanner", 0, 0), "bottom");

    jvmtest::callVoid(kShow, "setBannerPos", "(ZI)V", JNI_TRUE, 1);
    jvmtest::callVoid(kShow, "hideBanner", "(Z)V", JNI_TRUE);
    ASSERT_TRUE(pump([] { return jvmtest::count(kResponder + "didHideBanner") == 1; }));
    EXPECT_EQ(jvmtest::arg("TLBannerShower.setPos", 0, 0), "true");
    call("setBannerIsClicked");  // callbacks emptied by hide(true)
    // Three turns give a late click event the chance to appear; the count below must stay at the
    // one click made while the banner was up.
    jvmtest::mainLoop(3);
    EXPECT_EQ(jvmtest::count(kResponder + "didClickBanner"), 1);
}

// Kit errors and request times reach the responder as three strings each.
TEST_F(FacadeJvm, ErrorsAndRequestTimesReachTheResponder)
{
    MockReply failing;
    failing.status = 500;
    // Replaces the answer from SetUp and must come before start. startKit is not used, because
    // this test follows the init request through its failure.
    server_.on("POST", "/app/init", failing);
    ASSERT_TRUE(is("start"));
    ASSERT_TRUE(pump([] { return jvmtest::count(kResponder + "didReciveError") >= 1; }));
    EXPECT_EQ(jvmtest::arg(kResponder + "didReciveError", 0, 0), "TLError_NetworkError");
    EXPECT_EQ(jvmtest::arg(kResponder + "didReciveError", 0, 1), "Init Request");
    // The tail of this text comes from the status of the failing reply, 500.
    EXPECT_EQ(jvmtest::arg(kResponder + "didReciveError", 0, 2), "us|Code: 500");

    server_.on("POST", "/app/init", ok("{}"));
    // As with the completion delay, a zero step lets the retry timer begin its count before the 31
    // seconds are added.
    step(0);
    step(31);  // the init retry
    ASSERT_TRUE(pump([] { return jvmtest::count(kResponder + "didReciveWebRespondTimeTrack") >= 1; }));
    EXPECT_EQ(jvmtest::arg(kResponder + "didReciveWebRespondTimeTrack", 0, 0), "TLRequest_Init");
    EXPECT_EQ(jvmtest::arg(kResponder + "didReciveWebRespondTimeTrack", 0, 1), "us");
}

}  // namespace
