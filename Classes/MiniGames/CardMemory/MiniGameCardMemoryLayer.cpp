/*
 * Deals eight picture pairs into a four-by-four menu of cards and runs the picking of two at a
 * time. A tap reaches selectCardItemMenuCallFunc, which starts the card's turn; timed actions on
 * the card take it from there, and the second card of a pick does the comparing when its turn
 * ends. Cards and layer share the card state, which decides whether a tap counts, and the static
 * score, which a mismatch lowers. update polls both and closes the round.
 */
#include "MiniGames/CardMemory/MiniGameCardMemoryLayer.h"

#include <cstdlib>

#include "Game/GameDefine.h"
#include "MiniGames/Shell/MiniGameRegistry.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "template/RandomSeed.h"

// Static, so a card can lower it in endTurn without a pointer to the layer. It outlives a round,
// which is why init sets it again.
int MiniGameCardMemoryLayer::score = 60;
int MiniGameCardMemoryLayer::cardMemoryPicTypeArry[8] = {-1, -1, -1, -1, -1, -1, -1, -1};

namespace {
const int kStartScore = 60;
const char* const kBack = "p19.png";

std::string cardPath(const std::string& file)
{
    return MiniGameUtil::getCardMemoryPath(file);
}
// Types count from 0 and files from 1: type 0 is p1.png and the highest dealt type, 17, is
// p18.png, so no face falls on the back picture p19.png.
std::string facePath(int type)
{
    return cardPath("p" + std::to_string(type + 1) + ".png");
}
}  // namespace

// --- MiniGameCardItem

MiniGameCardItem* MiniGameCardItem::createCardItem(const std::string& normal, const std::string& selected,
                                                   const std::string& disabled, const eng::ccMenuCallback& callback)
{
    auto* item = eng::createObject<MiniGameCardItem>();
    if (item == nullptr || !item->initWithNormalImage(normal, selected, disabled, callback)) return nullptr;
    item->initSprite();
    return item;
}

void MiniGameCardItem::initSprite()
{
    cardState = 1;
    preItem = nullptr;
}

void MiniGameCardItem::showImage(const std::string& file)
{
    // Both looks are replaced, so the card shows the same picture whether it is pressed or not.
    setNormalImage(eng::Sprite::create(file));
    setSelectedImage(eng::Sprite::create(file));
}

// The card narrows to a fifth of its width, swaps its picture while narrow and widens again, which
// passes for a flip. With the half-second pause, endTurn comes about 1.1 seconds after the tap.
// pre is null for the first card of a pick.
void MiniGameCardItem::turnFrontWithPreItem(MiniGameCardItem* pre)
{
    preItem = pre;
    cardState = 2;
    runAction(eng::Sequence::create(eng::ScaleTo::create(0.3f, 0.2f, 1.0f),
                                    eng::CallFunc::create([this] { showImage(facePath(cardPicType)); }),
                                    eng::ScaleTo::create(0.3f, 1.0f, 1.0f), eng::DelayTime::create(0.5f),
                                    eng::CallFunc::create([this] { endTurn(); })));
}

// Only the second card of a pick has a preItem, so a pair is judged once. The first card began its
// equally long turn earlier and is already open by then.
void MiniGameCardItem::endTurn()
{
    cardState = 0;
    if (preItem != nullptr && !isPair(preItem)) {
        MiniGameCardMemoryLayer::score = std::max(0, MiniGameCardMemoryLayer::score - 1);
        preItem->turnBack();
        turnBack();
    }
}

void MiniGameCardItem::turnBack()
{
    cardState = 2;
    // State 1 is set in the last step, so a card cannot be picked again while it is still closing.
    runAction(eng::Sequence::create(
        eng::ScaleTo::create(0.3f, 0.2f, 1.0f), eng::CallFunc::create([this] { showImage(cardPath(kBack)); }),
        eng::ScaleTo::create(0.3f, 1.0f, 1.0f), eng::CallFunc::create([this] { cardState = 1; })));
}

CarTpye* CarTpye::create()
{
    return eng::createObject<CarTpye>();
}

// --- MiniGameCardMemoryLayer

