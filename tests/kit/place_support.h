#pragma once
// Helpers of the placement controller tests: one kit environment for the whole test program
// (the tracking store opens its database once per process), a scripted kit server that tells
// the placement types apart by the record's "mode", reply bodies, a fake clock that drives the
// kit's timers, and the show and click events the tracking store uploaded.

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "kitserver/MockServer.h"
#include "promokit/core/runtime/DeviceInfoManagerHost.h"
#include "promokit/core/runtime/KitJson.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/core/runtime/TimeManager.h"
#include "promokit/core/runtime/TypeConvert.h"
#include "promokit/core/runtime/UserDefaultManagerHost.h"
#include "promokit/model/TracedItems.h"
#include "promokit/placements/AppManager.h"
#include "promokit/stores/TrackManager.h"
#include "support/FakeKitClock.h"
#include "support/PlacementsEnv.h"

namespace placetest {

using testsupport::MockReply;
using testsupport::RecordedRequest;

// Created on first use and kept until the process ends: the tracking store keeps its database
// in this writable folder.
inline testsupport::PlacementsEnv& env()
{
    static testsupport::PlacementsEnv* shared = [] {
        auto* made = new testsupport::PlacementsEnv();
        made->server.on("POST", "/app/action", MockReply{});
        return made;
    }();
    return *shared;
}

inline MockReply ok(const std::string& body)
{
    MockReply reply;
    reply.body = body;
    return reply;
}

inline MockReply failing(int status = 500)
{
    MockReply reply;
    reply.status = status;
    reply.body = "{}";
    return reply;
}

// The "mode" member of a request body, empty when it has none.
inline std::string modeOf(const std::string& body)
{
    static const std::regex pattern("\"mode\"\\s*:\\s*\"([a-z_]+)\"");
    std::smatch m;
    return std::regex_search(body, m, pattern) ? m[1].str() : std::string();
}

// The kit server's script. Kinds: "init", "mark", "more", and "start:" or "catch:" followed by
// the mode word ("screen", "stickee", "popup", "banner", "native"). Each kind answers its
// replies in order, the last one repeating; an unscripted kind gets 503.
class KitServer {
public:
    KitServer() : state_(std::make_shared<State>())
    {
        auto& server = env().server;
        install(server, "/app/init", "init", false);
        install(server, "/app/mark", "mark", false);
        install(server, "/app/more", "more", false);
        install(server, "/app/start", "start:", true);
        install(server, "/app/catch", "catch:", true);
    }

    void script(const std::string& kind, std::vector<MockReply> replies)
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->replies[kind] = std::deque<MockReply>(replies.begin(), replies.end());
    }

    // Requests of a kind received so far, in arrival order.
    std::vector<RecordedRequest> requests(const std::string& kind) const
    {
        std::vector<RecordedRequest> out;
        for (const auto& r : env().server.requests()) {
            if (kindOf(r) == kind) out.push_back(r);
        }
        return out;
    }
    size_t count(const std::string& kind) const { return requests(kind).size(); }

private:
    struct State {
        std::mutex mutex;
        std::map<std::string, std::deque<MockReply>> replies;
    };

    static std::string kindOf(const RecordedRequest& r)
    {
        if (r.method != "POST") return "";
        if (r.path == "/app/init") return "init";
        if (r.path == "/app/mark") return "mark";
        if (r.path == "/app/more") return "more";
        if (r.path == "/app/start") return "start:" + modeOf(r.body);
        if (r.path == "/app/catch") return "catch:" + modeOf(r.body);
        return "";
    }

    void install(testsupport::MockServer& server, const std::string& path, const std::string& kind, bool byMode)
    {
        std::shared_ptr<State> state = state_;
        server.onRequest("POST", path, [state, kind, byMode](const RecordedRequest& r) {
            const std::string key = byMode ? kind + modeOf(r.body) : kind;
            std::lock_guard<std::mutex> lock(state->mutex);
            auto it = state->replies.find(key);
            if (it == state->replies.end() || it->second.empty()) return failing(503);
            MockReply reply = it->second.front();
            if (it->second.size() > 1) it->second.pop_front();
            // The server's clock is the device's, so the client clock keeps no offset.
            const std::string now = std::to_string(static_cast<long long>(tolvane::kitClock()->wallSeconds()));
            for (size_t at = reply.body.find("@NOW@"); at != std::string::npos; at = reply.body.find("@NOW@"))
                reply.body.replace(at, 5, now);
            return reply;
        });
    }

