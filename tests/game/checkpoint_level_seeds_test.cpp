// Every checkpoint that deals a round takes its draws from the game's one seed source: two
// opens without a run seed deal two different rounds (the fault was the same round on every
// launch), and two opens with the same run seed deal the same round, whatever was drawn before.
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>

#include "Game/Checkpoint/CatchEarthworm/CatchEarthwormLayer.h"
#include "Game/Checkpoint/CatchFruits/CatchFruitsLayer.h"
#include "Game/Checkpoint/Fishing/FishingLayer.h"
#include "Game/Checkpoint/FrogCrossRiver/FrogCrossRiverLayer.h"
#include "Game/Checkpoint/HarvestCarrots/HarvestCarrotsLayer.h"
#include "Game/Checkpoint/PrepareFood/PrepareFoodLayer.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "engine/Sprite.h"
#include "support/arcade_env.h"
#include "template/RandomSeed.h"

namespace {

class LevelSeeds;

// A level, and what it dealt once opened and played up to its first draws.
struct Deal {
    const char* name;
    std::function<std::string(LevelSeeds&)> read;
};

std::ostream& operator<<(std::ostream& out, const Deal& deal)
{
    return out << deal.name;
}

class LevelSeeds : public checkpoint_test::ArcadeEnv, public ::testing::WithParamInterface<Deal> {
public:
    // The round as text: what each level drew.
    std::string harvestCarrots()
    {
        open(1013);
        auto* level = levelAs<qv::HarvestCarrotsLayer>();
        if (level == nullptr) return "";
        std::ostringstream out;
        out << level->getTrapHole();
        for (int hole : level->getBadHoles()) out << ' ' << hole;
        return out.str();
    }
    std::string frog()
    {
        if (!enter(1003)) return "";
        wait(3.0f);  // the range circle fades in, then the lanes fill
        std::ostringstream out;
        for (const auto& entry : levelAs<qv::FrogCrossRiverLayer>()->getLeaves()) out << entry.first << ' ';
        return out.str();
    }
    std::string earthworm()
    {
        if (!enter(1005) || !waitForCountDown()) return "";
        step();
        std::ostringstream out;
        for (int hole = 0; hole < 9; ++hole) {
            const qv::HoleState* state = levelAs<qv::CatchEarthwormLayer>()->getHole(hole);
            if (state != nullptr && state->isShow) out << hole << ':' << state->animal->getTextureFileName() << ' ';
        }
        return out.str();
    }
    std::string mosquitoes()
    {
        if (!enter(1014) || !waitForCountDown()) return "";
        wait(3.1f);  // every mosquito has reached its first point
        return positions("Button_");
    }
    std::string fishing()
    {
        if (!enter(1017) || !waitForCountDown()) return "";
        step();
        std::ostringstream out;
        auto* level = levelAs<qv::FishingLayer>();
        for (const std::string& spine : level->getFishSpines()) out << spine << ' ';
        for (const auto& entry : level->getCatchables()) {
            out << entry.first << '@' << entry.second->getPositionX() << ',' << entry.second->getPositionY() << ' ';
        }
        return out.str();
    }
    std::string catchFruits()
    {
        if (!enter(1007) || !waitForCountDown()) return "";
        wait(4.0f);
        std::ostringstream out;
        for (eng::Sprite* item : levelAs<qv::CatchFruitsLayer>()->getFallingItems()) {
            out << item->getName() << '@' << item->getPositionX() << ' ';
        }
        return out.str();
    }
    std::string prepareFood()
    {
        open(1009);
        leaveIntro();
        wait(1.5f);
        auto* level = levelAs<qv::PrepareFoodLayer>();
        if (level == nullptr) return "";
        std::ostringstream out;
        for (int food : level->getOfferedFoods()) out << food << ' ';
        for (int member : level->getServedMembers()) out << 'm' << member << ' ';
        return out.str();
    }
    // The top bar scatters its flying diamonds around their start.
    std::string topBar()
    {
        qv::CheckpointBase* cp = open(1004);
        if (cp == nullptr || cp->commonUILayer == nullptr) return "";
        for (int k = 0; k < 4; ++k) cp->commonUILayer->createDiamondCallback(0);
        std::ostringstream out;
        for (eng::Node* child : find("TopCenterPanel")->getChildren()) {
            if (child->getName() == "FlyDiamondNode")
                out << child->getPositionX() << ',' << child->getPositionY() << ' ';
        }
        return out.str();
    }

protected:
    // Opens the level afresh (the event record too) and reads what it dealt.
    std::string deal()
    {
        events.clear();
        return GetParam().read(*this);
    }
    void SetUp() override
    {
        ArcadeEnv::SetUp();
        qv::RandomSeed::clearRunSeed();  // a player's launch: no seed given
    }
    static std::string positions(const std::string& prefix)
    {
        std::ostringstream out;
        for (int n = 1; n <= 6; ++n) {
            if (eng::Node* node = find(prefix + std::to_string(n))) {
                out << node->getPositionX() << ',' << node->getPositionY() << ' ';
            }
        }
        return out.str();
    }
};

TEST_P(LevelSeeds, TwoOpensWithoutASeedDealTwoRounds)
{
    const std::string first = deal();
    ASSERT_FALSE(first.empty());
    // A small deal (four lanes of four or five leaves) may repeat by chance; eight in a row
    // cannot unless the seed repeats.
    bool differs = false;
    for (int open = 0; open < 8 && !differs; ++open) differs = deal() != first;
    EXPECT_TRUE(differs) << "every open dealt " << first;
}

TEST_P(LevelSeeds, ARunSeedReplaysTheRound)
{
    srand48(1);
    qv::RandomSeed::setRunSeed(20261231);
    const std::string first = deal();
    ASSERT_FALSE(first.empty());
    srand48(99);  // whatever ran before the open is not part of the round
    std::rand();
    qv::RandomSeed::setRunSeed(20261231);
    EXPECT_EQ(deal(), first);
}

INSTANTIATE_TEST_SUITE_P(
    Deals, LevelSeeds,
    ::testing::Values(Deal{"harvest_carrots", &LevelSeeds::harvestCarrots}, Deal{"frog", &LevelSeeds::frog},
                      Deal{"earthworm", &LevelSeeds::earthworm}, Deal{"mosquitoes", &LevelSeeds::mosquitoes},
                      Deal{"fishing", &LevelSeeds::fishing}, Deal{"catch_fruits", &LevelSeeds::catchFruits},
                      Deal{"prepare_food", &LevelSeeds::prepareFood}, Deal{"top_bar", &LevelSeeds::topBar}),
    [](const ::testing::TestParamInfo<Deal>& deal) { return std::string(deal.param.name); });

}  // namespace
