#pragma once
// Fixture of the mini-game shell's tests: the story fixture's clean engine, window and event
// record, the mini-game service back to a fresh process, and the catalogue loaded from a table
// written by the test or from the packaged sample table.
#include <string>

#include "MiniGames/Shell/MiniGameData.h"
#include "MiniGames/Shell/MiniGameResult.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "support/story_env.h"
#include "template/RandomSeed.h"

namespace minigame_test {

class MiniGameEnv : public story_test::StoryEnv {
protected:
    void SetUp() override
    {
        story_test::StoryEnv::SetUp();
        resetService();
        qv::RandomSeed::clearRunSeed();
    }
    void TearDown() override
    {
        qv::RandomSeed::clearRunSeed();
        story_test::StoryEnv::TearDown();
    }

    static void resetService()
    {
        MiniGameService* s = MiniGameService::getInstance();
        s->setGlobleGameId(0);
        s->setTargetScore(0);
        s->setGetCoin(0);
        s->setReachTarger(false);
        s->setMiniGameLocation("");
        s->setTargetModeInfo(nullptr);
        s->resetTables();
        MiniGameUtil::setSafeAreaTopForTesting(-1);
        MiniGameData::getInstance()->initGame(std::vector<MiniGameData::Row>{}, MiniGameSetting());
    }

    // Loads the catalogue from a table text written as a packaged file.
    void loadCatalogue(const std::string& csv, const MiniGameSetting& setting = MiniGameSetting())
    {
        // By full path, so the table is read also where the packaged assets are the sample ones.
        const std::string path = assets.write("GameData/MiniGameInfo.csv", csv);
        MiniGameData::getInstance()->initGame(path.c_str(), setting);
    }

    // A stand-in game scene ("game", with the given layer when there is one) pushed over a
    // stand-in menu scene ("menu"), card memory's id playing.
    static eng::Scene* openStandInGame(eng::Node* layer = nullptr, int z = 0)
    {
        eng::Scene* game = eng::Scene::create();
        game->setName("game");
        if (layer != nullptr) game->addChild(layer, z);
        game->retain();  // across the menu's first frame, which drains the pool
        eng::Scene* menu = eng::Scene::create();
        menu->setName("menu");
        eng::Director::getInstance()->runWithScene(menu);
        step();
        eng::Director::getInstance()->pushScene(game);
        game->release();
        step();
        MiniGameService::getInstance()->setGlobleGameId(2);
        return game;
    }

    static int stored(const std::string& key, int def = 0)
    {
        return MiniGameService::getInstance()->getIntegerForKey(key, def);
    }
};

// The shell on the packaged sample assets with the catalogue loaded as start-up does.
class MiniGameScreens : public MiniGameEnv {
protected:
    void SetUp() override
    {
        MiniGameEnv::SetUp();
        resetAll(foundation_test::sampleAssets());
        startEngine();
        MiniGameData::getInstance()->initGame("GameData/MiniGameInfo.csv", MiniGameSetting());
        MiniGameData::getInstance()->setCurrentLevel(25);
    }

    // From the game-over panel on screen: waits for its OK button, taps it and gives the
    // result that follows (nullptr when a step is missing).
    static MiniGameResult* okToResult()
    {
        MiniGameGameOver* over = layerOf<MiniGameGameOver>();
        if (over == nullptr) return nullptr;
        for (int i = 0; i < 240 && !over->getOkMenu()->isEnabled(); ++i) step();
        if (!eng::input::tapNode("okButton")) return nullptr;
        step();
        return layerOf<MiniGameResult>();
    }
};

}  // namespace minigame_test
