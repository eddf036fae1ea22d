#pragma once
// Turns a screen's request to watch an ad for a reward into the ad call (or the caller's
// fallback) and remembers which reward was asked for, so the video-dismissal report pays it.
// Engine thread.
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "template/Singleton.h"

class GameRewardService : public qv::Singleton<GameRewardService> {
public:
    // What the video pays when it closes. The numbers are reported and kept: never renumber.
    enum RewardType : int {
        kRewardUnlockByVideo = 1,   // pays nothing, reported with 0
        kRewardUnused = 2,          // asked by no screen; pays like kRewardUnlockByVideo
        kRewardPaidByScreen = 997,  // the older daily-bonus and drop-diamond screens pay themselves
        kRewardDiamondsByVideo = 998,
        kRewardDailyBonusByVideo = 999,
    };
    // Which ad a request shows.
    enum ChannelType : int {
        kChannelVideoOnly = 1,
        kChannelRewardedVideo = 2,
        kChannelBonusAd = 3,
        kChannelVideoOrInterstitial = 4,  // by the configured rate
    };
    // The keys of a request's fallbacks: what is ready.
    enum AdType : int {
        kAdNothingReady = 0,
        kAdVideoOnly = 1,
        kAdRewardedVideo = 2,
        kAdBonus = 4,
        kAdInterstitialGroup = 5,
    };

    GameRewardService() = default;
    virtual ~GameRewardService() = default;
    virtual RewardType getCurrentRewardType() { return currentRewardType; }
    virtual RewardType getVideoRewardType() { return videoRewardType; }
    void setVideoRewardType(RewardType type) { videoRewardType = type; }

    // Records the type (and arms one pay-out), then shows the channel's ad or runs the
    // caller's fallback for it; with nothing ready, the kAdNothingReady fallback or a message box.
    void requestReward(RewardType type, ChannelType channel, const std::string& placement,
                       std::map<AdType, std::function<void()>> fallbacks);

    // The first dismissal after a request pays; this disarms and tells whether it was armed.
    bool takePayout();
    // Whether the last request still waits for its dismissal.
    bool isPayoutArmed() const { return armed; }

    // A screen asking for a type the dismissal does not pay (kRewardPaidByScreen) pays the
    // amount it showed itself: its credit runs on that request's dismissal of a watched video.
    // A new request drops a credit still pending.
    void setDismissalCredit(std::function<void()> credit) { dismissalCredit = std::move(credit); }
    std::function<void()> takeDismissalCredit();

private:
    RewardType currentRewardType{};
    RewardType videoRewardType{};
    bool armed = false;
    std::function<void()> dismissalCredit;
};
