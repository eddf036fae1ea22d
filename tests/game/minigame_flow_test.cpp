// The mini-game shell end to end on the packaged sample assets: from the start scene through
// the menu, card memory's reminder, count-down, a round played by tapping pairs, game over,
// result and pay-out into the diamond balance, and back to the menu with the count-up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Game/SceneManager.h"
#include "Game/Scenes/StartScene.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "MiniGames/CardMemory/MiniGameCardMemoryLayer.h"
#include "MiniGames/Shell/MiniGameMainPage.h"
#include "MiniGames/Shell/MiniGameReminder.h"
#include "MiniGames/Shell/MiniGameResult.h"
#include "engine/Audio.h"
#include "engine/eng.h"
#include "support/minigame_env.h"
#include "template/services/AppConfig.h"
#include "template/services/GameDiamondService.h"
#include "template/ui/QVCSLoader.h"

namespace {

using minigame_test::MiniGameScreens;

class MiniGameFlow : public MiniGameScreens {
protected:
    void TearDown() override
    {
        AppConfig::resetHostAnswers();
        MiniGameScreens::TearDown();
    }

    static std::string runningName() { return running() ? running()->getName() : std::string(); }

    // The start scene with its mini-game button shown, as the configuration allows.
    void openStartScene()
    {
        AppConfigAnswers answers;
        answers.bools["minigameButton"] = true;
        AppConfig::setHostAnswers(answers);
        qv::DataManager::getInstance()->init();
        qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDStart, 0);
        step();
        ASSERT_EQ(runningName(), "StartScene");
    }

    MiniGameMainPage* openMenu()
    {
        openStartScene();
        EXPECT_TRUE(eng::input::tapNode("ButtonMiniGame"));
        step(2);  // pushed, then the grid on the page's first frame
        return layerOf<MiniGameMainPage>();
    }

    MiniGameCardMemoryLayer* startCardMemory()
    {
        EXPECT_TRUE(eng::input::tapNode("gameCell2"));
        step();
        EXPECT_EQ(runningName(), "MiniGameReminder");
        EXPECT_TRUE(eng::input::tapNode("startButton"));
        EXPECT_TRUE(eng::input::tapNode("startButton"));
        for (int i = 0; i < 60 && runningName() != "MiniGameCardMemory"; ++i) step();
        EXPECT_EQ(runningName(), "MiniGameCardMemory");
        return layerOf<MiniGameCardMemoryLayer>();
    }

    static std::map<int, std::vector<MiniGameCardItem*>> pairsOf(MiniGameCardMemoryLayer* game)
    {
        std::map<int, std::vector<MiniGameCardItem*>> pairs;
        for (MiniGameCardItem* card : game->getCardItems()) pairs[card->getCardPicType()].push_back(card);
        return pairs;
    }
    // Turns two cards of different pictures; both turn back.
    static void mismatch(MiniGameCardMemoryLayer* game)
    {
        auto pairs = pairsOf(game);
        ASSERT_EQ(pairs.size(), 8u);
        tapCard(pairs.begin()->second[0]);
        tapCard(std::next(pairs.begin())->second[0]);
        wait(1.8f);
    }
    // Taps every pair once, after one deliberate mismatch when asked.
    static void playRound(MiniGameCardMemoryLayer* game, int mismatches)
    {
        for (int i = 0; i < mismatches; ++i) mismatch(game);
        auto pairs = pairsOf(game);
        for (auto& pair : pairs) {
            ASSERT_EQ(pair.second.size(), 2u);
            tapCard(pair.second[0]);
            tapCard(pair.second[1]);
            wait(1.2f);
        }
    }
    static void tapCard(MiniGameCardItem* card)
    {
        eng::input::tap(
            card->convertToWorldSpace(eng::Vec2(card->getContentSize().width / 2, card->getContentSize().height / 2)));
    }
};

