/*
 * Drives menus, a clipping node and table views in a running scene with simulated touches and
 * scrolling. One helper node records which menu items fired; another helper acts as both data
 * source and delegate of a table, counting the cells it makes or takes back from the queue. The
 * tests compare these records with the positions and cell counts that follow from the sizes given.
 */
#include <algorithm>

#include "EngineFixture.h"

using namespace eng;
using engtest::EngineTest;

namespace {

class MenuTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The three images share one size, and the alignment test below relies on the width of 40.
        asset("card.png", engtest::pngBytes(40, 60));
        asset("card_sel.png", engtest::pngBytes(40, 60));
        asset("card_off.png", engtest::pngBytes(40, 60));
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        steps(1);
    }
    Scene* scene = nullptr;
};

// Keeps the sender's name, so one callback can serve several items and the test still sees which
// one fired. The cast needs every sender to be a node, as menu items are.
class Target : public Node {
public:
    ENG_CREATE_FUNC(Target)
    void onCard(Ref* sender) { taps.push_back(static_cast<Node*>(sender)->getName()); }
    std::vector<std::string> taps;
};

TEST_F(MenuTest, TappingAnItemActivatesItsCallbackOnRelease)
{
    Target* target = Target::create();
    scene->addChild(target);
    auto onCard = [target](Ref* sender) { target->onCard(sender); };
    auto* a = MenuItemImage::create("card.png", "card_sel.png", "card_off.png", onCard);
    auto* b = MenuItemImage::create("card.png", "card_sel.png", "card_off.png", onCard);
    ASSERT_NE(a, nullptr);
    a->setName("a");
    b->setName("b");
    Menu* menu = Menu::create(a, b);
    // A new menu sits at the centre of the window; moving it to zero makes item positions equal to
    // the touch positions used below.
    menu->setPosition(Vec2::ZERO);
    a->setPosition(100, 100);
    b->setPosition(200, 100);
    scene->addChild(menu);
    input::touchBegan(0, Vec2(100, 100));
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(a->getSelectedImage()->isVisible());
    EXPECT_FALSE(a->getNormalImage()->isVisible());
    EXPECT_TRUE(target->taps.empty()) << "nothing until release";
    input::touchEnded(0, Vec2(100, 100));
    EXPECT_EQ(target->taps, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(a->isSelected());
    input::touchBegan(0, Vec2(100, 100));
    // The item under the finger at release is the one activated, so this touch fires b although it
    // began on a.
    input::touchMoved(0, Vec2(200, 100));  // slides onto b
    input::touchEnded(0, Vec2(200, 100));
    EXPECT_EQ(target->taps, (std::vector<std::string>{"a", "b"}));
    // From here on no tap may fire: one lands on a disabled item, one on no item and one on a
    // disabled menu, so the count stays at 2.
    b->setEnabled(false);
    EXPECT_TRUE(b->getDisabledImage()->isVisible());
    input::tap(Vec2(200, 100));
    input::tap(Vec2(300, 300));  // no item
    menu->setEnabled(false);
    input::tap(Vec2(100, 100));
    EXPECT_EQ(target->taps.size(), 2u);
}

TEST_F(MenuTest, MenuCentresOnTheWindowAndAlignsItems)
{
    auto* a = MenuItemImage::create("card.png", "card_sel.png");
    auto* b = MenuItemImage::create("card.png", "card_sel.png", [](Ref*) {});
    Menu* menu = Menu::create(a, b);
    Size win = Director::getInstance()->getWinSize();
    EXPECT_EQ(menu->getPosition(), Vec2(win.width / 2, win.height / 2));
    menu->alignItemsHorizontallyWithPadding(10);
    // Positions are relative to the menu. The row is 40 + 10 + 40 = 90 wide and starts at -45, so
    // the card centres fall at -25 and 25.
    EXPECT_EQ(a->getPosition(), Vec2(-25, 0));
    EXPECT_EQ(b->getPosition(), Vec2(25, 0));
    EXPECT_EQ(MenuItemImage::create("missing.png", ""), nullptr);
}

// The stencil follows the running state of its clipping node: it enters with it, leaves when
// another stencil replaces it, and the replacement leaves when the clipping node is removed.
TEST_F(MenuTest, ClippingNodeEntersItsStencil)
{
    Node* stencil = Node::create();
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.05f);
    scene->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    Node* other = Node::create();
    clip->setStencil(other);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(other->isRunning());
    clip->removeFromParent();
    EXPECT_FALSE(other->isRunning());
}

