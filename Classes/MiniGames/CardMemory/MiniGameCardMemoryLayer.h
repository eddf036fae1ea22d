#pragma once
// Card memory (mini-game 2): sixteen face-down cards in a four-by-four grid; two are turned at
// a time and equal pairs stay face up. The score starts at 60 and loses one for every
// mismatched pair; the round ends when every card is face up or the score reaches 0.
#include <vector>

#include "MiniGames/Shell/MiniGamePopups.h"
#include "MiniGames/Shell/MiniGameRoundLayer.h"
#include "engine/Label.h"
#include "engine/Menu.h"

class MiniGameCardItem : public eng::MenuItemImage {
public:
    static MiniGameCardItem* createCardItem(const std::string& normal, const std::string& selected,
                                            const std::string& disabled, const eng::ccMenuCallback& callback);
    void initSprite();
    void initCardPicType(int type) { cardPicType = type; }
    bool isPair(const MiniGameCardItem* other) const { return other && other->cardPicType == cardPicType; }
    void turnBack();
    void turnFrontWithPreItem(MiniGameCardItem* pre);

    int getCardState() const { return cardState; }
    int getCardPicType() const { return cardPicType; }
    MiniGameCardItem* getPreItem() const { return preItem; }

private:
    void showImage(const std::string& file);
    void endTurn();

    MiniGameCardItem* preItem = nullptr;
    int cardState = 1;  // 1 face down and ready, 2 turning, 0 face up
    int cardPicType = 0;
};

class CarTpye : public eng::Ref {
public:
    static CarTpye* create();
    bool init() { return true; }
    int picType = 255;
    bool isUsed = false;
};

class MiniGameCardMemoryLayer : public MiniGameRoundLayer, public MiniGamePurchaseFinishedDelegate {
public:
    static constexpr int kGameId = 2;

    ENG_CREATE_FUNC(MiniGameCardMemoryLayer)
    static eng::Scene* scene();
    // The banner shows once, when the layer is made, not each time it comes back on screen.
    MiniGameCardMemoryLayer() : MiniGameRoundLayer(EnterBanner::kNone) {}
    ~MiniGameCardMemoryLayer() override;
    bool init() override;
    void update(float dt) override;

    void ToResult() override;
    void purchaseFinished(eng::Node* node) override;
    void selectCardItemMenuCallFunc(eng::Ref* sender);
    void restMenu();
    void updaScore();
    bool bPicSelected(int picType, int count) const;
    static bool bTypeSelected(int type);

    int getHighScore() const { return highScore; }
    const std::vector<MiniGameCardItem*>& getCardItems() const { return cardItems; }
    MiniGameCommomBgLayer* getHud() const { return hud; }

    // The running score (60 at load and at every start).
    static int score;
    static int cardMemoryPicTypeArry[8];

private:
    void resetCardTypeInfo();
    void initAllCardItem();
    void initCardInfo(MiniGameCardItem* card);

    float cardScale = 0.5f;
    std::vector<CarTpye*> cardTypes;
    eng::Label* scoreLabel = nullptr;
    eng::Size layerSize;
    bool isFirstPick = true;
    MiniGameCardItem* firstCard = nullptr;
    MiniGameCardItem* secondCard = nullptr;
    eng::Menu* cardMenu = nullptr;
    std::vector<MiniGameCardItem*> cardItems;
    int highScore = 0;
    MiniGameCommomBgLayer* hud = nullptr;
};
