// The list scroll view: rows filled from the data interface, the inner container's height,
// the spare space of a short list, and counts that lay out nothing.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Game/GameDefine.h"
#include "Game/UICommon/PopLayer/QVLayers.h"
#include "Game/UICommon/Widgets/ListScrollView.h"
#include "engine/Director.h"

namespace {

// Checks how the list scroll view lays out rows, using a fake data source whose counts, margins
// and cell size are plain fields a test can set. On reloadData the list asks this source for its
// numbers and then for one node per index; the source logs the indexes and tags each node with its
// own. The fixture's cell helper finds nodes again by that tag, so positions can be checked by
// index. The list works from a pointer to the source, which therefore has to outlive it.
struct Data : qv::ListScrollViewInterface {
    int cells = 0, perRow = 1;
    float top = 0, bottom = 0;
    eng::Size cell{90, 50};
    std::set<int> empty;  // indexes without a node
    // Grows across reloads; a test that wants the indexes of a single reload clears it first.
    std::vector<int> asked;
    int numberOfCellsInListScrollView(qv::ListScrollView*) override { return cells; }
    int numberOfCellsPerRowInListScrollView(qv::ListScrollView*) override { return perRow; }
    float topMarginOfListScrollView(qv::ListScrollView*) override { return top; }
    float bottomMarginOfListScrollView(qv::ListScrollView*) override { return bottom; }
    eng::Size cellSizeOfListScrollView(qv::ListScrollView*) override { return cell; }
    eng::Node* cellAtIndexOfListScrollView(qv::ListScrollView*, int index) override
    {
        asked.push_back(index);
        // The index is logged before this check, so one without a node still counts as asked.
        if (empty.count(index)) return nullptr;
        eng::Node* n = eng::Node::create();
        // Smaller than the 90 x 50 slot, so column steps of 90 and row steps of 50 can be told
        // apart from the node's own size.
        n->setContentSize(eng::Size(80, 40));
        n->setTag(index);
        return n;
    }
};

class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scale is a global shared with other tests, so the old value is kept here and put
        // back in TearDown.
        savedScale = qv::scale;
        qv::scale = 0.5f;  // cells sit 3 points in from the left
        list = qv::ListScrollView::create();
        // Keeps the list alive across the test, as it has no parent node to hold it; the release
        // in TearDown pairs with this.
        list->retain();
        list->setContentSize(eng::Size(300, 200));
        list->setInterface(&data);
    }
    void TearDown() override
    {
        list->release();
        qv::scale = savedScale;
        eng::Director::getInstance()->reset();
    }
    // Gives null when no node was placed for the index.
    eng::Node* cell(int index) const { return list->getInnerContainer()->getChildByTag(index); }

    Data data;
    qv::ListScrollView* list = nullptr;
    float savedScale = 1;
};

TEST_F(ListViewTest, SevenCellsInRowsOfThree)
{
    data.cells = 7;
    data.perRow = 3;
    data.top = 10;
    data.bottom = 20;
    list->reloadData();
    EXPECT_EQ(list->getRowCount(), 3);
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 7u);
    EXPECT_EQ(data.asked, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // 3 rows of 50 and margins of 30 leave 20 spare in a view 200 high.
    EXPECT_EQ(list->getInnerContainerSize(), eng::Size(300, 200));
    struct Where {
        int index;
        float x, y;
    };
    // Columns are 90 apart and start at 45 + 3 = 48, giving 48, 138 and 228. Rows go down by 50
    // from 170. The long list below has the same rows and margins but no spare space and starts at
    // 150, so the 20 spare points lift the rows here by 20.
    const Where where[] = {
        {0, 48, 170}, {1, 138, 170}, {2, 228, 170},
        {3, 48, 120}, {5, 228, 120}, {6, 48, 70},  // the last row holds one cell
    };
    for (const auto& w : where) {
        SCOPED_TRACE(w.index);
        ASSERT_NE(cell(w.index), nullptr);
        EXPECT_FLOAT_EQ(cell(w.index)->getPositionX(), w.x);
        EXPECT_FLOAT_EQ(cell(w.index)->getPositionY(), w.y);
    }
    EXPECT_EQ(list->getDirection(), qv::ListScrollView::Direction::VERTICAL);
}

