#pragma once
// The app's own advertising records (ads of any network and their eCPM data), stamped with
// the device clock and handed to the kit's tracking store, which uploads them in batches.

#include <string>

class QelvoUserTracker {
public:
    // Starts the tracking store (later calls do nothing there).
    static void start();
    static void traceAd(std::string countType, std::string adType, std::string platform);
    static void traceAdEcpm(const std::string& adType, const std::string& posType, const std::string& posId,
                            const std::string& platform, const std::string& platformId, int count);
};
