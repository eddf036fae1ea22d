// The carrot checkpoint played as a player plays it: the board and the sign slide in, the
// player watches for the hole that wiggles every 8 s (the trap), leaves it alone and pulls
// carrots until ten good ones win; the trap loses two seconds later, and no carrot pulled
// after it (or after the tenth) counts, whether or not the panel over the field blocks taps.
#include <algorithm>
#include <set>

#include "Game/Checkpoint/HarvestCarrots/HarvestCarrotsLayer.h"
#include "Game/GameDefine.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "support/arcade_env.h"

namespace {

// Plays the carrot field by tapping its sixteen numbered buttons and reading the result from the
// hole textures, the counter and the level's own lists. The level draws one trap hole and three
// rotten ones for a round; the tests ask for them through getTrapHole and getBadHoles, and one
// finds the trap by its wiggle instead. Ending the round and showing its result are separate
// steps: isEnded turns true with the trap itself, while the loss follows two seconds later.
// Several tests work in that gap.
const int kCheckpoint = 1013;
// The texture of a hole tells its state: blb_tool_yz before it is pulled, blb_tool_lb for a good
// carrot, blb_tool_hlb for a rotten one and blb_tool_cy for the trap.
const std::string kBlb = "Images/ui/blb/";

class HarvestCarrots : public checkpoint_test::ArcadeEnv {
protected:
    qv::HarvestCarrotsLayer* level() const
    {
        qv::CheckpointBase* cp = checkpoint();
        return cp != nullptr ? dynamic_cast<qv::HarvestCarrotsLayer*>(cp->getLevelLayer()) : nullptr;
    }
    static eng::Sprite* hole(int n) { return dynamic_cast<eng::Sprite*>(find("SpriteHole" + std::to_string(n))); }
    static eng::ui::Button* button(int n) { return dynamic_cast<eng::ui::Button*>(find("Button" + std::to_string(n))); }
    // Goes through a real tap, so whatever covers the field can stop it; onClickButton called
    // directly gets past that.
    static void pull(int n) { eng::input::tap(worldCentre(button(n))); }
    static std::string counter() { return dynamic_cast<eng::ui::Text*>(find("curText"))->getString(); }
    // Waits for the wiggle and gives the hole it shows.
    int watchForTheTrap()
    {
        // Nine seconds cover the 8 s between wiggles. Holes count from 1, so the 0 at the end can
        // only mean that none was seen.
        for (int frames = 0; frames < 60 * 9; ++frames, step()) {
            for (int n = 1; n <= 16; ++n) {
                // The wiggle runs on the button's parent, and a single running action there is
                // taken as the sign. The sixteen buttons must still be in the scene.
                if (button(n)->getParent()->getNumberOfRunningActions() > 0) return n;
            }
        }
        return 0;
    }
};

TEST_F(HarvestCarrots, WholeRoundWatchingForTheTrap)
{
    ASSERT_NE(open(kCheckpoint), nullptr);
    qv::CheckpointBase* cp = checkpoint();
    ASSERT_NE(level(), nullptr);
    EXPECT_FALSE(cp->commonUILayer->getMoreButton()->isVisible()) << "hidden when the level opens";
    EXPECT_EQ(counter(), "0");
    // Read before the intro is left, because the slide is measured from this starting place.
    const float boardX = find("JFB")->getPositionX();
    leaveTaskIntro();
    EXPECT_EQ(eventCount("GameStartEvent"), 1u);
    EXPECT_TRUE(find("SpriteGrass")->isVisible());
    wait(0.6f);
    EXPECT_FLOAT_EQ(find("JFB")->getPositionX(), boardX + 550 * qv::scale);

    const int trap = watchForTheTrap();
    ASSERT_EQ(trap, level()->getTrapHole()) << "the wiggle gives the trap away";
    std::set<int> rotten;
    // Of 16 holes one is the trap and three are rotten, which leaves 12 good ones, so the ten
    // needed are there wherever the draw falls.
    for (int n = 1; n <= 16 && !level()->isEnded(); ++n) {
        if (n == trap) continue;
        pull(n);
        if (hole(n)->getTextureFileName() == kBlb + "blb_tool_hlb.png") {
            rotten.insert(n);
            EXPECT_TRUE(button(n)->isTouchEnabled()) << "a rotten carrot stays tappable";
        } else {
            EXPECT_EQ(hole(n)->getTextureFileName(), kBlb + "blb_tool_lb.png");
            // A pulled good carrot is switched off, so it cannot be counted twice.
            EXPECT_FALSE(button(n)->isTouchEnabled());
        }
    }
    ASSERT_TRUE(level()->isEnded());
    EXPECT_EQ(level()->getHarvestCount(), 10);
    EXPECT_EQ(counter(), "10");
    // The round may end before the loop meets the three rotten holes, so fewer are fine.
    EXPECT_LE(rotten.size(), 3u);
    for (int n : rotten)
        EXPECT_NE(std::find(level()->getBadHoles().begin(), level()->getBadHoles().end(), n),
                  level()->getBadHoles().end());
    EXPECT_TRUE(dynamic_cast<eng::ui::Widget*>(find("uiPanel"))->isTouchEnabled()) << "the field takes no more taps";
    ASSERT_TRUE(congratulationShown());
    EXPECT_TRUE(won());
    EXPECT_TRUE(progress()->isPassedCheckpointID(kCheckpoint));
    EXPECT_FALSE(find("SpriteGrass")->isVisible());
    EXPECT_EQ(effects("sound/good.mp3"), 10u);
}

TEST_F(HarvestCarrots, TheTrapLosesTwoSecondsLaterAndNoLaterCarrotWins)
{
    ASSERT_TRUE(enter(kCheckpoint));
    const int trap = level()->getTrapHole();
    pull(trap);
    EXPECT_TRUE(level()->isEnded());
    EXPECT_EQ(hole(trap)->getTextureFileName(), kBlb + "blb_tool_cy.png");
    EXPECT_EQ(effects("sound/virusDead1.mp3"), 1u);
    // The field is blocked; even calls that get past it count nothing.
    for (int n = 1; n <= 16; ++n) {
        if (n == trap) continue;
        pull(n);
        // The tap checks the panel and the direct call checks the level's own guard; neither may
        // count.
        level()->onClickButton(n);
    }
    EXPECT_EQ(level()->getHarvestCount(), 0);
    EXPECT_EQ(effects("sound/good.mp3"), 0u);
    // Looks at 1.9 s and again at 2.1 s, which pins the loss to about two seconds after the trap.
    wait(1.9f);
    EXPECT_FALSE(congratulationShown());
    wait(0.2f);
    ASSERT_TRUE(congratulationShown());
    EXPECT_FALSE(won());
    EXPECT_FALSE(progress()->isPassedCheckpointID(kCheckpoint));
}

TEST_F(HarvestCarrots, WithoutTheBlockingPanelACarrotAfterTheTrapStillNeverWins)
{
    ASSERT_TRUE(enter(kCheckpoint));
    // With the panel gone the taps reach the buttons, so only the ended round can keep them from
    // counting.
    find("uiPanel")->removeFromParent();
    const int trap = level()->getTrapHole();
    int pulled = 0;
    // Stops at nine good carrots, one short of the win.
    for (int n = 1; n <= 16 && pulled < 9; ++n) {
        const auto& bad = level()->getBadHoles();
        if (n == trap || std::find(bad.begin(), bad.end(), n) != bad.end()) continue;
        pull(n);
        ++pulled;
    }
    EXPECT_EQ(level()->getHarvestCount(), 9);
    pull(trap);
    // Three good carrots are still in the ground (12 - 9), and any of them would make the tenth if
    // it counted.
    for (int n = 1; n <= 16; ++n) pull(n);
    EXPECT_EQ(level()->getHarvestCount(), 9);
    wait(2.1f);
    ASSERT_TRUE(congratulationShown());
    EXPECT_FALSE(won());
    EXPECT_FALSE(progress()->isPassedCheckpointID(kCheckpoint));
}

TEST_F(HarvestCarrots, TrapAndRottenCarrotsAreFourDifferentHoles)
{
    ASSERT_TRUE(enter(kCheckpoint));
    // The holes are drawn anew by StartGame, so many rounds are needed to meet a draw that repeats
    // a hole.
    for (int round = 0; round < 50; ++round) {
        level()->StartGame();
        std::set<int> holes(level()->getBadHoles().begin(), level()->getBadHoles().end());
        holes.insert(level()->getTrapHole());
        // A set drops duplicates: four entries mean that the three rotten holes and the trap all
        // differ.
        ASSERT_EQ(holes.size(), 4u) << round;
        // The set is sorted, so its first and last entries bound the others.
        EXPECT_GE(*holes.begin(), 1);
        EXPECT_LE(*holes.rbegin(), 16);
    }
    // Read after the last StartGame, since an earlier list belongs to an earlier draw.
    const int bad = level()->getBadHoles().front();
    for (int k = 0; k < 3; ++k) pull(bad);
    EXPECT_EQ(effects("sound/full_game_out.mp3"), 3u) << "each tap on a rotten carrot sounds";
    EXPECT_EQ(level()->getHarvestCount(), 0);
}

}  // namespace