    std::shared_ptr<State> state_;
};

inline std::string imagePath(const std::string& package)
{
    return "/img/" + package + ".png";
}

// Serves the picture of a package's item.
inline void serveImage(const std::string& package)
{
    MockReply png;
    png.contentType = "image/png";
    png.body = "png-" + package;
    env().server.on("GET", imagePath(package), png);
}

// One item object that every placement's reader takes; its picture is served.
inline std::string itemJson(const std::string& package)
{
    serveImage(package);
    const std::string image = env().server.url(imagePath(package));
    return "{\"package\":\"" + package + "\",\"store_url\":\"market://details?id=" + package + "\",\"screen_url\":\"" +
           image + "\",\"stickee_url\":\"" + image + "\",\"icon_url\":\"" + image + "\",\"native_img_url\":\"" + image +
           "\",\"name\":\"n-" + package + "\",\"popup_desc\":\"d\",\"native_desc\":\"d\"" +
           ",\"button\":\"b\",\"stickee_frame\":1,\"stickee_speed\":100}";
}

// A reply body every start, catch and more-games reader accepts, its time the server's clock
// when it answers. Packages installed on the
// device (DeviceInfoManagerHost::setAppInstalled) come back as the reply's installed apps.
inline std::string replyBody(const std::vector<std::string>& packages,
                             const std::map<std::string, std::string>& values = {})
{
    std::map<std::string, std::string> v = {{"time", "@NOW@"},
                                            {"method", "0"},
                                            {"frame", "0"},
                                            {"cache", "10"},
                                            {"stickee_time", "10"},
                                            {"stickee_close", "0"},
                                            {"time_interval", "2"},
                                            {"merge_interval", "600"},
                                            {"banner_time", "30"},
                                            {"full_delay_time", "0"},
                                            {"ios_jump_mode", "1"},
                                            {"full_store_mode", "0"},
                                            {"full_show_mode", "\"once\""}};
    for (const auto& kv : values) v[kv.first] = kv.second;
    std::string body = "{";
    for (const auto& kv : v) body += "\"" + kv.first + "\":" + kv.second + ",";
    body += "\"apps\":[";
    for (size_t i = 0; i < packages.size(); ++i) {
        if (i) body += ",";
        body += itemJson(packages[i]);
    }
    return body + "]}";
}

struct Tracked {
    std::string kind;  // "show" or "click"
    std::string mode;  // the wire word
    std::string target;
    bool operator==(const Tracked& o) const { return kind == o.kind && mode == o.mode && target == o.target; }
};

inline std::ostream& operator<<(std::ostream& out, const Tracked& t)
{
    return out << t.kind << ":" << t.mode << ":" << t.target;
}

inline tolvane::TrackManager* tracking()
{
    return tolvane::Singleton<tolvane::TrackManager>::getInstance();
}

// Uploads whatever the tracking store holds and waits until the upload is done.
inline void flushTracking()
{
    if (!tracking()->isStarted()) return;
    ASSERT_TRUE(testsupport::pumpKitUntil([] { return !tracking()->isUploading(); }, std::chrono::seconds(20)));
    tracking()->doAutoUpload();
    ASSERT_TRUE(testsupport::pumpKitUntil([] { return !tracking()->isUploading(); }, std::chrono::seconds(20)));
}

// Every show and click event uploaded since the server's log was last cleared, shows before
// clicks within each upload.
inline std::vector<Tracked> uploadedEvents()
{
    std::vector<Tracked> out;
    for (const auto& r : env().server.requestsTo("POST", "/app/action")) {
        tljson::Document doc;
        tljson::parse(doc, r.decodedBody);
        if (!doc.IsObject()) continue;
        for (const char* kind : {"show", "click"}) {
            if (!doc.HasMember(kind) || !doc[kind].IsArray()) continue;
            for (const auto& e : doc[kind].GetArray()) {
                tolvane::TracedItemShowSingle event;
                event.deserialize(tljson::toCompactText(e));
                out.push_back({kind, tolvane::TypeConvert::toString(event.getMode()), event.getTargetPackage()});
            }
        }
    }
    return out;
}

inline std::vector<Tracked> onlyKind(const std::vector<Tracked>& all, const std::string& kind)
{
    std::vector<Tracked> out;
    for (const auto& t : all) {
        if (t.kind == kind) out.push_back(t);
    }
    return out;
}

