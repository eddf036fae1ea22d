/*
 * Builds the mini-game menu and runs its two interactions: picking a game and counting up a won
 * amount. scene() stacks background, page and top bar; the page's first update() then adds the
 * scrolling grid, which asks the page for its cells. A tap travels through the scroll view's touch
 * handlers to the cell's callback, which stores the chosen game in MiniGameService and pushes the
 * reminder scene. On return, onEnter() reads the won amount from that service and starts the chain
 * moveCoinToAim, then addCoinUpdate. Each cell's tag holds its game id and links these steps.
 */
#include "MiniGames/Shell/MiniGameMainPage.h"

#include <cmath>

#include "Game/GameDefine.h"
#include "MiniGames/Shell/MiniGameReminder.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Particles.h"
#include "template/services/KRAD.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"

namespace {
// Marks the medal among a cell's children, so a refresh can find and replace the old one.
const int kMedalTag = 100;

std::string common(const std::string& file)
{
    return MiniGameUtil::getUICommonPath(file);
}

// Larger wins count up in larger steps, from 1 to 10 per tick, so the counting time stays similar.
// A win of 100 first exceeds 90, at index 5, which gives 10 - 5 = 5 and about 20 ticks; 200 gives
// 10 and also 20 ticks. A win of 30 or less steps by 1.
int stepFor(int won)
{
    const int limits[] = {190, 170, 150, 130, 110, 90, 70, 50, 30};
    for (int i = 0; i < 9; ++i)
        if (won > limits[i]) return 10 - i;
    return 1;
}
}  // namespace

// --- MiniGameScrollView

MiniGameScrollView* MiniGameScrollView::createWithSize(const eng::Size& size, eng::Node* container)
{
    auto* view = eng::createObject<MiniGameScrollView>();
    if (view == nullptr || !view->initWithViewSize(size, container)) return nullptr;
    // The view is its own scroll delegate, which is how scrollViewDidScroll gets called. The
    // source of the cells is a separate delegate, set with setGridDelegate.
    view->setDelegate(view);
    return view;
}

eng::Layer* MiniGameScrollView::showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* delegate, eng::Node* host)
{
    KRADManager::showBanner(false, true, "");
    eng::Layer* layer = eng::Layer::create();
    MiniGameUtil::scaleLayerToLeftbottom(layer, kMiniGameSizeDevice);
    // The page passes itself as host, so its parent is the scene made by scene(). The running
    // scene is used only when there is no such parent.
    eng::Node* scene = host ? host->getParent() : nullptr;
    if (scene == nullptr) scene = eng::Director::getInstance()->getRunningScene();
    if (scene != nullptr) scene->addChild(layer, 1);
    const eng::Size w = eng::Director::getInstance()->getWinSize();
    const float width = kMiniGameSizeDevice.width;
    // The window height below the safe area, converted to design units by the width ratio. With a
    // design width of 320, a 640 x 1136 window and no safe area, this gives 320 * 1136 / 640 =
    // 568.
    const eng::Size viewSize(width, width * (w.height - MiniGameUtil::safeAreaTop()) / w.width);
    MiniGameScrollView* view = createWithSize(viewSize, eng::Layer::create());
    if (view == nullptr) return layer;
    view->setName("MiniGameScrollView");
    // Has to precede reloadData(), which returns at once without a grid delegate.
    view->setGridDelegate(delegate);
    view->setAnchorPoint(eng::Vec2(0, 0));
    view->setPosition(eng::Vec2(0, 0));
    view->reloadData();
    layer->addChild(view);
    return layer;
}

