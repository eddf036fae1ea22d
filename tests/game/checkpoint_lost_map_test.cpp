// The lost-map checkpoint played as a player plays it on the packaged sample assets: the intro,
// each of the eight pieces dragged onto its own place, the ending and the win. Also the drop
// rule (within 20 points of its own place only), the hand hint that stops at the first pick,
// and the video hint: given only for a video asked for the hint, one arrow at a time, at the
// lowest loose piece, with nothing at all while no video is ready.
#include "Game/Checkpoint/BeLost/BelostLayer.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "engine/Sprite.h"
#include "support/checkpoint_env.h"
#include "template/exports/JSBCommonFunctions.h"
#include "template/services/GameRewardService.h"
#include "template/services/KRAnalytics.h"

namespace {

class LostMap : public checkpoint_test::CheckpointEnv {
protected:
    qv::BelostLayer* level() const
    {
        qv::CheckpointBase* cp = checkpoint();
        return cp != nullptr ? dynamic_cast<qv::BelostLayer*>(cp->getLevelLayer()) : nullptr;
    }
    static void hintButton(bool on)
    {
        AppConfigAnswers answers;
        answers.bools["minigameButton"] = on;
        AppConfig::setHostAnswers(answers);
    }
    void startPlay()
    {
        ASSERT_NE(open(1011), nullptr);
        ASSERT_NE(level(), nullptr);
        leaveIntro();
        wait(0.2f);
    }
    eng::Node* piece(int k) const { return find("SpriteXSP" + std::to_string(k)); }
    // Drags piece k and lets it go `offset` away from the place of piece `place`.
    void dropPiece(int k, int place, const eng::Vec2& offset = eng::Vec2())
    {
        const eng::Vec2 to = worldPosition(level()->getTarget(place)) + offset;
        eng::input::touchBegan(1, worldPosition(piece(k)));
        eng::input::touchMoved(1, to);
        eng::input::touchEnded(1, to);
    }
};

TEST_F(LostMap, EveryPieceOnItsPlaceWinsAfterTheEnding)
{
    KRAnalytics::setLevelGetter([] { return 3; });
    qv::CheckpointBase* cp = open(1011);
    ASSERT_NE(cp, nullptr);
    EXPECT_FALSE(cp->commonUILayer->getMoreButton()->isVisible()) << "hidden when the level opens";
    EXPECT_FALSE(cp->commonUILayer->getMiniGameButton()->isVisible());
    leaveIntro();
    wait(0.2f);
    EXPECT_TRUE(find("SpriteMuban")->isVisible());
    EXPECT_FALSE(find("UnlockButton")->isVisible()) << "the setting is off on a device without answers";
    ASSERT_EQ(level()->getPieceHelpers().size(), 8u);
    EXPECT_EQ(level()->getLoosePieces().size(), 8u);
    wait(8.0f);                     // the frame moves up, the role walks in, the bubble shows
    for (int k = 8; k >= 1; --k) {  // any order
        dropPiece(k, k);
        wait(0.5f);
        EXPECT_EQ(level()->getPlacedCount(), 9 - k);
        EXPECT_EQ(worldPosition(piece(k)), worldPosition(level()->getTarget(k)));
    }
    EXPECT_EQ(effects("sound/good.mp3"), 8u);
    EXPECT_TRUE(level()->getLoosePieces().empty());
    EXPECT_TRUE(find("CompleteMap")->isVisible());
    EXPECT_FALSE(piece(1)->isVisible());
    EXPECT_FALSE(congratulationShown());
    wait(9.0f);
    EXPECT_FALSE(checkpoint()->isFinished());
    wait(2.0f);
    ASSERT_TRUE(congratulationShown());
    EXPECT_TRUE(progress()->isPassedCheckpointID(1011));
    EXPECT_TRUE(level()->isEnded());
}

TEST_F(LostMap, APieceTakesOnlyItsOwnPlaceWithinTwentyPoints)
{
    startPlay();
    wait(8.0f);
    const eng::Vec2 home = piece(2)->getPosition();
    const struct {
        int place;
        eng::Vec2 offset;
        bool placed;
    } cases[] = {
        {3, {}, false},       // another piece's place
        {2, {21, 0}, false},  // too far
        {2, {14, 14}, true},  // 19.8 points away
    };
    for (const auto& c : cases) {
        dropPiece(2, c.place, c.offset);
        wait(0.5f);
        EXPECT_EQ(level()->getPlacedCount(), c.placed ? 1 : 0) << c.place << " " << c.offset.x;
        if (!c.placed) {
            EXPECT_EQ(piece(2)->getPosition(), home) << "back to its origin";
            EXPECT_EQ(dynamic_cast<eng::Sprite*>(piece(2))->getTextureFileName(), "Images/ui/ml/camping_ml_xsp_2.png");
        }
    }
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(piece(2))->getTextureFileName(), "Images/ui/ml/camping_ml_dsp_2.png");
    EXPECT_TRUE(level()->getPieceHelpers().at(2)->bBusy) << "a placed piece stays";
}

