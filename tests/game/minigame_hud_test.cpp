// The heads-up display, the pause screen and the backgrounds of the mini-game scenes, on the
// packaged sample pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MiniGames/Parkour/MiniGameParkourScene.h"
#include "MiniGames/Shell/MiniGameBaseLayer.h"
#include "engine/eng.h"
#include "support/minigame_env.h"
#include "template/jni/KRJni.h"
#include "template/services/KRAnalytics.h"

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

// Quit reports the round as failed under the mission type of the mode played: free play with
// the game's track name; target mode with the target level's name, which also ends target mode
// and leaves to the root scene.
TEST_F(MiniGameHud, QuitReportsTheFailedMissionOfTheModePlayed)
{
    struct Case {
        bool target;
        std::vector<std::string> args;
        size_t scenesLeft;
    };
    const Case cases[] = {
        {false, {"Mini_TurnCards", "Quit"}, 2u},  // the pause and the game popped: the menu
        {true, {"Main_Level 3", "Quit"}, 1u},     // to the root scene
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        KRJavaCallLog::clear();
        MiniGameService* service = MiniGameService::getInstance();
        service->setTargetModelLevelString("Level 3");
        service->setTargetModeInfo(c.target ? MiniGamePropInfo::create() : nullptr);
        // The start scene, the menu over it and the game over that.
        auto* director = eng::Director::getInstance();
        director->reset();
        startEngine();
        director->runWithScene(eng::Scene::create());
        step();
        director->pushScene(eng::Scene::create());
        step();
        eng::Scene* game = eng::Scene::create();
        game->addChild(MiniGameCommomBgLayer::creatUILayer(true, 20), 3);
        director->pushScene(game);
        step();
        service->setGlobleGameId(2);
        eng::input::tapNode("pauseButton");
        step();
        eng::input::tapNode("quitButton");
        eng::input::tapNode("quitButton");
        step(2);
        std::vector<std::vector<std::string>> failed;
        for (const KRJavaCall& call : KRJavaCallLog::calls())
            if (call.method == "onMissionFailed") failed.push_back(call.args);
        EXPECT_EQ(failed, std::vector<std::vector<std::string>>{c.args});
        EXPECT_EQ(eng::Director::getInstance()->getSceneCount(), c.scenesLeft);
        EXPECT_FALSE(service->isTargetMode());
    }
}

// The seconds and their ticks are the clock's, whether or not its picture is packaged.
TEST_F(MiniGameHud, TheSecondsAndTheirTicksStandWithoutTheClockPicture)
{
    resetAll(assets.path());  // a scratch folder: only the digits are packaged
    startEngine();
    for (int d = 0; d <= 9; ++d) assets.writePng("MiniGames/UICommon/time_" + std::to_string(d) + ".png", 20, 30);
    MiniGameCommomBgLayer* hud = openGame(true, 20);
    EXPECT_EQ(hud->getClock(), nullptr);
    ASSERT_NE(hud->getTimeLable(), nullptr);
    EXPECT_EQ(hud->getTimeLable()->getText(), "20");
    for (int s = 12; s >= 8; --s) {
        hud->getScoreAndTimer(s, 0);
        step();
    }
    EXPECT_EQ(hud->getTimeLable()->getText(), "8");
    EXPECT_EQ(effects(kCounter), 3u);  // 10, 9 and 8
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

// Each game asks for its banner, with the game's placement token, as its layer comes on screen,
// so again when the pause leaves; card memory asks once, as its layer is made; some also hide the
// floating ad; the kart runner asks for neither.
TEST_F(MiniGameHud, EachGameAsksForItsBannerAsItComesOnScreen)
{
    struct Case {
        int id;
        size_t whenMade;  // banners asked for while the scene is made
        size_t perEntry;  // and each time it comes on screen
        bool hidesStickee;
    };
    const Case cases[] = {
        {1, 0, 1, false}, {2, 1, 0, false}, {3, 0, 1, false}, {4, 0, 1, false}, {5, 0, 1, true},
        {6, 0, 1, true},  {7, 0, 1, true},  {8, 0, 1, false}, {11, 0, 1, true}, {12, 0, 0, false},
    };
    const std::string token = KRAnalytics::getToken(kTrackMiniGameBanner, -1);
    const auto count = [](const char* method, const std::vector<std::string>& args) {
        size_t n = 0;
        for (const KRJavaCall& call : KRJavaCallLog::calls()) {
            n +=
                call.method == method && call.args.size() >= args.size() &&
                std::equal(args.begin(), args.end(), call.args.begin(),
                           [](const std::string& want, const std::string& got) { return want.empty() || want == got; });
        }
        return n;
    };
    const std::vector<std::string> banner = {"", "true", "", "", token};
    const std::vector<std::string> stickee = {"false", "0"};
    auto* director = eng::Director::getInstance();
    for (const Case& c : cases) {
        KRJavaCallLog::clear();
        eng::Scene* scene = c.id == MiniGameParkourScene::kGameId
                                ? MiniGameParkourScene::scene()
                                : MiniGameService::getInstance()->createGameScene(c.id);
        ASSERT_NE(scene, nullptr) << c.id;
        EXPECT_EQ(count("showBanner", banner), c.whenMade) << c.id;
        if (running() == nullptr) {
            director->runWithScene(scene);
        } else {
            director->replaceScene(scene);
        }
        step(2);
        EXPECT_EQ(count("showBanner", banner), c.whenMade + c.perEntry) << c.id;
        EXPECT_EQ(count("showMCAdStickee", stickee), c.hidesStickee ? 1u : 0u) << c.id;
        director->pushScene(MiniGamePause::scene());
        step();
        ASSERT_EQ(runningName(), "MiniGamePause") << c.id;
        director->popScene();
        step();
        EXPECT_EQ(count("showBanner", banner), c.whenMade + 2 * c.perEntry) << c.id;
        EXPECT_EQ(count("showMCAdStickee", stickee), c.hidesStickee ? 2u : 0u) << c.id;
    }
}

}  // namespace
