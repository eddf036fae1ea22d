// The tracking, reward, channel and fallback ids keep their numbers: the tracking id travels in
// the ad token to Java and the servers, the reward type decides the pay-out, and the screens
// pass channels and fallback keys by these names.
#include <gtest/gtest.h>

#include <string>

#include "template/services/GameRewardService.h"
#include "template/services/KRAnalytics.h"

namespace {

// One row of the reward, channel and fallback table: value is what the constant holds now, number
// the literal it has to equal. Because value is a plain int, constants of all three groups fit one
// table, as long as they convert to int implicitly; a scoped enum would not compile here.
struct Id {
    int value;
    int number;
    const char* name;
};

TEST(ServiceIds, TrackingIdsKeepTheirNumbersInTheToken)
{
    // The rows keep the enum type, so an id goes to getToken without a cast. The numbers have gaps
    // (17 is followed by 20, then 22), so number is written out and never derived from the row's
    // position. A new constant stays unchecked until it gets a row.
    const struct {
        QelvoTrackConst id;
        int number;
        const char* name;
    } cases[] = {
        {kTrackMissionBanner, 1, "mission banner"},
        {kTrackCheckpointBanner, 2, "checkpoint banner"},
        {kTrackMiniGameBanner, 3, "mini-game banner"},
        {kTrackTaskIntroToGameHBanner, 4, "task intro to game screen banner"},
        {kTrackMiniGameMenuCloseHBanner, 5, "mini-game menu close screen banner"},
        {kTrackMiniGameStartHBanner, 6, "reminder start screen banner"},
        {kTrackMiniGameResumeHBanner, 7, "pause resume screen banner"},
        {kTrackTaskIntroNative, 8, "task intro native ad"},
        {kTrackWellDoneNative, 9, "congratulation native ad"},
        {kTrackStartAnimationNative, 10, "transition native ad"},
        {kTrackMiniGameReminderNative, 11, "reminder native ad"},
        {kTrackMiniGameResultNative, 12, "result native ad"},
        {kTrackMiniGamePauseNative, 13, "pause native ad"},
        {kTrackInnerNativeFirst, 14, "first inner native token"},
        {kTrackInnerNativeSecond, 15, "second inner native token"},
        {kTrackTaskIntroInterstitial, 16, "task intro interstitial"},
        {kTrackDisplayInterstitial, 17, "display interstitial"},
        {kTrackMiniGameResultInterstitial, 20, "result interstitial"},
        {kTrackUnlockToolVideo, 22, "lost-map hint video"},
        {kTrackDiamondAlertBonus, 23, "get-diamonds bonus token"},
        {kTrackDiamondAlertVideo, 24, "get-diamonds video token"},
        {kTrackDailyBonusBonus, 25, "daily bonus bonus token"},
        {kTrackDailyBonusVideo, 26, "daily bonus video token"},
        {kTrackExitNative, 27, "exit native ad"},
        {kTrackMiniGameButtonClick, 100, "mini-game button click"},
        {kTrackDiamondAlertPlayClick, 101, "get-diamonds play click"},
        {kTrackDramaBanner, 1000, "story banner"},
    };
    for (const auto& c : cases) {
        // All rows share the same two expectations, so the trace is what names the failing id.
        // EXPECT rather than ASSERT lets the loop go on and report every mismatch in one run.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.id), c.number);
        // The whole string is compared, so key order and the absence of spaces count too:
        // kTrackDramaBanner at level 3 must give {"id":1000,"level":3}. The expected text is built
        // from the literal number, not from c.id, so a renumbered constant can't match itself.
        EXPECT_EQ(KRAnalytics::getToken(c.id, 3), "{\"id\":" + std::to_string(c.number) + ",\"level\":3}");
    }
}

// Numbers are unique only within a group, and the groups are not interchangeable: the bonus ad is
// 3 as a channel but 4 as a fallback, while 1 appears in all three groups.
TEST(ServiceIds, RewardChannelAndFallbackIdsKeepTheirNumbers)
{
    using G = GameRewardService;
    // The prefix in each name tells the groups apart in a failure message, where the number alone
    // would be ambiguous.
    const Id cases[] = {
        {G::kRewardUnlockByVideo, 1, "reward: unlock by video"},
        {G::kRewardUnused, 2, "reward: never requested"},
        {G::kRewardPaidByScreen, 997, "reward: older screens"},
        {G::kRewardDiamondsByVideo, 998, "reward: diamonds by video"},
        {G::kRewardDailyBonusByVideo, 999, "reward: daily bonus by video"},
        {G::kChannelVideoOnly, 1, "channel: video-only ad"},
        {G::kChannelRewardedVideo, 2, "channel: rewarded video"},
        {G::kChannelBonusAd, 3, "channel: bonus ad"},
        {G::kChannelVideoOrInterstitial, 4, "channel: bonus video or interstitial group"},
        {G::kAdNothingReady, 0, "fallback: nothing ready"},
        {G::kAdVideoOnly, 1, "fallback: video-only ad"},
        {G::kAdRewardedVideo, 2, "fallback: rewarded video"},
        {G::kAdBonus, 4, "fallback: bonus ad"},
        {G::kAdInterstitialGroup, 5, "fallback: interstitial group"},
    };
    for (const Id& c : cases) {
        SCOPED_TRACE(c.name);
        // Only constants are compared, so this test needs no service instance and no set-up.
        EXPECT_EQ(c.value, c.number);
    }
}

}  // namespace