TEST_F(MiniGameFlow, ACardMemoryRoundFromTheStartSceneToThePayOut)
{
    MiniGameMainPage* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(runningName(), "MiniGameMainPage");
    // Only the games that exist are listed, however many the catalogue makes visible.
    ASSERT_FALSE(menu->getGameIds().empty());
    EXPECT_EQ(menu->getGameIds().front(), 2);  // the packaged table puts card memory first
    for (int id : menu->getGameIds()) EXPECT_TRUE(MiniGameService::hasGameScene(id)) << id;
    EXPECT_EQ(menu->getCells().size(), menu->getGameIds().size());
    EXPECT_EQ(menu->getShownBalance(), 20);  // a fresh player's diamonds
    EXPECT_EQ(MiniGameService::getInstance()->getMiniGameLocation(), "");

    MiniGameCardMemoryLayer* game = startCardMemory();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(javaCalls("onMissionBegin"), 1u);
    EXPECT_EQ(game->getGameState(), -1);
    step(239);  // the count-down takes 240 frames from the scene's first one
    EXPECT_EQ(game->getGameState(), -1);
    step(1);
    EXPECT_EQ(game->getGameState(), 0);
    EXPECT_EQ(find("MiniGameCountDown")->getChildrenCount(), 0u);

    playRound(game, 1);
    EXPECT_EQ(MiniGameCardMemoryLayer::score, 59);
    EXPECT_EQ(game->getGameState(), 1);
    EXPECT_EQ(game->getHud()->getScoreLable()->getText(), "59");
    wait(0.4f);
    ASSERT_TRUE(eng::input::tapNode("okButton"));
    eng::input::tapNode("okButton");
    step();
    auto* result = layerOf<MiniGameResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(find("MiniGameResult")->getParent(), running());
    EXPECT_EQ(stored("GAME_TWO_HIGHSCORE"), 59);
    EXPECT_EQ(result->getCoins(), 4);  // 5 / 60 x 59, truncated
    EXPECT_EQ(stored("GAME_TWO_HIGHSCORE_PLAY_NUM"), 1);
    EXPECT_EQ(GameDiamondService::getInstance()->getDiamondCount(), 20);  // not before quit
    wait(1.5f);
    EXPECT_FLOAT_EQ(result->getMedalBar()->getPercentage(), result->getEndPercent());
    EXPECT_GT(result->getEndPercent(), 0);

    ASSERT_TRUE(eng::input::tapNode("resultQuitButton"));
    eng::input::tapNode("resultQuitButton");
    step();
    EXPECT_EQ(GameDiamondService::getInstance()->getDiamondCount(), 24);
    restartStore();
    EXPECT_EQ(GameDiamondService::getInstance()->getDiamondCount(), 24);  // flushed
    EXPECT_EQ(runningName(), "MiniGameMainPage");
    EXPECT_EQ(MiniGameService::getInstance()->getGetCoin(), 4);
    wait(0.85f);
    EXPECT_EQ(menu->getShownBalance(), 20);  // the coin is still flying
    wait(0.4f);                              // then one diamond every 0.05 s
    EXPECT_EQ(menu->getShownBalance(), 24);
    EXPECT_EQ(MiniGameService::getInstance()->getGetCoin(), 0);
    EXPECT_EQ(stored("game2nowexp"), 4);
    for (eng::MenuItemSprite* cell : menu->getCells()) EXPECT_NE(cell->getChildByTag(100), nullptr);  // medals

    // The close button pops the menu after the banner delay, back to the start scene.
    ASSERT_TRUE(eng::input::tapNode("closeMenuButton"));
    wait(0.7f);
    EXPECT_EQ(runningName(), "StartScene");
}

TEST_F(MiniGameFlow, TheCountDownNeverStartsARoundThatWasLeft)
{
    openMenu();
    MiniGameCardMemoryLayer* game = startCardMemory();
    ASSERT_NE(game, nullptr);
    game->retain();
    // The count-down's layer covers the pause button; the round is left another way.
    EXPECT_TRUE(eng::input::tapNode("pauseButton"));
    step();
    EXPECT_EQ(runningName(), "MiniGameCardMemory");
    eng::Director::getInstance()->popScene();
    step(300);
    EXPECT_EQ(runningName(), "MiniGameMainPage");
    EXPECT_EQ(game->getGameState(), -1);
    EXPECT_EQ(MiniGameService::getInstance()->getGetCoin(), 0);
    game->release();
}

