#pragma once
#include <functional>
#include <string>

namespace tolvane {

// Round-trip times of the kit's requests, passed on to whoever listens (the kit facade hands
// them to its delegate as "TLRequest_" + kind). Reports come on the kit main thread.
class RequestTimes {
public:
    using ResultCallback =
        std::function<void(const std::string& name, const std::string& country, const std::string& seconds)>;

    // Replaces the listener; an empty one stops the reports. Any thread.
    static void setResultCallback(ResultCallback callback);
    // One finished exchange of the kind ("ScreenStart", "AppConfig", "ImageDownload", ...):
    // the listener gets "TLRequest_" + kind, the device's country and the seconds, at most 60,
    // as decimal text.
    static void report(const std::string& kind, int seconds);
    // The same for an exchange sent at `sent`, a reading of now().
    static void reportSince(const std::string& kind, double sent);
    // Whole seconds of the kit's wall clock, the base of every respond time.
    static double now();
};

}  // namespace tolvane
