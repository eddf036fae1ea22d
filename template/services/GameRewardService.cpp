#include "template/services/GameRewardService.h"

#include "engine/Trace.h"
#include "template/services/KRAnalytics.h"

namespace {
const char* const kNoOffers = "Sorry! No free offers at this time, check back later!";
const char* const kNoVideos = "Sorry! No VIDEOS at this time, check back later!";
}  // namespace

void GameRewardService::requestReward(RewardType type, ChannelType channel, const std::string& placement,
                                      std::map<AdType, std::function<void()>> fallbacks)
{
    currentRewardType = type;
    videoRewardType = type;
    const std::string showTime = placement.empty() ? "Undefine" : placement;
    const std::map<std::string, std::string> params{{"ShowTime", showTime}};

    const char* message = kNoOffers;
    switch (static_cast<int>(channel)) {
        case 1:
            KRAnalytics::onEvent("AD_WillShowVideo", params, 3);
            message = kNoVideos;
            break;
        case 2: KRAnalytics::onEvent("AD_WillShowBonus", params, 3); break;
        case 3: KRAnalytics::onEvent("AD_WillShowS3Bonus", params, 3); break;
        case 4: KRAnalytics::onEvent("AD_WillShowS3Video", params, 3); break;
        default: return;
    }
    // No ad of any channel is ready without a Java side: the caller's "nothing ready"
    // fallback runs, else the player is told.
    auto it = fallbacks.find(static_cast<AdType>(0));
    if (it != fallbacks.end()) {
        if (it->second) {
            it->second();
        }
        return;
    }
    eng::messageBox(message, "Loading...");
}
