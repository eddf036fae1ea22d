// The mini-game menu's grid (rows, top row first, taps against drags) and its count-up of
// won diamonds, and the box, prop and price pop-ups.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Game/GameDefine.h"
#include "MiniGames/Shell/MiniGameMainPage.h"
#include "MiniGames/Shell/MiniGamePopups.h"
#include "MiniGames/Shell/MiniGameResult.h"
#include "engine/eng.h"
#include "support/minigame_env.h"
#include "template/services/GameDiamondService.h"

namespace {

using minigame_test::MiniGameScreens;

// A grid owner with plain cells that count their taps.
struct StubGrid : MiniGameScrollViewDelegate {
    // Read by the grid through numberOfCellInScrollView, so a test that wants another number sets
    // it before grid() builds the view.
    int count = 9;
    std::vector<int> taps;
    // Not owned. While it is null the cells' handlers record only the tap; a test sets it after
    // grid() has returned the view to have heldByGrid filled as well.
    MiniGameScrollView* view = nullptr;
    std::vector<bool> heldByGrid;  // at each tap: the grid still holds the touch
    int numberOfCellInScrollView(MiniGameScrollView*) override { return count; }
    // Two cells a row make nine cells fill five rows, the last one holding a single cell.
    int numberOfCellInARow(MiniGameScrollView*) override { return 2; }
    eng::Size sizeOfCellInScrollView(MiniGameScrollView*) override { return eng::Size(152, 152); }
    // Each cell's handler captures the stub's address and its own index, so a cell must not be
    // tapped once the stub has gone out of scope.
    eng::MenuItem* itemInScrollViewAtIndex(MiniGameScrollView*, int index) override
    {
        auto* cell = eng::MenuItemImage::create("MiniGames/UICommon/gbar1.png", "MiniGames/UICommon/gbar2.png",
                                                [this, index](eng::Ref*) {
                                                    taps.push_back(index);
                                                    if (view != nullptr) heldByGrid.push_back(view->isDragging());
                                                });
        // The tests look cells up by this name, which keeps them independent of the order of the
        // container's children.
        cell->setName("cell" + std::to_string(index));
        return cell;
    }
};

// The tests share two kinds of set-up: a stub grid on a blank scene, or the real menu page left
// through a pushed scene and entered again through a pop. The second way stands for a played
// round, because the page shows won diamonds when it comes back.
class MiniGameMenu : public MiniGameScreens {
protected:
    // Puts the grid on a host node in a blank scene, runs one frame and finds the scroll view by
    // name inside the returned layer. The result is null if either is missing, so callers assert
    // on it first.
    MiniGameScrollView* grid(StubGrid& stub)
    {
        eng::Scene* scene = runBlankScene();
        eng::Node* host = eng::Node::create();
        scene->addChild(host);
        eng::Layer* layer = MiniGameScrollView::showPopupScrollViewWithDelegate(&stub, host);
        step();
        return layer ? dynamic_cast<MiniGameScrollView*>(layer->getChildByName("MiniGameScrollView")) : nullptr;
    }
    // Touches are given in world space while a cell sits inside a scrolled container, so the
    // middle of the node's own box is converted on each use and stays right after a scroll.
    static eng::Vec2 centreOf(eng::Node* n)
    {
        return n->convertToWorldSpace(eng::Vec2(n->getContentSize().width / 2, n->getContentSize().height / 2));
    }
    // One move straight to the end point and a release there: the travel is exactly dy, with no
    // sideways part.
    static void drag(const eng::Vec2& from, float dy)
    {
        eng::input::touchBegan(0, from);
        eng::input::touchMoved(0, from + eng::Vec2(0, dy));
        eng::input::touchEnded(0, from + eng::Vec2(0, dy));
    }
};

TEST_F(MiniGameMenu, NineGamesGiveFiveRowsWithTheTopRowShownFirst)
{
    StubGrid stub;
    MiniGameScrollView* scroll = grid(stub);
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->isTouchable());
    const eng::Size container = scroll->getContainer()->getContentSize();
    EXPECT_FLOAT_EQ(container.height, 6 * 152);  // five rows and one spare
    // The container's origin is its lower edge, so showing its top means shifting it down by what
    // does not fit: the offset is the view height minus 912.
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, scroll->getViewSize().height - container.height);
    std::set<float> rows;
    for (int i = 0; i < 9; ++i)
        rows.insert(scroll->getContainer()->findDescendantByName("cell" + std::to_string(i))->getPositionY());
    // Two cells of a row share one y and collapse in the set, so nine cells leave five values.
    EXPECT_EQ(rows.size(), 5u);
    // The first cell's top edge is on screen, the last row is below the window.
    eng::Node* first = scroll->getContainer()->findDescendantByName("cell0");
    EXPECT_GT(centreOf(first).y, 240);
    // A centre below 0 is under the window's lower edge, so the last row needs scrolling to be
    // seen.
    EXPECT_LT(centreOf(scroll->getContainer()->findDescendantByName("cell8")).y, 0);
}