TEST_F(MiniGameFlow, RestartFromThePauseDealsAFreshRound)
{
    openMenu();
    MiniGameCardMemoryLayer* game = startCardMemory();
    ASSERT_NE(game, nullptr);
    step(240);
    ASSERT_TRUE(eng::input::tapNode("pauseButton"));
    step();
    ASSERT_EQ(runningName(), "MiniGamePause");
    ASSERT_TRUE(eng::input::tapNode("restartButton"));
    eng::input::tapNode("restartButton");
    step();
    EXPECT_EQ(runningName(), "MiniGameCardMemory");
    EXPECT_EQ(eng::Director::getInstance()->getSceneCount(), 3u);  // start, menu, game
    auto* fresh = layerOf<MiniGameCardMemoryLayer>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getGameState(), -1);  // a new count-down
    EXPECT_EQ(MiniGameCardMemoryLayer::score, 60);
}

// A target round started over the menu ends on the root scene with target mode over; the next
// free-play round of the same game plays to its free-play target.
TEST_F(MiniGameFlow, ATargetRoundEndsAtTheRootAndFreePlayFollowsWithItsOwnTarget)
{
    openMenu();
    // Level 1 of the packaged level table: card memory, target 10; its score starts at 60.
    MiniGameService* service = MiniGameService::getInstance();
    service->playMiniGameWithTargetMode(nullptr, 1);
    step();
    ASSERT_EQ(runningName(), "MiniGameReminder");
    ASSERT_TRUE(service->isTargetMode());
    EXPECT_EQ(service->getTargetScore(), 10);
    ASSERT_TRUE(eng::input::tapNode("startButton"));
    for (int i = 0; i < 60 && runningName() != "MiniGameCardMemory"; ++i) step();
    ASSERT_EQ(runningName(), "MiniGameCardMemory");
    auto* target = dynamic_cast<MiniGameImageLabelSprite*>(find("targetLabel"));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getText(), "10");
    wait(4.1f);  // the count-down; the goal is reached on the first frame of play
    EXPECT_EQ(effects("sound/MiniGames/Common/crowd_happy.mp3"), 1u) << "the party of a reached target";
    wait(2.5f);
    MiniGameResult* result = okToResult();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isTargetPanel());
    EXPECT_TRUE(result->isReached());
    EXPECT_NE(find("targetSuccess"), nullptr);
    step(32);
    ASSERT_TRUE(eng::input::tapNode("targetQuitButton"));
    step();
    EXPECT_EQ(runningName(), "StartScene") << "back to the root, not the menu";
    EXPECT_EQ(eng::Director::getInstance()->getSceneCount(), 1u);
    EXPECT_FALSE(service->isTargetMode());
    EXPECT_EQ(GameDiamondService::getInstance()->getDiamondCount(), 25) << "the round's 5 diamonds";

    // Free play of the same game: its target is 50 and 60 left is no end of the round.
    ASSERT_TRUE(eng::input::tapNode("ButtonMiniGame"));
    step(2);
    MiniGameCardMemoryLayer* game = startCardMemory();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(service->getTargetScore(), 50);
    step(240 + 30);
    EXPECT_EQ(game->getGameState(), 0) << "playing";
    EXPECT_EQ(layerOf<MiniGameGameOver>(), nullptr);
    EXPECT_EQ(find("targetLabel"), nullptr) << "no target on the display";
    playRound(game, 0);
    wait(0.4f);
    result = okToResult();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->isTargetPanel());
    EXPECT_TRUE(result->isReached()) << "60 against the free-play 50";
}