eng::Scene* MiniGameCardMemoryLayer::scene()
{
    // Must come before create, because the layer's init already draws the deal.
    qv::RandomSeed::seedDraws();  // each open deals anew; a run seed replays
    eng::Scene* scene = eng::Scene::create();
    MiniGameCardMemoryLayer* layer = MiniGameCardMemoryLayer::create();
    if (scene == nullptr || layer == nullptr) return nullptr;
    scene->setName("MiniGameCardMemory");
    if (MiniGameBgLayer* bg = MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("gamebg.jpg"))) {
        scene->addChild(bg, 0);
    }
    scene->addChild(layer, 1);
    layer->hud = MiniGameCommomBgLayer::creatUILayer(false, 0);
    if (layer->hud != nullptr) scene->addChild(layer->hud, 3);
    layer->initCountDownLayer();
    return scene;
}

MINIGAME_REGISTER_SCENE(MiniGameCardMemoryLayer::kGameId, &MiniGameCardMemoryLayer::scene)

MiniGameCardMemoryLayer::~MiniGameCardMemoryLayer()
{
    // Gives back the references taken by retain in init and initAllCardItem.
    for (CarTpye* slot : cardTypes) slot->release();
    for (MiniGameCardItem* card : cardItems) card->release();
}

bool MiniGameCardMemoryLayer::init()
{
    if (!MiniGameBaseLayer::init()) return false;
    setName("MiniGameCardMemoryLayer");
    showMiniGameBanner(false);
    setTouchEnabled(true);
    entry = MiniGameData::getInstance()->getMiniGameByID(kGameId);
    highScore = MiniGameService::getInstance()->getIntegerForKey(entry.getKey(), 0);
    layerSize = kMiniGameSizeDevice;
    isFirstPick = true;
    firstCard = secondCard = nullptr;
    score = kStartScore;
    gameState = 0;
    MiniGameUtil::scaleLayerToMiddleBottom(this, layerSize);
    cardScale = MiniGameUtil::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    cardMenu = eng::Menu::create();
    cardMenu->setAnchorPoint(eng::Vec2(0, 0));
    cardMenu->setPosition(eng::Vec2(0, 0));
    addChild(cardMenu, 3);
    // All sixteen slots must exist before resetCardTypeInfo, which writes to indexes 0 to 15, and
    // they must be filled before initAllCardItem hands them out.
    for (int i = 0; i < 16; ++i) {
        CarTpye* slot = CarTpye::create();
        if (slot == nullptr) return false;
        slot->retain();
        cardTypes.push_back(slot);
    }
    resetCardTypeInfo();
    initAllCardItem();
    scheduleUpdate();
    return true;
}

// Draws eight different types out of nine and gives each one picture, written to two neighbouring
// slots. Type t owns pictures 2t and 2t+1: t = 4 puts either 8 or 9 on the table, never both, so
// each dealt picture occurs exactly twice.
void MiniGameCardMemoryLayer::resetCardTypeInfo()
{
    for (int& t : cardMemoryPicTypeArry) t = -1;
    for (CarTpye* slot : cardTypes) {
        slot->picType = 255;
        slot->isUsed = false;
    }
    for (int i = 0; i < 8; ++i) {
        // Redrawn until unused. At most seven of the nine types are taken at this point, so the
        // loop has a free one to find.
        int t = static_cast<int>(lrand48() % 9);
        while (bTypeSelected(t)) t = static_cast<int>(lrand48() % 9);
        cardMemoryPicTypeArry[i] = t;
        const int r = static_cast<int>(lrand48() % 100);
        const int picture = r <= 50 ? 2 * t + 1 : 2 * t;
        cardTypes[static_cast<size_t>(2 * i)]->picType = picture;
        cardTypes[static_cast<size_t>(2 * i + 1)]->picType = picture;
    }
}

// Picks a random slot among those not yet handed out and marks it, so no slot serves two cards.
// This is the shuffle: the slots themselves lie in pair order.
void MiniGameCardMemoryLayer::initCardInfo(MiniGameCardItem* card)
{
    std::vector<CarTpye*> free;
    for (CarTpye* slot : cardTypes)
        if (!slot->isUsed) free.push_back(slot);
    if (free.empty()) return;
    CarTpye* slot = free[static_cast<size_t>(lrand48() % static_cast<long>(free.size()))];
    slot->isUsed = true;
    card->initCardPicType(slot->picType);
}

