// The mosquito checkpoint played as a player plays it: the timer frame slides in, the
// count-down runs, six mosquitoes fly about and the player taps each one; the win and the loss
// come in the last frames of the 20 s timer, and taps after the loss do nothing.
#include <algorithm>

#include "Game/Checkpoint/FightMosquitoes/FightMosquitoesLayer.h"
#include "Game/GameDefine.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "engine/spine/SkeletonAnimation.h"
#include "support/arcade_env.h"

namespace {

const int kCheckpoint = 1014;

// Drives the real level through taps on its buttons and reads the outcome back from the nodes on
// screen. Direct calls to onClickButton() are kept for taps that a player could no longer make.
class FightMosquitoes : public checkpoint_test::ArcadeEnv {
protected:
    qv::FightMosquitoesLayer* level() const
    {
        // Null before a checkpoint is open or when its level is of another class. Most helpers use
        // the result unchecked, so they belong after a successful open() or enter().
        qv::CheckpointBase* cp = checkpoint();
        return cp != nullptr ? dynamic_cast<qv::FightMosquitoesLayer*>(cp->getLevelLayer()) : nullptr;
    }
    void startPlay()
    {
        ASSERT_TRUE(enter(kCheckpoint));
        ASSERT_TRUE(waitForCountDown());
        // One more frame after the count-down, so that the level has set up its round before a
        // test looks at it.
        step();
    }
    // The bar loses one percent per tick of 0.2 s, so 100 ticks make up the 20 s.
    static float timeLeft() { return percentOf("LTimer"); }
    static eng::ui::Button* mosquito(int n)
    {
        // Null when the button has been removed, a case clearShot() allows for.
        return dynamic_cast<eng::ui::Button*>(find("Button_" + std::to_string(n)));
    }
    static void hit(int n) { eng::input::tap(worldCentre(mosquito(n))); }
    // A mosquito still in the air that no other one covers, or 0.
    static int clearShot()
    {
        for (int n = 1; n <= 6; ++n) {
            // A mosquito that has been hit no longer takes touches, so this skips both missing and
            // fallen ones.
            if (mosquito(n) == nullptr || !mosquito(n)->isTouchEnabled()) continue;
            bool covered = false;
            for (int other = 1; other <= 6; ++other) {
                eng::ui::Button* m = mosquito(other);
                // Asks whether another live mosquito's area contains the centre of n, the very
                // point hit() taps. The tap could land on that other one, so n is passed over
                // whichever of the two lies on top.
                covered |= other != n && m != nullptr && m->isTouchEnabled() && m->hitTest(worldCentre(mosquito(n)));
            }
            if (!covered) return n;
        }
        return 0;
    }
    // Taps the mosquitoes one at a time until `count` are hit.
    void hitUntil(int count)
    {
        // Stops after 600 frames, ten seconds at 60 a second, even when the count is not reached;
        // the checks that follow in the test then show the shortfall.
        for (int frames = 0; frames < 600 && level()->getHitCount() < count; ++frames) {
            if (int n = clearShot()) hit(n);
            step();
        }
    }
    static std::string counter() { return dynamic_cast<eng::Sprite*>(find("curNum"))->getTextureFileName(); }
};

TEST_F(FightMosquitoes, WholeRoundToTheWin)
{
    // Opened step by step and not through startPlay(), so that the buttons and the timer frame can
    // be checked before play begins.
    ASSERT_NE(open(kCheckpoint), nullptr);
    qv::CheckpointBase* cp = checkpoint();
    ASSERT_NE(level(), nullptr);
    EXPECT_FALSE(cp->commonUILayer->getMoreButton()->isVisible()) << "hidden when the level opens";
    EXPECT_FALSE(cp->commonUILayer->getMiniGameButton()->isVisible());
    leaveIntro();
    eng::Node* frame = find("LTimerBG");
    wait(0.9f);
    EXPECT_FLOAT_EQ(frame->getPositionY(), 480) << "the frame hangs from the top of the screen";
    EXPECT_EQ(eventCount("CountDownOverEvent"), 0u);
    ASSERT_TRUE(waitForCountDown());
    step();
    EXPECT_EQ(counter(), "Images/ui/dwz/camping_dwz_ui_sz_0.png");
    EXPECT_EQ(effects("sound/mosquito.mp3"), 1u);
    for (int n = 1; n <= 6; ++n) {
        ASSERT_TRUE(mosquito(n)->isVisible());
        auto* spine = dynamic_cast<eng::spine::SkeletonAnimation*>(mosquito(n)->getChildByTag(999));
        ASSERT_NE(spine, nullptr);
        // Odd-numbered mosquitoes are mirrored, even-numbered ones are not.
        EXPECT_FLOAT_EQ(spine->getScaleX(), n % 2 == 1 ? -1.0f : 1.0f);
    }
    const eng::Vec2 before = mosquito(1)->getPosition();
    wait(3.1f);
    EXPECT_NE(mosquito(1)->getPosition(), before) << "they fly to random points";

    for (int hits = 1; hits <= 6; ++hits) {
        int n = 0;
        // The step runs after every search, also after the one that finds a target, so the
        // mosquito has moved a frame by the time it is hit. hit() reads its centre afresh.
        for (int frames = 0; frames < 600 && n == 0; ++frames, step()) n = clearShot();
        ASSERT_NE(n, 0);
        hit(n);
        EXPECT_EQ(level()->getHitCount(), hits);
        EXPECT_FALSE(mosquito(n)->isTouchEnabled());
        EXPECT_EQ(counter(), "Images/ui/dwz/camping_dwz_ui_sz_" + std::to_string(hits) + ".png");
        // Called directly because the button no longer takes touches; the level itself must ignore
        // a second hit.
        level()->onClickButton(n);
        EXPECT_EQ(level()->getHitCount(), hits) << "one hit per mosquito";
        step(2);
    }
    // The round ends with the sixth hit, while the result screen follows only after the mosquitoes
    // have fallen and the field has slid away.
    EXPECT_TRUE(level()->isEnded());
    wait(0.7f);
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(mosquito(n)->isVisible()) << "the fallen mosquitoes are hidden";
    EXPECT_FALSE(congratulationShown()) << "the field slides away first";
    ASSERT_TRUE(waitForResult(1.0f));
    EXPECT_TRUE(won());
    EXPECT_TRUE(progress()->isPassedCheckpointID(kCheckpoint));
}

TEST_F(FightMosquitoes, TheSixthHitInTheLastFramesWins)
{
    startPlay();
    hitUntil(5);
    while (timeLeft() > 1) step();
    // A tick comes every 12 frames and the loop above stops on the frame that brings the bar to 1,
    // so after 11 more frames the bar still shows 1.
    step(11);  // the last frame before the tick that empties the bar
    ASSERT_NE(clearShot(), 0);
    hit(clearShot());
    EXPECT_TRUE(level()->isEnded());
    EXPECT_EQ(timeLeft(), 1);
    // One second would hold five more ticks, so a bar still at 1 means the timer has stopped.
    wait(1.0f);
    EXPECT_EQ(timeLeft(), 1) << "the timer stopped at the sixth hit";
    ASSERT_TRUE(waitForResult(1.0f));
    EXPECT_TRUE(won());
    EXPECT_TRUE(progress()->isPassedCheckpointID(kCheckpoint));
}

TEST_F(FightMosquitoes, TheEmptyBarLosesAndLaterTapsDoNothing)
{
    startPlay();
    hitUntil(5);
    while (timeLeft() > 1) step();
    // One frame more than in the winning test: the twelfth brings the tick that empties the bar
    // and ends the round.
    step(12);  // 0.2 s after the previous tick
    ASSERT_TRUE(level()->isEnded());
    EXPECT_EQ(timeLeft(), 0);
    EXPECT_GE(eng::AudioEngine::getInstance()->countCalls("stopAllEffects"), 1u);
    ASSERT_TRUE(congratulationShown());
    // The loss leaves the last mosquito's touch switched on, so clearShot() still finds it.
    const int last = clearShot();
    ASSERT_NE(last, 0);
    level()->onClickButton(last);  // the result screen covers the field; a late call does nothing
    EXPECT_EQ(level()->getHitCount(), 5);
    EXPECT_TRUE(mosquito(last)->isTouchEnabled());
    EXPECT_FALSE(won());
    EXPECT_FALSE(progress()->isPassedCheckpointID(kCheckpoint));
}

TEST_F(FightMosquitoes, RandomPointsStayInTheirRange)
{
    const struct {
        int low, high;
        bool single;
    } cases[] = {{20, 320, false}, {20, 21, true}, {20, 20, true}, {300, 20, true}, {-5, 5, false}};
    // The upper bound is left out: from 20 to 21 only 20 can come. An empty range (20, 20) or a
    // reversed one (300, 20) gives the lower bound back.
    for (const auto& c : cases) {
        for (int k = 0; k < 40; ++k) {
            const int v = qv::FightMosquitoesLayer::drawIn(c.low, c.high);
            if (c.single) {
                EXPECT_EQ(v, c.low) << c.low << ".." << c.high;
            } else {
                EXPECT_GE(v, c.low);
                EXPECT_LT(v, c.high);
            }
        }
    }
}

TEST_F(FightMosquitoes, MosquitoesFlyBelowTheTimerAndTheBoard)
{
    startPlay();
    // Twenty looks 0.75 s apart cover 15 s, which stays inside the 20 s timer, so the round is
    // still running.
    for (int k = 0; k < 20; ++k) {
        wait(3.0f / 4);
        for (int n = 1; n <= 6; ++n) {
            const eng::Vec2 p = mosquito(n)->getPosition();
            // The highest point allowed is 480 - 24 - 40 = 416.
            EXPECT_LE(p.y, 480 - 24 - 40) << n;
            EXPECT_GE(p.x, 20) << n;
        }
        if (level()->isEnded()) break;
    }
}

}  // namespace

