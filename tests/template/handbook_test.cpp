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
#include "support/handbook_env.h"
#include "template/screens/HandBook.h"
#include "template/ui/QVUIHelper.h"

namespace {

using handbook_test::HandBook;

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