TEST_F(MiniGameFlow, TheReminderOfAGameNeverPlayedShowsABestOfZero)
{
    openMenu();
    ASSERT_TRUE(eng::input::tapNode("gameCell2"));
    step();
    auto* reminder = layerOf<MiniGameReminder>();
    ASSERT_NE(reminder, nullptr);
    ASSERT_NE(reminder->getHighScoreLabel(), nullptr);
    EXPECT_EQ(reminder->getHighScoreLabel()->getText(), "0");
    EXPECT_EQ(MiniGameService::getInstance()->getTargetScore(), 50);  // card memory's free-play target
}

struct Starter : MiniGameTapLayerFinishedDelegate {
    int starts = 0;
    void goStart() override { ++starts; }
};

TEST_F(MiniGameFlow, TheTapLayerStartsOnTheFrameAfterTheFirstTouch)
{
    eng::Scene* scene = runBlankScene();
    Starter starter;
    scene->addChild(MiniGameTapLayer::scene(&starter), 10);
    step(30);
    EXPECT_EQ(starter.starts, 0);
    eng::input::tap(eng::Vec2(30, 30));
    eng::input::tap(eng::Vec2(40, 40));
    EXPECT_EQ(starter.starts, 0);
    step();
    EXPECT_EQ(starter.starts, 1);
    EXPECT_EQ(find("MiniGameTapLayer")->getChildrenCount(), 0u);
    step(10);
    EXPECT_EQ(starter.starts, 1);
}

struct CountDownStarter : MiniGameCountDownFinishedDelegate {
    int starts = 0;
    void goStart() override { ++starts; }
};

// 3, 2, 1, GO: each picture a second, from the same size and half scale, with its sound.
TEST_F(MiniGameFlow, TheCountDownShowsEachPictureForASecondWithItsSound)
{
    eng::Scene* scene = runBlankScene();
    CountDownStarter starter;
    eng::AudioEngine::getInstance()->reset();
    scene->addChild(MiniGameCountDownLayer::scene(&starter), 10);
    auto* countDown = layerOf<MiniGameCountDownLayer>();
    ASSERT_NE(countDown, nullptr);
    eng::Sprite* picture = countDown->getPicture();
    const eng::Size first = picture->getContentSize();
    struct Shown {
        std::string picture;
        std::string sound;
    };
    const Shown expected[] = {
        {"daojishi_3.png", "Common_countdown.mp3"},
        {"daojishi_2.png", "Common_countdown.mp3"},
        {"daojishi_1.png", "Common_countdown.mp3"},
        {"GO.png", "Common_countdown_go.mp3"},
    };
    std::vector<std::string> sounds;
    for (int second = 0; second < 4; ++second) {
        SCOPED_TRACE(second);
        EXPECT_EQ(picture->getTextureFileName(), "MiniGames/UICommon/" + std::string(expected[second].picture));
        EXPECT_EQ(picture->getContentSize(), first) << "cut to the first picture's size";
        EXPECT_FLOAT_EQ(picture->getScale(), 0.5f);
        EXPECT_EQ(picture->getOpacity(), 255);
        step(30);
        EXPECT_GT(picture->getScale(), 0.5f) << "growing";
        EXPECT_LT(picture->getOpacity(), 255) << "fading";
        step(30);
        sounds.push_back("sound/MiniGames/Common/" + std::string(expected[second].sound));
    }
    std::vector<std::string> played;
    for (const eng::AudioCall& call : eng::AudioEngine::getInstance()->calls())
        if (call.op == "playEffect") played.push_back(call.path);
    EXPECT_EQ(played, sounds);
    EXPECT_EQ(starter.starts, 1);
}

