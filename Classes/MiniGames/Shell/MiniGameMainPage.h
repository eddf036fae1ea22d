#pragma once
// The mini-game menu: a top bar with the currency balance and a close button over a scrolling
// grid of the games, two to a row; a won amount flies from the game's cell to the counter.
#include <vector>

#include "MiniGames/Shell/MiniGameBaseLayer.h"
#include "engine/Extensions.h"
#include "engine/Menu.h"

class MiniGameScrollView;

class MiniGameScrollViewDelegate {
public:
    virtual ~MiniGameScrollViewDelegate() = default;
    virtual int numberOfCellInScrollView(MiniGameScrollView* view) = 0;
    virtual int numberOfCellInARow(MiniGameScrollView* view) = 0;
    virtual eng::Size sizeOfCellInScrollView(MiniGameScrollView* view) = 0;
    virtual eng::MenuItem* itemInScrollViewAtIndex(MiniGameScrollView* view, int index) = 0;
};

class MiniGameScrollView : public eng::ext::ScrollView, public eng::ext::ScrollViewDelegate {
public:
    // The grid layer (placed left-bottom, added to the delegate's scene at z 1) holding the view.
    static eng::Layer* showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* delegate, eng::Node* host);
    static MiniGameScrollView* createWithSize(const eng::Size& size, eng::Node* container);

    void setGridDelegate(MiniGameScrollViewDelegate* d) { delegate = d; }
    void reloadData();
    eng::MenuItem* getTouchMenuItem(eng::Touch* touch) const;
    eng::Menu* getCellMenu() const { return cellMenu; }
    bool isTouchable() const { return touchable; }

    bool onTouchBegan(eng::Touch* t, eng::Event* e) override;
    void onTouchMoved(eng::Touch* t, eng::Event* e) override;
    void onTouchEnded(eng::Touch* t, eng::Event* e) override;
    void onTouchCancelled(eng::Touch* t, eng::Event* e) override;
    void scrollViewDidScroll(eng::ext::ScrollView* view) override;

private:
    void unselectAll();

    MiniGameScrollViewDelegate* delegate = nullptr;
    int cellCount = 0;
    eng::Size cellSize;
    eng::Menu* cellMenu = nullptr;
    eng::MenuItem* pressedItem = nullptr;
    float lastOffsetY = 0;
    bool touchable = true;
    bool pressPending = false;
    eng::Vec2 touchStart;
};

class MiniGameMainPage : public MiniGameBaseLayer, public MiniGameScrollViewDelegate {
public:
    ENG_CREATE_FUNC(MiniGameMainPage)
    static eng::Scene* scene();
    bool init() override;
    void update(float dt) override;
    void onEnter() override;

    int numberOfCellInScrollView(MiniGameScrollView* view) override;
    int numberOfCellInARow(MiniGameScrollView* view) override;
    eng::Size sizeOfCellInScrollView(MiniGameScrollView* view) override;
    eng::MenuItem* itemInScrollViewAtIndex(MiniGameScrollView* view, int index) override;

    void selectCellInScrollItemMenuCallFunc(eng::Ref* cell);
    void closeMainPage(eng::Ref* sender);
    void goBack(float delay);
    void moveCoinToAim(float delay);
    void addCoinUpdate(float delay);
    void reLoadMedeal();

    // The free-play target of a game id (0 for ids without one).
    static int freePlayTarget(int id);
    // The ids the menu lists: the visible ones whose game exists.
    const std::vector<int>& getGameIds() const { return gameIds; }
    const std::vector<eng::MenuItemSprite*>& getCells() const { return cells; }
    int getShownBalance() const { return shownBalance; }
    eng::Layer* getUILayer() const { return uiLayer; }
    eng::Layer* getGridLayer() const { return gridLayer; }
    // The world point the flying coin aims at (set when a coin flies).
    const eng::Vec2& getCounterPosition() const { return counterPosition; }

private:
    eng::Size designSize;
    eng::Layer* uiLayer = nullptr;
    eng::Layer* gridLayer = nullptr;
    bool gridBuilt = false;
    int visibleCount = 0;
    int shownBalance = 0;
    int currentLevel = 1;
    MiniGameImageLabelSprite* balanceLabel = nullptr;
    eng::Sprite* topBar = nullptr;
    eng::Vec2 counterPoint;     // the bar point the coin aims at, in the bar's space
    eng::Vec2 counterPosition;  // that point in world space
    eng::Sprite* cellCoin = nullptr;
    eng::Sprite* flyingCoin = nullptr;
    eng::Node* coinParticles = nullptr;
    int countStep = 1;
    bool medalsDirty = false;
    std::vector<eng::MenuItemSprite*> cells;
    std::vector<int> gameIds;
    eng::MenuItem* closeButton = nullptr;
    bool picking = false;
};
