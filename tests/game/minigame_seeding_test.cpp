// Every mini-game deals anew each time it opens, also on a launch that seeded nothing before
// it, and a run seed (the host's --seed, a test) replays the deal exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "MiniGames/BirdFly/MiniGameBirdFlyScene.h"
#include "MiniGames/CardMemory/MiniGameCardMemoryLayer.h"
#include "MiniGames/FindDifferences/MiniGameFindDiffScene.h"
#include "MiniGames/JumpLadder/MiniGameJumpLadderScene.h"
#include "MiniGames/Parkour/MiniGameParkourScene.h"
#include "MiniGames/Parkour/MiniMapNode.h"
#include "MiniGames/Parkour/MiniPropSprite.h"
#include "MiniGames/Parkour/MiniSpeedService.h"
#include "MiniGames/Sorting/MiniGameSortingScene.h"
#include "engine/eng.h"
#include "support/minigame_env.h"
#include "template/RandomSeed.h"

namespace {

using minigame_test::MiniGameScreens;

// Every built game of the catalogue, and the kart runner, which only its own scene opens.
const int kGames[] = {1, 2, 3, 4, 5, 6, 7, 8, 11, MiniGameParkourScene::kGameId};

class MiniGameSeeding : public MiniGameScreens {
protected:
    void TearDown() override
    {
        MiniSpeedService::destroyInstance();
        MiniGameScreens::TearDown();
    }

    // A launch starts the process-wide 48-bit generator in the same state every time; the
    // test puts it back there before each open, as a new launch would find it.
    static void freshLaunch() { srand48(0); }

    // Opens the game as the menu (or, for the kart runner, its scene) does, runs two frames
    // and answers its deal: what the game dealt where it can be read, then the generator's
    // next draws, which follow from whatever seeded the open.
    static std::vector<long> openAndDeal(int id)
    {
        eng::Scene* scene = id == MiniGameParkourScene::kGameId ? MiniGameParkourScene::scene()
                                                                : MiniGameService::getInstance()->createGameScene(id);
        EXPECT_NE(scene, nullptr) << id;
        if (scene == nullptr) return {};
        auto* director = eng::Director::getInstance();
        if (director->getRunningScene() == nullptr)
            director->runWithScene(scene);
        else
            director->replaceScene(scene);
        step(2);
        std::vector<long> deal = dealtBy(id);
        for (int i = 0; i < 4; ++i) deal.push_back(lrand48());
        return deal;
    }

    static std::vector<long> dealtBy(int id)
    {
        std::vector<long> deal;
        auto place = [](eng::Node* n) { return std::lround(n->getPositionX() * 16 + n->getPositionY()); };
        switch (id) {
            case 1:
                if (auto* odd = layerOf<MiniGameFindDiffScene>()) deal = {odd->getLastPairId(), odd->getOddIndex()};
                break;
            case 2:
                if (auto* cards = layerOf<MiniGameCardMemoryLayer>())
                    for (MiniGameCardItem* card : cards->getCardItems()) deal.push_back(card->getCardPicType());
                break;
            case 3:
                if (auto* sorting = layerOf<MiniGameSortingScene>()) {
                    for (int b = 0; b < 4; ++b) deal.push_back(sorting->getBoxKind(b));
                    for (SortActor* actor : sorting->getActors()) deal.push_back(actor->kindId);
                }
                break;
            case 6:
                if (auto* bird = layerOf<MiniGameBirdFlyScene>())
                    for (eng::Node* piece : bird->getMiddleLayer()->getChildren()) deal.push_back(place(piece));
                break;
            case 11:
                if (auto* ladder = layerOf<MiniGameJumpLadderScene>())
                    for (LadderProp* step : ladder->getSteps()) deal.push_back(step->propKind);
                break;
            case MiniGameParkourScene::kGameId:
                if (auto* kart = layerOf<MiniGameParkourScene>())
                    for (MiniPropSprite* item : kart->getRoadMap()->getItems()) deal.push_back(place(item));
                break;
            default: break;  // the generator's draws tell the deal
        }
        return deal;
    }
};

// Card memory's own seed of the clock's seconds failed this as well: two opens within one
// second dealt the same cards.
TEST_F(MiniGameSeeding, EveryGameOpenedOnAFreshLaunchDealsAnew)
{
    ASSERT_FALSE(qv::RandomSeed::runSeed().has_value());
    for (int id : kGames) {
        SCOPED_TRACE(id);
        freshLaunch();
        const std::vector<long> first = openAndDeal(id);
        freshLaunch();
        const std::vector<long> second = openAndDeal(id);
        ASSERT_FALSE(first.empty());
        EXPECT_NE(first, second) << "two launches dealt game " << id << " alike";
    }
}

TEST_F(MiniGameSeeding, ARunSeedReplaysEveryGamesDeal)
{
    for (int id : kGames) {
        SCOPED_TRACE(id);
        qv::RandomSeed::setRunSeed(2026);
        freshLaunch();
        const std::vector<long> first = openAndDeal(id);
        qv::RandomSeed::setRunSeed(2026);
        srand48(99);  // whatever the generator held before: the open seeds it
        const std::vector<long> replay = openAndDeal(id);
        EXPECT_EQ(first, replay);
        qv::RandomSeed::setRunSeed(2027);
        EXPECT_NE(openAndDeal(id), first) << "another run seed deals another game";
    }
}

}  // namespace