namespace {

TEST_F(FightMosquitoes, AFieldWithFewerMosquitoesIsWonWhenTheyAreAllHit)
{
    ASSERT_TRUE(enter(kCheckpoint));
    // Taken out before the count-down ends, so the level finds five when play starts and has to
    // lower the number of hits it asks for.
    find("Button_6")->removeFromParent();
    ASSERT_TRUE(waitForCountDown());
    step();
    hitUntil(5);
    EXPECT_TRUE(level()->isEnded());
    EXPECT_TRUE(eng::logContains("mosquitoes: 6 wanted, only 5 exist"));
    ASSERT_TRUE(waitForResult(1.5f));
    EXPECT_TRUE(won());
}

TEST_F(FightMosquitoes, MosquitoesFlyFromHalfTheirWidthToTwentyPointsPastTheRightEdge)
{
    ASSERT_TRUE(enter(kCheckpoint));
    eng::Node* flyer = eng::Node::create();
    // Half of the width of 60 gives the lower end of 30 and is also taken off at the right.
    flyer->setContentSize(eng::Size(60, 40));
    level()->addChild(flyer);
    const int width = static_cast<int>(level()->getContentSize().width);
    const int low = 30;
    const int high = static_cast<int>(width - 30 + 20 * qv::scale);  // not included
    // A time of one frame per flight lets the loop below gather a great many random points
    // quickly.
    level()->RandomMove(flyer, 1.0f / 60);
    // Both start beyond any point that can be reached, so the first position replaces them.
    int least = width * 2, most = -width;
    for (int k = 0; k < 3000; ++k) {
        step();
        const int x = static_cast<int>(flyer->getPositionX());
        least = std::min(least, x);
        most = std::max(most, x);
    }
    EXPECT_GE(least, low);
    EXPECT_LE(least, low + 2) << "the left end is reached";
    EXPECT_LT(most, high);
    // The largest whole value is high - 1, so this leaves two points of slack for chance, as at
    // the left end. A width of 320 and a scale of 1 would give 280 possible values, about ten
    // draws for each.
    EXPECT_GE(most, high - 3) << "up to 20 points beyond the right edge less half the width";
}

}  // namespace
