// The levels register themselves (each layer file, as the program loads): every checkpoint of
// the packaged table opens a level, each level id the class the checkpoint framework's table
// names, no id has an opener that no checkpoint uses, and an id takes one opener only.
#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "Game/Checkpoint/BBQ/BBQLayer.h"
#include "Game/Checkpoint/BeLost/BelostLayer.h"
#include "Game/Checkpoint/BuildTent/BuildTentLayer.h"
#include "Game/Checkpoint/CarRepairing/CarRepairingLayer.h"
#include "Game/Checkpoint/CatchEarthworm/CatchEarthwormLayer.h"
#include "Game/Checkpoint/CatchFruits/CatchFruitsLayer.h"
#include "Game/Checkpoint/FightMosquitoes/FightMosquitoesLayer.h"
#include "Game/Checkpoint/Fishing/FishingLayer.h"
#include "Game/Checkpoint/FrogCrossRiver/FrogCrossRiverLayer.h"
#include "Game/Checkpoint/HarvestCarrots/HarvestCarrotsLayer.h"
#include "Game/Checkpoint/MakeHammock/MakeHammockLayer.h"
#include "Game/Checkpoint/PrepareFishing/PrepareFishingLayer.h"
#include "Game/Checkpoint/PrepareFood/PrepareFoodLayer.h"
#include "Game/Checkpoint/Stargazing/StargazingLayer.h"
#include "Game/Checkpoint/TakeTheStove/TakeTheStoveLayer.h"
#include "Game/Checkpoint/WashBucket/WashBucketLayer.h"
#include "Game/Checkpoint/WashCar/WashCarLayer.h"
#include "Game/DataTable/CheckpointDataTable.h"
#include "support/checkpoint_env.h"

namespace {

class LevelTable : public checkpoint_test::CheckpointEnv {};

// True for the class itself or one derived from it, and false for null, so a checkpoint without a
// level layer fails the check instead of crashing.
template <class Level>
bool is(eng::Node* node)
{
    return dynamic_cast<Level*>(node) != nullptr;
}

// Collects the level ids the table uses and compares them with the registered ones in both
// directions: a row without an opener fails inside the loop, an opener without a row at the end.
TEST_F(LevelTable, EveryCheckpointOfTheTableOpensALevel)
{
    const qv::CheckpointDataTable* table = qv::DataManager::getInstance()->getCheckpointDataTable();
    ASSERT_NE(table, nullptr);
    ASSERT_FALSE(table->getRows().empty());
    std::set<int> used;
    for (const qv::CheckpointData* row : table->getRows()) {
        const int id = row->getCheckpointID();
        SCOPED_TRACE("checkpoint " + std::to_string(id));
        // The last three digits of a checkpoint id are its level id, 1018 giving 18. Rows that
        // share a level fall together in the set.
        used.insert(id % 1000);
        EXPECT_TRUE(qv::CheckpointBase::levelOpener(id % 1000)) << "no level registered under " << id % 1000;
        eng::Scene* scene = qv::CheckpointBase::scene(id);
        ASSERT_NE(scene, nullptr);
        // The checkpoint is expected as the scene's first child; an empty scene gives null here
        // rather than an index out of range.
        auto* cp = dynamic_cast<qv::CheckpointBase*>(scene->getChildren().empty() ? nullptr : scene->getChildren()[0]);
        ASSERT_NE(cp, nullptr);
        EXPECT_NE(cp->getLevelLayer(), nullptr);
    }
    const std::vector<int> registered = qv::CheckpointBase::registeredLevels();
    EXPECT_EQ(std::set<int>(registered.begin(), registered.end()), used) << "a level no checkpoint opens";
}

// The pairs are written out by hand, so a level registered under another's id is caught, which the
// comparison of id sets alone would miss. A new level needs its own pair here.
TEST_F(LevelTable, EachLevelIdOpensItsLevelClass)
{
    using Check = std::function<bool(eng::Node*)>;
    const std::pair<int, Check> classes[] = {
        {3, &is<qv::FrogCrossRiverLayer>},  {4, &is<qv::BuildTentLayer>},
        {5, &is<qv::CatchEarthwormLayer>},  {6, &is<qv::MakeHammockLayer>},
        {7, &is<qv::CatchFruitsLayer>},     {8, &is<qv::StargazingLayer>},
        {9, &is<qv::PrepareFoodLayer>},     {10, &is<qv::WashBucketLayer>},
        {11, &is<qv::BelostLayer>},         {12, &is<qv::PrepareFishingLayer>},
        {13, &is<qv::HarvestCarrotsLayer>}, {14, &is<qv::FightMosquitoesLayer>},
        {15, &is<qv::TakeTheStoveLayer>},   {16, &is<qv::WashCarLayer>},
        {17, &is<qv::FishingLayer>},        {18, &is<qv::BBQLayer>},
        {19, &is<qv::CarRepairingLayer>},
    };
    for (const auto& [level, isItsClass] : classes) {
        SCOPED_TRACE("level " + std::to_string(level));
        // 1000 plus the level id is a checkpoint that uses the level: level 3 is opened through
        // 1003.
        qv::CheckpointBase* cp = open(1000 + level);
        ASSERT_NE(cp, nullptr);
        EXPECT_TRUE(isItsClass(cp->getLevelLayer()));
    }
}

// An opener set by hand goes before the registered one without erasing it, and setting null brings
// the registered one back.
TEST_F(LevelTable, AReplacedLevelGivesWayToTheRegisteredOneAgain)
{
    int opened = 0;
    qv::CheckpointBase::setLevelOpener(18, [&](qv::CheckpointBase*) -> eng::Node* {
        ++opened;
        return nullptr;
    });
    EXPECT_EQ(open(1018)->getLevelLayer(), nullptr);
    EXPECT_EQ(opened, 1);
    qv::CheckpointBase::setLevelOpener(18, nullptr);
    EXPECT_TRUE(is<qv::BBQLayer>(open(1018)->getLevelLayer()));
    EXPECT_EQ(opened, 1);
}

// A second opener for an id, or an empty one, is refused: the level's own stays.
TEST_F(LevelTable, AnIdTakesOneOpenerOnly)
{
    // Stays 0 to the end, which shows that the refused opener was not kept and called later.
    int opened = 0;
    const qv::CheckpointBase::LevelOpener other = [&](qv::CheckpointBase*) -> eng::Node* {
        ++opened;
        return nullptr;
    };
    // Level 18 was taken when the program loaded, so this call is refused although its opener is
    // valid.
    EXPECT_FALSE(qv::CheckpointBase::registerLevel(18, other, "a second file"));
    // No level uses 30, so only the empty opener can be the reason for this refusal.
    EXPECT_FALSE(qv::CheckpointBase::registerLevel(30, nullptr, "a file"));
    EXPECT_TRUE(is<qv::BBQLayer>(open(1018)->getLevelLayer()));
    EXPECT_EQ(opened, 0);
    // The refused id must not be listed either, or the comparison with the checkpoint table would
    // find a level that no checkpoint opens.
    const auto ids = qv::CheckpointBase::registeredLevels();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 30), 0);
}

}  // namespace
