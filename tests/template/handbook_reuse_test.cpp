// The handbook with more entries than fit on the screen: rows that scroll out are reused. Its
// own program, because the handbook service keeps the first table it loads in a process.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/TableView.h"
#include "engine/Widgets.h"
#include "support/handbook_env.h"

namespace {

using handbook_test::HandBook;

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

}  // namespace
