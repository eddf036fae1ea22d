// Whack: waves every 1.2 s out of nine holes, taps score the item's value, shields take two
// taps, clocks and bombs move the clock; the stage plan opens its stages in order and the
// generators build their waves from the quotas left (tables of draws).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <vector>

#include "MiniGames/Shell/MiniGameResult.h"
#include "MiniGames/WhackBoo/MiniGameWhackBooLayer.h"
#include "engine/eng.h"
#include "support/minigame_env.h"

namespace {

class Whack : public minigame_test::MiniGameScreens {
protected:
    void SetUp() override
    {
        MiniGameScreens::SetUp();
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
        const eng::Vec2 at = item->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
        eng::input::touchBegan(1, at);
        eng::input::touchEnded(1, at);
    }
    // Frames until some item of that kind is out and tappable (nullptr when none comes).
    MiniGameWhackItem* waitForOut(int kind, int frames = 600)
    {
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
        std::vector<MiniGameWhackItem*> before;
        for (MiniGameWhackItem* item : game->getWhackItems()) {
            if (item->whackState == 0) before.push_back(item);
        }
        for (int i = 0; i < 600; ++i) {
            step();
            for (MiniGameWhackItem* item : game->getWhackItems()) {
                const bool old = std::find(before.begin(), before.end(), item) != before.end();
                if (item->whackState == 0 && item->whackType == kind && !old) return item;
                if (old && item->whackState != 0) before.erase(std::find(before.begin(), before.end(), item));
            }
        }
        return nullptr;
    }

