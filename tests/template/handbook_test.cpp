// The handbook: its table read from "GameData/SubGameInfo.csv", the unlock and "new" flags per
// entry number with their count, and the screen listing the entries, greying locked ones,
// marking new ones, clearing the marks when left and closing to the registered scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/Widgets.h"
#include "support/foundation_env.h"
#include "template/screens/HandBook.h"
#include "template/ui/QVUIHelper.h"

namespace {

// Numbers that are not 1 to n, so clearing by position and clearing by number differ.
const char* const kTable =
    "no,title,icon,introResources,description\n"
    "3,Odd,ImagesExtension/handbook/odd.png,intro/odd,\"Find it, fast\"\n"
    "7,Cards,ImagesExtension/handbook/memory.png,intro/memory,Pairs\n"
    "12,Sort,ImagesExtension/handbook/sorting.png,intro/sorting,Order\n";

class HandBook : public foundation_test::GameEnv {
protected:
    void SetUp() override
    {
        GameEnv::SetUp();
        asset("GameData/SubGameInfo.csv", kTable);
        for (const char* file : {"Ccs/Extension/Pack/HandBookScene/HandBookScene.csb",
                                 "Ccs/Extension/Pack/HandBookScene/HandBookNode.csb"}) {
            std::ifstream in(foundation_test::sampleAssets() + "/" + file);
            std::stringstream text;
            text << in.rdbuf();
            asset(file, text.str());
        }
        for (const char* image : {"template/bg", "template/close", "template/row", "template/getit", "template/new",
                                  "handbook/odd", "handbook/memory", "handbook/sorting"}) {
            assets.writePng(std::string("ImagesExtension/") + image + ".png", 30, 30);
        }
    }
    static HandBookService* service() { return HandBookService::getInstance(); }
    static void step(int frames = 1) { eng::Director::getInstance()->advance(frames, 1.0f / 60); }
    static void wait(float seconds) { eng::Director::getInstance()->advanceTime(seconds); }
    static eng::Node* seek(eng::Node* root, const std::string& name)
    {
        return qv::QVUIHelper::getInstance()->seekNodeByName(root, name);
    }
    HandBookScene* open()
    {
        eng::Scene* base = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(base);
        step();
        eng::Scene* scene = HandBookScene::scene();
        eng::Director::getInstance()->pushScene(scene);
        step();
        return scene->getChildren().empty() ? nullptr : dynamic_cast<HandBookScene*>(scene->getChildren()[0]);
    }
};

TEST_F(HandBook, TableEntriesAndLookUpsFallBackToTheDefaultEntry)
{
    ASSERT_EQ(service()->getHandBookDataCount(), 3);
    EXPECT_EQ(service()->getDataAtIndex(0).description, "Find it, fast");
    EXPECT_EQ(service()->getDataAtIndex(2).title, "Sort");
    EXPECT_EQ(service()->getDataByNo(7).title, "Cards");
    EXPECT_EQ(service()->getDataByTitle("Sort").no, 12);
    for (const HandBookData& missing : {service()->getDataAtIndex(3), service()->getDataAtIndex(-1),
                                        service()->getDataByNo(99), service()->getDataByTitle("sort")}) {
        EXPECT_EQ(missing.no, 0);
        EXPECT_EQ(missing.title, "null");
        EXPECT_EQ(missing.icon, "null");
    }
    // A caller writing into the default entry does not change the next failed look-up.
    service()->getDataByNo(99).title = "changed";
    EXPECT_EQ(service()->getDataByNo(98).title, "null");
}

TEST_F(HandBook, FlagsCountOnlyRealChangesAndClearByTheEntriesOwnNumbers)
{
    eng::UserDefault* store = eng::UserDefault::getInstance();
    service()->setHandBookNodeUnlockAtNo(12, true);
    EXPECT_TRUE(store->getBoolForKey("12HandBookNodeUnlock", false));
    EXPECT_TRUE(service()->isHandBookNodeAtNoDirty(12));
    EXPECT_EQ(service()->dirtyHandBookNodeCount(), 1);
    service()->setHandBookNodeUnlockAtNo(12, true);
    service()->setHandBookNodeAtNoDirty(12, true);
    EXPECT_EQ(service()->dirtyHandBookNodeCount(), 1);
    service()->setHandBookNodeUnlockAtNo(3, true);
    EXPECT_EQ(service()->dirtyHandBookNodeCount(), 2);
    service()->cleanAllHandBookNode();
    EXPECT_FALSE(service()->isHandBookNodeAtNoDirty(12));
    EXPECT_FALSE(service()->isHandBookNodeAtNoDirty(3));
    EXPECT_EQ(service()->dirtyHandBookNodeCount(), 0);
    EXPECT_TRUE(service()->isHandBookNodeUnlockAtNo(12));
}

// Rows: unlocked and new (badge, white), locked with a stale "new" flag (grey, no badge, button
// off). Leaving clears the marks; closing goes to the registered scene after 0.6 s.
TEST_F(HandBook, ScreenListsEntriesAndClosesToTheRegisteredScene)
{
    service()->setHandBookNodeUnlockAtNo(3, true);
    service()->setHandBookNodeAtNoDirty(7, true);
    HandBookScene* handbook = open();
    ASSERT_NE(handbook, nullptr);
    auto* table = dynamic_cast<eng::ext::TableView*>(handbook->getChildByTag(2)->getChildByTag(1));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(handbook->getChildByTag(2)->getChildByName("ListView"), nullptr);
    ASSERT_EQ(table->cellCount(), 3);
    auto* odd = dynamic_cast<HandBookNode*>(table->cellAtIndex(0));
    auto* cards = dynamic_cast<HandBookNode*>(table->cellAtIndex(1));
    ASSERT_NE(odd, nullptr);
    ASSERT_NE(cards, nullptr);
    EXPECT_TRUE(odd->getEnable());
    EXPECT_TRUE(seek(odd, "new")->isVisible());
    EXPECT_EQ(dynamic_cast<eng::ui::Text*>(seek(odd, "description"))->getString(), "Odd");
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(seek(odd, "pic"))->getTextureFileName(), "ImagesExtension/handbook/odd.png");
    EXPECT_FALSE(cards->getEnable());
    EXPECT_FALSE(seek(cards, "new")->isVisible());
    EXPECT_EQ(cards->getColor().r, 166);
    EXPECT_FALSE(dynamic_cast<eng::ui::Button*>(seek(cards, "button"))->isEnabled());

