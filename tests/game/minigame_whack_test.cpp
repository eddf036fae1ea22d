// Whack: waves every 1.2 s out of nine holes, taps score the item's value, shields take two
// taps, clocks and bombs move the clock; the stage plan opens its stages in order and the
// generators build their waves from the quotas left (tables of draws).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "MiniGames/Shell/MiniGameResult.h"
#include "MiniGames/WhackBoo/MiniGameWhackBooLayer.h"
#include "MiniGames/WhackBoo/MiniGameWhackWavePlan.h"
#include "engine/eng.h"
#include "support/minigame_env.h"

namespace {

// Plays the whack scene with real touches and seeded draws, while the second fixture further down
// feeds scripted draws to the wave plan alone. The plan chooses the kinds for a wave, the layer
// brings items out of their holes, and a tap changes the score and the frame count. An item's
// whackState is 1 in its hole and while rising, 0 while out and tappable, 2 while being hit;
// isBusy covers the whole trip and keeps later waves off the item. The score is static in the
// layer, so tests read it through the class or compare it with an earlier value.
class Whack : public minigame_test::MiniGameScreens {
protected:
    void SetUp() override
    {
        MiniGameScreens::SetUp();
        // Set before the scene is made, so that the waves come out the same in each run.
        qv::RandomSeed::setRunSeed(4);
        eng::Scene* scene = MiniGameService::getInstance()->createGameScene(4);
        ASSERT_NE(scene, nullptr);
        eng::Director::getInstance()->runWithScene(scene);
        step();
        game = layerOf<MiniGameWhackBooLayer>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->getGameState(), -1);
        wait(4.1f);  // the count-down
        ASSERT_EQ(game->getGameState(), 0);
    }
    static void tapItem(MiniGameWhackItem* item)
    {
        const eng::Size s = item->getContentSize();
        // The items lie several nodes below the layer, so the centre of the picture has to be
        // turned into world coordinates before it can serve as a touch point.
        const eng::Vec2 at = item->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
        eng::input::touchBegan(1, at);
        eng::input::touchEnded(1, at);
    }
    // Frames until some item of that kind is out and tappable (nullptr when none comes).
    MiniGameWhackItem* waitForOut(int kind, int frames = 600)
    {
        // The items are looked at before the first step, so one that is already out is returned at
        // once, however little of its time is left. The default of 600 frames is 10 s.
        for (int i = 0; i < frames; ++i) {
            for (MiniGameWhackItem* item : game->getWhackItems()) {
                if (item->whackState == 0 && item->whackType == kind) return item;
            }
            step();
        }
        return nullptr;
    }

    // The next item of that kind to come out (items out already are passed over).
    MiniGameWhackItem* waitForFreshOut(int kind)
    {
        // These items came out at an unknown moment, so a test that measures how long an item
        // stays out cannot use them.
        std::vector<MiniGameWhackItem*> before;
        for (MiniGameWhackItem* item : game->getWhackItems()) {
            if (item->whackState == 0) before.push_back(item);
        }
        for (int i = 0; i < 600; ++i) {
            step();
            for (MiniGameWhackItem* item : game->getWhackItems()) {
                const bool old = std::find(before.begin(), before.end(), item) != before.end();
                if (item->whackState == 0 && item->whackType == kind && !old) return item;
                // Once an old item has left state 0 it is dropped from the list, and its next time
                // out counts as fresh. The erase always has an element to remove, because old is
                // true only when the find above succeeded.
                if (old && item->whackState != 0) before.erase(std::find(before.begin(), before.end(), item));
            }
        }
        return nullptr;
    }

    MiniGameWhackBooLayer* game = nullptr;
};