void MiniGameScrollView::reloadData()
{
    if (delegate == nullptr) return;
    if (getContainer()) getContainer()->removeAllChildren();
    cellSize = delegate->sizeOfCellInScrollView(this);
    if (MiniGameUtil::shouldShowHighRetinaImages()) {
        // Cell sizes are given for a 320 wide screen: at a window width of 640 a cell of 152
        // becomes 304.
        const float k = eng::Director::getInstance()->getWinSize().width / 320;
        cellSize = eng::Size(cellSize.width * k, cellSize.height * k);
    }
    cellCount = std::max(0, delegate->numberOfCellInScrollView(this));
    // At least 1, because the value divides the index below.
    const int perRow = std::max(1, delegate->numberOfCellInARow(this));
    // Rounds up, so a part-filled last row counts: 5 cells at 2 per row give (5 + 1) / 2 = 3 rows.
    const int rows = (cellCount + perRow - 1) / perRow;
    const eng::Size view = getViewSize();
    // One row more than the cells need, as spare room. Three rows of 152 give 4 * 152 = 608.
    const float height = (rows + 1) * cellSize.height;
    eng::Layer* container = eng::Layer::create();
    container->setAnchorPoint(eng::Vec2(0, 0));
    container->setPosition(eng::Vec2(0, 0));
    container->setContentSize(eng::Size(view.width, height));
    setContainer(container);
    touchable = height > view.height;
    setDirection(Direction::VERTICAL);
    std::vector<eng::MenuItem*> items;
    const eng::Size design = kMiniGameSizeDevice;
    for (int index = 0; index < cellCount; ++index) {
        eng::MenuItem* cell = delegate->itemInScrollViewAtIndex(this, index);
        // A refused cell leaves a gap, since positions follow from the index and later cells do
        // not move up.
        if (cell == nullptr) continue;
        const int i = index / perRow, j = index % perRow;
        cell->setAnchorPoint(eng::Vec2(0.5f, 1));
        // The anchor is the middle of the top edge and y grows upwards, so row 0 gets the highest
        // y. With 3 rows of 152, row 0 hangs from 456 and row 2 from 152, each raised by a fifth
        // of the design height.
        cell->setPosition(eng::Vec2(j * cellSize.width + cellSize.width / 2 + design.width * 0.02f,
                                    (rows - i) * cellSize.height + design.height * 0.2f));
        items.push_back(cell);
    }
    cellMenu = eng::Menu::createWithArray(items);
    cellMenu->setSwallowTouches(false);
    cellMenu->setPosition(eng::Vec2::ZERO);
    cellMenu->setEnabled(false);  // cells act through the grid's own touch handling
    container->addChild(cellMenu);
    // Lines up the container's top with the view's top, so the grid opens at its first row. A view
    // of 568 and a height of 608 give an offset of -40; a shorter grid gets a positive offset.
    setContentOffset(eng::Vec2(0, view.height - height));
}

eng::MenuItem* MiniGameScrollView::getTouchMenuItem(eng::Touch* touch) const
{
    if (cellMenu == nullptr || touch == nullptr) return nullptr;
    for (eng::Node* child : cellMenu->getChildren()) {
        auto* item = dynamic_cast<eng::MenuItem*>(child);
        if (item == nullptr || !item->isVisible()) continue;
        // Tests in the item's own space, so scrolling and scaling are already accounted for. Edges
        // count as inside, and where two cells touch the first child wins.
        const eng::Vec2 p = item->convertToNodeSpace(touch->getLocation());
        const eng::Size s = item->getContentSize();
        if (p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height) return item;
    }
    return nullptr;
}

void MiniGameScrollView::unselectAll()
{
    if (cellMenu == nullptr) return;
    for (eng::Node* child : cellMenu->getChildren())
        if (auto* item = dynamic_cast<eng::MenuItem*>(child)) item->unselected();
}

bool MiniGameScrollView::onTouchBegan(eng::Touch* t, eng::Event* e)
{
    unselectAll();
    touchStart = t->getLocation();
    pressedItem = getTouchMenuItem(t);
    // Remembers whether this touch can still become a tap. The hit test also returns disabled
    // cells, hence the extra check.
    pressPending = pressedItem != nullptr && pressedItem->isEnabled();
    if (pressPending) pressedItem->selected();
    // A grid that fits its view does not scroll, but its cells still take taps.
    setDirection(touchable ? Direction::VERTICAL : Direction::NONE);
    return eng::ext::ScrollView::onTouchBegan(t, e);
}

