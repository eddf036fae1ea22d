// The kit server protocol as the web manager speaks it, against a local mock server: paths,
// methods, bodies, gzip, revalidation tags, and every way a reply can end.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kitserver/Gzip.h"
#include "promokit/core/runtime/DeviceInfoManagerHost.h"
#include "promokit/core/runtime/HttpClient.h"
#include "promokit/core/runtime/KitClock.h"
#include "promokit/core/runtime/UserDefaultManagerHost.h"
#include "promokit/model/RespondItems.h"
#include "promokit/model/TracedItems.h"
#include "promokit/model/UserTracedItems.h"
#include "promokit/requests/EntityTag.h"
#include "promokit/requests/KitEndpoints.h"
#include "promokit/requests/KitTransfer.h"
#include "promokit/requests/WebManager.h"
#include "support/FakeKitClock.h"
#include "support/PlacementsEnv.h"

using testsupport::ErrorReport;
using testsupport::MockReply;
using tolvane::RespondItem;
using tolvane::WebManager;

namespace {

// A body that every start, catch and more-games reply reads whole (extra keys are ignored).
const char kListReply[] = R"({"time":1700000000,"method":0,"frame":0,"cache":2,"stickee_time":5,"stickee_close":0,)"
                          R"("time_interval":120,"merge_interval":60,"banner_time":30,"full_delay_time":0,)"
                          R"("ios_jump_mode":1,"full_store_mode":0,"full_show_mode":"once","apps":[]})";

// Fields not set here keep the defaults of MockReply; tests that need a tag, a delay, a fault or
// extra headers set them on the returned value.
MockReply replyWith(int status, const std::string& body)
{
    MockReply r;
    r.status = status;
    r.body = body;
    return r;
}

// What one callback saw.
struct Seen {
    // Tests wait for this to leave zero and several then require exactly 1, so a callback that
    // runs twice is noticed as well as one that never runs.
    int calls = 0;
    bool success = false;
    // Set only by recordConfigInto, and only for the two reply classes that carry the flag;
    // otherwise it stays false.
    bool useCache = false;
    std::string body;
    // The typeid name of the reply's dynamic type, compared with typeid(SomeReply).name() to show
    // that the right class was built.
    std::string replyClass;
};

// The lambda holds its own shared_ptr, so a callback that comes after the test has dropped its
// pointer still writes to live memory. The body stays empty because this callback form is not
// given one.
WebManager::ReplyCallback recordInto(std::shared_ptr<Seen> seen)
{
    return [seen](const RespondItem& item) {
        ++seen->calls;
        seen->success = item.getSuccess();
        seen->replyClass = typeid(item).name();
    };
}

// The returned value tells the web manager whether the caller kept the body. Passing kept = false
// plays a caller that could not write it, which must stop the reply's tag from being stored.
WebManager::ConfigReplyCallback recordConfigInto(std::shared_ptr<Seen> seen, bool kept = true)
{
    return [seen, kept](const RespondItem& item, const std::string& body) {
        ++seen->calls;
        seen->success = item.getSuccess();
        seen->body = body;
        seen->replyClass = typeid(item).name();
        // The pointer form of dynamic_cast gives null for any other class, so at most one of these
        // two lines changes useCache and a third class leaves it as it was.
        if (auto* c = dynamic_cast<const tolvane::RespondItemAppConfig*>(&item)) seen->useCache = c->getUseCache();
        if (auto* l = dynamic_cast<const tolvane::RespondItemLocalCB*>(&item)) seen->useCache = l->getUseCache();
        return kept;
    };
}

// One row of the table that the JSON tests loop over: where a request goes, what it must send, and
// under which names its outcome is logged.
struct JsonKind {
    const char* name;  // respond-time name
    const char* path;
    const char* errorEvent;
    // A reference because type_info cannot be copied; the object lives until the program ends. It
    // also makes a JsonKind copyable but not assignable.
    const std::type_info& replyClass;
    // Builds its record anew at each call, so rows can be sent again and again without sharing
    // state.
    std::function<void(WebManager*, WebManager::ReplyCallback)> send;
    std::string expectedBody;
};

// The order matters. Init must stay first, as kindNamed falls back to element 0, and ScreenStart
// second, as the broken-exchange test takes element 1.
std::vector<JsonKind> jsonKinds()
{
    // Filled with known values so that the JSON can be written out by hand below. The mode, dir
    // and s3_conf keys of that text are not set here: the record supplies them, with "dir":"v" for
    // a screen 320 wide and 480 high.
    auto screenStart = [] {
        tolvane::TracedItemScreenStart r;
        r.setDeviceId("device-1");
        r.setDeviceType(tolvane::DeviceType::Android);
        r.setDeviceWidth(320);
        r.setDeviceHeight(480);
        r.setPackage("com.example.camp");
        r.setCountry("us");
        r.setFirstStart(true);
        r.setPlatform(tolvane::Platform::GooglePlay);
        return r;
    };
    auto init = [] {
        tolvane::TracedItemInit r;
        r.setDeviceId("device-1");
        return r;
    };
    // Only the device and the packages are set; the "op":"package_update" in the expected text
    // comes from the record itself.
    auto mark = [] {
        tolvane::TracedItemMark r;
        r.setDeviceId("device-1");
        r.setPackages({"a.b", "c.d"});
        return r;
    };
    std::vector<JsonKind> kinds;
    // Bodies are compared as plain strings, so the order of keys and the absence of spaces in the
    // hand-written texts are part of what is checked.
    kinds.push_back({"Init", "/app/init", "Init Request", typeid(tolvane::RespondItemInit),
                     [init](WebManager* w, WebManager::ReplyCallback cb) { w->sendInitRequest(init(), cb); },
                     R"({"device_id":"device-1"})"});
    kinds.push_back(
        {"ScreenStart", "/app/start", "Screen Start Request", typeid(tolvane::RespondItemScreenStart),
         [screenStart](WebManager* w, WebManager::ReplyCallback cb) { w->sendScreenStartRequest(screenStart(), cb); },
         R"({"device_id":"device-1","device_type":"android","package":"com.example.camp","country":"us",)"
         R"("first_start":true,"platform":"googleplay","mode":"screen","device_width":320,)"
         R"("device_height":480,"dir":"v","s3_conf":false})"});
// Adds a kind whose record is left at its defaults. The expected body comes from the record's own
// serialize(), so these rows prove that the text is sent unchanged, not that its format is right;
// the rows with a literal body check the format.
#define TL_KIND(Name, Path, Event, Record, Reply, Op)                                                   \
    kinds.push_back({Name, Path, Event, typeid(tolvane::Reply),                                         \
                     [](WebManager* w, WebManager::ReplyCallback cb) { w->Op(tolvane::Record(), cb); }, \
                     tolvane::Record().serialize()})
    // The five start kinds share one path, and so do the five catch kinds below. They differ in
    // the body, the reply class and the event name, so a mix-up between them shows there and not
    // in the path.
    TL_KIND("StickeeStart", "/app/start", "Stickee Start Request", TracedItemStickeeStart, RespondItemStickeeStart,
            sendStickeeStartRequest);
    TL_KIND("AlertStart", "/app/start", "Alert Start Request", TracedItemAlertStart, RespondItemAlertStart,
            sendAlertStartRequest);
    TL_KIND("BannerStart", "/app/start", "Banner Start Request", TracedItemBannerStart, RespondItemBannerStart,
            sendBannerStartRequest);
    TL_KIND("NativeStart", "/app/start", "Native Start Request", TracedItemNativeStart, RespondItemNativeStart,
            sendNativeStartRequest);
    TL_KIND("ScreenCatch", "/app/catch", "Screen Catch Request", TracedItemScreenCatch, RespondItemScreenCatch,
            sendScreenCatchRequest);
    TL_KIND("StickeeCatch", "/app/catch", "Stickee Catch Request", TracedItemStickeeCatch, RespondItemStickeeCatch,
            sendStickeeCatchRequest);
    TL_KIND("AlertCatch", "/app/catch", "Alert Catch Request", TracedItemAlertCatch, RespondItemAlertCatch,
            sendAlertCatchRequest);
    TL_KIND("BannerCatch", "/app/catch", "Banner Catch Request", TracedItemBannerCatch, RespondItemBannerCatch,
            sendBannerCatchRequest);
    TL_KIND("NativeCatch", "/app/catch", "Native Catch Request", TracedItemNativeCatch, RespondItemNativeCatch,
            sendNativeCatchRequest);
    TL_KIND("More", "/app/more", "More Request", TracedItemMore, RespondItemMore, sendMoreRequest);
    TL_KIND("Show", "/app/show", "Show Request", TracedItemShowGroup, RespondItemShow, sendShowRequest);
    TL_KIND("Click", "/app/click", "Click Request", TracedItemClickGroup, RespondItemClick, sendClickRequest);
#undef TL_KIND
    // Written out in full, not through TL_KIND, because the record needs packages and the
    // package_list array is checked against a literal.
    kinds.push_back({"Mark", "/app/mark", "Mark Request", typeid(tolvane::RespondItemMark),
                     [mark](WebManager* w, WebManager::ReplyCallback cb) { w->sendMarkRequest(mark(), cb); },
                     R"({"device_id":"device-1","op":"package_update","package_list":["a.b","c.d"]})"});
    return kinds;
}

class WebManagerTest : public ::testing::Test {
protected:
    WebManager* web() { return tolvane::Singleton<WebManager>::getInstance(); }

