// The fruit checkpoint played as a player plays it: the intro timeline, the count-down, then
// the character dragged under the falling apples and pears and away from the rotten fruit and
// the beehive until more than 12 apples and 14 pears are in the basket. The win and the loss
// come in the last seconds of the 100 s timer; a catch after the game is over changes nothing.
#include <cmath>
#include <map>

#include "Game/Checkpoint/CatchFruits/CatchFruitsLayer.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "support/arcade_env.h"

namespace {

// Plays level 1007 with an autopilot that looks at the falling items in each frame and drags the
// character under wanted fruit and away from the rest. Which kinds are wanted is set per frame, so
// a test can stop one catch short of the win and hold there by dodging everything. Tests of the
// counting rules skip the play and hand named sprites straight to addNum(). Timing tests count
// frames of 1/60 s against the bar, which loses half a percent every half second.
const int kCheckpoint = 1007;

class CatchFruits : public checkpoint_test::ArcadeEnv {
protected:
    // Null when no checkpoint is open or its layer is of another type.
    qv::CatchFruitsLayer* level() const
    {
        qv::CheckpointBase* cp = checkpoint();
        return cp != nullptr ? dynamic_cast<qv::CatchFruitsLayer*>(cp->getLevelLayer()) : nullptr;
    }
    void startPlay()
    {
        ASSERT_TRUE(enter(kCheckpoint));
        ASSERT_TRUE(waitForCountDown());
        step();
    }
    // 0.5 % every 0.5 s makes the percentage equal to the seconds left in a first round; a
    // replayed round runs at half that speed.
    static float timeLeft() { return percentOf("LoadingBar"); }
    static eng::Vec2 world(eng::Node* node) { return worldPosition(node); }

    // The player's finger on the character, moved to `x`.
    void steerTo(float x)
    {
        eng::Node* role = find("role");
        // The finger goes down once and stays down over many frames, so later calls only move it.
        if (!held) {
            touchX = world(role).x;
            eng::input::touchBegan(1, world(role));
            held = true;
        }
        // The finger moves by the distance the character still lacks, not to x itself: with the
        // character at 100 and x at 130 it goes 30 to the right, wherever it holds him.
        touchX += x - world(role).x;
        eng::input::touchMoved(1, eng::Vec2(touchX, world(role).y));
    }
    void letGo()
    {
        // Does nothing when no touch is held, so it may be called at any time.
        if (held) eng::input::touchEnded(1, eng::Vec2(touchX, world(find("role")).y));
        held = false;
    }
    // One frame: under the lowest fruit wanted, away from anything else near the basket.
    void playFrame(bool apples, bool pears)
    {
        const float basketY = world(find("endPanel")).y;
        auto wanted = [&](const std::string& name) { return (apples && name == "apple") || (pears && name == "pear"); };
        // The two leaf names change no count, so they are neither chased nor avoided.
        auto harmless = [&](const std::string& name) { return wanted(name) || name == "yz1" || name == "yz2"; };
        // False when an item that is not harmless is within 75 to either side of x and between 40
        // below and 110 above the basket. A good fruit that is not wanted now counts as a danger
        // too, which is what lets a test stay at 12 apples.
        auto safeAt = [&](float x) {
            for (eng::Sprite* item : level()->getFallingItems()) {
                if (!item->isVisible() || harmless(item->getName())) continue;
                const eng::Vec2 p = world(item);
                if (p.y > basketY - 40 && p.y < basketY + 110 && std::fabs(p.x - x) < 75) return false;
            }
            return true;
        };
        eng::Sprite* best = nullptr;
        for (eng::Sprite* item : level()->getFallingItems()) {
            if (!item->isVisible() || !wanted(item->getName())) continue;
            const eng::Vec2 p = world(item);
            // Fruit more than 10 below the basket is lost already, and fruit with a danger beside
            // it is given up.
            if (p.y < basketY - 10 || !safeAt(p.x + 10)) continue;
            // The lowest fruit arrives first, so it goes before the others.
            if (best == nullptr || p.y < world(best).y) best = item;
        }
        const float roleX = world(find("role")).x;
        if (best != nullptr) {
            // The character is steered 10 to the right of the fruit, the same offset that safeAt()
            // was asked about above.
            steerTo(world(best).x + 10);
        } else if (!safeAt(roleX)) {
            // The present place stands for "nothing found yet". The loop looks in steps of 10 for
            // the nearest safe place, and with none the character stays where he is.
            float to = roleX;
            for (float x = 40; x <= 280; x += 10) {
                if (safeAt(x) && (to == roleX || std::fabs(x - roleX) < std::fabs(to - roleX))) to = x;
            }
            steerTo(to);
        }
        // Each call advances the game by one frame, so callers need no step of their own.
        step();
    }
    // Plays until the counts pass `apples` and `pears` (or the game is over).
    void playUntil(int apples, int pears, float limit = 100.0f)
    {
        // 60 frames a second turn limit into seconds of game time.
        for (int frames = 0; frames < limit * 60 && !level()->isEnded(); ++frames) {
            if (level()->getAppleCount() >= apples && level()->getPearCount() >= pears) return;
            // Once a count is reached its fruit is dodged, so a count does not run past its goal
            // while the other is still filling.
            playFrame(level()->getAppleCount() < apples, level()->getPearCount() < pears);
        }
    }