namespace {

TEST_F(HarvestCarrots, AFieldWithFewerGoodCarrotsIsWonWhenTheyAreAllPulled)
{
    ASSERT_TRUE(enter(kCheckpoint));
    for (int n = 1; n <= 6; ++n) find("Button" + std::to_string(n))->removeFromParent();
    // The round is started again once the buttons are gone, so that it is set up for the ten holes
    // left.
    level()->StartGame();
    int good = 0;
    for (int n = 7; n <= 16; ++n) {
        const auto& bad = level()->getBadHoles();
        if (n == level()->getTrapHole() || std::find(bad.begin(), bad.end(), n) != bad.end()) continue;
        ++good;
        pull(n);
    }
    // If ten good carrots were left, the usual goal would win the round and the test would show
    // nothing.
    ASSERT_LT(good, 10);
    EXPECT_EQ(level()->getHarvestCount(), good);
    EXPECT_TRUE(level()->isEnded());
    EXPECT_TRUE(congratulationShown());
    EXPECT_TRUE(won());
}

// The field's replay after the trap starts a new round that takes taps: before the loss
// arrived (the old round's loss never comes) and after it.
TEST_F(HarvestCarrots, AReplayAfterTheTrapIsANewRoundThatTakesTaps)
{
    // One replay comes before the 2 s loss and one after it.
    for (const float afterTrap : {0.5f, 2.5f}) {
        SCOPED_TRACE(afterTrap);
        ASSERT_NE(open(kCheckpoint), nullptr);
        leaveTaskIntro();
        // The replay keeps the same layer, so this pointer stays good until the next open.
        qv::HarvestCarrotsLayer* l = level();
        pull(l->getTrapHole());
        ASSERT_TRUE(l->isEnded());
        wait(afterTrap);
        EXPECT_EQ(checkpoint()->isFinished(), afterTrap > 2.0f) << "the loss comes 2 s after the trap";
        l->onClickNextButton(false);
        EXPECT_FALSE(l->isEnded());
        for (int n = 1; n <= 16; ++n) EXPECT_EQ(hole(n)->getTextureFileName(), kBlb + "blb_tool_yz.png") << n;
        // The panel has to let go of the touches again, or the pull below would never reach its
        // button.
        EXPECT_FALSE(dynamic_cast<eng::ui::Widget*>(find("uiPanel"))->isTouchEnabled());
        int good = 0;
        for (int n = 1; n <= 16 && good == 0; ++n) {
            const auto& bad = l->getBadHoles();
            if (n == l->getTrapHole() || std::find(bad.begin(), bad.end(), n) != bad.end()) continue;
            EXPECT_EQ(hole(n)->getTextureFileName(), kBlb + "blb_tool_yz.png");
            pull(n);
            // Holds the number of the pulled hole, which is never 0 and so ends the loop after one
            // pull.
            good = n;
        }
        EXPECT_EQ(l->getHarvestCount(), 1) << "the replayed field counts a pulled carrot";
        EXPECT_EQ(counter(), "1");
        // Compared with itself after the wait. In the 0.5 s case the old loss would fall due 1.5 s
        // after the replay, well within the 2.5 s.
        const bool finished = checkpoint()->isFinished();
        wait(2.5f);
        EXPECT_EQ(checkpoint()->isFinished(), finished) << "no loss left over from the last round";
        EXPECT_FALSE(l->isEnded());
    }
}

}  // namespace