// A banner view that records what the rotation asks of it.
class RecordingBanner : public tolvane::BannerPresenter {
public:
    void show() override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++shows;
    }
    void hide(bool flag) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        hides.push_back(flag);
    }
    void setPos(bool flag, int value) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        positions.push_back({flag, value});
    }
    void setItem(const tolvane::AppBannerItem& item) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        item_ = item;
        given.push_back(item.getPackage());
    }
    tolvane::AppBannerItem getItem() const override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return item_;
    }

    int shows = 0;
    std::vector<bool> hides;
    std::vector<std::pair<bool, int>> positions;
    std::vector<std::string> given;

private:
    mutable std::mutex mutex_;
    tolvane::AppBannerItem item_;
};

// A fresh controller and facade per test, on a fake clock, with the kit's stored settings and
// device answers back at their defaults.
class PlacementTest : public ::testing::Test {
protected:
    static constexpr std::time_t kStartWall = 1700000000;

    void SetUp() override
    {
        env();
        kit = std::make_unique<KitServer>();
        flushTracking();
        testsupport::PlacementsEnv::resetDeviceAndSettings();
        clock = std::make_shared<testsupport::FakeKitClock>(1000.0, kStartWall);
        tolvane::setKitClock(clock);
        tolvane::Singleton<tolvane::TimeManager>::getInstance()->setServerTime(static_cast<double>(kStartWall));
        env().server.clearRequests();
        aux = std::make_unique<tolvane::AppManagerAux>();
        manager = std::make_unique<tolvane::AppManager>(*aux);
        aux->setRequestObserver([this](const std::string& kind) {
            std::lock_guard<std::mutex> lock(sentMutex_);
            sent_.push_back(kind);
        });
    }

    void TearDown() override
    {
        manager.reset();
        aux.reset();
        tolvane::setKitClock(nullptr);
    }

    // Requests the controller sent, in sending order.
    std::vector<std::string> sent() const
    {
        std::lock_guard<std::mutex> lock(sentMutex_);
        return sent_;
    }
    void clearSent()
    {
        std::lock_guard<std::mutex> lock(sentMutex_);
        sent_.clear();
    }

    // The gate as on a later launch: no init request, open at once.
    void openGate()
    {
        tolvane::UserDefaultManagerHost::host()->setBoolForKey("TolvaneInitFirstLoad", false);
        manager->startInit();
    }

    // Moves the fake clock and the kit's timers on.
    void advance(float seconds)
    {
        clock->advance(seconds);
        testsupport::advanceKitTimers(seconds);
    }

    // Moves on one second at a time until pred holds (at most `limit` seconds). Meant for what
    // the timers do: wait for downloads with picturesIn first.
    bool advanceUntil(const std::function<bool()>& pred, int limit = 20)
    {
        for (int i = 0; i <= limit; ++i) {
            if (testsupport::pumpKitUntil(pred, std::chrono::milliseconds(30))) return true;
            advance(1.0f);
        }
        return false;
    }

    // Waits until the list holds items and every one has its picture on the device.
    template <class Items>
    static bool picturesIn(Items items)
    {
        return pumpUntil([&] {
            const auto list = items();
            if (list.empty()) return false;
            for (const auto& item : list) {
                if (item.getLocalImagePath().empty()) return false;
            }
            return true;
        });
    }

    static bool pumpUntil(const std::function<bool()>& pred)
    {
        return testsupport::pumpKitUntil(pred, std::chrono::seconds(10));
    }

    // Waits until the failed request's retry timer is armed.
    static bool retryArmed(const std::string& timer)
    {
        return pumpUntil([&] { return tolvane::Schedule::getInstance()->isScheduled(timer); });
    }

    // Waits until `count` requests of the kind reached the server and their replies were handled.
    bool waitFor(const std::string& kind, size_t count)
    {
        if (!pumpUntil([&] { return kit->count(kind) >= count; })) return false;
        testsupport::pumpKitFor(std::chrono::milliseconds(150));
        return true;
    }

    std::shared_ptr<testsupport::FakeKitClock> clock;
    std::unique_ptr<KitServer> kit;
    std::unique_ptr<tolvane::AppManagerAux> aux;
    std::unique_ptr<tolvane::AppManager> manager;

private:
    mutable std::mutex sentMutex_;
    std::vector<std::string> sent_;
};

}  // namespace placetest