TEST_F(Whack, ARoundTappingEveryCoinAndClockEndsOnTheResult)
{
    // This counter goes up by one for every step, while the game's own count is set back by a
    // clock. The difference between the two at the end shows the time won.
    int busyMax = 0, expected = 0, clocks = 0, shields = 0, frames = game->getFrameCount();
    // Holds the kind each item had in the last frame in which it was busy; kWhackNone means it was
    // free, so the next kind it gets is not compared.
    std::vector<int> kindWhileBusy(game->getWhackItems().size(), kWhackNone);
    while (game->getGameState() == 0) {
        ++frames;
        int busy = 0;
        for (size_t i = 0; i < game->getWhackItems().size(); ++i) {
            // An item out, sinking or being hit is never given a kind by a later wave.
            MiniGameWhackItem* held = game->getWhackItems()[i];
            if (held->isBusy && kindWhileBusy[i] != kWhackNone) {
                EXPECT_EQ(held->whackType, kindWhileBusy[i]);
            }
            kindWhileBusy[i] = held->isBusy ? held->whackType : kWhackNone;
        }
        for (MiniGameWhackItem* item : game->getWhackItems()) {
            busy += item->isBusy ? 1 : 0;
            // Bombs are left alone, so the expected score only grows and nothing but a clock moves
            // the frame count.
            if (item->whackState != 0 || item->whackType == kWhackBomb) continue;
            const int kind = item->whackType;
            // Read before the tap, because the tap itself takes the shield away.
            const bool shielded = kind == kWhackShieldCoin && item->hasShield;
            tapItem(item);
            if (shielded) {
                EXPECT_EQ(item->whackState, 0) << "the first tap only takes the shield";
                EXPECT_FALSE(item->hasShield);
                ++shields;
                // The item is still out, so the pass in the next frame taps it again and then adds
                // its 100.
                continue;
            }
            EXPECT_EQ(item->whackState, 2);
            expected += kind == kWhackCoin ? 40 : kind == kWhackDoubleCoin ? 200 : kind == kWhackShieldCoin ? 100 : 5;
            clocks += kind == kWhackClock ? 1 : 0;
        }
        busyMax = std::max(busyMax, busy);
        // Checked in every frame, so a wrong score is reported in the frame in which it appears
        // and not at the end of the round.
        ASSERT_EQ(MiniGameWhackBooLayer::score, expected);
        step();
    }
    EXPECT_GT(busyMax, 1) << "waves put out more than one item";
    EXPECT_EQ(clocks, 1) << "stage 4 grants one clock";
    EXPECT_GT(shields, 0);
    EXPECT_GE(game->getWavePlan().getCurrentStage(), 4) << "the stage plan moved on with the seconds played";
    EXPECT_EQ(game->getFrameCount(), 1141);
    // At 60 frames a second 5 s are 300 frames, so with one clock the round takes 1441 steps to
    // reach a count of 1141.
    EXPECT_EQ(frames, 1141 + 300 * clocks) << "each clock gives 5 s";
    EXPECT_GT(expected, 0);
    EXPECT_GT(effects("sound/MiniGames/WhackBoo/WhackBoo_normal.mp3"), 0u);

    MiniGameResult* result = okToResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getShownScore(), expected);
    EXPECT_EQ(stored(game->getEntry().getKey()), expected) << "the new best score";
}

TEST_F(Whack, AHitItemGoesBackIntoItsHoleAfterBothDisplaysEnd)
{
    // Two displays start with the tap. The hit itself is over within 0.35 s and the rising score
    // within 0.95 s; the item may go back and become free only when both flags are set.
    MiniGameWhackItem* item = waitForOut(kWhackCoin);
    ASSERT_NE(item, nullptr);
    tapItem(item);
    EXPECT_FALSE(item->isHitDone);
    EXPECT_FALSE(item->isScoreShown);
    EXPECT_EQ(MiniGameWhackBooLayer::score, 40);
    tapItem(item);
    EXPECT_EQ(MiniGameWhackBooLayer::score, 40) << "an item being hit takes no tap";
    wait(0.35f);
    EXPECT_TRUE(item->isHitDone);
    EXPECT_TRUE(item->isBusy) << "the score display still runs";
    wait(0.6f);
    EXPECT_TRUE(item->isScoreShown);
    EXPECT_EQ(item->whackState, 1);
    EXPECT_FALSE(item->isBusy);
    EXPECT_FALSE(item->isVisible());
    // The next trip starts from this position, so the item must be back exactly where it began.
    EXPECT_EQ(item->getPosition(), item->initPosition);
}

TEST_F(Whack, ABombTakesFiveSecondsAndTheShownScoreNeverGoesBelowZero)
{
    // Late in the round, a bomb with fewer than 5 s left ends the round at once.
    game->setElapsedSeconds(30);
    game->getWavePlan().setStageQuotas(-1, -1, -1, 9);
    MiniGameWhackItem* bomb = waitForOut(kWhackBomb, 2400);
    ASSERT_NE(bomb, nullptr);
    ASSERT_EQ(game->getGameState(), 0);
    // The bomb adds 300 to 1000, and 1300 is past the 1141 at which a round ends, so the next step
    // ends it.
    game->setFrameCount(1000);
    tapItem(bomb);
    // The running score does go below zero; it is the result screen that shows 0 and grants no
    // coins.
    EXPECT_EQ(MiniGameWhackBooLayer::score, -5);
    EXPECT_EQ(game->getFrameCount(), 1300);
    step();
    EXPECT_EQ(game->getGameState(), 1);
    EXPECT_EQ(effects("sound/MiniGames/WhackBoo/WhackBoo_boom.mp3"), 1u);
    MiniGameResult* result = okToResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getShownScore(), 0);
    EXPECT_EQ(result->getCoins(), 0);
}

TEST_F(Whack, TheLayerAboveTheDisplayLeavesItsPauseButton)
{
    step(80);  // a first wave is out
    ASSERT_TRUE(eng::input::tapNode("pauseButton"));
    step(2);
    EXPECT_TRUE(game->getHud()->isPauseUsed());
}

