// The heads-up display, the pause screen and the backgrounds of the mini-game scenes, on the
// packaged sample pictures.
#include <gtest/gtest.h>

#include "MiniGames/Shell/MiniGameBaseLayer.h"
#include "engine/eng.h"
#include "support/minigame_env.h"

namespace {

using minigame_test::MiniGameScreens;

const char* const kCounter = "sound/MiniGames/Common/counter.mp3";

class MiniGameHud : public MiniGameScreens {
protected:
    // A stand-in game scene over a stand-in menu scene, with the display at z 3.
    MiniGameCommomBgLayer* openGame(bool showTimer, int seconds)
    {
        MiniGameCommomBgLayer* hud = MiniGameCommomBgLayer::creatUILayer(showTimer, seconds);
        openStandInGame(hud, 3);
        return hud;
    }
    static std::string runningName() { return running() ? running()->getName() : std::string(); }
};

TEST_F(MiniGameHud, TheClockTicksOnceForEachSecondFromTenDown)
{
    MiniGameCommomBgLayer* hud = openGame(true, 20);
    ASSERT_NE(hud->getClock(), nullptr);
    for (int s = 20; s >= 11; --s) {
        hud->getScoreAndTimer(s, 0);
        step(3);
    }
    EXPECT_EQ(effects(kCounter), 0u);
    for (int s = 10; s >= 0; --s) {
        hud->getScoreAndTimer(s, 7);
        step(5);  // the same second on many frames
    }
    EXPECT_EQ(effects(kCounter), 11u);
    EXPECT_EQ(hud->getTimeLable()->getText(), "0");
    EXPECT_EQ(hud->getScoreLable()->getText(), "7");
    hud->getScoreAndTimer(-1, -3);  // negative values leave the labels
    step();
    EXPECT_EQ(hud->getTimeLable()->getText(), "0");
    EXPECT_EQ(hud->getScoreLable()->getText(), "7");
}

TEST_F(MiniGameHud, WithoutTheTimerNoClockAndNoTick)
{
    MiniGameCommomBgLayer* hud = openGame(false, 0);
    EXPECT_EQ(hud->getClock(), nullptr);
    EXPECT_EQ(hud->getTimeLable(), nullptr);
    for (int s = 10; s >= 0; --s) {
        hud->getScoreAndTimer(s, s);
        step();
    }
    EXPECT_EQ(effects(kCounter), 0u);
    EXPECT_EQ(hud->getScoreLable()->getText(), "0");
}

TEST_F(MiniGameHud, ResumeLeavesThePauseAfterTheBannerDelay)
{
    MiniGameCommomBgLayer* hud = openGame(true, 20);
    EXPECT_FALSE(hud->isPauseUsed());
    // A double tap in one frame opens one pause screen.
    eng::input::tapNode("pauseButton");
    eng::input::tapNode("pauseButton");
    step();
    EXPECT_TRUE(hud->isPauseUsed());
    EXPECT_EQ(runningName(), "MiniGamePause");
    EXPECT_EQ(eng::Director::getInstance()->getSceneCount(), 3u);
    auto* pause = layerOf<MiniGamePause>();
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->hasNativeAd());
    eng::input::tapNode("resumeButton");
    eng::input::tapNode("resumeButton");
    wait(0.5f);
    EXPECT_EQ(runningName(), "MiniGamePause");
    wait(0.2f);
    EXPECT_EQ(runningName(), "game");
    EXPECT_EQ(eng::Director::getInstance()->getSceneCount(), 2u);
    eng::input::tapNode("pauseButton");  // works again once back
    step();
    EXPECT_EQ(runningName(), "MiniGamePause");
}

TEST_F(MiniGameHud, QuitReturnsToTheMenuWithoutAPayOut)
{
    openGame(true, 20);
    const int before = MiniGameUtil::getBalance();
    eng::input::tapNode("pauseButton");
    step();
    eng::input::tapNode("quitButton");
    eng::input::tapNode("quitButton");
    step(2);
    EXPECT_EQ(runningName(), "menu");
    EXPECT_EQ(eng::Director::getInstance()->getSceneCount(), 1u);
    EXPECT_EQ(MiniGameUtil::getBalance(), before);
}

TEST_F(MiniGameHud, BackgroundsFillTheWindow)
{
    view->setFrameSize(640, 1136);
    view->setDesignResolutionSize(640, 1136, eng::ResolutionPolicy::EXACT_FIT);
    MiniGameBgLayer* bg = MiniGameBgLayer::layerWithFile("MiniGames/UICommon/gamebg.jpg");
    ASSERT_NE(bg, nullptr);
    EXPECT_FLOAT_EQ(bg->getBackground()->getScale(), 1136.0f / 480.0f);
    EXPECT_EQ(bg->getBackground()->getPosition(), eng::Vec2(320, 568));
    EXPECT_EQ(MiniGameBgLayer::layerWithFile("MiniGames/UICommon/none.png"), nullptr);
}

}  // namespace