// The limit between a tap and a scroll lies somewhere between 3 and 6 points times sizeScale; the
// test pins both sides of it, not the exact value.
TEST_F(MiniGameMenu, ASmallDragStillTapsACellALargerOneOnlyScrolls)
{
    StubGrid stub;
    MiniGameScrollView* scroll = grid(stub);
    ASSERT_NE(scroll, nullptr);
    eng::Node* cell = scroll->getContainer()->findDescendantByName("cell0");
    drag(centreOf(cell), 3 * sizeScale);
    EXPECT_EQ(stub.taps, std::vector<int>{0});
    // Read after the first drag, so that a small shift made by that drag cannot pass for the
    // scroll of the second.
    const float before = scroll->getContentOffset().y;
    drag(centreOf(cell), 6 * sizeScale);
    EXPECT_EQ(stub.taps.size(), 1u);
    EXPECT_NE(scroll->getContentOffset().y, before);
}

// The tapped cell's handler runs while the grid still holds the touch, before the grid's own
// end of the touch.
TEST_F(MiniGameMenu, ACellActsBeforeTheGridLetsGoOfTheTouch)
{
    StubGrid stub;
    MiniGameScrollView* scroll = grid(stub);
    ASSERT_NE(scroll, nullptr);
    // Possible only now, since the view does not exist before grid() returns; from here on each
    // tap also records isDragging().
    stub.view = scroll;
    eng::input::tap(centreOf(scroll->getContainer()->findDescendantByName("cell1")));
    EXPECT_EQ(stub.taps, std::vector<int>{1});
    EXPECT_EQ(stub.heldByGrid, std::vector<bool>{true});
    EXPECT_FALSE(scroll->isDragging()) << "and then the grid let go";
}

// With one cell there is nothing to scroll and isTouchable() is false, yet the cell must still get
// its taps. The second tap shows that the first one left no touch behind that blocks the next.
TEST_F(MiniGameMenu, AGridThatFitsItsViewStillTakesTaps)
{
    StubGrid stub;
    stub.count = 1;
    MiniGameScrollView* scroll = grid(stub);
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->isTouchable());
    eng::Node* cell = scroll->getContainer()->findDescendantByName("cell0");
    eng::input::tap(centreOf(cell));
    eng::input::tap(centreOf(cell));
    EXPECT_EQ(stub.taps, (std::vector<int>{0, 0}));
}

// Forty-five diamonds at two a tick take 23 ticks: 22 of them add 44, and the last adds the odd
// one.
TEST_F(MiniGameMenu, FortyFiveWonDiamondsCountUpTwoAtATime)
{
    eng::Director::getInstance()->runWithScene(MiniGameMainPage::scene());
    step(2);
    auto* page = layerOf<MiniGameMainPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getShownBalance(), 20);
    // The round was played and paid (as the result's quit does), then the menu comes back.
    eng::Director::getInstance()->pushScene(eng::Scene::create());
    // The pushed scene needs a frame to take the menu's place; the win is set while the menu is
    // away, so that coming back is what starts the count-up.
    step();
    MiniGameService::getInstance()->setGlobleGameId(2);
    // The amount to show and the real balance are kept by two services. Both get 45, so the shown
    // number starts at 20 and ends at the true balance of 65.
    MiniGameService::getInstance()->setGetCoin(45);
    GameDiamondService::getInstance()->addDiamond(45);
    eng::Director::getInstance()->popScene();
    step();
    std::vector<int> shown;
    for (int frame = 0; frame < 180; ++frame) {
        step();
        // Only changes are recorded: frames that repeat the last number add nothing, and each
        // entry after the first is one tick.
        if (shown.empty() || shown.back() != page->getShownBalance()) shown.push_back(page->getShownBalance());
    }
    ASSERT_EQ(shown.size(), 24u);  // 20, then 23 ticks
    EXPECT_EQ(shown[1], 22);
    // 20 + 22 x 2 = 64; one diamond is left for the final tick, which must not overshoot to 66.
    EXPECT_EQ(shown[22], 64);
    EXPECT_EQ(shown.back(), 65);
    // The won amount is used up by the showing, so the next return to the menu does not show it
    // again.
    EXPECT_EQ(MiniGameService::getInstance()->getGetCoin(), 0);
    EXPECT_FALSE(find("flyingCoin")->isVisible());
}