TEST_F(Whack, ItemsStayOutLongerBeforeTwentySeconds)
{
    // One case on each side of the 20 s at which the time out drops from 2 s to 1.5 s.
    struct Case {
        int seconds;
        float stays;
    } cases[] = {{3, 2.0f}, {21, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        game->setElapsedSeconds(c.seconds);
        step(20);  // items rising from an earlier wave are out by now
        // Only an item seen coming out can be timed in full, so those already out are passed over.
        MiniGameWhackItem* item = waitForFreshOut(kWhackCoin);
        ASSERT_NE(item, nullptr);
        int frames = 0;
        while (item->whackState == 0) {
            step();
            ++frames;
        }
        // The count starts in the frame in which the item is first seen out; 0.04 s allows a
        // little over two frames of difference.
        EXPECT_NEAR(frames / 60.0f, c.stays, 0.04f);
    }
}

// An item given a kind by hand and brought out as a wave does (nullptr when every item is busy).
static MiniGameWhackItem* bringOut(MiniGameWhackBooLayer* game, int kind, int seconds)
{
    // Takes the first item that is at rest in its hole. Marking it busy keeps later waves from
    // giving it another kind, and state 1 rules out one that is out or being hit.
    for (MiniGameWhackItem* item : game->getWhackItems()) {
        if (item->isBusy || item->whackState != 1) continue;
        item->isBusy = true;
        item->whackType = kind;
        // Set for every kind, but it matters only for the shielded coin: the table below scores
        // the other kinds on their first tap.
        item->hasShield = true;
        // The seconds are passed in by the caller, so a test can choose the time out without
        // moving the game's own clock.
        game->goOut(item, eng::Vec2(0, 70), seconds);
        return item;
    }
    return nullptr;
}

// What a tap on each kind does: its score, its sound, and the clock it gives or takes.
TEST_F(Whack, EachKindScoresSoundsAndMovesTheClockWhenTapped)
{
    struct Case {
        int kind;
        int taps;
        const char* sound;
        int score;
        int frames;  // added to the frames played (a clock gives 5 s back, a bomb takes 5 s)
    } cases[] = {
        {kWhackCoin, 1, "WhackBoo_normal.mp3", 40, 0},        {kWhackDoubleCoin, 1, "WhackBoo_coin.mp3", 200, 0},
        {kWhackShieldCoin, 2, "WhackBoo_normal.mp3", 100, 0}, {kWhackClock, 1, "WhackBoo_time.mp3", 5, -300},
        {kWhackBomb, 1, "WhackBoo_boom.mp3", -5, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        MiniGameWhackItem* item = bringOut(game, c.kind, 3);
        ASSERT_NE(item, nullptr);
        // Rising takes 0.3 s, and before that the item is not yet in state 0 and cannot be hit.
        wait(0.35f);
        ASSERT_EQ(item->whackState, 0);
        const std::string sound = std::string("sound/MiniGames/WhackBoo/") + c.sound;
        // The sound counts add up over the whole test, so each case compares with the count just
        // before its own taps.
        const size_t heard = effects(sound);
        const size_t shieldHeard = effects("sound/MiniGames/WhackBoo/WhackBoo_baohu.mp3");
        // No frame passes between these readings and the checks, so the differences come from the
        // taps alone. That is how the clock's -300 and the bomb's +300 can be compared exactly.
        const int before = MiniGameWhackBooLayer::score, frames = game->getFrameCount();
        tapItem(item);
        if (c.taps == 2) {
            EXPECT_EQ(MiniGameWhackBooLayer::score, before) << "the shield goes first";
            EXPECT_EQ(effects("sound/MiniGames/WhackBoo/WhackBoo_baohu.mp3"), shieldHeard + 1);
            tapItem(item);
        }
        EXPECT_EQ(MiniGameWhackBooLayer::score - before, c.score);
        EXPECT_EQ(effects(sound), heard + 1);
        EXPECT_EQ(game->getFrameCount() - frames, c.frames);
        // Long enough for the hit and the score display to end, which frees the item before the
        // next case looks for one.
        wait(1.0f);
        EXPECT_TRUE(item->isHitDone && item->isScoreShown) << "the hit is over";
    }
}

// How long an item stays out: 2 s, but 1.5 s for clocks and bombs and for every item after 20 s.
TEST_F(Whack, ClocksBombsAndLateItemsStayOutShorter)
{
    // The rows at 20 and 21 s show that the edge itself still belongs to the longer time. Clocks
    // and bombs stay 1.5 s even at 3 s, so for them the seconds make no difference.
    struct Case {
        int kind, seconds;
        float stays;
    } cases[] = {{kWhackCoin, 3, 2.0f},  {kWhackDoubleCoin, 3, 2.0f}, {kWhackShieldCoin, 3, 2.0f},
                 {kWhackClock, 3, 1.5f}, {kWhackBomb, 3, 1.5f},       {kWhackCoin, 20, 2.0f},
                 {kWhackCoin, 21, 1.5f}, {kWhackClock, 30, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " at " << c.seconds << " s");
        MiniGameWhackItem* item = bringOut(game, c.kind, c.seconds);
        ASSERT_NE(item, nullptr);
        int frames = 0;
        // The limits of 60 and 300 frames turn an item that does not rise or sink into a failed
        // check instead of an endless loop.
        while (item->whackState != 0 && frames < 60) {
            step();
            ++frames;
        }
        // At 60 frames a second 0.3 s are 18 frames.
        EXPECT_EQ(frames, 18) << "out in 0.3 s";
        frames = 0;
        while (item->whackState == 0 && frames < 300) {
            step();
            ++frames;
        }
        EXPECT_NEAR(frames / 60.0f, c.stays, 0.02f);
        // Gives the item time to sink back, so the next case finds it at rest.
        wait(0.4f);
    }
}

// The holes laid out again: nine holes on the grid, each with a fresh item in its hole, however
// the items stood; play goes on from them.
TEST_F(Whack, RestMenuLaysTheHolesOutAfresh)
{
    // The layout is redone while the items stand differently: this coin is in the middle of its
    // hit display, the bomb is out and untapped, and the rest are wherever the waves left them.
    MiniGameWhackItem* hit = bringOut(game, kWhackCoin, 3);
    ASSERT_NE(hit, nullptr);
    bringOut(game, kWhackBomb, 3);
    wait(0.35f);
    tapItem(hit);
    step(15);  // fading out, its score rising
    // Makes sure the coin really is half faded; otherwise the check for full opacity further down
    // would prove nothing.
    ASSERT_LT(hit->getOpacity(), 255);
    hit->retain();  // kept, so no fresh item can take its address
    game->restMenu();
    // The distance between holes is 200 across and 185 down, both times the item scale.
    const float b = 200 * game->getItemScale(), a = 185 * game->getItemScale();
    std::vector<eng::Vec2> holes;
    // All children of the layer are taken, so this also checks that nothing but the nine holes
    // hangs directly on it.
    for (eng::Node* child : game->getChildren()) holes.push_back(child->getPosition());
    std::vector<eng::Vec2> grid;
    // Rows run from the top down and places from left to right: i 0, j 0 gives (160 - b, 192 + a),
    // and i 1, j 1 the middle hole at (160, 192). The comparison with the holes depends on this
    // order.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) grid.push_back(eng::Vec2(160 - b + j * b, 192 + a - i * a));
    EXPECT_EQ(holes, grid);
    ASSERT_EQ(game->getWhackItems().size(), 9u);
    for (MiniGameWhackItem* item : game->getWhackItems()) {
        EXPECT_NE(item, hit);
        EXPECT_EQ(item->whackState, 1);
        EXPECT_EQ(item->whackType, kWhackNone);
        EXPECT_FALSE(item->isBusy);
        EXPECT_FALSE(item->isVisible());
        EXPECT_EQ(item->getOpacity(), 255);
        EXPECT_EQ(item->getChildrenCount(), 3u) << "its three pictures, no score display";
        EXPECT_EQ(item->getParent()->getParent()->getParent(), game);
    }
    hit->release();
    // The plan keeps its own slots beside the items, so they have to be emptied too.
    for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(game->getWavePlan().getSlotType(slot), kWhackNone);
    // The new layout does not reset the score, so the coin is counted from the value reached
    // before.
    const int before = MiniGameWhackBooLayer::score;
    MiniGameWhackItem* coin = waitForOut(kWhackCoin);
    ASSERT_NE(coin, nullptr);
    tapItem(coin);
    EXPECT_EQ(MiniGameWhackBooLayer::score, before + 40);
}

// --- the wave plan, with scripted draws

// The plan alone: it needs no layer.
class WhackPlan : public ::testing::Test {
protected:
    // Replaces the plan's random numbers with the front of the draws list. Each value must be
    // below the bound the plan asks for, so a value written in the wrong place of a script fails
    // here. The lambda holds this, which works because plan belongs to the same fixture.
    void SetUp() override
    {
        plan.setDrawSource([this](int bound) {
            EXPECT_FALSE(draws.empty()) << "a draw mod " << bound << " beyond the script";
            // After the failure is noted, 0 is returned, so the plan can finish and the test can
            // report the rest.
            if (draws.empty()) return 0;
            const int v = draws.front();
            draws.pop_front();
            EXPECT_LT(v, bound);
            return v;
        });
    }
    std::deque<int> draws;
    MiniGameWhackWavePlan plan;
};

TEST_F(WhackPlan, StagesOpenInOrderOnceThePreviousOneIsSettled)
{
    // The rows are one story told to one plan, so their order matters and none can be moved or run
    // alone. A quota of -1 means the stage offers none of that kind. The waves start again at 1
    // whenever a stage opens: at 1 s the draw 2 gives 5 double coins, and at 7 s the draws 0 and 2
    // give 3 double coins and 3 shielded ones.
    struct Case {
        int n;
        std::deque<int> draws;
        int stage, mark, waves;
        int quotas[4];  // double coins, shielded, clocks, bombs
    } cases[] = {
        {0, {}, 1, 1, 1, {-1, -1, -1, -1}},  // before the first stage: nothing opens
        {1, {2}, 2, 1, 1, {5, -1, -1, -1}},
        {6, {}, 2, 1, 2, {5, -1, -1, -1}},  // stage 2 not yet settled: stage 3 waits
        {2, {}, 2, 2, 3, {5, -1, -1, -1}},
        {7, {0, 2}, 3, 2, 1, {3, 3, -1, -1}},
        {8, {}, 3, 3, 2, {3, 3, -1, -1}},
        {16, {1, 0}, 4, 3, 1, {4, 1, 1, -1}},
        {17, {}, 4, 4, 2, {4, 1, 1, -1}},
        {26, {2}, 5, 4, 1, {-1, -1, -1, 3}},
        {27, {}, 5, 5, 2, {-1, -1, -1, 3}},
        {36, {3, 1}, 6, 5, 1, {-1, 3, 1, 3}},
        {37, {}, 6, 6, 2, {-1, 3, 1, 3}},
        {46, {1}, 7, 6, 1, {-1, -1, -1, 4}},
        {47, {}, 7, 7, 2, {-1, -1, -1, 4}},
        {60, {}, 7, 7, 3, {-1, -1, -1, 4}},  // past the plan: the last stage goes on
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.n);
        draws = c.draws;
        plan.updateCurrentStep(c.n);
        EXPECT_TRUE(draws.empty());
        EXPECT_EQ(plan.getCurrentStage(), c.stage);
        // The mark follows the stage and shows that it is settled. At 6 s the mark is still 1
        // while the stage is 2, so stage 3 stays closed; after the call with 2 s the mark is 2,
        // and the call with 7 s opens it.
        EXPECT_EQ(plan.getStageMark(), c.mark);
        EXPECT_EQ(plan.getStageWaves(), c.waves);
        // Kind 0, the plain coin, has no quota here, so the four columns are kinds 1 to 4.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(plan.getQuota(k + 1), c.quotas[k]) << "kind " << k + 1;
    }
}

TEST_F(WhackPlan, GeneratorsBuildTheirWavesFromTheQuotasLeft)
{
    // No wave can hold a count of -9. The rows without a wave give it for the first kind only, and
    // only that one is compared.
    const int none[5] = {-9, -9, -9, -9, -9};  // marks "no wave"
    // The wave columns are coins, double coins, shielded coins, clocks and bombs. In the first row
    // a 700 is above 649, so there are two places, and r 10 is below 50, so one of them is a
    // double coin: {1, 1, 0, 0, 0}. The ranges in the names tell the generators apart and are not
    // the seconds in n; n 3 selects the one called 10-20.
    struct Case {
        const char* name;
        int n;  // seconds played: selects the generator
        int quotas[4];
        int waves;
        std::deque<int> draws;  // a, then r and r2 where the bracket reads them
        int wave[5];
    } cases[] = {
        {"10-20 two places, one double", 3, {5, -1, -1, -1}, 1, {700, 10}, {1, 1, 0, 0, 0}},
        {"10-20 two doubles", 3, {5, -1, -1, -1}, 1, {700, 60, 20}, {0, 2, 0, 0, 0}},
        {"10-20 two coins when out of doubles", 3, {0, -1, -1, -1}, 1, {700}, {2, 0, 0, 0, 0}},
        {"10-20 one double", 3, {5, -1, -1, -1}, 1, {100, 49}, {0, 1, 0, 0, 0}},
        {"10-20 one coin", 3, {5, -1, -1, -1}, 1, {100, 50}, {1, 0, 0, 0, 0}},
        {"20-30 proportional counts of 3 put nothing out", 8, {5, 0, -1, -1}, 0, {100}, {-9}},
        {"20-30 three places, d of 2", 8, {4, 0, -1, -1}, 1, {100, 10}, {1, 2, 0, 0, 0}},
        {"20-30 three places, fallback", 8, {4, 2, -1, -1}, 5, {100, 90}, {1, 1, 1, 0, 0}},
        {"20-30 four or more", 8, {6, 3, -1, -1}, 0, {100, 30}, {1, 1, 1, 0, 0}},
        {"20-30 second fallback", 8, {9, 0, -1, -1}, 0, {100, 85}, {2, 1, 0, 0, 0}},
        {"20-30 three coins", 8, {0, 0, -1, -1}, 0, {100}, {3, 0, 0, 0, 0}},
        {"20-30 two places with a shield", 8, {3, 2, -1, -1}, 1, {400, 50}, {1, 0, 1, 0, 0}},
        {"20-30 one place, first double", 8, {3, -1, -1, -1}, 1, {700, 90}, {0, 1, 0, 0, 0}},
        {"30-40 a clock", 20, {3, 1, 1, -1}, 1, {10, 30}, {3, 0, 0, 1, 0}},
        {"30-40 three, sum 3: none", 20, {4, 2, 0, -1}, 1, {100, 10}, {-9}},
        {"30-40 three, d", 20, {2, 0, 0, -1}, 1, {100, 10}, {2, 1, 0, 0, 0}},
        {"30-40 three, fallback with both", 20, {1, 1, 0, -1}, 1, {100, 90}, {1, 1, 1, 0, 0}},
        {"30-40 two places, clock", 20, {3, 1, 1, -1}, 1, {300, 10}, {1, 0, 0, 1, 0}},
        {"30-40 two places, shield", 20, {3, 1, 0, -1}, 1, {300, 70}, {1, 0, 1, 0, 0}},
        {"30-40 one clock", 20, {3, 1, 1, -1}, 1, {700, 10}, {0, 0, 0, 1, 0}},
        {"40-50 doubles without quota", 30, {-1, -1, -1, 0}, 1, {10, 90}, {0, 3, 1, 0, 0}},
        {"40-50 a bomb", 30, {-1, -1, -1, 2}, 1, {100, 90, 10}, {2, 0, 0, 0, 1}},
        {"40-50 one bomb", 30, {-1, -1, -1, 2}, 1, {700, 10}, {0, 0, 0, 0, 1}},
        {"40-50 one place, no bomb", 30, {-1, -1, -1, 0}, 1, {700, 50}, {0, 0, 1, 0, 0}},
        {"50-60 clock and bomb", 40, {-1, 1, 1, 2}, 1, {100, 10}, {2, 0, 0, 1, 1}},
        {"50-60 shields", 40, {-1, 2, 0, 0}, 1, {100, 50}, {2, 0, 2, 0, 0}},
        {"50-60 three, many shields", 40, {-1, 5, 0, 0}, 1, {500, 85}, {0, 3, 0, 0, 0}},
        {"50-60 two, no shield", 40, {-1, 0, 0, 0}, 1, {900, 50}, {0, 2, 0, 0, 0}},
        {"50-60 one, clock", 40, {-1, 0, 1, 0}, 1, {980, 10}, {0, 0, 0, 1, 0}},
        {"50-60 one, shield", 40, {-1, 2, 0, 0}, 1, {980, 65}, {0, 0, 1, 0, 0}},
        {"60-70 at 0 s", 0, {-1, -1, -1, -1}, 1, {100, 10}, {1, 2, 1, 0, 0}},
        {"60-70 with bombs", 50, {-1, -1, -1, 3}, 1, {600, 60}, {1, 1, 0, 0, 1}},
        {"60-70 one place", 50, {-1, -1, -1, 3}, 1, {950, 90}, {0, 0, 1, 0, 0}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The quotas are set directly, without going through the stages, so each row stands alone
        // although all share one plan.
        plan.setStageQuotas(c.quotas[0], c.quotas[1], c.quotas[2], c.quotas[3]);
        plan.setStageWaves(c.waves);
        plan.clearSlots();  // empty slots, as every wave starts
        draws = c.draws;
        plan.fillWave(c.n);
        EXPECT_TRUE(draws.empty()) << "every scripted draw is used";
        int got[5];
        // The return value tells whether the call made a wave at all; got is read only when it is
        // true.
        const bool made = plan.getLastWave(got);
        if (c.wave[0] == none[0]) {
            EXPECT_FALSE(made);
            continue;
        }
        ASSERT_TRUE(made);
        int places = 0;
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(got[k], c.wave[k]) << "kind " << k;
            places += got[k];
        }
        EXPECT_LE(places, 4);
        // The issued counts match this row alone, so the set-up calls above must start them again
        // for each row. Plain coins are left out, as they have no quota to count against.
        for (int k = 1; k < 5; ++k) EXPECT_EQ(plan.getIssued(k), c.wave[k]) << "issued kind " << k;
        // The slots hold the kinds in order from slot 0.
        int slot = 0;
        for (int k = 0; k < 5; ++k)
            for (int i = 0; i < c.wave[k]; ++i) EXPECT_EQ(plan.getSlotType(slot++), k);
        // The slot right after the last kind has to be empty, which shows that no more slots were
        // filled than the wave has places.
        EXPECT_EQ(plan.getSlotType(slot), kWhackNone);
    }
}

// The number of places each generator gives at both sides of every edge of a (with nothing
// left of any quota, so the bracket shows in the places alone), and r drawn only where the
// bracket reads it.
TEST_F(WhackPlan, EveryBracketEdgeOfEveryGenerator)
{
    // The rows come in pairs around each edge: at 8 s a 350 gives three places and 351 gives two.
    // A script with one number means the bracket must not ask for r; a second number is the r it
    // reads.
    struct Case {
        int n;                  // seconds played: the generator
        std::deque<int> draws;  // exactly what the bracket draws
        int wave[5];
    } cases[] = {
        // init10To20Info: above 649 two places
        {3, {0}, {1, 0, 0, 0, 0}},
        {3, {649}, {1, 0, 0, 0, 0}},
        {3, {650}, {2, 0, 0, 0, 0}},
        {3, {999}, {2, 0, 0, 0, 0}},
        // init20To30Info: up to 350 three, to 683 two, then one
        {8, {350}, {3, 0, 0, 0, 0}},
        {8, {351}, {2, 0, 0, 0, 0}},
        {8, {683}, {2, 0, 0, 0, 0}},
        {8, {684}, {1, 0, 0, 0, 0}},
        // init30To40Info: up to 52 four, to 262 three, to 630 two, then one
        {20, {52}, {4, 0, 0, 0, 0}},
        {20, {53}, {3, 0, 0, 0, 0}},
        {20, {262}, {3, 0, 0, 0, 0}},
        {20, {263}, {2, 0, 0, 0, 0}},
        {20, {630}, {2, 0, 0, 0, 0}},
        {20, {631}, {1, 0, 0, 0, 0}},
        // init40To50Info: up to 52, to 157, to 631, then from 632
        {30, {52, 40}, {3, 0, 1, 0, 0}},
        {30, {53, 30}, {2, 0, 1, 0, 0}},
        {30, {157, 30}, {2, 0, 1, 0, 0}},
        {30, {158, 33}, {1, 0, 1, 0, 0}},
        {30, {631, 33}, {1, 0, 1, 0, 0}},
        {30, {632, 0}, {1, 0, 0, 0, 0}},
        // init50To60Info: up to 435, to 819, to 973, then from 974
        {40, {435, 90}, {4, 0, 0, 0, 0}},
        {40, {436, 90}, {3, 0, 0, 0, 0}},
        {40, {819, 90}, {3, 0, 0, 0, 0}},
        {40, {820, 90}, {0, 2, 0, 0, 0}},
        {40, {973, 90}, {0, 2, 0, 0, 0}},
        {40, {974, 90}, {0, 1, 0, 0, 0}},
        // init60To70Info: up to 567, to 794, to 930, then from 931
        {50, {567, 90}, {4, 0, 0, 0, 0}},
        {50, {568, 90}, {3, 0, 0, 0, 0}},
        {50, {794, 90}, {3, 0, 0, 0, 0}},
        {50, {795, 66}, {1, 1, 0, 0, 0}},
        {50, {930, 66}, {1, 1, 0, 0, 0}},
        {50, {931, 0}, {1, 0, 0, 0, 0}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.n << " s, a " << c.draws.front());
        // With quotas of 0 no clocks and no bombs come. Shielded coins at 30 s and double coins at
        // 40 s still do, as the rows show, so those generators do not hold these kinds to the
        // quota.
        plan.setStageQuotas(0, 0, 0, 0);
        plan.clearSlots();
        draws = c.draws;
        plan.fillWave(c.n);
        EXPECT_TRUE(draws.empty()) << "r only where the bracket reads it";
        draws.clear();
        int got[5];
        ASSERT_TRUE(plan.getLastWave(got));
        for (int k = 0; k < 5; ++k) EXPECT_EQ(got[k], c.wave[k]) << "kind " << k;
    }
}

// The steps of r at both sides of their edges, where the quotas leave a choice.
TEST_F(WhackPlan, TheStepsOfRAtTheirEdges)
{
    // Each group keeps a within one bracket and moves r across an edge. In the 10-20 rows r 49
    // gives a coin and a double coin; r 50 asks for a third draw, r2, where 29 gives two double
    // coins and 30 two coins.
    struct Case {
        const char* name;
        int n;
        int quotas[4];
        std::deque<int> draws;
        int wave[5];
    } cases[] = {
        {"10-20 two places, r 49", 3, {5, -1, -1, -1}, {650, 49}, {1, 1, 0, 0, 0}},
        {"10-20 two places, r 50, r2 29", 3, {5, -1, -1, -1}, {650, 50, 29}, {0, 2, 0, 0, 0}},
        {"10-20 two places, r 50, r2 30", 3, {5, -1, -1, -1}, {650, 50, 30}, {2, 0, 0, 0, 0}},
        {"10-20 one place, r 49", 3, {5, -1, -1, -1}, {649, 49}, {0, 1, 0, 0, 0}},
        {"10-20 one place, r 50", 3, {5, -1, -1, -1}, {649, 50}, {1, 0, 0, 0, 0}},
        {"20-30 two places, r 49", 8, {3, 2, -1, -1}, {683, 49}, {1, 1, 0, 0, 0}},
        {"20-30 two places, r 50", 8, {3, 2, -1, -1}, {351, 50}, {1, 0, 1, 0, 0}},
        {"20-30 one place, r 32", 8, {3, 2, -1, -1}, {684, 32}, {0, 1, 0, 0, 0}},
        {"20-30 one place, r 33", 8, {3, 2, -1, -1}, {684, 33}, {0, 0, 1, 0, 0}},
        {"20-30 one place, r 65", 8, {3, 2, -1, -1}, {999, 65}, {0, 0, 1, 0, 0}},
        {"20-30 one place, r 66", 8, {3, 2, -1, -1}, {999, 66}, {1, 0, 0, 0, 0}},
        {"30-40 four places, clock at r 49", 20, {3, 1, 1, -1}, {0, 49}, {3, 0, 0, 1, 0}},
        {"30-40 four places, no clock at r 50", 20, {-1, -1, 1, -1}, {52, 50}, {4, 0, 0, 0, 0}},
        {"30-40 two places, clock at r 49", 20, {-1, -1, 1, -1}, {263, 49}, {1, 0, 0, 1, 0}},
        {"30-40 two places, no clock at r 50", 20, {-1, -1, 1, -1}, {630, 50}, {2, 0, 0, 0, 0}},
        {"40-50 four places, r 39", 30, {-1, -1, -1, 0}, {0, 39}, {2, 1, 1, 0, 0}},
        {"40-50 four places, r 59", 30, {-1, -1, -1, 0}, {0, 59}, {3, 0, 1, 0, 0}},
        {"40-50 four places, r 60", 30, {-1, -1, -1, 0}, {0, 60}, {3, 1, 0, 0, 0}},
        {"40-50 four places, r 80", 30, {-1, -1, -1, 0}, {0, 80}, {0, 3, 1, 0, 0}},
        {"40-50 bomb at r 29", 30, {-1, -1, -1, 1}, {0, 29}, {3, 0, 0, 0, 1}},
        {"40-50 bomb at r 30", 30, {-1, -1, -1, 1}, {0, 30}, {2, 1, 0, 0, 1}},
        {"60-70 bomb at r 49", 50, {-1, -1, -1, 1}, {931, 49}, {0, 0, 0, 0, 1}},
        {"60-70 r 70", 50, {-1, -1, -1, 1}, {931, 70}, {0, 0, 1, 0, 0}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        plan.setStageQuotas(c.quotas[0], c.quotas[1], c.quotas[2], c.quotas[3]);
        plan.setStageWaves(1);
        plan.clearSlots();
        draws = c.draws;
        plan.fillWave(c.n);
        EXPECT_TRUE(draws.empty());
        draws.clear();
        int got[5];
        ASSERT_TRUE(plan.getLastWave(got));
        for (int k = 0; k < 5; ++k) EXPECT_EQ(got[k], c.wave[k]) << "kind " << k;
    }
}

// The generator of each edge of the seconds played, told apart by one script of draws.
TEST_F(WhackPlan, TheGeneratorOfEachEdgeOfTheSecondsPlayed)
{
    // The same script, a 0 and r 85, gives a different wave in each generator, so the wave names
    // the generator used. The first row shows that 0 s uses the same one as 46 s and later, not
    // the one for 1 to 5 s.
    const int one[5] = {1, 0, 0, 0, 0}, three[5] = {3, 0, 0, 0, 0}, four[5] = {4, 0, 0, 0, 0};
    const int g40[5] = {0, 3, 1, 0, 0}, g50[5] = {1, 3, 0, 0, 0}, g60[5] = {1, 1, 2, 0, 0};
    struct Case {
        int n;
        const int* wave;
    } cases[] = {{0, g60},  {1, one},  {5, one},  {6, three}, {15, three}, {16, four}, {25, four},
                 {26, g40}, {35, g40}, {36, g50}, {45, g50},  {46, g60},   {55, g60},  {90, g60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        plan.setStageQuotas(-1, -1, -1, -1);
        plan.clearSlots();
        draws = {0, 85};
        plan.fillWave(c.n);
        // Some generators leave the 85 unread here, so the script is emptied and not checked for
        // leftovers.
        draws.clear();
        int got[5];
        ASSERT_TRUE(plan.getLastWave(got));
        for (int k = 0; k < 5; ++k) EXPECT_EQ(got[k], c.wave[k]) << "kind " << k;
    }
}

TEST_F(WhackPlan, ANegativeCountWritesNothingButCountsTheRest)
{
    plan.setStageQuotas(-1, -1, -1, 3);
    // A draw of 950 is above 930, the bracket with one place, and 60 is its r.
    draws = {950, 60};
    plan.fillWave(50);
    // Both kinds count as issued although slot 0 stays empty, so the issued counts cannot be read
    // as the number of slots filled.
    EXPECT_EQ(plan.getIssued(kWhackDoubleCoin), 1);
    EXPECT_EQ(plan.getIssued(kWhackBomb), 1);
    EXPECT_EQ(plan.getSlotType(0), kWhackNone);
}

TEST_F(WhackPlan, AfterTheLastDoubleCoinTheStageOffersNoMore)
{
    plan.setStageQuotas(1, -1, -1, -1);
    plan.setStageWaves(2);
    draws = {700, 90};  // one place; the first double of the stage comes whatever r
    plan.fillWave(8);
    int got[5];
    ASSERT_TRUE(plan.getLastWave(got));
    EXPECT_EQ(got[1], 1);
    // All three values lie in the one-place bracket, from 684 up. Less 300 they become 384, 400
    // and 683, which lie in the two-place bracket from 351 to 683. The quota is not set again
    // between the waves, so the double coin issued above keeps it used up throughout.
    for (int a : {684, 700, 983}) {
        draws = {a};  // with nothing left to choose, r is not drawn
        plan.fillWave(8);
        EXPECT_TRUE(draws.empty());
        ASSERT_TRUE(plan.getLastWave(got));
        EXPECT_EQ(got[1], 0) << a;
        EXPECT_EQ(got[0], 1);
        draws = {a - 300};
        plan.fillWave(8);
        EXPECT_TRUE(draws.empty());
        ASSERT_TRUE(plan.getLastWave(got));
        EXPECT_EQ(got[0], 2) << "two coins" << a;
    }
}

}  // namespace