void MiniGameCardMemoryLayer::initAllCardItem()
{
    const float w = layerSize.width, h = layerSize.height;
    const float c = 125 * cardScale, d = 165 * cardScale;
    // Centres the four columns on the layer: the first card sits 1.5 steps left of the middle and
    // the last 1.5 steps right. Rows run downward from y0, with the grid's middle at 0.4 of the
    // height.
    const float x0 = w * 0.5f - 2 * c + 0.5f * c;
    const float y0 = 0.4f * h + 2 * d - 0.5f * d;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const std::string back = cardPath(kBack);
            MiniGameCardItem* card = MiniGameCardItem::createCardItem(
                back, back, back, [this](eng::Ref* s) { selectCardItemMenuCallFunc(s); });
            if (card == nullptr) continue;
            card->setTag(i * 4 + j + 1);
            card->setName("card" + std::to_string(i * 4 + j + 1));
            initCardInfo(card);
            card->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            card->setPosition(eng::Vec2(x0 + j * c, y0 - i * d));
            cardMenu->addChild(card);
            card->retain();
            cardItems.push_back(card);
        }
    }
}

void MiniGameCardMemoryLayer::selectCardItemMenuCallFunc(eng::Ref* sender)
{
    auto* card = dynamic_cast<MiniGameCardItem*>(sender);
    // State 1 is required, so taps on turning or open cards do nothing.
    if (card == nullptr || gameState != 0 || card->getCardState() != 1) return;
    // The last pick is cleared only when it is settled, either open and equal or both closed
    // again. Until then both pointers stay set, isFirstPick is false and the tap falls through
    // without effect. Once cleared, this same tap starts the next pick.
    if (firstCard != nullptr && secondCard != nullptr) {
        const bool matched =
            firstCard->getCardState() == 0 && secondCard->getCardState() == 0 && firstCard->isPair(secondCard);
        const bool turnedBack = firstCard->getCardState() == 1 && secondCard->getCardState() == 1;
        if (matched || turnedBack) {
            firstCard = secondCard = nullptr;
            isFirstPick = true;
        }
    }
    if (isFirstPick) {
        isFirstPick = false;
        firstCard = card;
        card->turnFrontWithPreItem(nullptr);
    } else if (secondCard == nullptr) {
        secondCard = card;
        card->turnFrontWithPreItem(firstCard);
    }
}

void MiniGameCardMemoryLayer::update(float)
{
    if (gameState != 0) return;
    int faceUp = 0;
    // Cards in mid-turn have state 2 and do not count, so the round waits for the last pair to
    // finish turning.
    for (MiniGameCardItem* card : cardItems) faceUp += card->getCardState() == 0;
    if (hud != nullptr) hud->getScoreAndTimer(0, score);
    const bool reached = MiniGameService::getInstance()->targetModeAndReachTheGoal(score);
    if (score <= 0 || faceUp == 16 || reached) {
        MiniGameGameOver::showOn(getParent(), this);
        // Stops update and further picks, so the game-over layer is shown once.
        gameState = 1;
    }
}

void MiniGameCardMemoryLayer::ToResult()
{
    const int coins = MiniGameResult::commonPayOut(entry, score, highScore);
    MiniGameResult::showResult(score, coins, highScore);
}

void MiniGameCardMemoryLayer::purchaseFinished(eng::Node*) {}

void MiniGameCardMemoryLayer::restMenu()
{
    if (getParent() == nullptr) return;
    if (eng::Node* price = MiniGamePurchasePopLayer::scene(300, this)) getParent()->addChild(price, 50);
}

void MiniGameCardMemoryLayer::updaScore()
{
    if (scoreLabel == nullptr) return;
    const std::string text = std::to_string(score);
    if (scoreLabel->getString() != text) scoreLabel->setString(text);
}

// Steps by two because slots 2i and 2i+1 hold the same picture.
bool MiniGameCardMemoryLayer::bPicSelected(int picType, int count) const
{
    for (int i = 0; i < count && i < static_cast<int>(cardTypes.size()); i += 2)
        if (cardTypes[static_cast<size_t>(i)]->picType == picType) return true;
    return false;
}

bool MiniGameCardMemoryLayer::bTypeSelected(int type)
{
    for (int t : cardMemoryPicTypeArry)
        if (t == type) return true;
    return false;
}