void MiniGameScrollView::onTouchMoved(eng::Touch* t, eng::Event* e)
{
    // Measured from where the touch began, not from the last move, so a slow drag also passes the
    // limit. Once it has, moving back does not make the touch a tap again.
    const eng::Vec2 d = t->getLocation() - touchStart;
    const float limit = 5 * sizeScale;
    if (std::fabs(d.x) > limit || std::fabs(d.y) > limit) {
        unselectAll();
        pressPending = false;
    }
    eng::ext::ScrollView::onTouchMoved(t, e);
}

void MiniGameScrollView::onTouchEnded(eng::Touch* t, eng::Event* e)
{
    // Looks the cell up again, so the finger must lift on the cell it pressed.
    eng::MenuItem* item = pressPending ? getTouchMenuItem(t) : nullptr;
    // Cleared before activate(), so the cell's callback runs with the press already finished.
    pressPending = false;
    if (item != nullptr && item == pressedItem) {
        item->unselected();
        item->activate();
    }
    eng::ext::ScrollView::onTouchEnded(t, e);
}

void MiniGameScrollView::onTouchCancelled(eng::Touch* t, eng::Event* e)
{
    pressPending = false;
    eng::ext::ScrollView::onTouchCancelled(t, e);
}

void MiniGameScrollView::scrollViewDidScroll(eng::ext::ScrollView*)
{
    // Keeps the menu from handling touches itself, which would compete with the tap logic above.
    if (cellMenu) cellMenu->setEnabled(false);
    lastOffsetY = getContentOffset().y;
}

// --- MiniGameMainPage

eng::Scene* MiniGameMainPage::scene()
{
    eng::Scene* scene = eng::Scene::create();
    MiniGameMainPage* page = MiniGameMainPage::create();
    if (scene == nullptr || page == nullptr) return nullptr;
    scene->setName("MiniGameMainPage");
    if (MiniGameBgLayer* bg = MiniGameBgLayer::layerWithFile(common("bg.png"))) scene->addChild(bg, 0);
    scene->addChild(page);
    // The bar layer is created in init() but hangs on the scene, not the page. At z 4 it draws
    // over the grid layer, which is added to the same scene at z 1.
    scene->addChild(page->uiLayer, 4);
    return scene;
}

int MiniGameMainPage::freePlayTarget(int id)
{
    // Indexed by id, with slot 0 as filler: id 4 gives 5500. Ids 9 to 12 are catalogue games too,
    // but fall outside the range and give 0.
    const int targets[] = {0, 40, 50, 80, 5500, 10000, 1300, 70, 80};
    return id >= 1 && id <= 8 ? targets[id] : 0;
}