// The won coin flies to the counter on the top bar whatever the window's height and the
// notch: the bar's point (bar width / 2 - plate width x 0.32, bar height / 2), which is the
// plate's point (0.18 of its width, half its height), in world space.
TEST_F(MiniGameMenu, TheWonCoinLandsOnTheCounterInEveryWindow)
{
    struct Case {
        float width, height, inset;
    };
    const Case cases[] = {{320, 480, 0}, {320, 569, 0}, {320, 569, 44}, {360, 780, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << " inset " << c.inset);
        // Every case needs its own window, so the director is reset before a new view is made and
        // before the page lays itself out.
        eng::Director::getInstance()->reset();
        // As start-up does on Android: 320 wide, the window's aspect, no border.
        view = eng::GLView::create("menu");
        view->setFrameSize(c.width, c.height);
        // The design height follows the window's aspect, so no border policy crops anything: 360 x
        // 780 gives 320 x 693.3.
        view->setDesignResolutionSize(320, 320 * c.height / c.width, eng::ResolutionPolicy::NO_BORDER);
        eng::Director::getInstance()->setOpenGLView(view);
        // Set before the page is created, since the bar's place under the notch depends on it.
        MiniGameUtil::setSafeAreaTopForTesting(c.inset);
        eng::Director::getInstance()->runWithScene(MiniGameMainPage::scene());
        step(2);
        auto* page = layerOf<MiniGameMainPage>();
        ASSERT_NE(page, nullptr);
        eng::Director::getInstance()->pushScene(eng::Scene::create());
        step();
        MiniGameService::getInstance()->setGlobleGameId(2);
        MiniGameService::getInstance()->setGetCoin(4);
        GameDiamondService::getInstance()->addDiamond(4);
        eng::Director::getInstance()->popScene();
        step();
        // The extra 0.05 s lets the flight finish, so the coin is read at rest.
        wait(0.3f + 0.5f + 0.05f);  // the coin starts after 0.3 s and flies for 0.5 s
        eng::Node* coin = find("flyingCoin");
        ASSERT_NE(coin, nullptr);
        // The coin and the plate hang under different parents, so their places can be compared
        // only in world space.
        const eng::Vec2 landed = coin->getParent()->convertToWorldSpace(coin->getPosition());
        eng::Node* plate = find("balanceLabel")->getParent();
        const eng::Size ps = plate->getContentSize();
        const eng::Vec2 counter = plate->convertToWorldSpace(eng::Vec2(ps.width * 0.18f, ps.height / 2));
        EXPECT_NEAR(landed.x, counter.x, 1e-2);
        EXPECT_NEAR(landed.y, counter.y, 1e-2);
        EXPECT_EQ(page->getCounterPosition(), landed);
        // On the bar, which stands under the notch at the top of the window.
        const float winHeight = eng::Director::getInstance()->getWinSize().height;
        // For a height of 569 and an inset of 44 the coin must land between 445 and 525.
        EXPECT_LT(landed.y, winHeight - c.inset);
        EXPECT_GT(landed.y, winHeight - c.inset - 80);
        // Time for the count-up to end, after which no won amount is left for the next case.
        step(120);
        EXPECT_EQ(MiniGameService::getInstance()->getGetCoin(), 0);
        // The inset is static state that would outlive this case; -1 takes the test value back.
        MiniGameUtil::setSafeAreaTopForTesting(-1);
    }
}