// The steps follow the frames' summed time, so a device at 30 or 24 frames a second still
// counts down in 4 s, with each picture shown as its second begins.
TEST_F(MiniGameFlow, TheCountDownTakesFourSecondsAtAnyFrameRate)
{
    for (int fps : {60, 30, 24}) {
        SCOPED_TRACE(fps);
        eng::Scene* scene = runBlankScene();
        CountDownStarter starter;
        scene->addChild(MiniGameCountDownLayer::scene(&starter), 10);
        eng::Sprite* picture = layerOf<MiniGameCountDownLayer>()->getPicture();
        auto frame = [fps] { eng::Director::getInstance()->advance(1, 1.0f / static_cast<float>(fps)); };
        int frames = 0;
        while (starter.starts == 0 && frames < 10 * fps) {
            frame();
            ++frames;
            if (frames == fps + 1) {
                EXPECT_EQ(picture->getTextureFileName(), "MiniGames/UICommon/daojishi_2.png");
                EXPECT_GT(picture->getOpacity(), 200) << "the 2 shows as its second begins";
            }
        }
        EXPECT_EQ(frames, 4 * fps);
        for (int i = 0; i < fps; ++i) frame();
        EXPECT_EQ(starter.starts, 1);
        EXPECT_EQ(find("MiniGameCountDown")->getChildrenCount(), 0u);
    }
}

TEST_F(MiniGameFlow, ACountDownWithoutADelegateStillLeaves)
{
    eng::Scene* scene = runBlankScene();
    scene->addChild(MiniGameCountDownLayer::scene(nullptr), 10);
    ASSERT_EQ(find("MiniGameCountDown")->getChildrenCount(), 1u);
    step(240);
    EXPECT_EQ(find("MiniGameCountDown")->getChildrenCount(), 0u);
}

TEST_F(MiniGameFlow, TheCheckpointTopBarSetsTheBannerPlacementBeforeOpeningTheMenu)
{
    openStartScene();
    auto* bar = dynamic_cast<qv::NewCommonUILayer*>(qv::QVCSLoader::createNode("Ccs/CommonUI/NewCommonUILayer.csb"));
    ASSERT_NE(bar, nullptr);
    running()->addChild(bar);
    step();
    bar->miniGameCallback(nullptr);
    EXPECT_EQ(MiniGameService::getInstance()->getMiniGameLocation(), "MiniGameToTask");
    step(2);
    EXPECT_EQ(runningName(), "MiniGameMainPage");
    ASSERT_TRUE(eng::input::tapNode("closeMenuButton"));
    wait(0.7f);
    EXPECT_EQ(runningName(), "StartScene");
}

TEST_F(MiniGameFlow, AGameWithoutASceneIsNotListedAndItsReminderStays)
{
    loadCatalogue("order,gameId,visible\n1,9,1\n2,2,1\n3,10,1\n");
    openStartScene();
    eng::input::tapNode("ButtonMiniGame");
    step(2);
    auto* menu = layerOf<MiniGameMainPage>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getGameIds(), std::vector<int>{2});
    EXPECT_EQ(find("gameCell10"), nullptr);
    // A reminder for a game that is not built stays and reports nothing.
    eng::Director::getInstance()->pushScene(MiniGameReminder::scene(10, false, nullptr));
    step();
    ASSERT_TRUE(eng::input::tapNode("startButton"));
    wait(1.0f);
    EXPECT_EQ(runningName(), "MiniGameReminder");
    EXPECT_EQ(javaCalls("onMissionBegin"), 0u);
    EXPECT_TRUE(eng::logContains("no scene for mini-game 10"));
}

TEST_F(MiniGameFlow, SixtyMismatchesEndTheRoundWithNothingPaid)
{
    openMenu();
    MiniGameCardMemoryLayer* game = startCardMemory();
    ASSERT_NE(game, nullptr);
    step(240);
    MiniGameCardMemoryLayer::score = 1;
    mismatch(game);  // the 60th mismatch takes the last point
    EXPECT_EQ(MiniGameCardMemoryLayer::score, 0);
    EXPECT_EQ(game->getGameState(), 1);
    wait(0.4f);
    ASSERT_TRUE(eng::input::tapNode("okButton"));
    step();
    auto* result = layerOf<MiniGameResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getCoins(), 0);
    EXPECT_EQ(stored("GAME_TWO_HIGHSCORE"), 0);
    EXPECT_EQ(stored("GAME_TWO_HIGHSCORE_PLAY_NUM"), 1);  // counted although nothing is paid
}

}  // namespace
