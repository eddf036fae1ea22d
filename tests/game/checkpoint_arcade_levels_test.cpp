// What the six tap and count-down levels share: each opens from its checkpoint id, hears the
// start (and count-down) events only while it is on screen, and a replay from the result
// screen builds a fresh level whose timers and listeners are its own.
#include "Game/Checkpoint/CatchEarthworm/CatchEarthwormLayer.h"
#include "Game/Checkpoint/CatchFruits/CatchFruitsLayer.h"
#include "Game/Checkpoint/FightMosquitoes/FightMosquitoesLayer.h"
#include "Game/Checkpoint/Fishing/FishingLayer.h"
#include "Game/Checkpoint/FrogCrossRiver/FrogCrossRiverLayer.h"
#include "Game/Checkpoint/HarvestCarrots/HarvestCarrotsLayer.h"
#include "Game/GameDefine.h"
#include "Game/SceneManager.h"
#include "support/arcade_env.h"

namespace {

struct LevelCase {
    int checkpoint;
    const char* layer;
};
const LevelCase kLevels[] = {
    {1003, "FrogCrossRiverLayer"}, {1005, "CatchEarthwormLayer"},  {1007, "CatchFruitsLayer"},
    {1013, "HarvestCarrotsLayer"}, {1014, "FightMosquitoesLayer"}, {1017, "FishingLayer"},
};

class ArcadeLevels : public checkpoint_test::ArcadeEnv {};

TEST_F(ArcadeLevels, EachCheckpointOpensItsLevel)
{
    for (const LevelCase& c : kLevels) {
        ASSERT_NE(open(c.checkpoint), nullptr) << c.checkpoint;
        eng::Node* level = checkpoint()->getLevelLayer();
        ASSERT_NE(level, nullptr) << c.checkpoint;
        EXPECT_EQ(level->getName(), c.layer) << c.checkpoint;
        eng::Director::getInstance()->reset();
        startEngine();
    }
}

TEST_F(ArcadeLevels, LeavingBeforeTheStartRemovesTheListeners)
{
    for (const LevelCase& c : kLevels) {
        ASSERT_NE(open(c.checkpoint), nullptr) << c.checkpoint;
        qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDStart, 0);
        wait(2.0f);  // the transition has ended: the checkpoint is gone
        ASSERT_EQ(running()->getDescription(), "StartScene");
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kGameStartEvent, nullptr);
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kCountDownOverEvent, nullptr);
        wait(3.0f);
        // A level still listening would start the gone checkpoint's count-down (or its own play).
        EXPECT_EQ(eventCount("CountDownOverEvent"), 1u) << c.checkpoint;
        EXPECT_EQ(eng::AudioEngine::getInstance()->countCalls("playEffect", "sound/mosquito.mp3"), 0u) << c.checkpoint;
        eng::Director::getInstance()->reset();
        startEngine();
    }
}

TEST_F(ArcadeLevels, AReplayBuildsAFreshLevel)
{
    for (const LevelCase& c : kLevels) {
        ASSERT_TRUE(enter(c.checkpoint)) << c.checkpoint;
        waitForCountDown(6.0f);
        wait(1.0f);
        eng::Node* played = checkpoint()->getLevelLayer();
        played->retain();  // kept so that the fresh one cannot take its address
        checkpoint()->finishGame(false);
        wait(1.1f);
        ASSERT_TRUE(eng::input::tapNode("Button_next")) << c.checkpoint;
        wait(2.5f);
        ASSERT_TRUE(eng::input::tapNode("spineRetry")) << c.checkpoint;
        eng::Node* fresh = checkpoint()->getLevelLayer();
        ASSERT_NE(fresh, nullptr) << c.checkpoint;
        EXPECT_EQ(fresh->getName(), c.layer);
        EXPECT_EQ(fresh->getParent(), checkpoint());
        EXPECT_NE(played, fresh) << c.checkpoint;
        EXPECT_EQ(played->getParent(), nullptr);
        played->release();
        leaveTaskIntro();
        wait(6.0f);  // the new round's intro and count-down run on the fresh level
        EXPECT_FALSE(congratulationShown()) << c.checkpoint;
        eng::Director::getInstance()->reset();
        startEngine();
    }
}

}  // namespace