    // Runs queued kit work until the callback has been called, then drains the error log. Tests
    // read env.errors.reports() afterwards, so they must call this first. It returns void because
    // ASSERT_TRUE needs that, and a failed assertion leaves only this helper, not the test that
    // called it.
    void waitFor(const std::shared_ptr<Seen>& seen)
    {
        ASSERT_TRUE(testsupport::pumpKitUntil([&] { return seen->calls > 0; }));
        env.errors.drain();
    }

    // GoogleTest builds a new fixture for each test, so the mock server, the respond times and the
    // error log are not carried from one test to the next. Within a test, loops have to clear them
    // by hand.
    testsupport::PlacementsEnv env;
};

TEST_F(WebManagerTest, EveryJsonKindPostsItsRecordAndParsesItsReply)
{
    // Respond times are whole wall seconds: a still clock keeps a quick reply from straddling a
    // second boundary.
    tolvane::setKitClock(std::make_shared<testsupport::FakeKitClock>());
    for (const JsonKind& kind : jsonKinds()) {
        SCOPED_TRACE(kind.name);
        // Several kinds post to the same path, so without this the count of one request per path
        // below would include those of earlier kinds.
        env.server.clearRequests();
        env.times.clear();
        env.errors.clear();
        env.server.on("POST", kind.path, replyWith(200, kListReply));
        auto seen = std::make_shared<Seen>();
        kind.send(web(), recordInto(seen));
        // Nothing has pumped the kit queue yet, so a call counted here would mean that the send
        // itself called back.
        EXPECT_EQ(seen->calls, 0) << "the callback must wait for the reply";
        waitFor(seen);

        auto logged = env.server.requestsTo("POST", kind.path);
        // A fatal check, because the lines below index element 0.
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].body, kind.expectedBody);
        EXPECT_FALSE(logged[0].gzip);
        // Tags belong to the configuration downloads; a JSON request must not carry one.
        EXPECT_FALSE(logged[0].hasHeader("If-None-Match"));
        EXPECT_EQ(seen->calls, 1);
        EXPECT_TRUE(seen->success);
        EXPECT_EQ(seen->replyClass, kind.replyClass.name());
        ASSERT_EQ(env.times.entries().size(), 1u);
        // The log name is the prefix plus the row's name, for example TLRequest_ScreenStart.
        EXPECT_EQ(env.times.entries()[0].name, std::string("TLRequest_") + kind.name);
        EXPECT_EQ(env.times.entries()[0].country, "us");
        EXPECT_EQ(env.times.entries()[0].seconds, "0");
        EXPECT_TRUE(env.errors.reports().empty());
    }
    // The clock is shared by the whole process, so the fake one is taken out again before other
    // tests run.
    tolvane::setKitClock(nullptr);
}