// Picking a game sets its free-play target, which decides the result's "reached".
TEST_F(MiniGameMenu, EachGamePlaysToItsFreePlayTarget)
{
    const struct {
        int id, target;
    } rows[] = {{1, 40}, {2, 50}, {3, 80}, {4, 5500}, {5, 10000}, {6, 1300}, {7, 70}, {8, 80}, {11, 0}};
    eng::Director::getInstance()->runWithScene(MiniGameMainPage::scene());
    step(2);
    auto* page = layerOf<MiniGameMainPage>();
    ASSERT_NE(page, nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        // A value that is no game's target, so a cell that sets nothing cannot pass on the number
        // left by the row before.
        MiniGameService::getInstance()->setTargetScore(-1);
        eng::MenuItemSprite* cell = nullptr;
        // Cells are matched by their tag, which is the game's id, and not by their place in the
        // grid.
        for (eng::MenuItemSprite* each : page->getCells()) {
            if (each->getTag() == row.id) cell = each;
        }
        ASSERT_NE(cell, nullptr);
        cell->activate();  // as a tap on it, scrolled into view or not
        step();
        EXPECT_EQ(MiniGameService::getInstance()->getTargetScore(), row.target);
        EXPECT_EQ(running()->getName(), "MiniGameReminder");
        // The result of a round at the target, and one short of it.
        for (int score : {row.target, row.target - 1}) {
            // A target of 0 has no score one short of it, so that row checks only that 0 counts as
            // reached.
            if (score < 0) continue;
            eng::Node* result = MiniGameResult::scene(score, 0, score);
            ASSERT_NE(result, nullptr);
            // This scene is never run, so nothing else keeps it alive while its layer is examined;
            // the release below balances it.
            result->retain();
            auto* layer = dynamic_cast<MiniGameResult*>(result->getChildren().front());
            ASSERT_NE(layer, nullptr);
            EXPECT_EQ(layer->isReached(), score >= row.target) << score;
            result->release();
        }
        // Takes the reminder off again, so that the next cell is activated from the menu.
        eng::Director::getInstance()->popScene();
        step();
    }
}

TEST_F(MiniGameMenu, TwoPaidRoundsInARowEachFlyTheirCoin)
{
    eng::Director::getInstance()->runWithScene(MiniGameMainPage::scene());
    step(2);
    auto* page = layerOf<MiniGameMainPage>();
    ASSERT_NE(page, nullptr);
    // The coin of the first round's cell moves to the second round's cell.
    for (int id : {2, 4}) {
        SCOPED_TRACE(id);
        eng::Director::getInstance()->pushScene(eng::Scene::create());
        step();
        MiniGameService::getInstance()->setGlobleGameId(id);
        MiniGameService::getInstance()->setGetCoin(4);
        GameDiamondService::getInstance()->addDiamond(4);
        eng::Director::getInstance()->popScene();
        step();
        eng::Node* coin = find("cellCoin");
        ASSERT_NE(coin, nullptr);
        // The coin hangs under the cell of the game just played; the second time round it must
        // have left cell 2 for cell 4.
        EXPECT_EQ(coin->getParent()->getTag(), id);
        step(120);
        EXPECT_EQ(MiniGameService::getInstance()->getGetCoin(), 0);
    }
    // 20 + 4 + 4: each of the two returns was counted once.
    EXPECT_EQ(page->getShownBalance(), 28);
}

TEST_F(MiniGameMenu, OneBoxAlwaysWinsAndDoneWaitsForTheShowing)
{
    eng::Scene* base = runBlankScene();
    (void)base;
    // A scene between the base and the box, standing for the one that a win closes along with the
    // box. The stack is then three high.
    eng::Director::getInstance()->pushScene(eng::Scene::create());
    step();
    MiniGamePropInfo* prop = MiniGamePropInfo::create();
    prop->setPicName("MiniGames/UICommon/gem1.png");
    prop->setKeyName("PROP_SHIELD");
    MiniGameService::getInstance()->setTargetModeInfo(prop);
    eng::Director::getInstance()->pushScene(MiniGameBoxScene::scene(1));
    step();
    auto* box = layerOf<MiniGameBoxScene>();
    ASSERT_NE(box, nullptr);
    // Box tags start at 10, so with a single box the winner can only be 10.
    EXPECT_EQ(box->getWinningTag(), 10);
    ASSERT_TRUE(eng::input::tapNode("box0"));
    EXPECT_TRUE(box->getIsWin());
    step(61);
    EXPECT_EQ(box->getBoxPhase(), 3);
    EXPECT_TRUE(MiniGameService::getInstance()->getBoolForKey("PROP_SHIELD", false));
    // The prop is already stored in phase 3, but the showing still runs: the call must leave all
    // three scenes in place.
    box->DoneProcess(nullptr);  // too early
    step();
    EXPECT_EQ(eng::Director::getInstance()->getSceneCount(), 3u);
    step(120);
    EXPECT_EQ(box->getBoxPhase(), 4);
    // The second call comes before the pops have taken effect and must not add pops of its own.
    box->DoneProcess(nullptr);
    box->DoneProcess(nullptr);
    step();
    EXPECT_EQ(eng::Director::getInstance()->getSceneCount(), 1u);  // a win pops twice
    MiniGameService::getInstance()->setTargetModeInfo(nullptr);
}