    // The test framework builds a new fixture for each test, so no touch is carried from one test
    // to the next.
    bool held = false;
    float touchX = 0;
};

TEST_F(CatchFruits, WholeRoundToTheWin)
{
    ASSERT_TRUE(enter(kCheckpoint));
    EXPECT_EQ(eventCount("GameStartEvent"), 1u);
    EXPECT_EQ(eventCount("CountDownOverEvent"), 0u) << "the intro timeline runs first";
    ASSERT_TRUE(waitForCountDown());
    step();
    EXPECT_EQ(timeLeft(), 100);
    EXPECT_EQ(dynamic_cast<eng::ui::TextAtlas*>(find("appleNumber"))->getString(), "0");
    EXPECT_FLOAT_EQ(level()->getLeftLimitX(), 36);
    EXPECT_FLOAT_EQ(level()->getRightLimitX(), 284);
    wait(0.5f);
    // Accepts no item or one: 0 + 1 and 1 + 0 both give 1, while two items would give 2. A draw
    // may drop nothing, so an empty list is fine.
    ASSERT_EQ(level()->getFallingItems().size() + (level()->getFallingItems().empty() ? 1 : 0), 1u)
        << "one draw per half second";

    playUntil(13, 15);
    ASSERT_TRUE(level()->isEnded());
    EXPECT_EQ(level()->getGameState(), qv::CatchFruitsLayer::kWon);
    // 13 + 15 = 28, the smallest win. It holds because the autopilot avoids the fruit that is
    // already complete.
    EXPECT_EQ(level()->getAppleCount() + level()->getPearCount(), 28) << "the game ends at the catch that wins";
    EXPECT_TRUE(find("BeginPanel")->isVisible());
    EXPECT_TRUE(find("finishLan")->isVisible());
    EXPECT_FALSE(find("restartLan")->isVisible());
    EXPECT_GT(timeLeft(), 0);
    ASSERT_TRUE(congratulationShown());
    EXPECT_TRUE(won());
    EXPECT_TRUE(progress()->isPassedCheckpointID(kCheckpoint));
    wait(1.1f);
    // A place far off the screen, which the character reaches within the wait after the win.
    EXPECT_FLOAT_EQ(find("role")->getPositionX(), 1500);
    EXPECT_EQ(dynamic_cast<eng::ui::TextAtlas*>(find("pearNumber"))->getString(),
              std::to_string(level()->getPearCount()));
}

TEST_F(CatchFruits, TheLastAppleInTheLastSecondsWins)
{
    startPlay();
    // One apple short of the win, with the pears complete.
    playUntil(12, 15);
    ASSERT_FALSE(level()->isEnded());
    ASSERT_EQ(level()->getAppleCount(), 12);
    // 6000 frames are the full 100 s. With nothing wanted, apples are dodged too, since one more
    // would end the round early.
    for (int frames = 0; frames < 6000 && timeLeft() > 5; ++frames) playFrame(false, false);
    ASSERT_FALSE(level()->isEnded()) << "no apple caught while waiting";
    // 400 frames are about 6.7 s, more than the 5 s left on the bar.
    for (int frames = 0; frames < 400 && !level()->isEnded(); ++frames) playFrame(true, false);
    ASSERT_TRUE(level()->isEnded());
    EXPECT_EQ(level()->getGameState(), qv::CatchFruitsLayer::kWon);
    EXPECT_LE(timeLeft(), 5);
    EXPECT_TRUE(won());
    EXPECT_TRUE(progress()->isPassedCheckpointID(kCheckpoint));
}

TEST_F(CatchFruits, TimeRunsOutOneAppleShortAndLaterCatchesChangeNothing)
{
    startPlay();
    playUntil(12, 15);
    // Dodges everything until the time runs out, so the round is lost at 12 apples.
    for (int frames = 0; frames < 6000 && !level()->isEnded(); ++frames) playFrame(false, false);
    ASSERT_TRUE(level()->isEnded());
    EXPECT_EQ(timeLeft(), 0);
    EXPECT_EQ(level()->getGameState(), qv::CatchFruitsLayer::kLost);
    EXPECT_TRUE(find("restartLan")->isVisible());
    EXPECT_FALSE(won());
    EXPECT_FALSE(progress()->isPassedCheckpointID(kCheckpoint));

    // A fruit in the basket in the frame after the game is over counts nothing.
    eng::Node* basket = find("endPanel");
    for (eng::Sprite* item : level()->getFallingItems()) {
        if (!item->isVisible() || item->getName() != "apple") continue;
        // Its fall has to stop first, or the action would move the fruit out of the basket again
        // in the next frame.
        item->stopAllActions();
        // The basket's centre is in world coordinates and a position is relative to the parent, so
        // it has to be converted.
        item->setPosition(item->getParent()->convertToNodeSpace(worldCentre(basket)));
        step();
        // Still in sight and, as the count below shows, not counted.
        EXPECT_TRUE(item->isVisible());
        break;
    }
    EXPECT_EQ(level()->getAppleCount(), 12);
    wait(3.0f);
    EXPECT_EQ(checkpoint()->getCongratulationLayer()->getSpineShow(), false);
}

TEST_F(CatchFruits, TheBeehiveLosesAtOnce)
{
    startPlay();
    bool under = false;
    // The first beehive falls 10 s in, so these 1800 passes are ample.
    for (int frames = 0; frames < 60 * 30 && !level()->isEnded(); ++frames) {
        for (eng::Sprite* item : level()->getFallingItems()) {
            if (item->isVisible() && item->getName() == "mfw") {
                steerTo(world(item).x + 10);
                // Once a hive is in sight the autopilot stays off, because it would steer away
                // from it.
                under = true;
            }
        }
        if (!under) playFrame(true, true);
        step();
    }
    ASSERT_TRUE(level()->isEnded());
    EXPECT_EQ(level()->getGameState(), qv::CatchFruitsLayer::kLost);
    EXPECT_EQ(effects("sound/virusDead1.mp3"), 1u);
    EXPECT_GT(timeLeft(), 0);
    EXPECT_FALSE(progress()->isPassedCheckpointID(kCheckpoint));
    const float left = timeLeft();
    wait(2.0f);
    EXPECT_EQ(timeLeft(), left);
}

TEST_F(CatchFruits, WhatACatchCounts)
{
    // Rotten fruit takes one of its kind away but not below zero: two apples and a bad one leave
    // 1. The rows with 12 apples stand right at the edge of the goal and must not end the round,
    // even with 15 pears.
    const struct {
        std::vector<const char*> catches;
        int apples, pears;
        bool ended;
    } cases[] = {
        {{"badapple", "badpear"}, 0, 0, false},
        {{"apple", "apple", "badapple", "pear", "yz1", "yz2"}, 1, 1, false},
        {std::vector<const char*>(12, "apple"), 12, 0, false},
        {[] {
             std::vector<const char*> v(12, "apple");
             v.insert(v.end(), 15, "pear");
             return v;
         }(),
         12, 15, false},
        {{"mfw"}, 0, 0, true},
    };
    for (const auto& c : cases) {
        // A fresh layer for each row, so no count or end state is carried over; it is opened
        // without a checkpoint.
        qv::CatchFruitsLayer* fresh = qv::CatchFruitsLayer::layerWithCSLoader();
        ASSERT_NE(fresh, nullptr);
        fresh->initAndOpen(nullptr);
        fresh->resetData();
        for (const char* name : c.catches) {
            // The same picture serves for all kinds, because a catch is judged by the sprite's
            // name.
            eng::Sprite* sprite = eng::Sprite::create("Images/ui/jsg/jsg_jw_pg.png");
            sprite->setName(name);
            fresh->addNum(sprite);
        }
        EXPECT_EQ(fresh->getAppleCount(), c.apples) << c.catches.size();
        EXPECT_EQ(fresh->getPearCount(), c.pears) << c.catches.size();
        EXPECT_EQ(fresh->isEnded(), c.ended) << c.catches.size();
    }
    // 13 apples with 14 pears is not yet a win; the fifteenth pear is.
    qv::CatchFruitsLayer* fresh = qv::CatchFruitsLayer::layerWithCSLoader();
    fresh->initAndOpen(nullptr);
    fresh->resetData();
    auto catchOne = [&](const char* name) {
        eng::Sprite* sprite = eng::Sprite::create("Images/ui/jsg/jsg_jw_pg.png");
        sprite->setName(name);
        fresh->addNum(sprite);
    };
    // Both loops together stop at 13 and 14, one pear before the win.
    for (int k = 0; k < 13; ++k) catchOne("apple");
    for (int k = 0; k < 14; ++k) catchOne("pear");
    EXPECT_FALSE(fresh->isEnded());
    catchOne("pear");
    EXPECT_TRUE(fresh->isEnded());
    EXPECT_EQ(fresh->getGameState(), qv::CatchFruitsLayer::kWon);
    catchOne("apple");
    EXPECT_EQ(fresh->getAppleCount(), 13) << "nothing counts after the end";
}

TEST_F(CatchFruits, FruitFallsBetweenTheLimitsEvenWhenTheyCross)
{
    // A fixed seed gives the same 50 draws in every run.
    std::mt19937 engine(7);
    for (int k = 0; k < 50; ++k) {
        const float x = qv::CatchFruitsLayer::drawX(engine, 36, 284);
        EXPECT_GE(x, 36);
        EXPECT_LE(x, 284);
        // The standard distributions require the lower bound not to exceed the upper, so crossed
        // limits need their own answer: the first limit.
        EXPECT_FLOAT_EQ(qv::CatchFruitsLayer::drawX(engine, 200, 100), 200) << "crossed limits";
        EXPECT_FLOAT_EQ(qv::CatchFruitsLayer::drawX(engine, 50, 50), 50);
    }
}

TEST_F(CatchFruits, TheCharacterStaysOnScreen)
{
    startPlay();
    eng::Node* role = find("role");
    const float width = eng::Director::getInstance()->getVisibleSize().width;
    // Steering to his own place puts the finger down without moving him.
    steerTo(world(role).x);
    const float start = role->getPositionX();
    // The role's position is relative to its parent while steerTo() takes world values, so the
    // target is given as a distance from where he stands.
    steerTo(world(role).x - start - 5);  // to x -5: refused, not clamped
    EXPECT_FLOAT_EQ(role->getPositionX(), start);
    // Exactly the visible width, so the edge itself is already out of bounds.
    steerTo(world(role).x + (width - start));  // to the visible width: refused
    EXPECT_FLOAT_EQ(role->getPositionX(), start);
    steerTo(world(role).x - 40);
    EXPECT_FLOAT_EQ(role->getPositionX(), start - 40);
    letGo();
}

// Without a basket nothing is caught: the bar loses 0.5 % every 0.5 s and the round is lost
// when it is empty, 100 s in (13 apples and 14 pears then still lose); a beehive falls at every 20th step (every 10 s);
// each step draws one item (a leaf or a beehive falls for 3 s, fruit for 1 to 4 s).
TEST_F(CatchFruits, TheRoundRunsOneHundredSecondsWithABeehiveEveryTen)
{
    startPlay();
    // Removed so that no item can be caught and each one falls its full way.
    find("endPanel")->removeFromParent();
    std::map<eng::Sprite*, float> born, landed;
    float now = 0;
    int hives = 0;
    auto watch = [&](float seconds) {
        // The small margin keeps rounding in the sum of 1/60 steps from adding one frame too many.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) {
            step();
            now += 1.0f / 60;
            for (eng::Sprite* item : level()->getFallingItems()) {
                // emplace() succeeds only the first time an item is seen, so its birth time is
                // kept and a hive is counted once.
                if (born.emplace(item, now).second && item->getName() == "mfw") ++hives;
                // -20 is taken as the end of the fall, and only the first frame there is noted.
                if (item->getPositionY() <= -20 && landed.count(item) == 0) landed[item] = now;
            }
        }
    };
    watch(9.9f);
    EXPECT_EQ(hives, 0);
    // 9.9 s hold 19 whole steps of 0.5 s, so the bar stands at 90.5.
    EXPECT_NEAR(timeLeft(), 100 - 0.5f * 19, 0.01f) << "19 steps in 9.9 s";
    watch(0.2f);
    EXPECT_EQ(hives, 1) << "the 20th step, 10 s in";
    watch(5.0f);
    const std::size_t drawn = born.size();
    // 15.1 s have passed: at most 30 draws and one hive make 31, and the lower bound leaves room
    // for draws that drop nothing.
    EXPECT_GE(drawn, 24u) << "one draw per step: 30 steps (a 15th of them drop nothing) and the hive";
    EXPECT_LE(drawn, 31u);
    watch(5.0f);
    // 20.1 s in, just after the 40th step.
    EXPECT_EQ(hives, 2);
    for (const auto& entry : landed) {
        const std::string& name = entry.first->getName();
        // Times are taken once a frame, so the tolerance of 0.05 s covers three frames.
        const float fall = entry.second - born[entry.first];
        if (name == "mfw" || name == "yz1" || name == "yz2") {
            EXPECT_NEAR(fall, 3.0f, 0.05f) << name;
        } else {
            EXPECT_GE(fall, 1.0f - 0.05f) << name;
            EXPECT_LE(fall, 4.0f + 0.05f) << name;
        }
    }
    EXPECT_GT(landed.size(), 10u);
    // Fills up to 50 s in all, whatever the frames above added up to.
    wait(50.0f - now);
    EXPECT_NEAR(timeLeft(), 50, 0.01f) << "half the bar in 50 s";
    // k from 0 to 12 gives 13 apples, and 13 to 26 gives 14 pears.
    for (int k = 0; k < 13 + 14; ++k) {
        eng::Sprite* fruit = eng::Sprite::create("Images/ui/jsg/jsg_jw_pg.png");
        fruit->setName(k < 13 ? "apple" : "pear");
        level()->addNum(fruit);
    }
    ASSERT_FALSE(level()->isEnded()) << "13 apples and 14 pears are no win";
    // 100.2 s: the 200th step has emptied the bar, and the 201st, at 100.5 s, finds it empty and
    // ends the round.
    wait(50.2f);
    EXPECT_FALSE(level()->isEnded()) << "the bar is empty at 100 s; the next step ends the round";
    EXPECT_EQ(timeLeft(), 0);
    wait(0.5f);
    ASSERT_TRUE(level()->isEnded());
    EXPECT_EQ(level()->getGameState(), qv::CatchFruitsLayer::kLost);
    EXPECT_FALSE(progress()->isPassedCheckpointID(kCheckpoint));
}