// The body {} is valid JSON, so only the status can cause the failure. Comparing the whole list of
// reports also rules out a second one, such as a parse error, for the same exchange.
TEST_F(WebManagerTest, EveryJsonKindReportsAnErrorStatusAndStillCallsBack)
{
    for (const JsonKind& kind : jsonKinds()) {
        SCOPED_TRACE(kind.name);
        env.times.clear();
        env.errors.clear();
        env.server.on("POST", kind.path, replyWith(500, "{}"));
        auto seen = std::make_shared<Seen>();
        kind.send(web(), recordInto(seen));
        waitFor(seen);
        EXPECT_EQ(seen->calls, 1);
        EXPECT_FALSE(seen->success);
        EXPECT_TRUE(env.times.entries().empty()) << "failed exchanges report no respond time";
        // The reason joins the country and the code with a bar, so status 500 gives "us|Code:
        // 500".
        EXPECT_EQ(env.errors.reports(),
                  (std::vector<ErrorReport>{{"TLError_NetworkError", kind.errorEvent, "us|Code: 500"}}));
    }
}

// With status 200 the exchange counts as completed and the reply class judges the body. Init and
// Mark accept an empty body, and Init even one that does not parse, while a start reply must be
// JSON. An "err" key means refusal even when its value is null, as the last case shows.
TEST_F(WebManagerTest, ReplyBodiesDecideSuccessWhileTheTransferSucceeded)
{
    struct Case {
        const char* what;
        JsonKind kind;
        std::string body;
        bool success;
        const char* errorName;  // the reply class's own report, or null
    };
    std::vector<JsonKind> kinds = jsonKinds();
    // Returns a copy, so a Case does not point into the vector. A name that matches nothing yields
    // the Init row rather than an error, so a misspelt name would quietly test Init.
    auto kindNamed = [&](const std::string& n) {
        for (auto& k : kinds)
            if (n == k.name) return k;
        return kinds[0];
    };
    std::vector<Case> cases = {
        {"init ignores a malformed body", kindNamed("Init"), "{not json", true, nullptr},
        {"init ignores an empty body", kindNamed("Init"), "", true, nullptr},
        {"server refusal in the init reply", kindNamed("Init"), R"({"err":"unknown app"})", false,
         "TLError_ServerReturnError"},
        {"start body that is not JSON", kindNamed("ScreenStart"), "<html>", false, "TLError_JsonError"},
        {"server refusal in the start reply", kindNamed("ScreenStart"), R"({"err":"bad device"})", false,
         "TLError_ServerReturnError"},
        {"mark with an empty body", kindNamed("Mark"), "", true, nullptr},
        {"mark refused", kindNamed("Mark"), R"({"err":null})", false, "TLError_ServerReturnError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.times.clear();
        env.errors.clear();
        env.server.on("POST", c.kind.path, replyWith(200, c.body));
        auto seen = std::make_shared<Seen>();
        c.kind.send(web(), recordInto(seen));
        waitFor(seen);
        EXPECT_EQ(seen->success, c.success);
        // The respond time is logged even when the reply reports failure, since it measures the
        // transfer and not the verdict on the body.
        EXPECT_EQ(env.times.names(), std::vector<std::string>{std::string("TLRequest_") + c.kind.name});
        auto reports = env.errors.reports();
        for (const auto& r : reports) EXPECT_NE(r.name, "TLError_NetworkError") << r;
        // Only the first report is compared, so a reply class may add more after it; when no error
        // is expected the list must be empty.
        if (c.errorName) {
            ASSERT_FALSE(reports.empty());
            EXPECT_EQ(reports[0].name, c.errorName);
        } else {
            EXPECT_TRUE(reports.empty());
        }
    }
}

TEST_F(WebManagerTest, BrokenExchangesEndAsNetworkErrorsWithTheTransferCode)
{
    // Element 1 is ScreenStart; the event name expected at the end of this test depends on that.
    JsonKind start = jsonKinds()[1];
    struct Case {
        const char* what;
        MockReply reply;
        std::string reason;
    };
    MockReply dropped;
    dropped.fault = MockReply::Fault::CloseWithoutReply;
    MockReply cut;
    // The fault cuts the connection inside the body, so there must be enough of it to cut.
    cut.body = std::string(4000, 'x');
    cut.fault = MockReply::Fault::ResetMidBody;
    MockReply slow;
    slow.body = kListReply;
    // Longer than the read limit of 1 set below, so the client gives up before this otherwise good
    // reply arrives.
    slow.delay = std::chrono::milliseconds(2500);
    MockReply notModified;
    // For the configuration downloads 304 means that the stored copy is still good. A JSON kind
    // has no stored copy to fall back on, so here it must fail like any other status.
    notModified.status = 304;
    std::vector<Case> cases = {
        {"connection closed without a reply", dropped, "us|Code: 52"},
        {"connection reset half-way through the body", cut, "us|Code: 18"},
        {"no reply within the transfer limit", slow, "us|Code: 28"},
        {"304 is an ordinary failure for a JSON kind", notModified, "us|Code: 304"},
    };
    tolvane::network::HttpClient::getInstance()->setTimeoutForRead(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.times.clear();
        env.errors.clear();
        env.server.on("POST", start.path, c.reply);
        auto seen = std::make_shared<Seen>();
        start.send(web(), recordInto(seen));
        waitFor(seen);
        EXPECT_FALSE(seen->success);
        EXPECT_TRUE(env.times.entries().empty());
        // Transfer codes and HTTP statuses share the "Code: n" form, so 28 for a timeout and 304
        // for a status appear in the same place.
        EXPECT_EQ(env.errors.reports(),
                  (std::vector<ErrorReport>{{"TLError_NetworkError", "Screen Start Request", c.reason}}));
    }
}

// The clock moves only by hand, so the logged time equals the step made while the reply waits: 7
// seconds away logs "7", 60 logs "60", and 75 is cut to "60".
TEST_F(WebManagerTest, RespondTimesAreWholeSecondsFromSendToReplyAtMostSixty)
{
    auto clock = std::make_shared<testsupport::FakeKitClock>();
    tolvane::setKitClock(clock);
    env.server.on("POST", "/app/init", replyWith(200, ""));
    struct Case {
        double secondsAway;
        const char* reported;
    };
    const Case cases[] = {{0.0, "0"}, {7.0, "7"}, {60.0, "60"}, {75.0, "60"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsAway);
        env.times.clear();
        // Requests are not cleared between cases, so the wait needs the total so far plus one.
        const size_t before = env.server.requestCount();
        auto seen = std::make_shared<Seen>();
        web()->sendInitRequest(tolvane::TracedItemInit(), recordInto(seen));
        // The reply waits in the kit queue while the clock moves on.
        ASSERT_TRUE(env.server.waitForRequests(before + 1, std::chrono::seconds(5)));
        // The server has seen the request, but its reply still has to travel back to the client;
        // this gives it time to be queued.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Must come after the send and before waitFor. The end time is taken when the queued reply
        // is handled, so advancing after the pump would log 0.
        clock->advance(c.secondsAway);
        waitFor(seen);
        ASSERT_EQ(env.times.entries().size(), 1u);
        EXPECT_EQ(env.times.entries()[0].seconds, c.reported);
    }
    tolvane::setKitClock(nullptr);
}

// Only the kit server address is replaced, by a loopback port on which nothing listens; the other
// endpoints keep their values. The failure happens before any HTTP status exists, so the report
// carries the transfer code 7.
TEST_F(WebManagerTest, RefusedConnectionIsReportedWithItsCode)
{
    tolvane::KitEndpoints endpoints = tolvane::kitEndpoints();
    endpoints.kitServer = "http://127.0.0.1:" + std::to_string(testsupport::closedLoopbackPort()) + "/";
    tolvane::setKitEndpoints(endpoints);
    auto seen = std::make_shared<Seen>();
    web()->sendInitRequest(tolvane::TracedItemInit(), recordInto(seen));
    waitFor(seen);
    EXPECT_FALSE(seen->success);
    EXPECT_EQ(env.errors.reports(), (std::vector<ErrorReport>{{"TLError_NetworkError", "Init Request", "us|Code: 7"}}));
}

TEST_F(WebManagerTest, UnresolvedHostIsReportedOnlyWhileTheDeviceIsOnline)
{
    // Code 6 needs a name lookup, which the tests do not make; the report rule is checked as is.
    tolvane::DeviceInfoManagerHost::host()->setNetworkAvailable(false);
    // Of the two offline calls, code 6 must be dropped and code 7 kept. The same code 6 is
    // reported once the device is online again, so the expected list holds 7 first and then 6.
    tolvane::transfer::reportNetworkFailure("Init Request", 6);
    tolvane::transfer::reportNetworkFailure("Init Request", 7);
    tolvane::DeviceInfoManagerHost::host()->setNetworkAvailable(true);
    tolvane::transfer::reportNetworkFailure("Init Request", 6);
    EXPECT_EQ(env.errors.drain(), (std::vector<ErrorReport>{{"TLError_NetworkError", "Init Request", "us|Code: 7"},
                                                            {"TLError_NetworkError", "Init Request", "us|Code: 6"}}));
}

// Each upload is compared twice: the decoded body with the JSON of the record, and Content-Length
// with the size of the compressed bytes as received, not with the length of the JSON.
TEST_F(WebManagerTest, UploadsAreGzippedWithTheirLength)
{
    tolvane::TracedItemShowSingle show;
    show.setDeviceId("device-1");
    show.setTargetPackage("a.b");
    tolvane::TracedItemActionGroup group;
    group.setShowItems({show});
    tolvane::UserTracedItem user;
    tolvane::UserTracedItemAd ad;
    user.pushAd(ad);
    struct Case {
        const char* path;
        std::string json;
        std::function<void(WebManager::ReplyCallback)> send;
        const char* timeName;
    };
    std::vector<Case> cases = {
        {"/app/action", group.serialize(), [&](WebManager::ReplyCallback cb) { web()->sendActionRequest(group, cb); },
         "TLRequest_Action"},
        {"/track/event", user.serialize(), [&](WebManager::ReplyCallback cb) { web()->sendUserTrackRequest(user, cb); },
         "TLRequest_User Track"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // An empty text would take the path where nothing is sent, and the test would then fail
        // for a reason unrelated to gzip.
        ASSERT_FALSE(c.json.empty());
        env.times.clear();
        env.server.on("POST", c.path, replyWith(200, ""));
        auto seen = std::make_shared<Seen>();
        c.send(recordInto(seen));
        waitFor(seen);
        EXPECT_TRUE(seen->success);
        auto logged = env.server.requestsTo("POST", c.path);
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_TRUE(logged[0].gzip);
        EXPECT_EQ(logged[0].decodedBody, c.json);
        EXPECT_EQ(logged[0].header("Content-Length"), std::to_string(logged[0].body.size()));
        EXPECT_EQ(env.times.names(), std::vector<std::string>{c.timeName});
    }
}

// A record whose writing failed: its text is empty, so there is nothing to compress.
class UnwritableUserRecord : public tolvane::UserTracedItem {
public:
    // The send function takes the record by its base type and reaches this override through the
    // virtual call.
    std::string serialize() const override { return std::string(); }
};

TEST_F(WebManagerTest, AnUploadThatCannotBeCompressedFailsAtOnceWithoutARequest)
{
    UnwritableUserRecord empty;
    auto seen = std::make_shared<Seen>();
    web()->sendUserTrackRequest(empty, recordInto(seen));
    // Unlike an exchange that reaches the network, this failure calls back inside the send, so
    // callers must be ready for a callback before the call returns.
    EXPECT_EQ(seen->calls, 1) << "called back before the send returned";
    EXPECT_FALSE(seen->success);
    // Gives a request sent by mistake time to reach the server before the count of zero is
    // checked.
    testsupport::pumpKitFor(std::chrono::milliseconds(100));
    EXPECT_EQ(env.server.requestCount(), 0u);
    EXPECT_TRUE(env.times.entries().empty());
    EXPECT_TRUE(env.errors.drain().empty());
}

// Two downloads of the same URL. The first has no stored tag and takes the whole body; the second
// offers the tag and must come back as a success with useCache set and an empty body, which tells
// the caller to go on using its own copy.
TEST_F(WebManagerTest, ConfigurationIsRevalidatedWithTheTagOfItsLastWholeReply)
{
    const std::string path = "/marpores/projconfig2/com.example.camp/2.1.0.json";
    const std::string url = env.server.url(path);
    EXPECT_EQ(WebManager::appConfigURL(), url);
    MockReply fresh = replyWith(200, R"({"local_cb_version":"v3"})");
    fresh.etag = "\"abc123\"";
    env.server.on("GET", path, fresh);

    auto first = std::make_shared<Seen>();
    web()->sendAppConfigRequest(recordConfigInto(first));
    waitFor(first);
    EXPECT_TRUE(first->success);
    EXPECT_FALSE(first->useCache);
    EXPECT_EQ(first->body, fresh.body);
    // The tag is stored under the full URL and without its quotes, which are put back when it is
    // sent. Since the URL holds the package and the version, a new version starts without a tag.
    EXPECT_EQ(tolvane::UserDefaultManagerHost::host()->getStringForKey(url.c_str(), ""), "abc123");

    auto second = std::make_shared<Seen>();
    web()->sendAppConfigRequest(recordConfigInto(second));
    waitFor(second);
    auto logged = env.server.requestsTo("GET", path);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_FALSE(logged[0].hasHeader("If-None-Match"));
    EXPECT_EQ(logged[1].header("If-None-Match"), "\"abc123\"");
    EXPECT_TRUE(second->success);
    EXPECT_TRUE(second->useCache);
    EXPECT_EQ(second->body, "");
    // A reply that only confirms the stored copy logs a respond time just like a full one.
    EXPECT_EQ(env.times.names(), (std::vector<std::string>{"TLRequest_AppConfig", "TLRequest_AppConfig"}));
    for (const auto& r : env.errors.reports()) EXPECT_NE(r.name, "TLError_NetworkError") << r;
}

// A tag vouches for a body the caller holds. Were it stored after a failed parse or a failed
// write, the next request could be answered with 304 and the caller would have no good body to
// use.
TEST_F(WebManagerTest, ATagIsKeptOnlyWhenTheBodyWasParsedAndTakenWhole)
{
    const std::string path = "/marpores/projconfig2/com.example.camp/2.1.0.json";
    const std::string key = env.server.url(path);
    auto* settings = tolvane::UserDefaultManagerHost::host();
    struct Case {
        const char* what;
        std::string body;
        bool callerKeptIt;
        std::string storedAfter;
    };
    std::vector<Case> cases = {
        {"body that does not parse", "{\"truncated\":", true, "old"},
        {"caller could not write the body", R"({"a":1})", false, "old"},
        {"parsed and written", R"({"a":1})", true, "new-tag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for every case, so finding "old" afterwards shows that the stored tag was
        // neither replaced nor erased. The reply carries a different tag, so the stored one does
        // not match it.
        settings->setStringForKey(key.c_str(), "old");
        MockReply reply = replyWith(200, c.body);
        reply.etag = "\"new-tag\"";
        env.server.on("GET", path, reply);
        auto seen = std::make_shared<Seen>();
        web()->sendAppConfigRequest(recordConfigInto(seen, c.callerKeptIt));
        waitFor(seen);
        EXPECT_EQ(seen->body, c.body) << "the raw body reaches the caller in every case";
        EXPECT_EQ(settings->getStringForKey(key.c_str(), ""), c.storedAfter);
    }
}

// No tag is stored in this test, yet 304 must still count as success with useCache set and build
// the local list's own reply class. The list name becomes the file name, so "v7" ends in
// android/v7.json.
TEST_F(WebManagerTest, NotModifiedAnswersNeedNoStoredTag)
{
    // A server (or cache in between) may answer 304 to a request without a tag.
    const std::string path = "/marpores/ccbconfig/config/android/v7.json";
    env.server.on("GET", path, replyWith(304, ""));
    auto seen = std::make_shared<Seen>();
    web()->sendLocalCBRequest("v7", recordConfigInto(seen));
    waitFor(seen);
    EXPECT_EQ(env.server.requestsTo("GET", path).size(), 1u);
    EXPECT_TRUE(seen->success);
    EXPECT_TRUE(seen->useCache);
    EXPECT_EQ(seen->replyClass, typeid(tolvane::RespondItemLocalCB).name());
    EXPECT_EQ(env.times.names(), std::vector<std::string>{"TLRequest_LocalCB"});
    EXPECT_TRUE(env.errors.reports().empty());
}

// The 404 comes with the text "missing", which must not reach the caller: an error page passed on
// as a body could be saved as the configuration.
TEST_F(WebManagerTest, ConfigurationFailuresReachTheCallerWithoutBody)
{
    struct Case {
        const char* what;
        std::function<void(WebManager::ConfigReplyCallback)> send;
        std::string path;
        const char* event;
    };
    std::vector<Case> cases = {
        {"app configuration", [&](WebManager::ConfigReplyCallback cb) { web()->sendAppConfigRequest(cb); },
         "/marpores/projconfig2/com.example.camp/2.1.0.json", "AppConfig Request"},
        {"local cross-promotion list", [&](WebManager::ConfigReplyCallback cb) { web()->sendLocalCBRequest("v1", cb); },
         "/marpores/ccbconfig/config/android/v1.json", "LocalCB Request"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.errors.clear();
        env.times.clear();
        env.server.on("GET", c.path, replyWith(404, "missing"));
        auto seen = std::make_shared<Seen>();
        c.send(recordConfigInto(seen));
        waitFor(seen);
        EXPECT_FALSE(seen->success);
        EXPECT_FALSE(seen->useCache);
        EXPECT_EQ(seen->body, "");
        EXPECT_TRUE(env.times.entries().empty());
        EXPECT_EQ(env.errors.reports(), (std::vector<ErrorReport>{{"TLError_NetworkError", c.event, "us|Code: 404"}}));
    }
}

// The name becomes part of the URL, so a slash, a question mark, a space or a line break would
// alter the request. A single dot inside a name is allowed, as in "2.0.1", while "..v1" is
// refused. Refusal calls back before the send returns, with no request made.
TEST_F(WebManagerTest, ListNamesThatAreNotPlainFileNamesAreRefused)
{
    for (const std::string name : {"", "..", "v1/../../secret", "a/b", "v1?x=1", "v 1", "..v1", "v1\r\nX: y"}) {
        SCOPED_TRACE(name);
        auto seen = std::make_shared<Seen>();
        web()->sendLocalCBRequest(name, recordConfigInto(seen));
        EXPECT_EQ(seen->calls, 1);
        EXPECT_FALSE(seen->success);
    }
    for (const std::string name : {"v1", "2.0.1", "ccb_config-7"})
        EXPECT_TRUE(WebManager::isSafeListName(name)) << name;
    testsupport::pumpKitFor(std::chrono::milliseconds(100));
    EXPECT_EQ(env.server.requestCount(), 0u);
}

// The same good reply is served under three certificates, so only the TLS check can make the
// outcomes differ. A certificate must both come from the trusted authority and match the host.
TEST_F(WebManagerTest, TheConfigurationBucketIsReachedOverVerifiedTls)
{
    // The bucket speaks HTTPS; the client trusts the test authority only, as a device trusts its
    // system's authorities.
    auto* client = tolvane::network::HttpClient::getInstance();
    // The client is a singleton, so its authority file is saved here and put back at the end for
    // the tests that follow.
    const std::string previousCa = client->getSSLVerification();
    client->setSSLVerification(testsupport::trustedTls().caFile);
    struct Case {
        const char* what;
        const testsupport::TlsFiles& tls;
        bool success;
    };
    const Case cases[] = {{"trusted certificate", testsupport::trustedTls(), true},
                          {"certificate of an unknown authority", testsupport::untrustedTls(), false},
                          {"certificate for another host", testsupport::wrongHostTls(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new server for each case, gone at the end of the pass, so the endpoint has to be set
        // again every time.
        testsupport::MockServer bucket(c.tls);
        bucket.on("GET", "/marpores/projconfig2/com.example.camp/2.1.0.json", replyWith(200, "{}"));
        tolvane::KitEndpoints endpoints = tolvane::kitEndpoints();
        endpoints.appConfig = bucket.url("/marpores/projconfig2/");
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It makes sure that the case really runs over HTTPS.
        ASSERT_EQ(endpoints.appConfig.rfind("https://", 0), 0u);
        tolvane::setKitEndpoints(endpoints);
        env.errors.clear();
        auto seen = std::make_shared<Seen>();
        web()->sendAppConfigRequest(recordConfigInto(seen));
        waitFor(seen);
        EXPECT_EQ(seen->success, c.success);
        bool networkError = false;
        for (const auto& r : env.errors.reports()) networkError = networkError || r.name == "TLError_NetworkError";
        // Success and a network error must exclude each other: a rejected certificate fails the
        // exchange itself, not the parsing of the body.
        EXPECT_EQ(networkError, !c.success);
    }
    client->setSSLVerification(previousCa);
}

TEST_F(WebManagerTest, AConfigurationFetchedOverTlsIsNeverRedirectedToClearText)
{
    auto* client = tolvane::network::HttpClient::getInstance();
    const std::string previousCa = client->getSSLVerification();
    client->setSSLVerification(testsupport::trustedTls().caFile);
    testsupport::MockServer bucket(testsupport::trustedTls());
    MockReply list = replyWith(200, "[]");
    // The plain HTTP targets would answer with good bodies, so a client that followed the redirect
    // would report success and the test would see it.
    env.server.on("GET", "/marpores/projconfig2/com.example.camp/2.1.0.json", replyWith(200, "{}"));
    env.server.on("GET", "/marpores/ccbconfig/config/android/v1.json", list);
    MockReply toClearText = replyWith(302, "");
    toClearText.headers = {{"Location", env.server.url("/marpores/projconfig2/com.example.camp/2.1.0.json")}};
    bucket.on("GET", "/marpores/projconfig2/com.example.camp/2.1.0.json", toClearText);
    toClearText.headers = {{"Location", env.server.url("/marpores/ccbconfig/config/android/v1.json")}};
    bucket.on("GET", "/marpores/ccbconfig/config/android/v1.json", toClearText);
    tolvane::KitEndpoints endpoints = tolvane::kitEndpoints();
    endpoints.appConfig = bucket.url("/marpores/projconfig2/");
    endpoints.localCB = bucket.url("/marpores/ccbconfig/config/");
    tolvane::setKitEndpoints(endpoints);

    auto config = std::make_shared<Seen>();
    web()->sendAppConfigRequest(recordConfigInto(config));
    ASSERT_TRUE(testsupport::pumpKitUntil([&] { return config->calls > 0; }));
    auto cb = std::make_shared<Seen>();
    web()->sendLocalCBRequest("v1", recordConfigInto(cb));
    ASSERT_TRUE(testsupport::pumpKitUntil([&] { return cb->calls > 0; }));
    testsupport::pumpKitFor(std::chrono::milliseconds(20));

    EXPECT_FALSE(config->success);
    EXPECT_TRUE(config->body.empty());
    EXPECT_FALSE(cb->success);
    // One request for each download reaches the bucket, so the redirects were received and the
    // transfers ended there.
    EXPECT_EQ(bucket.requestCount(), 2u);
    EXPECT_EQ(env.server.requestCount(), 0u) << "nothing is fetched over clear text";
    // The configuration request is finished before the list request is sent, which fixes the order
    // of the two reports.
    EXPECT_EQ(env.errors.reports(),
              (std::vector<ErrorReport>{{"TLError_NetworkError", "AppConfig Request", "us|Code: 1"},
                                        {"TLError_NetworkError", "LocalCB Request", "us|Code: 1"}}));
    client->setSSLVerification(previousCa);
}

// A JSON array of zeros of about `bytes` bytes: the shape that costs the parser most per byte.
std::string zeros(std::size_t bytes)
{
    // The text grows by two bytes from "[0" and the bracket adds one, so its length is odd: an odd
    // size is met exactly and an even one falls one short. With a cap of 1048576, asking for
    // 1048577 gives one byte over the cap and asking for 1048576 gives 1048575.
    std::string body = "[0";
    body.reserve(bytes + 2);
    while (body.size() + 2 < bytes) body += ",0";
    return body + "]";
}

// The JSON cap is pinned to the byte: a start reply of 1048576 bytes is taken and one of 1048577
// is not. The configuration and the list are tested only from above, so these cases do not show
// where their limits lie.
TEST_F(WebManagerTest, EachKindOfReplyHasItsOwnCapAndALongerOneFailsItsExchange)
{
    const std::size_t mib = 1024 * 1024;
    // A start reply that fills the JSON cap to the byte.
    std::string fullStart = kListReply;
    // Goes in right after the opening brace and adds nine bytes: the key, an empty string value
    // and a comma.
    fullStart.insert(1, "\"pad\":\"\",");
    // Index 8 lies between the two quotes of the empty value. The size is read after the first
    // insertion, so the filler brings the total to exactly 1 MiB and the text stays valid JSON.
    fullStart.insert(8, std::string(mib - fullStart.size(), 'x'));
    ASSERT_EQ(fullStart.size(), mib);
    struct Case {
        const char* what;
        const char* path;
        std::function<std::string()> body;  // made when its case runs: some are large
        bool taken;
        const char* errorEvent;
        std::function<void(WebManager*, std::shared_ptr<Seen>)> send;
    };
    auto init = [](WebManager* w, std::shared_ptr<Seen> seen) {
        w->sendInitRequest(tolvane::TracedItemInit(), recordInto(seen));
    };
    auto start = [](WebManager* w, std::shared_ptr<Seen> seen) {
        w->sendScreenStartRequest(tolvane::TracedItemScreenStart(), recordInto(seen));
    };
    auto config = [](WebManager* w, std::shared_ptr<Seen> seen) { w->sendAppConfigRequest(recordConfigInto(seen)); };
    auto list = [](WebManager* w, std::shared_ptr<Seen> seen) { w->sendLocalCBRequest("v1", recordConfigInto(seen)); };
    const std::vector<Case> cases = {
        {"a 31 MB init reply of zeros", "/app/init", [] { return zeros(31 * 1000 * 1000); }, false, "Init Request",
         init},
        {"an init reply of zeros just over 1 MiB", "/app/init", [&] { return zeros(mib + 1); }, false, "Init Request",
         init},
        {"an init reply of zeros at 1 MiB", "/app/init", [&] { return zeros(mib); }, true, nullptr, init},
        {"a start reply at 1 MiB", "/app/start", [&] { return fullStart; }, true, nullptr, start},
        {"a start reply over 1 MiB", "/app/start", [&] { return fullStart + " "; }, false, "Screen Start Request",
         start},
        {"a configuration over 1 MiB", "/marpores/projconfig2/com.example.camp/2.1.0.json",
         [&] { return "{\"pad\":\"" + std::string(mib, 'x') + "\"}"; }, false, "AppConfig Request", config},
        {"a 30 MB cross-promotion list", "/marpores/ccbconfig/config/android/v1.json",
         [] { return zeros(30 * 1000 * 1000); }, false, "LocalCB Request", list},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second character tells the two groups apart: "/app/..." is posted, while
        // "/marpores/..." is fetched with GET.
        const char* method = c.path[1] == 'a' ? "POST" : "GET";
        env.server.on(method, c.path, replyWith(200, c.body()));
        env.errors.clear();
        auto seen = std::make_shared<Seen>();
        c.send(web(), seen);
        // Waits directly instead of through waitFor, so that a reply of some 30 MB can have up to
        // 30 seconds.
        ASSERT_TRUE(testsupport::pumpKitUntil([&] { return seen->calls > 0; }, std::chrono::seconds(30)));
        // Leaves time for a second callback, so the count of 1 below also shows that a reply cut
        // off at its cap does not end twice.
        testsupport::pumpKitFor(std::chrono::milliseconds(20));
        // Replaces the rule so that the large body does not stay in place for the next case.
        env.server.on(method, c.path, replyWith(404, ""));
        EXPECT_EQ(seen->calls, 1);
        const auto reports = env.errors.drain();
        if (c.taken) {
            EXPECT_TRUE(reports.empty()) << reports.size() << " reports";
            EXPECT_TRUE(seen->success);
            continue;
        }
        EXPECT_FALSE(seen->success);
        EXPECT_TRUE(seen->body.empty());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].name, "TLError_NetworkError");
        EXPECT_EQ(reports[0].event, c.errorEvent);
        // Either code is accepted for a reply that goes over its cap; what matters is that it ends
        // as a network error and not as a parse error.
        EXPECT_TRUE(reports[0].reason == "us|Code: 63" || reports[0].reason == "us|Code: 23") << reports[0].reason;
    }
}

// The result is the text between the quotes, and an empty string stands for no usable tag, whether
// it is weak, unquoted, empty, unclosed or absent. The header name matches in any case, an
// unclosed quote must not run on into the next line, and the first of two tags wins.
TEST(EntityTagTest, OnlyAStrongQuotedTagIsTaken)
{
    struct Case {
        const char* headers;
        const char* tag;
    };
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nETag: \"abc\"\r\n\r\n", "abc"},
        {"HTTP/1.1 200 OK\r\netag: \"lower\"\r\n\r\n", "lower"},
        {"HTTP/1.1 200 OK\r\nETAG: \"upper\"\r\n\r\n", "upper"},
        {"HTTP/1.1 200 OK\r\nETag: W/\"weak\"\r\n\r\n", ""},
        {"HTTP/1.1 200 OK\r\nETag: bare\r\n\r\n", ""},
        {"HTTP/1.1 200 OK\r\nETag: \"\"\r\n\r\n", ""},
        {"HTTP/1.1 200 OK\r\nETag: \"open\r\nX-Other: \"y\"\r\n\r\n", ""},
        {"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n", ""},
        {"HTTP/1.1 200 OK\r\nETag: \"first\"\r\nETag: \"second\"\r\n\r\n", "first"},
    };
    for (const Case& c : cases) EXPECT_EQ(tolvane::entityTagOfHeaders(c.headers), c.tag) << c.headers;
    // The reverse step: the quotes dropped on reading are added again, so a stored abc goes out in
    // the form the server sent.
    EXPECT_EQ(tolvane::ifNoneMatchLine("abc"), "If-None-Match: \"abc\"");
}

}  // namespace