// The opened box grows on its way to (the panel's x, 0.35 of the design height), both
// points of the panel's own space; the panel is narrower than the design.
TEST_F(MiniGameMenu, TheOpenedBoxMovesToThePanelsXAtAThirdOfTheHeight)
{
    runBlankScene();
    eng::Director::getInstance()->pushScene(MiniGameBoxScene::scene(2));
    step();
    auto* box = layerOf<MiniGameBoxScene>();
    ASSERT_NE(box, nullptr);
    eng::Node* panel = box->getPanel();
    ASSERT_NE(panel, nullptr);
    // Guards the test itself: if the panel's middle and its x were equal, the check below could
    // not tell which of them the box moved to.
    ASSERT_NE(panel->getContentSize().width / 2, panel->getPositionX());
    ASSERT_TRUE(eng::input::tapNode("box1"));
    eng::Node* chosen = find("chosenBox");
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->getParent(), panel);
    wait(0.6f);
    EXPECT_FLOAT_EQ(chosen->getPositionX(), panel->getPositionX());
    // 480 x 0.35 = 168, measured in the panel's space because the box is the panel's child.
    EXPECT_FLOAT_EQ(chosen->getPositionY(), 480 * 0.35f);
    EXPECT_FLOAT_EQ(chosen->getScale(), 0.85f);
}

// The winner is drawn when the layer is created, so no scene has to run. With an even draw, the
// chance that 60 draws miss one of the boxes is below one in a billion.
TEST_F(MiniGameMenu, ThreeBoxesDrawTheirWinnerAmongThem)
{
    std::set<int> winners;
    for (int i = 0; i < 60; ++i) {
        MiniGameBoxScene* box = MiniGameBoxScene::create(3);
        ASSERT_NE(box, nullptr);
        winners.insert(box->getWinningTag());
    }
    EXPECT_EQ(winners, (std::set<int>{10, 11, 12}));
}

struct CountingBuyer : MiniGamePurchaseFinishedDelegate {
    int finished = 0;
    void purchaseFinished(eng::Node*) override { ++finished; }
};

// Two pop-ups over a balance of 20: at 300 nothing may be spent, by the button or by a direct
// call; at 5 the price is taken once, leaving 15.
TEST_F(MiniGameMenu, UnlockSpendsExactlyThePriceOnceAndOnlyWhenAffordable)
{
    eng::Scene* scene = runBlankScene();
    CountingBuyer buyer;
    scene->addChild(MiniGamePurchasePopLayer::scene(300, &buyer), 50);
    step();
    auto* dear = layerOf<MiniGamePurchasePopLayer>();
    ASSERT_NE(dear, nullptr);
    EXPECT_EQ(dear->getBalance(), 20);
    EXPECT_FALSE(dear->getUnlockButton()->isEnabled());
    // Called directly, past the disabled button, so the handler has to check the balance itself.
    dear->onUnlock(nullptr);
    EXPECT_EQ(buyer.finished, 0);
    ASSERT_TRUE(eng::input::tapNode("purchaseCloseButton"));
    step();
    EXPECT_EQ(find("MiniGamePurchasePopLayer"), nullptr);

    scene->addChild(MiniGamePurchasePopLayer::scene(5, &buyer), 50);
    step();
    ASSERT_TRUE(eng::input::tapNode("purchaseUnlockButton"));
    // A second tap in the same frame, before the pop-up is gone. It must not pay again, which
    // would leave 10.
    eng::input::tapNode("purchaseUnlockButton");
    step();
    EXPECT_EQ(buyer.finished, 1);
    EXPECT_EQ(GameDiamondService::getInstance()->getDiamondCount(), 15);
    EXPECT_EQ(find("MiniGamePurchasePopLayer"), nullptr);
}

TEST_F(MiniGameMenu, ThePropPopUpsUseOpensTheMenu)
{
    runBlankScene();
    MiniGamePropInfo* prop = MiniGamePropInfo::create();
    eng::Director::getInstance()->pushScene(MiniGameCommomPopLayer::scene(prop));
    step();
    EXPECT_EQ(MiniGameService::getInstance()->getTargetModeInfo(), prop);
    ASSERT_TRUE(eng::input::tapNode("propUseButton"));
    eng::input::tapNode("propUseButton");
    step();
    EXPECT_EQ(running()->getName(), "MiniGameMainPage");
    // The blank scene, the pop-up and one menu: the menu is pushed on top, and the double tap
    // pushes it only once.
    EXPECT_EQ(eng::Director::getInstance()->getSceneCount(), 3u);
    MiniGameService::getInstance()->setTargetModeInfo(nullptr);
}

}  // namespace
