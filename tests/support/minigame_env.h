#pragma once
// Fixture of the mini-game shell's tests: the story fixture's clean engine, window and event
// record, the mini-game service back to a fresh process, and the catalogue loaded from a table
// written by the test or from the packaged sample table.
#include <string>

#include "MiniGames/Shell/MiniGameData.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "support/story_env.h"

namespace minigame_test {

class MiniGameEnv : public story_test::StoryEnv {
protected:
    void SetUp() override
    {
        story_test::StoryEnv::SetUp();
        resetService();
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
        MiniGameData::getInstance()->initGame(std::vector<MiniGameData::Row>{}, MiniGameSetting());
    }

    // Loads the catalogue from a table text written as a packaged file.
    void loadCatalogue(const std::string& csv, const MiniGameSetting& setting = MiniGameSetting())
    {
        asset("GameData/MiniGameInfo.csv", csv);
        MiniGameData::getInstance()->initGame("GameData/MiniGameInfo.csv", setting);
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
};

}  // namespace minigame_test