    eng::Scene* next = nullptr;
    service()->pushSceneFun(
        "willReplaceScene", [&next] { return next = eng::Scene::create(); }, false);
    handbook->onCloseCallback(nullptr);
    wait(0.5f);
    EXPECT_EQ(next, nullptr);
    wait(0.2f);
    step();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), next);
    EXPECT_EQ(service()->dirtyHandBookNodeCount(), 0);
    EXPECT_FALSE(service()->isHandBookNodeAtNoDirty(3));
}

// More entries than fit: scrolling reuses the rows that left the view, and every row shows
// its own entry, with one "new" pulse at most, however often it was reused.
TEST_F(HandBook, ReusedRowsShowTheirOwnEntryWithOnePulseAtMost)
{
    std::string table = "no,title,icon,introResources,description\n";
    for (int no = 1; no <= 14; ++no) {
        table += std::to_string(no) + ",Game" + std::to_string(no) + ",ImagesExtension/handbook/odd.png,i,d\n";
        if (no % 3 != 0) service()->setHandBookNodeUnlockAtNo(no, true);  // unlocked and new
    }
    asset("GameData/SubGameInfo.csv", table);
    HandBookScene* handbook = open();
    ASSERT_NE(handbook, nullptr);
    auto* list = dynamic_cast<eng::ext::TableView*>(handbook->getChildByTag(2)->getChildByTag(1));
    ASSERT_NE(list, nullptr);
    ASSERT_LT(list->cellCount(), 14) << "every entry fits: nothing is reused";
    const float top = list->getContentOffset().y;
    for (int sweep = 0; sweep < 3; ++sweep) {
        for (int down = 0; down <= 40; ++down) {
            list->setContentOffset(eng::Vec2(0, std::min(0.0f, top - top * static_cast<float>(down) / 40)));
            step();
        }
        for (int up = 40; up >= 0; --up) {
            list->setContentOffset(eng::Vec2(0, std::min(0.0f, top - top * static_cast<float>(up) / 40)));
            step();
        }
    }
    EXPECT_GT(list->freeCellCount(), 0);
    for (long index = 0; index < 14; ++index) {
        list->setContentOffset(eng::Vec2(0, std::min(0.0f, top - top * static_cast<float>(index) / 13)));
        step();
        auto* row = dynamic_cast<HandBookNode*>(list->cellAtIndex(index));
        ASSERT_NE(row, nullptr) << index;
        const int no = static_cast<int>(index) + 1;
        EXPECT_EQ(dynamic_cast<eng::ui::Text*>(seek(row, "description"))->getString(), "Game" + std::to_string(no));
        eng::Node* badge = seek(row, "new");
        EXPECT_EQ(badge->isVisible(), no % 3 != 0) << no;
        EXPECT_EQ(row->getEnable(), no % 3 != 0) << no;
        EXPECT_EQ(badge->getNumberOfRunningActions(), no % 3 != 0 ? 1u : 0u) << no;
    }
}

// No scene registered: closing goes back to the scene below (logged); a row whose layout fails
// is an empty cell.
TEST_F(HandBook, ClosingWithoutARegisteredSceneGoesBackAndBrokenRowsStayEmpty)
{
    service()->pushSceneFun("willReplaceScene", nullptr, false);
    asset("Ccs/Extension/Pack/HandBookScene/HandBookNode.csb", "not a layout");
    HandBookScene* handbook = open();
    ASSERT_NE(handbook, nullptr);
    auto* table = dynamic_cast<eng::ext::TableView*>(handbook->getChildByTag(2)->getChildByTag(1));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->cellCount(), 3);
    EXPECT_NE(table->cellAtIndex(0), nullptr);
    EXPECT_EQ(dynamic_cast<HandBookNode*>(table->cellAtIndex(0)), nullptr);
    EXPECT_EQ(eng::Director::getInstance()->getSceneCount(), 2u);
    handbook->onCloseCallback(nullptr);
    wait(0.7f);
    step();
    EXPECT_EQ(eng::Director::getInstance()->getSceneCount(), 1u);
    EXPECT_TRUE(eng::logContains("handbook: no scene registered under willReplaceScene"));
}

}  // namespace
