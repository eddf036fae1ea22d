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
    // 998 and 999 pay diamonds when the video closes; 1 and 2 pay nothing but are reported.
    enum RewardType : int {};
    // 1 video-only ad, 2 rewarded video, 3 bonus ad, 4 video or interstitial group.
    enum ChannelType : int {};
    // Fallback keys: 0 nothing ready, 1 video-only, 2 rewarded video, 4 bonus ad,
    // 5 interstitial group.
    enum AdType : int {};

    GameRewardService() = default;
    virtual ~GameRewardService() = default;
    virtual RewardType getCurrentRewardType() { return currentRewardType; }
    virtual RewardType getVideoRewardType() { return videoRewardType; }
    void setVideoRewardType(RewardType type) { videoRewardType = type; }

    // Records the type (and arms one pay-out), then shows the channel's ad or runs the
    // caller's fallback for it; with nothing ready, the key-0 fallback or a message box.
    void requestReward(RewardType type, ChannelType channel, const std::string& placement,
                       std::map<AdType, std::function<void()>> fallbacks);

    // The first dismissal after a request pays; this disarms and tells whether it was armed.
    bool takePayout();
    // Whether the last request still waits for its dismissal.
    bool isPayoutArmed() const { return armed; }

    // A screen asking for a type the dismissal does not pay (997) pays the amount it showed
    // itself: its credit runs on that request's dismissal of a watched video. A new request
    // drops a credit still pending.
    void setDismissalCredit(std::function<void()> credit) { dismissalCredit = std::move(credit); }
    std::function<void()> takeDismissalCredit();

private:
    RewardType currentRewardType{};
    RewardType videoRewardType{};
    bool armed = false;
    std::function<void()> dismissalCredit;
};