TEST_F(ListViewTest, LongListsGrowTheContainer)
{
    data.cells = 12;
    data.perRow = 4;
    data.top = 10;
    data.bottom = 20;
    list->setContentSize(eng::Size(300, 100));
    list->reloadData();
    EXPECT_EQ(list->getRowCount(), 3);
    // 10 + 3 * 50 + 20 = 180 is more than the view's 100, so the container takes the content's
    // height and the list can scroll.
    EXPECT_EQ(list->getInnerContainerSize(), eng::Size(300, 180));
    EXPECT_FLOAT_EQ(cell(0)->getPositionY(), 150);  // no spare space
    EXPECT_FLOAT_EQ(cell(11)->getPositionY(), 50);
    // Index 11 is column 11 % 4 = 3, at x 318. That is beyond the 300 width: columns are not
    // squeezed to fit.
    EXPECT_FLOAT_EQ(cell(11)->getPositionX(), 3 * 90 + 45 + 3);
}

TEST_F(ListViewTest, EmptyCellsLeaveTheirPlace)
{
    data.cells = 6;
    data.perRow = 3;
    // One gap in the middle of each row, so a node on either side shows whether its neighbours
    // moved.
    data.empty = {1, 4};
    list->reloadData();
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 4u);
    EXPECT_EQ(cell(1), nullptr);
    EXPECT_FLOAT_EQ(cell(2)->getPositionX(), 228);  // not moved into the gap
}

TEST_F(ListViewTest, ReloadReplacesTheCells)
{
    data.cells = 5;
    data.perRow = 2;
    list->reloadData();
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 5u);
    data.cells = 2;
    list->reloadData();
    // Two and not seven: the old cells are removed before the new ones go in.
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 2u);
    EXPECT_EQ(list->getRowCount(), 1);
}

TEST_F(ListViewTest, CountsThatLayOutNothing)
{
    struct Case {
        int cells, perRow;
    };
    // Zero and negative values for both counts. A zero per row has to be caught before the row
    // count is worked out, as it would be the divisor.
    const Case cases[] = {{0, 3}, {-2, 3}, {7, 0}, {7, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cells << " / " << c.perRow);
        data.cells = c.cells;
        data.perRow = c.perRow;
        data.asked.clear();
        list->reloadData();
        EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 0u);
        EXPECT_EQ(list->getRowCount(), 0);
        EXPECT_TRUE(data.asked.empty());
        // With nothing to show, the container falls back to the size of the view.
        EXPECT_EQ(list->getInnerContainerSize(), eng::Size(300, 200));
    }
    // A list without a source must accept a reload and stay empty.
    list->setInterface(nullptr);
    list->reloadData();
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 0u);
}

}  // namespace

namespace {

TEST_F(ListViewTest, ShownInANewLayer)
{
    data.cells = 4;
    data.perRow = 2;
    // The helper creates the list, sets its source and fills it, so the cells are there without a
    // reloadData call from the test.
    qv::UILayer* layer = qv::ListScrollView::showListScrollView(&data, eng::Size(200, 120));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getPosition(), eng::Vec2(0, 0));
    EXPECT_EQ(layer->getAnchorPoint(), eng::Vec2(0, 0));
    EXPECT_FALSE(layer->isIgnoreAnchorPointForPosition());
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    auto* shown = dynamic_cast<qv::ListScrollView*>(layer->getChildren()[0]);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isBounceEnabled());
    EXPECT_EQ(shown->getContentSize(), eng::Size(200, 120));
    EXPECT_EQ(shown->getInterface(), &data);
    EXPECT_EQ(shown->getInnerContainer()->getChildrenCount(), 4u);
    // Four cells at two per row.
    EXPECT_EQ(shown->getRowCount(), 2);
}

}  // namespace