// After a loss the begin button plays a new round from a clean start: counts, bar, falling
// items, the character's place and the state; the round steps once a second and can be won.
// After a win it does nothing.
TEST_F(CatchFruits, TheBeginButtonReplaysALostRoundFromAClearStart)
{
    startPlay();
    eng::Node* role = find("role");
    // Kept from before the loss, since the character walks away afterwards and the replay has to
    // bring him back here.
    const eng::Vec2 home = role->getPosition();
    wait(3.0f);
    ASSERT_FALSE(level()->getFallingItems().empty());
    auto catchOne = [this](const char* name) {
        eng::Sprite* sprite = eng::Sprite::create("Images/ui/jsg/jsg_jw_pg.png");
        sprite->setName(name);
        level()->addNum(sprite);
    };
    catchOne("apple");
    // A beehive is the quickest way to lose: one catch ends the round.
    catchOne("mfw");
    ASSERT_EQ(level()->getGameState(), qv::CatchFruitsLayer::kLost);
    wait(1.5f);
    EXPECT_NE(role->getPosition(), home) << "the character walked off";

    level()->buttonCallBack();
    EXPECT_FALSE(level()->isEnded());
    EXPECT_EQ(level()->getGameState(), qv::CatchFruitsLayer::kReady);
    EXPECT_FALSE(find("BeginPanel")->isVisible());
    EXPECT_EQ(level()->getAppleCount(), 0);
    EXPECT_TRUE(level()->getFallingItems().empty()) << "the last round's fruit is gone";
    EXPECT_EQ(role->getPosition(), home);
    EXPECT_EQ(timeLeft(), 100);
    wait(0.6f);
    // In a first round the step at 0.5 s would already have taken half a percent.
    EXPECT_EQ(timeLeft(), 100) << "a replayed round steps once a second";
    wait(0.5f);
    // 1.1 s after the button: one step, which takes the same 0.5 % as before.
    EXPECT_EQ(timeLeft(), 99.5f);
    for (int k = 0; k < 13; ++k) catchOne("apple");
    for (int k = 0; k < 15; ++k) catchOne("pear");
    EXPECT_TRUE(level()->isEnded());
    EXPECT_EQ(level()->getGameState(), qv::CatchFruitsLayer::kWon);
    // The same button as after the loss; here the state must stay as it is.
    level()->buttonCallBack();
    EXPECT_TRUE(level()->isEnded()) << "a won round is not played again";
    EXPECT_EQ(level()->getGameState(), qv::CatchFruitsLayer::kWon);
}

}  // namespace