    MiniGameWhackBooLayer* game = nullptr;
};

TEST_F(Whack, ARoundTappingEveryCoinAndClockEndsOnTheResult)
{
    int busyMax = 0, expected = 0, clocks = 0, shields = 0, frames = game->getFrameCount();
    while (game->getGameState() == 0) {
        ++frames;
        int busy = 0;
        for (MiniGameWhackItem* item : game->getWhackItems()) {
            busy += item->isBusy ? 1 : 0;
            if (item->whackState != 0 || item->whackType == kWhackBomb) continue;
            const int kind = item->whackType;
            const bool shielded = kind == kWhackShieldCoin && item->hasShield;
            tapItem(item);
            if (shielded) {
                EXPECT_EQ(item->whackState, 0) << "the first tap only takes the shield";
                EXPECT_FALSE(item->hasShield);
                ++shields;
                continue;
            }
            EXPECT_EQ(item->whackState, 2);
            expected += kind == kWhackCoin ? 40 : kind == kWhackDoubleCoin ? 200 : kind == kWhackShieldCoin ? 100 : 5;
            clocks += kind == kWhackClock ? 1 : 0;
        }
        busyMax = std::max(busyMax, busy);
        ASSERT_EQ(MiniGameWhackBooLayer::score, expected);
        step();
    }
    EXPECT_LE(busyMax, 9);
    EXPECT_EQ(clocks, 1) << "stage 4 grants one clock";
    EXPECT_GT(shields, 0);
    EXPECT_GE(game->getCurrentStage(), 4) << "the stage plan moved on with the seconds played";
    EXPECT_EQ(game->getFrameCount(), 1141);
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
    EXPECT_EQ(item->getPosition(), item->initPosition);
}

TEST_F(Whack, ABombTakesFiveSecondsAndTheShownScoreNeverGoesBelowZero)
{
    // Late in the round, a bomb with fewer than 5 s left ends the round at once.
    game->setElapsedSeconds(30);
    game->setStageQuotas(-1, -1, -1, 9);
    MiniGameWhackItem* bomb = waitForOut(kWhackBomb, 2400);
    ASSERT_NE(bomb, nullptr);
    ASSERT_EQ(game->getGameState(), 0);
    game->setFrameCount(1000);
    tapItem(bomb);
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
    struct Case {
        int seconds;
        float stays;
    } cases[] = {{3, 2.0f}, {21, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        game->setElapsedSeconds(c.seconds);
        step(20);  // items rising from an earlier wave are out by now
        MiniGameWhackItem* item = waitForFreshOut(kWhackCoin);
        ASSERT_NE(item, nullptr);
        int frames = 0;
        while (item->whackState == 0) {
            step();
            ++frames;
        }
        EXPECT_NEAR(frames / 60.0f, c.stays, 0.04f);
    }
}

// --- the wave plan, with scripted draws

class WhackPlan : public minigame_test::MiniGameScreens {
protected:
    void SetUp() override
    {
        MiniGameScreens::SetUp();
        game = MiniGameWhackBooLayer::create();
        ASSERT_NE(game, nullptr);
        game->retain();
        game->setDrawSource([this](int bound) {
            EXPECT_FALSE(draws.empty()) << "a draw mod " << bound << " beyond the script";
            if (draws.empty()) return 0;
            const int v = draws.front();
            draws.pop_front();
            EXPECT_LT(v, bound);
            return v;
        });
    }
    void TearDown() override
    {
        game->release();
        MiniGameScreens::TearDown();
    }
    std::deque<int> draws;
    MiniGameWhackBooLayer* game = nullptr;
};

TEST_F(WhackPlan, StagesOpenInOrderOnceThePreviousOneIsSettled)
{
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
        game->updateCurrentStep(c.n);
        EXPECT_TRUE(draws.empty());
        EXPECT_EQ(game->getCurrentStage(), c.stage);
        EXPECT_EQ(game->getStageMark(), c.mark);
        EXPECT_EQ(game->getStageWaves(), c.waves);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(game->getQuota(k + 1), c.quotas[k]) << "kind " << k + 1;
    }
}

TEST_F(WhackPlan, GeneratorsBuildTheirWavesFromTheQuotasLeft)
{
    const int none[5] = {-9, -9, -9, -9, -9};  // marks "no wave"
    struct Case {
        const char* name;
        int n;  // seconds played: selects the generator
        int quotas[4];
        int waves;
        std::deque<int> draws;  // a, r, then r2 where needed
        int wave[5];
    } cases[] = {
        {"10-20 two places, one double", 3, {5, -1, -1, -1}, 1, {700, 10}, {1, 1, 0, 0, 0}},
        {"10-20 two doubles", 3, {5, -1, -1, -1}, 1, {700, 60, 20}, {0, 2, 0, 0, 0}},
        {"10-20 two coins when out of doubles", 3, {0, -1, -1, -1}, 1, {700, 10}, {2, 0, 0, 0, 0}},
        {"10-20 one double", 3, {5, -1, -1, -1}, 1, {100, 49}, {0, 1, 0, 0, 0}},
        {"10-20 one coin", 3, {5, -1, -1, -1}, 1, {100, 50}, {1, 0, 0, 0, 0}},
        {"20-30 proportional counts of 3 put nothing out", 8, {5, 0, -1, -1}, 0, {100, 10}, {-9}},
        {"20-30 three places, d of 2", 8, {4, 0, -1, -1}, 1, {100, 10}, {1, 2, 0, 0, 0}},
        {"20-30 three places, fallback", 8, {4, 2, -1, -1}, 5, {100, 90}, {1, 1, 1, 0, 0}},
        {"20-30 four or more", 8, {6, 3, -1, -1}, 0, {100, 30}, {1, 1, 1, 0, 0}},
        {"20-30 second fallback", 8, {9, 0, -1, -1}, 0, {100, 85}, {2, 1, 0, 0, 0}},
        {"20-30 three coins", 8, {0, 0, -1, -1}, 0, {100, 0}, {3, 0, 0, 0, 0}},
        {"20-30 two places with a shield", 8, {3, 2, -1, -1}, 1, {400, 50}, {1, 0, 1, 0, 0}},
        {"20-30 one place, first double", 8, {3, -1, -1, -1}, 1, {700, 90}, {0, 1, 0, 0, 0}},
        {"30-40 a clock", 20, {3, 1, 1, -1}, 1, {10, 30}, {3, 0, 0, 1, 0}},
        {"30-40 three, sum 3: none", 20, {4, 2, 0, -1}, 1, {100, 60, 10}, {-9}},
        {"30-40 three, d", 20, {2, 0, 0, -1}, 1, {100, 60, 10}, {2, 1, 0, 0, 0}},
        {"30-40 three, fallback with both", 20, {1, 1, 0, -1}, 1, {100, 60, 90}, {1, 1, 1, 0, 0}},
        {"30-40 two places, clock", 20, {3, 1, 1, -1}, 1, {300, 10}, {1, 0, 0, 1, 0}},
        {"30-40 two places, shield", 20, {3, 1, 0, -1}, 1, {300, 10, 70}, {1, 0, 1, 0, 0}},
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
        game->setStageQuotas(c.quotas[0], c.quotas[1], c.quotas[2], c.quotas[3]);
        game->setStageWaves(c.waves);
        game->restMenu();  // empty slots, as every wave starts
        draws = c.draws;
        game->fillWave(c.n);
        EXPECT_TRUE(draws.empty()) << "every scripted draw is used";
        int got[5];
        const bool made = game->getLastWave(got);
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
        for (int k = 1; k < 5; ++k) EXPECT_EQ(game->getIssued(k), c.wave[k]) << "issued kind " << k;
        // The slots hold the kinds in order from slot 0.
        int slot = 0;
        for (int k = 0; k < 5; ++k)
            for (int i = 0; i < c.wave[k]; ++i) EXPECT_EQ(game->getSlotType(slot++), k);
        EXPECT_EQ(game->getSlotType(slot), kWhackNone);
    }
}

TEST_F(WhackPlan, ANegativeCountWritesNothingButCountsTheRest)
{
    game->setStageQuotas(-1, -1, -1, 3);
    draws = {950, 60};
    game->fillWave(50);
    EXPECT_EQ(game->getIssued(kWhackDoubleCoin), 1);
    EXPECT_EQ(game->getIssued(kWhackBomb), 1);
    EXPECT_EQ(game->getSlotType(0), kWhackNone);
}

TEST_F(WhackPlan, AfterTheLastDoubleCoinTheStageOffersNoMore)
{
    game->setStageQuotas(1, -1, -1, -1);
    game->setStageWaves(2);
    draws = {700, 90};  // one place; the first double of the stage comes whatever r
    game->fillWave(8);
    int got[5];
    ASSERT_TRUE(game->getLastWave(got));
    EXPECT_EQ(got[1], 1);
    for (int r : {0, 20, 49}) {
        draws = {700, r};
        game->fillWave(8);
        ASSERT_TRUE(game->getLastWave(got));
        EXPECT_EQ(got[1], 0) << r;
        EXPECT_EQ(got[0], 1);
        draws = {400, r};
        game->fillWave(8);
        ASSERT_TRUE(game->getLastWave(got));
        EXPECT_EQ(got[0], 2) << "two coins" << r;
    }
}

}  // namespace