// Serves the table with rows of 100x40. The counters separate new cells from reused ones, which is
// how the tests see whether scrolling creates more than it must.
class Rows : public ext::TableViewDataSource, public ext::TableViewDelegate {
public:
    long numberOfCellsInTableView(ext::TableView*) override { return count; }
    Size tableCellSizeForIndex(ext::TableView*, long) override { return Size(100, 40); }
    ext::TableViewCell* tableCellAtIndex(ext::TableView* table, long idx) override
    {
        // The queue can be empty even with reuse on, as on the first fill, so a null result falls
        // through to making a cell.
        ext::TableViewCell* c = reuse ? table->dequeueCell() : nullptr;
        if (c != nullptr) {
            ++reused;
        } else {
            c = ext::TableViewCell::create();
            ++made;
        }
        // Set on both paths, because a reused cell still carries the name of its former row.
        c->setName("row" + std::to_string(idx));
        return c;
    }
    void scrollViewDidScroll(ext::ScrollView*) override { ++scrolls; }
    void tableCellTouched(ext::TableView*, ext::TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    long count = 6;
    bool reuse = false;
    int made = 0;
    int reused = 0;
    int scrolls = 0;
    std::vector<long> touched;
};

TEST_F(MenuTest, TableViewLaysCellsTopDownAndReportsTaps)
{
    Rows rows;
    auto* table = ext::TableView::create(&rows, Size(100, 120));
    table->setDelegate(&rows);
    scene->addChild(table);
    // The view is 120 high and a row 40, so three of the six rows fit.
    EXPECT_EQ(table->cellCount(), 3) << "only the rows in view are made";
    EXPECT_EQ(table->getContainer()->getContentSize(), Size(100, 240));
    // The y axis points up, so showing the top of 240 in a view of 120 takes an offset of 120 -
    // 240 = -120.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -120)) << "the first rows show";
    // Row 0 starts at 240 - 40 = 200 in the container, which the offset puts at 80 to 120 on
    // screen. Row 2 lands at 0 to 40, hence the two taps below.
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0, 200));
    input::tap(Vec2(50, 100));  // top row on screen: row 0
    input::tap(Vec2(50, 10));   // row 2
    EXPECT_EQ(rows.touched, (std::vector<long>{0, 2}));
    input::touchBegan(0, Vec2(50, 10));
    input::touchMoved(0, Vec2(50, 60));  // a drag is no tap
    input::touchEnded(0, Vec2(50, 60));
    EXPECT_EQ(rows.touched.size(), 2u);
    // The drag went up by 50, which moves the offset from -120 to -70.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -70));
    rows.count = 2;
    table->reloadData();
    EXPECT_EQ(table->cellCount(), 2);
    EXPECT_EQ(table->getContainer()->getChildrenCount(), 2u);
}

// Scrolling makes the rows that come into view and frees those that leave it; a freed cell
// comes back through dequeueCell as it was (its running action included) with its index reset.
TEST_F(MenuTest, TableViewReusesTheCellsThatLeftTheView)
{
    Rows rows;
    rows.count = 20;
    rows.reuse = true;
    auto* table = ext::TableView::create(&rows, Size(100, 120));
    table->setDelegate(&rows);
    scene->addChild(table);
    ASSERT_EQ(table->cellCount(), 3);
    EXPECT_EQ(rows.made, 3);
    ext::TableViewCell* first = table->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    // The endless action marks this cell, so the test can later tell that reuse did not clean it.
    first->runAction(RepeatForever::create(RotateBy::create(1.0f, 90)));
    // Asking for a row out of view gives null and does not make the cell.
    EXPECT_EQ(table->cellAtIndex(5), nullptr);

    // Down by two rows and a half: rows 2 to 5 show, 0 and 1 were freed and reused.
    table->setContentOffset(table->getContentOffset() + Vec2(0, 100));
    EXPECT_GT(rows.scrolls, 0) << "the delegate still hears the scrolling";
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    EXPECT_NE(table->cellAtIndex(2), nullptr);
    EXPECT_NE(table->cellAtIndex(5), nullptr);
    // The offset went from -680 to -580, so the view shows 580 to 700 of the container. Row 2
    // covers 680 to 720 and row 5 covers 560 to 600, both cut by an edge, which makes four rows.
    EXPECT_EQ(table->cellCount(), 4);
    EXPECT_EQ(rows.made, 4);
    // Rows 3, 4 and 5 came into view: two took the cells freed by rows 0 and 1, and one had to be
    // made.
    EXPECT_EQ(rows.reused, 2);
    EXPECT_EQ(table->getContainer()->getChildrenCount(), 4u);
    bool firstBack = false;
    // Which row receives the old cell is left open, so all four in view are searched.
    for (long i = 2; i <= 5; ++i) firstBack = firstBack || table->cellAtIndex(i) == first;
    ASSERT_TRUE(firstBack);
    EXPECT_EQ(first->getNumberOfRunningActions(), 1u) << "a reused cell keeps what it had";
    EXPECT_EQ(first->getName().substr(0, 3), "row");
    // Row by row to the end: never more than the view holds.
    while (table->getContentOffset().y < 0) {
        // The cap at 0 stops the last step at the end of the content, which also ends the loop.
        table->setContentOffset(Vec2(0, std::min(0.0f, table->getContentOffset().y + 10)));
        EXPECT_LE(table->cellCount(), 4);
    }
    EXPECT_EQ(rows.made, 4);
    ASSERT_NE(table->cellAtIndex(19), nullptr);
    EXPECT_EQ(table->cellAtIndex(19)->getPositionY(), 0.0f);
    EXPECT_EQ(table->cellAtIndex(19)->getIdx(), 19);

    // Reloading frees every cell; the rows in view come from the queue.
    const int before = rows.made;
    table->reloadData();
    // The end of the list shows three rows, and the four cells made so far are enough to fill the
    // view again without a new one.
    EXPECT_EQ(rows.made, before);
    EXPECT_NE(table->cellAtIndex(0), nullptr);
    // Reloading also returns to the top, so this point hits row 0 again.
    input::tap(Vec2(50, 100));
    EXPECT_EQ(rows.touched, std::vector<long>{0});
}

}  // namespace
