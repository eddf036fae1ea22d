#pragma once

// A kit set up for the tests of its requests and downloads: the kit's servers (kit server,
// configuration bucket, image host) are one MockServer on 127.0.0.1 that the kit's server bases
// point at; the writable and packaged folders are fresh temporary folders; stored settings and
// the device's answers start from defaults; error reports and request times are recorded.
//
//   testsupport::PlacementsEnv env;
//   env.server.on("POST", "/app/start", reply);
//   tolvane::Singleton<tolvane::WebManager>::getInstance()->sendScreenStartRequest(record, cb);
//   ASSERT_TRUE(testsupport::pumpKitUntil([&] { return done; }));
//   env.times.names() == {"TLRequest_ScreenStart"}, env.errors.reports() ...
//
// The kit main thread is the test's thread: pumpKitUntil runs the kit scheduler's queue (reply
// handlers, error reports) while it waits; advanceKitTimers moves the scheduler's timers.

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "kitserver/MockServer.h"
#include "support/kit/RecordingErrorSink.h"

namespace testsupport {

// Runs the kit main-thread queue until pred() holds; false after the timeout.
bool pumpKitUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout = std::chrono::seconds(10));
// Runs the kit main-thread queue for a while (to see that nothing more happens).
void pumpKitFor(std::chrono::milliseconds duration);
// Runs the kit main-thread queue until no transfer is in flight and the replies of all of them
// (and of any request those replies sent) have been handled; false after the timeout.
bool waitForKitReplies(std::chrono::milliseconds timeout = std::chrono::seconds(10));
// Moves the kit scheduler's timers on by `seconds` in one step (after a first zero step that
// arms timers scheduled since the last update).
void advanceKitTimers(float seconds);

struct RequestTime {
    std::string name;
    std::string country;
    std::string seconds;
};

// Records the kit's request times ("TLRequest_" + kind) while it lives.
class RequestTimeLog {
public:
    RequestTimeLog();
    ~RequestTimeLog();
    std::vector<RequestTime> entries() const;
    std::vector<std::string> names() const;
    void clear();

private:
    struct Store {
        std::mutex mutex;
        std::vector<RequestTime> entries;
    };
    std::shared_ptr<Store> store_;
};

// A folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return path_; }
    // Writes a file below the folder (making its folders) and returns its full path.
    std::string write(const std::string& relative, const std::string& content) const;
    static std::string read(const std::string& fullPath);
    static bool exists(const std::string& fullPath);

private:
    std::string path_;
};

class PlacementsEnv {
public:
    // The device: package "com.example.camp", version "2.1.0", country "US", android, online.
    PlacementsEnv();
    ~PlacementsEnv();
    PlacementsEnv(const PlacementsEnv&) = delete;
    PlacementsEnv& operator=(const PlacementsEnv&) = delete;

    // Puts the device answers above and the stored settings back at their defaults.
    static void resetDeviceAndSettings();

    // writable folder ends with "/"; assets is the packaged folder ("Configs/..." below it).
    std::string writablePath() const { return writable.path() + "/"; }

    TempFolder writable;
    TempFolder assets;
    MockServer server;
    RecordingErrorSink errors;
    RequestTimeLog times;
};

}  // namespace testsupport