bool MiniGameMainPage::init()
{
    if (!MiniGameBaseLayer::init()) return false;
    setName("MiniGameMainPage");
    designSize = kMiniGameSizeDevice;
    // Keeps the catalogue's menu order and drops ids that have no scene. The list is taken once,
    // so a later reload of the catalogue does not alter an open page.
    for (int id : MiniGameData::getInstance()->getGameSortList())
        if (MiniGameService::hasGameScene(id)) gameIds.push_back(id);
    visibleCount = static_cast<int>(gameIds.size());
    // The number on display, not the real balance: it trails behind after a win until
    // addCoinUpdate() catches up.
    shownBalance = MiniGameUtil::getBalance();
    currentLevel = MiniGameData::getInstance()->getCurrentLevel();
    // Paired with the resume in goBack().
    eng::AudioEngine::getInstance()->pauseBackgroundMusic();

    const float W = designSize.width, H = designSize.height;
    uiLayer = eng::Layer::create();
    MiniGameUtil::scaleLayerToMiddleTop(uiLayer, designSize);
    eng::Sprite* bar = eng::Sprite::create(common("bar1.png"));
    // The bar is the one picture the page cannot do without; the plate, close button and flower
    // are each skipped when theirs fails to load.
    if (bar == nullptr) return false;
    const eng::Size bs = bar->getContentSize();
    bar->setPosition(eng::Vec2(W / 2, H - bs.height / 2));
    // Stretches the bar to the full design width. Its children are placed in the bar's unscaled
    // units and stretch with it.
    bar->setScaleX(W / bs.width);
    if (eng::Sprite* plate = eng::Sprite::create(common("goldbar.png"))) {
        const eng::Size ps = plate->getContentSize();
        plate->setPosition(eng::Vec2(bs.width / 2, bs.height / 2));
        bar->addChild(plate);
        balanceLabel = MiniGameImageLabelSprite::node();
        balanceLabel->mapDigits(common("score_"), ".png");
        balanceLabel->setName("balanceLabel");
        balanceLabel->setPosition(eng::Vec2(ps.width * 0.3f, ps.height * 0.2f));
        balanceLabel->setScale(0.6f);
        balanceLabel->setTextWithSpace(std::to_string(shownBalance), 0);
        plate->addChild(balanceLabel);
        counterPoint = eng::Vec2(bs.width / 2 - ps.width * 0.32f, bs.height / 2);
    }
    auto* close = eng::MenuItemImage::create(common("guanbi1.png"), common("guanbi1.png"),
                                             [this](eng::Ref* s) { closeMainPage(s); });
    if (close != nullptr) {
        close->setName("closeMenuButton");
        close->setPosition(eng::Vec2(bs.width - close->getContentSize().width / 2, bs.height / 2));
        eng::Menu* menu = eng::Menu::create(close);
        menu->setPosition(eng::Vec2::ZERO);
        menu->setSwallowTouches(true);
        bar->addChild(menu);
        closeButton = close;
    }
    uiLayer->addChild(bar, 5);
    topBar = bar;
    if (eng::Sprite* flower = eng::Sprite::create(common("hua2.png"))) {
        flower->setAnchorPoint(eng::Vec2(0, 1));
        flower->setPosition(eng::Vec2(0, H - bs.height));
        const eng::Size fs = flower->getContentSize();
        if (eng::Sprite* gem = eng::Sprite::create(common("mg_ui_zs_1.png"))) {
            gem->setPosition(eng::Vec2(fs.width * 0.9f, fs.height / 2));
            flower->addChild(gem);
        }
        uiLayer->addChild(flower, 10);
    }
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameMainPage::update(float)
{
    // Waits for the first frame because the grid attaches to the page's parent, and init() runs
    // before scene() has added the page.
    if (!gridBuilt) {
        gridBuilt = true;
        gridLayer = MiniGameScrollView::showPopupScrollViewWithDelegate(this, this);
    }
    // Comes after the grid is built, so on the first frame the medals already find their cells.
    if (medalsDirty) {
        medalsDirty = false;
        reLoadMedeal();
    }
}

void MiniGameMainPage::onEnter()
{
    MiniGameBaseLayer::onEnter();
    // Allows picking again once the player is back from the pushed scene.
    picking = false;
    KRADManager::showBanner(false, true, "");
    medalsDirty = true;
    KRAD::showMCAdStickee(false, 0);
    MiniGameService* service = MiniGameService::getInstance();
    eng::MenuItemSprite* played = nullptr;
    for (eng::MenuItemSprite* cell : cells)
        if (cell->getTag() == service->getGlobleGameId()) played = cell;
    // On the first entry the cells do not exist yet, so nothing flies. Later a coin flies only if
    // the last game picked left a won amount in the service.
    if (gridLayer != nullptr && service->getGetCoin() != 0 && played != nullptr) {
        if (cellCoin == nullptr) {
            cellCoin = eng::Sprite::create(common("gem1.png"));
            if (cellCoin) cellCoin->setName("cellCoin");
        }
        if (cellCoin != nullptr) {
            // The coin moves from the last played cell: held across the move, which would
            // otherwise free it on the second paid round.
            cellCoin->retain();
            cellCoin->removeFromParent();
            cellCoin->setVisible(true);
            const eng::Size cs = played->getContentSize();
            cellCoin->setPosition(eng::Vec2(cs.width / 2, cs.height / 2));
            played->addChild(cellCoin, 9999);
            cellCoin->release();
        }
        // The schedule repeats, but moveCoinToAim() cancels it on its first call, so it acts as a
        // single 0.3 second delay.
        schedule([this](float d) { moveCoinToAim(d); }, 0.3f, "moveCoinToAim");
    } else {
        for (eng::MenuItemSprite* cell : cells) cell->unselected();
    }
}

int MiniGameMainPage::numberOfCellInScrollView(MiniGameScrollView*)
{
    return visibleCount;
}
int MiniGameMainPage::numberOfCellInARow(MiniGameScrollView*)
{
    return 2;
}
eng::Size MiniGameMainPage::sizeOfCellInScrollView(MiniGameScrollView*)
{
    return eng::Size(152, 152);
}

eng::MenuItem* MiniGameMainPage::itemInScrollViewAtIndex(MiniGameScrollView*, int index)
{
    if (index < 0 || index >= static_cast<int>(gameIds.size())) return nullptr;
    const int id = gameIds[static_cast<size_t>(index)];
    auto* cell = eng::MenuItemImage::create(common("gbar1.png"), common("gbar2.png"), common("gbar1.png"),
                                            [this](eng::Ref* s) { selectCellInScrollItemMenuCallFunc(s); });
    if (cell == nullptr) return nullptr;
    cell->setTag(id);
    cell->setName("gameCell" + std::to_string(id));
    MiniGameService::getInstance()->createIcon(cell, id, false);
    // Raw pointers to cells that the grid's menu holds. The list is only added to, which relies on
    // update() building the grid once.
    cells.push_back(cell);
    return cell;
}

void MiniGameMainPage::reLoadMedeal()
{
    for (eng::MenuItemSprite* cell : cells) {
        // The old medal goes first, so a cell never carries two and loses its medal if
        // createMedal() now returns none.
        if (cell->getChildByTag(kMedalTag) != nullptr) cell->removeChildByTag(kMedalTag);
        eng::Sprite* medal = MiniGameService::getInstance()->createMedal(cell->getTag(), false);
        if (medal == nullptr) continue;
        const eng::Size ms = medal->getContentSize();
        // Sits in the lower right corner, inset by 0.8 of the medal's size: a 40 x 40 medal in a
        // 152 wide cell is placed at (112 + 8, 32), that is (120, 32).
        medal->setPosition(eng::Vec2(cell->getContentSize().width - ms.width * 0.8f, ms.height * 0.8f));
        cell->addChild(medal, 1, kMedalTag);
    }
}

void MiniGameMainPage::selectCellInScrollItemMenuCallFunc(eng::Ref* sender)
{
    auto* cell = dynamic_cast<eng::Node*>(sender);
    if (cell == nullptr || picking) return;
    // Built before any state changes, so when it fails the page is left as it was and the player
    // can tap again.
    eng::Scene* reminder = MiniGameReminder::scene(cell->getTag(), false, nullptr);
    if (reminder == nullptr) return;
    // Blocks a second pick, and with it a second pushed scene, until onEnter() runs.
    picking = true;
    playMiniGameButtonSound();
    MiniGameService* service = MiniGameService::getInstance();
    service->setGlobleGameId(cell->getTag());
    // Clears the last win, so a round that pays nothing starts no coin flight on return.
    service->setGetCoin(0);
    service->setTargetScore(freePlayTarget(cell->getTag()));
    medalsDirty = true;
    eng::Director::getInstance()->pushScene(reminder);
}

void MiniGameMainPage::closeMainPage(eng::Ref*)
{
    if (closeButton == nullptr || !closeButton->isEnabled()) return;
    // The disabled state doubles as the guard tested above: further taps during the delay cannot
    // schedule a second goBack().
    closeButton->setEnabled(false);
    playMiniGameButtonSound();
    const std::string token = KRAnalytics::getToken(static_cast<QelvoTrackConst>(5), -1);
    KRADManager::willShowHBanner(MiniGameService::getInstance()->getMiniGameLocation(), token);
    scheduleOnce([this](float d) { goBack(d); }, KRADManager::getHBannerButtonDelay(), "goBack");
}

void MiniGameMainPage::goBack(float)
{
    eng::Director::getInstance()->popScene();
    eng::AudioEngine::getInstance()->resumeBackgroundMusic();
}

void MiniGameMainPage::moveCoinToAim(float)
{
    unschedule("moveCoinToAim");
    if (cellCoin == nullptr || cellCoin->getParent() == nullptr) return;
    // The coin's anchor point in world space, needed because the cell and the bar layer live in
    // different node trees.
    const eng::Vec2 world = cellCoin->convertToWorldSpaceAR(eng::Vec2::ZERO);
    float lower = 0;
    if (eng::Sprite* bar3 = eng::Sprite::create(common("gbar3.png"))) lower = bar3->getContentSize().height / 2;
    // Made on the first win and reused for later ones; it belongs to the bar layer so that it
    // flies above the grid.
    if (flyingCoin == nullptr) {
        flyingCoin = eng::Sprite::create(common("gem1.png"));
        if (flyingCoin == nullptr) return;
        flyingCoin->setName("flyingCoin");
        uiLayer->addChild(flyingCoin, 30);
    }
    // Drops a flight still running from an earlier win before the coin is placed anew.
    flyingCoin->stopAllActions();
    flyingCoin->setVisible(true);
    flyingCoin->setPosition(uiLayer->convertToNodeSpace(world - eng::Vec2(0, lower)));
    if (auto* particles = eng::ParticleSystemQuad::create(common("gold.plist"))) {
        const eng::Size fs = flyingCoin->getContentSize();
        particles->setPosition(eng::Vec2(fs.width / 2, fs.height / 2));
        // Each win adds a new burst to the same coin, so finished ones must remove themselves or
        // they would pile up.
        particles->setAutoRemoveOnFinish(true);
        flyingCoin->addChild(particles, 200);
        coinParticles = particles;
    }
    cellCoin->setVisible(false);
    // The bar point in world space now that the bar sits in the scaled, placed inner layer.
    counterPosition = topBar->convertToWorldSpace(counterPoint);
    flyingCoin->runAction(eng::MoveTo::create(0.5f, uiLayer->convertToNodeSpace(counterPosition)));
    countStep = stepFor(MiniGameService::getInstance()->getGetCoin());
    // The flight takes 0.5 seconds, so the counter starts just after the coin has landed.
    scheduleOnce([this](float d) { addCoinUpdate(d); }, 0.6f, "addCoinFirst");
}

void MiniGameMainPage::addCoinUpdate(float)
{
    // Read anew on each tick, so the count heads for the current balance even if it changes on the
    // way.
    const int balance = MiniGameUtil::getBalance();
    if (shownBalance >= balance) {
        // A lower balance is not counted down; the counter keeps its value.
        unschedule("addCoinUpdate");
        return;
    }
    // Capped so the last step lands exactly: going from 100 to 131 in steps of 2 reaches 130 after
    // 15 ticks, and the 16th stops at 131.
    shownBalance = std::min(shownBalance + countStep, balance);
    if (balanceLabel) balanceLabel->setTextWithSpace(std::to_string(shownBalance), 0);
    if (shownBalance == balance) {
        if (flyingCoin) flyingCoin->setVisible(false);
        unschedule("addCoinUpdate");
        // Marks the win as shown, so entering the page again does not replay it.
        MiniGameService::getInstance()->setGetCoin(0);
        return;
    }
    // The first call comes from the one-off "addCoinFirst". It starts the repeating tick, and
    // later ticks find it already scheduled.
    if (!isScheduled("addCoinUpdate")) schedule([this](float d) { addCoinUpdate(d); }, 0.05f, "addCoinUpdate");
}
