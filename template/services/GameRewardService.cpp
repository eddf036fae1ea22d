/*
 * Chooses between an ad and a fallback by channel, and holds the pay-out state that a later
 * dismissal consumes. requestReward first resets that state, then sends the channel's event, asks
 * whether an ad is ready and passes one action to runOr. takePayout and takeDismissalCredit each
 * clear what they return, so a second call finds nothing.
 */
#include "template/services/GameRewardService.h"

#include "engine/Trace.h"
#include "template/services/KRAD.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"
#include "template/services/KRSpread.h"

namespace {

const char* const kNoOffers = "Sorry! No free offers at this time, check back later!";
const char* const kNoVideos = "Sorry! No VIDEOS at this time, check back later!";

using Fallbacks = std::map<GameRewardService::AdType, std::function<void()>>;

// Runs the caller's function for the key, else the default; a key holding no callable does
// nothing.
void runOr(const Fallbacks& fallbacks, GameRewardService::AdType key, const std::function<void()>& otherwise)
{
    auto it = fallbacks.find(key);
    if (it == fallbacks.end()) {
        if (otherwise) otherwise();
        return;
    }
    if (it->second) it->second();
}

void nothingReady(const Fallbacks& fallbacks, const char* message)
{
    runOr(fallbacks, GameRewardService::kAdNothingReady, [message] { eng::messageBox(message, "Loading..."); });
}

// Shared by the video-only channel and the video side of the mixed channel, so both honour the
// same fallback key.
void videoOnly(const Fallbacks& fallbacks)
{
    runOr(fallbacks, GameRewardService::kAdVideoOnly, [] { KRSpread::showVideoOnly(""); });
}

}  // namespace

bool GameRewardService::takePayout()
{
    const bool was = armed;
    armed = false;
    return was;
}

std::function<void()> GameRewardService::takeDismissalCredit()
{
    std::function<void()> credit;
    // The swap empties the member before the caller runs the credit. A credit that makes a new
    // request therefore cannot destroy itself while it runs.
    credit.swap(dismissalCredit);
    return credit;
}

void GameRewardService::requestReward(RewardType type, ChannelType channel, const std::string& placement,
                                      std::map<AdType, std::function<void()>> fallbacks)
{
    // Cleared before an ad or fallback runs, so a fallback may set a credit for this very request
    // and keep it.
    dismissalCredit = nullptr;
    currentRewardType = type;
    videoRewardType = type;
    armed = true;
    // Only the event gets "Undefine" for an empty placement; the bonus ad below receives the
    // placement as given.
    const std::string showTime = placement.empty() ? "Undefine" : placement;
    const std::map<std::string, std::string> params{{"ShowTime", showTime}};

    switch (channel) {
        case kChannelVideoOnly:
            KRAnalytics::onEvent("AD_WillShowVideo", params, 3);
            if (!KRSpread::isVideoOnlyReady()) {
                nothingReady(fallbacks, kNoVideos);
                return;
            }
            videoOnly(fallbacks);
            return;
        case kChannelRewardedVideo:
            KRAnalytics::onEvent("AD_WillShowBonus", params, 3);
            if (!KRSpread::isCBVideoReady()) {
                nothingReady(fallbacks, kNoOffers);
                return;
            }
            runOr(fallbacks, kAdRewardedVideo, [] { KRSpread::showCBVideo("", ""); });
            return;
        case kChannelBonusAd:
            KRAnalytics::onEvent("AD_WillShowS3Bonus", params, 3);
            if (!KRADManager::hasBonusAd()) {
                nothingReady(fallbacks, kNoOffers);
                return;
            }
            runOr(fallbacks, kAdBonus, [placement] { KRADManager::showBonusAd(placement); });
            return;
        case kChannelVideoOrInterstitial:
            KRAnalytics::onEvent("AD_WillShowS3Video", params, 3);
            // getBonusAdType makes a random draw, and true means the interstitial side. With a
            // rate of 0.7 about 30% of requests go there, and the others join them when no video
            // is ready. At the default rate of 1 only missing videos lead here.
            if (KRADManager::getBonusAdType(placement) || !KRSpread::isVideoOnlyReady()) {
                if (KRAD::hasInterstitialGroupOnly()) {
                    runOr(fallbacks, kAdInterstitialGroup, [] { KRAD::showInterstitialGroupOnly(); });
                } else {
                    nothingReady(fallbacks, kNoOffers);
                }
                return;
            }
            videoOnly(fallbacks);
            return;
        default: return;
    }
}