TEST_F(LostMap, TheHandHintRunsUntilThePlayerPicksAPiece)
{
    startPlay();
    wait(11.2f);
    eng::Node* hand = checkpoint()->getLevelLayer()->getChildByTag(1234);
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->isVisible());
    wait(6.0f);
    EXPECT_NE(checkpoint()->getLevelLayer()->getChildByTag(1234), nullptr) << "it runs again";
    eng::input::touchBegan(1, worldPosition(piece(5)));
    EXPECT_TRUE(level()->getIsTipsStopped());
    EXPECT_EQ(checkpoint()->getLevelLayer()->getChildByTag(1234), nullptr);
    eng::input::touchEnded(1, worldPosition(piece(5)));
    wait(8.0f);
    EXPECT_EQ(checkpoint()->getLevelLayer()->getChildByTag(1234), nullptr) << "stopped for good";
}

TEST_F(LostMap, TheVideoHintPointsAtTheLowestLoosePieceOnceTheHintVideoWasWatched)
{
    KRAnalytics::setLevelGetter([] { return 7; });
    hintButton(true);
    startPlay();
    EXPECT_TRUE(find("UnlockButton")->isVisible());
    wait(8.0f);
    dropPiece(1, 1);
    wait(0.5f);
    ASSERT_EQ(level()->getPlacedCount(), 1);

    // No video is ready on this device: nothing points anywhere.
    ASSERT_TRUE(eng::input::tapNode("UnlockButton"));
    wait(1.0f);
    EXPECT_EQ(level()->getRemindArrow(), nullptr);
    const std::string mission = "GamePlay-Level-7-2-Click-Video";
    const std::vector<std::string> reports = missionReports();
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports[reports.size() - 2], "begin " + mission);
    EXPECT_EQ(reports.back(), "done " + mission);
    EXPECT_EQ(static_cast<int>(GameRewardService::getInstance()->getCurrentRewardType()), 1);

    // The hint video closes watched.
    JSBCommonFunctions::getInstance()->videoDismiss(1);
    wait(0.5f);
    ASSERT_NE(level()->getRemindArrow(), nullptr);
    EXPECT_TRUE(level()->getPieceHelpers().at(2)->getArrows().front()->isVisible()) << "piece 1 is placed";
    EXPECT_FALSE(level()->getPieceHelpers().at(3)->getArrows().front()->isVisible());

    // A second hint replaces the first arrow.
    ASSERT_TRUE(eng::input::tapNode("UnlockButton"));
    JSBCommonFunctions::getInstance()->videoDismiss(1);
    wait(0.5f);
    ASSERT_NE(level()->getRemindArrow(), nullptr);
    int arrows = 0;
    for (eng::Node* child : checkpoint()->getLevelLayer()->getChildren()) arrows += child->getLocalZOrder() == 20;
    EXPECT_EQ(arrows, 1);

    // A video watched for diamonds gives no hint; picking a piece clears the arrows.
    eng::input::touchBegan(1, worldPosition(piece(4)));
    eng::input::touchEnded(1, worldPosition(piece(4)));
    EXPECT_EQ(level()->getRemindArrow(), nullptr);
    GameRewardService::getInstance()->requestReward(GameRewardService::kRewardDiamondsByVideo,
                                                    GameRewardService::kChannelVideoOnly, "Diamond", {});
    JSBCommonFunctions::getInstance()->videoDismiss(1);
    wait(0.5f);
    EXPECT_EQ(level()->getRemindArrow(), nullptr);
    EXPECT_FALSE(level()->getPieceHelpers().at(2)->getArrows().front()->isVisible());
}

}  // namespace
