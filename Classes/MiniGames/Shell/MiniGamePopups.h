#pragma once
// Three pop-ups on the dimming pop layer that a later screen can open: the box pick (choose one
// of up to three boxes, maybe win a prop), the prop pop-up (use a prop: opens the menu) and the
// price pop-up (spend currency).
#include <vector>

#include "MiniGames/Shell/MiniGameBaseLayer.h"
#include "MiniGames/Shell/MiniGamePopLayer.h"

class MiniGamePurchaseFinishedDelegate {
public:
    virtual ~MiniGamePurchaseFinishedDelegate() = default;
    virtual void purchaseFinished(eng::Node* node) = 0;
};

class MiniGameBoxScene : public MiniGameBaseLayer {
public:
    static eng::Scene* scene(int boxCount);
    static MiniGameBoxScene* create(int boxCount);
    ~MiniGameBoxScene() override;
    using MiniGameBaseLayer::init;
    bool init(int boxCount);
    void update(float dt) override;
    void OpenBox(eng::Ref* sender);
    void DoneProcess(eng::Ref* sender);

    int getBoxPhase() const { return boxPhase; }
    int getWinningTag() const { return winningTag; }
    eng::Sprite* getPanel() const { return panel; }
    bool getIsWin() const { return isWin; }
    const std::vector<eng::MenuItem*>& getBoxItems() const { return boxItems; }

private:
    void InitBox();

    MINIGAMEUI::MiniGamePopLayer* popLayer = nullptr;
    eng::Menu* doneMenu = nullptr;
    eng::Menu* boxMenu = nullptr;
    eng::Sprite* chosenSprite = nullptr;
    int winningTag = 10;
    bool isWin = false;
    eng::Sprite* panel = nullptr;
    int boxPhase = 0;  // 0 choosing, 1 opening, 2 revealing, 3 showing, 4 done
    int phaseFrames = 0;
    eng::Size panelSize;
    std::vector<eng::MenuItem*> boxItems;
    int boxCount = 0;
    bool finished = false;
};

class MiniGameCommomPopLayer : public MiniGameBaseLayer {
public:
    static eng::Scene* scene(MiniGamePropInfo* prop);
    ENG_CREATE_FUNC(MiniGameCommomPopLayer)
    bool init() override;
    void onUse(eng::Ref* sender);
    void onClose(eng::Ref* sender);

private:
    MINIGAMEUI::MiniGamePopLayer* popLayer = nullptr;
    bool closing = false;
};

class MiniGamePurchasePopLayer : public eng::Layer {
public:
    // A node holding the price pop-up at z 1.
    static eng::Node* scene(int price, MiniGamePurchaseFinishedDelegate* delegate);
    static MiniGamePurchasePopLayer* create(int price, MiniGamePurchaseFinishedDelegate* delegate);
    using eng::Layer::init;
    bool init(int price, MiniGamePurchaseFinishedDelegate* delegate);
    void initInfo();
    void onClose(eng::Ref* sender);
    void onPlay(eng::Ref* sender);
    void onUnlock(eng::Ref* sender);
    int getBalance() const { return balance; }
    eng::MenuItem* getUnlockButton() const { return unlockButton; }

private:
    void close();

    MINIGAMEUI::MiniGamePopLayer* popLayer = nullptr;
    int price = 0;
    int balance = 0;
    MiniGamePurchaseFinishedDelegate* purchaseDelegate = nullptr;
    eng::MenuItem* unlockButton = nullptr;
    bool closing = false;
};
