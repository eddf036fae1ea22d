/*
 * Runs one round of the tapping game on three callbacks: one counts frames, one counts seconds and
 * one sends a wave into the nine holes. createWhack() gets the item kinds from the wave plan,
 * initWhackType() looks for a free hole for each, and goOut() and goIn() carry an item up and back
 * down. A tap enters at selectCardItemMenuCallFunc() and starts two animations, and
 * resetAfterHit() frees the hole once both have ended. The items' whackState, whackType and isBusy
 * tie these steps together, while waves, time and taps go on only as long as gameState is 0.
 */
#include "MiniGames/WhackBoo/MiniGameWhackBooLayer.h"

#include <algorithm>
#include <cstdio>

#include "Game/GameDefine.h"
#include "MiniGames/Shell/MiniGameRegistry.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "template/RandomSeed.h"

// Static, so the value outlives a layer; init() puts it back to 0 for the new round.
int MiniGameWhackBooLayer::score = 0;
const char* MiniGameWhackBooLayer::picName[5] = {"coins1.png", "coinsx2.png", "coins2.png", "time.png", "bomb.png"};
int MiniGameWhackBooLayer::spriteTypeArry[8] = {-1, -1, -1, -1, -1, -1, -1, -1};

namespace {
// Indexed by item kind 0 to 4, like picName and kSounds. The last two are points too: a clock adds
// 5 to the score and a bomb takes 5, besides what they do to the time left.
const int kScores[5] = {40, 200, 100, 5, -5};
const char* const kSounds[5] = {"WhackBoo_normal.mp3", "WhackBoo_coin.mp3", "WhackBoo_normal.mp3", "WhackBoo_time.mp3",
                                "WhackBoo_boom.mp3"};

std::string path(const std::string& file)
{
    return MiniGameUtil::getWhackBooPath(file);
}

// Falls back to a blank sprite when the picture cannot be loaded, so the callers use the result
// without a null test.
eng::Sprite* spriteOf(const std::string& file)
{
    eng::Sprite* sprite = eng::Sprite::create(file);
    if (sprite == nullptr) {
        eng::log("whack: picture %s is missing", file.c_str());
        sprite = eng::Sprite::create();
    }
    return sprite;
}

void playSound(const std::string& file)
{
    eng::AudioEngine::getInstance()->playEffect("sound/MiniGames/WhackBoo/" + file);
}

// A row of digit pictures ("<prefix><digit>.png"; '+', '-', 's' as their own pictures).
MiniGameImageLabelSprite* digitLabel(const std::string& prefix, const std::string& text)
{
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
    if (label == nullptr) {
        return nullptr;
    }
    // The prefix applies to digits only. "200" with prefix "h_" is built from h_2.png, h_0.png and
    // h_0.png; "+5s" with an empty prefix from jia.png, 5.png and s.png.
    for (char c = '0'; c <= '9'; ++c) {
        label->mapTextWithImageName(std::string(1, c), path(prefix + std::string(1, c) + ".png"));
    }
    label->mapTextWithImageName("+", path("jia.png"));
    label->mapTextWithImageName("-", path("jian.png"));
    label->mapTextWithImageName("s", path("s.png"));
    label->setTextWithSpace(text, 0, 0, 1);
    return label;
}
}  // namespace

// A missing picture still yields an item with blank sprites and the same callback, so a hole is
// not left without its item.
MiniGameWhackItem* MiniGameWhackItem::create(const std::string& image, const eng::ccMenuCallback& cb)
{
    auto* item = eng::createObject<MiniGameWhackItem>();
    if (item == nullptr) {
        return nullptr;
    }
    if (!item->initWithNormalImage(image, image, image, cb)) {
        eng::log("whack: picture %s is missing", image.c_str());
        item->initWithNormalSprite(eng::Sprite::create(), eng::Sprite::create(), nullptr, cb);
    }
    return item;
}

// goIn() sinks an item by this length and goOut() raises it by 140 * itemScale. Both follow the
// same device test and give 140 or 70, so the item lands where it started; change one and items
// drift a little with every trip.
float MiniGameWhackItem::dynamicValue(float x)
{
    return MiniGameUtil::shouldShowHighRetinaImages() ? x : x / 2;
}

eng::Scene* MiniGameWhackBooLayer::scene()
{
    qv::RandomSeed::seedDraws();  // each open deals anew; a run seed replays
    MiniGameWhackBooLayer* layer = MiniGameWhackBooLayer::create();
    if (layer == nullptr) {
        return nullptr;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->setName("MiniGameWhackBoo");
    if (MiniGameBgLayer* bg = MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("gamebg.jpg"))) {
        scene->addChild(bg, 0);
    }
    scene->addChild(layer, 4);
    // The layer exists before its heads-up display, which is why hud is filled in here and
    // update() tests it for null. The 20 shown at first matches totalFrames: 1200 / 60.
    layer->hud = MiniGameCommomBgLayer::creatUILayer(true, 20);
    if (layer->hud != nullptr) {
        scene->addChild(layer->hud, 3);
        layer->hud->getScoreAndTimer(20, 0);
    }
    layer->initCountDownLayer();
    return scene;
}

MINIGAME_REGISTER_SCENE(MiniGameWhackBooLayer::kGameId, &MiniGameWhackBooLayer::scene)

MiniGameWhackBooLayer::~MiniGameWhackBooLayer()
{
    // Gives back the reference that initAllCardItem() took for each entry.
    for (MiniGameWhackItem* item : whackItems) {
        item->release();
    }
}

bool MiniGameWhackBooLayer::init()
{
    if (!MiniGameBaseLayer::init()) {
        return false;
    }
    setName("MiniGameWhackBooLayer");
    // The layer takes no touch itself (onTouchBegan answers false): only the items' menus
    // claim touches, so the heads-up display below keeps its pause button.
    setTouchEnabled(true);
    entry = MiniGameData::getInstance()->getMiniGameByID(kGameId);
    highScore = MiniGameService::getInstance()->getIntegerForKey(entry.getKey(), 0);
    layerSize = kMiniGameSizeDevice;
    score = 0;
    MiniGameUtil::scaleLayerToMiddleBottom(this, layerSize);
    // layerSize and itemScale have to be set before initAllCardItem(), which works out every
    // hole's place from them.
    itemScale = MiniGameUtil::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    std::fill(std::begin(spriteTypeArry), std::end(spriteTypeArry), -1);
    initAllCardItem();
    // Three separate counts run from here: update() takes the time left in frames, createWhack()
    // fires every 1.2 s, and updateTime() counts the seconds that pick the stage. Clocks and bombs
    // shift only the first, so they lengthen or shorten the round without moving the stage plan.
    scheduleUpdate();
    schedule([this](float dt) { createWhack(dt); }, 1.2f, "createWhack");
    schedule([this](float dt) { updateTime(dt); }, 1.0f, "updateTime");
    return true;
}

// Lays out three rows of three, row 0 at the top and column 1 on the middle line. At scale 1 the
// columns stand 200 apart and the rows 185.
void MiniGameWhackBooLayer::initAllCardItem()
{
    const float w = layerSize.width, h = layerSize.height;
    const float b = 200 * itemScale, a = 185 * itemScale;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            eng::Sprite* hole = spriteOf(path("dong2.png"));
            hole->setPosition(eng::Vec2(0.5f * w - b + j * b, 0.4f * h + a - i * a));
            addChild(hole);
            MiniGameWhackItem* item = MiniGameWhackItem::create(
                path("coins2.png"), [this](eng::Ref* sender) { selectCardItemMenuCallFunc(sender); });
            const eng::Size size = hole->getContentSize();
            // Tags run from 1 to 9 by rows: row 1, column 2 gives 1 * 3 + 2 + 1 = 6.
            item->setTag(i * 3 + j + 1);
            item->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            item->initPosition = eng::Vec2(0.5f * size.width, 0.25f * size.height);
            item->setPosition(item->initPosition);
            item->setVisible(false);
            // whackItems holds plain pointers, so it takes a reference of its own; restMenu() or
            // the destructor gives it back.
            item->retain();
            whackItems.push_back(item);
            eng::Menu* menu = eng::Menu::create(item);
            menu->setPosition(eng::Vec2::ZERO);
            // The item's menu lies between the hole's back picture and the front picture at 2, so
            // an item low in the hole is covered by the front.
            hole->addChild(menu, 1);
            eng::Sprite* front = spriteOf(path("dong1.png"));
            front->setPosition(eng::Vec2(0.5f * size.width, 0.5f * size.height));
            hole->addChild(front, 2);
        }
    }
}

void MiniGameWhackBooLayer::restMenu()
{
    // Only the slots are emptied; the stage, its quotas and the issued counts carry on.
    wavePlan.clearSlots();
    // The holes go and are laid out again, each with a fresh item in it: nothing of an item
    // that was out, sinking or being hit (its actions, its fade, its score display) is left.
    for (MiniGameWhackItem* item : whackItems) {
        item->stopAllActions();
        eng::Node* menu = item->getParent();
        eng::Node* hole = menu != nullptr ? menu->getParent() : nullptr;
        if (hole != nullptr && hole->getParent() == this) {
            hole->removeFromParentAndCleanup(true);
        }
        // Released only after the hole is gone: until then this reference keeps the item alive
        // while its parents are taken down. The vector is cleared right after the loop, as its
        // pointers may no longer be valid.
        item->release();
    }
    whackItems.clear();
    initAllCardItem();
}

void MiniGameWhackBooLayer::updaScore()
{
    if (scoreLabel != nullptr) {
        scoreLabel->setString(std::to_string(score));
    }
}

void MiniGameWhackBooLayer::updateTime(float)
{
    if (gameState == 0) {
        ++elapsedSeconds;
    }
}

void MiniGameWhackBooLayer::createWhack(float)
{
    if (gameState != 0) {
        return;
    }
    // A generator may return without writing a wave. Without this the slots of the previous wave
    // would then be dealt out a second time.
    wavePlan.clearSlots();
    const int n = elapsedSeconds;
    // Opens the stage and draws its quotas first, because fillWave() reads them.
    wavePlan.updateCurrentStep(n);
    wavePlan.fillWave(n);
    for (whackSelectState* slot : wavePlan.getSlots()) {
        if (slot->whackType != kWhackNone && !slot->isTaken) {
            // First all slots are given holes, then the second loop starts the items. The plan has
            // already counted the wave against its quotas, so a kind that finds no hole is still
            // used up.
            slot->isTaken = true;
            initWhackType(slot->whackType);
        }
    }
    for (MiniGameWhackItem* item : whackItems) {
        // A kind together with state 1 marks an item chosen just now: those already out are in
        // state 0 or 2, and resting ones have no kind.
        if (item->whackType != kWhackNone && item->whackState == 1) {
            item->isBusy = true;
            item->setNormalImage(spriteOf(path(picName[item->whackType])));
            item->setSelectedImage(spriteOf(path(picName[item->whackType])));
            goOut(item, eng::Vec2(0, 140 * itemScale), n);
        }
    }
}

void MiniGameWhackBooLayer::initWhackType(int kind)
{
    std::vector<MiniGameWhackItem*> free;
    for (MiniGameWhackItem* item : whackItems) {
        if (!item->isBusy) {
            free.push_back(item);
        }
    }
    if (free.empty()) {
        return;  // a wave larger than the free holes loses its extra items
    }
    // Uses the plan's draw, so a source set with setDrawSource() also decides the holes. The index
    // runs from 0 to size - 1, which is why the empty list has to be turned away first.
    MiniGameWhackItem* item = free[static_cast<size_t>(wavePlan.draw(static_cast<int>(free.size())))];
    // Marked at once, so the next slot of the same wave cannot pick this hole.
    item->isBusy = true;
    item->whackType = kind;
    // Set for every kind, but read only for a shielded coin.
    item->hasShield = true;
}

void MiniGameWhackBooLayer::goOut(MiniGameWhackItem* item, const eng::Vec2& move, int n)
{
    item->setVisible(true);
    item->whackState = 2;
    // With the 0.3 s up and 0.3 s down an item holds its hole for 2.1 or 2.6 s if nobody hits it.
    // That is longer than the 1.2 s between waves, so waves overlap and the number of free holes
    // varies.
    const float stay = n > 20 || item->whackType == kWhackClock || item->whackType == kWhackBomb ? 1.5f : 2.0f;
    // State 0 comes only after the rise, so a tap on a moving item does nothing. The last step
    // hands over to goIn().
    item->runAction(
        eng::Sequence::create(eng::Spawn::create(eng::ScaleTo::create(0.3f, 1.0f), eng::MoveBy::create(0.3f, move)),
                              eng::CallFunc::create([item] { item->whackState = 0; }), eng::DelayTime::create(stay),
                              eng::CallFunc::create([this, item] { goIn(item); })));
}

void MiniGameWhackBooLayer::goIn(MiniGameWhackItem* item)
{
    // Ends the time for tapping before the item starts to sink.
    item->whackState = 2;
    item->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::ScaleTo::create(0.3f, 0.0f),
                           eng::MoveBy::create(0.3f, eng::Vec2(0, -MiniGameWhackItem::dynamicValue(140)))),
        eng::CallFunc::create([item] {
            // The hole becomes free only here, at the end of the move; the next goOut() scales the
            // item up from 0 again.
            item->whackState = 1;
            item->whackType = kWhackNone;
            item->isBusy = false;
            item->setVisible(false);
        })));
}

void MiniGameWhackBooLayer::selectCardItemMenuCallFunc(eng::Ref* sender)
{
    auto* item = dynamic_cast<MiniGameWhackItem*>(sender);
    // A hit puts the item in state 2, so a second tap during its animation is dropped and cannot
    // score twice.
    if (item == nullptr || item->whackState != 0 || gameState != 0) {
        return;
    }
    const int kind = item->whackType;
    if (kind < 0 || kind > 4) {
        return;
    }
    // The first tap only breaks the shield and swaps the picture. whackType stays as it was, so
    // the second tap still scores 100, and the time to sink keeps running in between.
    if (kind == kWhackShieldCoin && item->hasShield) {
        playSound("WhackBoo_baohu.mp3");
        item->hasShield = false;
        item->setNormalImage(spriteOf(path(picName[kWhackCoin])));
        item->setSelectedImage(spriteOf(path(picName[kWhackCoin])));
        return;
    }
    playSound(kSounds[kind]);
    if (kind == kWhackClock) {
        // 300 frames are 5 s at 60 to the second. Nothing limits the gain: a clock hit at frame
        // 100 leaves frameCount at -200, and (1200 + 200) / 60 shows 23 s.
        frameCount -= 300;
    } else if (kind == kWhackBomb) {
        frameCount += 300;
    }
    bSelectedAndFadeOut(item);
    displayScore(item);
}

void MiniGameWhackBooLayer::bSelectedAndFadeOut(MiniGameWhackItem* item)
{
    // Drops the waiting goIn() step; otherwise the item would sink and free its hole in the middle
    // of the hit.
    item->stopAllActions();
    item->whackState = 2;
    item->isHitDone = false;
    eng::FiniteTimeAction* grow = nullptr;
    if (item->whackType == kWhackBomb) {
        item->setNormalImage(spriteOf(path("boom.png")));
        item->setSelectedImage(spriteOf(path("boom.png")));
        // The explosion grows from nothing, while the other kinds swell from full size. Both end
        // at scale 1.
        item->setScale(0.0f);
        grow = eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.1f, 1.0f));
    } else {
        grow = eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.4f), eng::ScaleTo::create(0.1f, 1.0f));
    }
    item->runAction(eng::Sequence::create(grow, eng::FadeOut::create(0.1f), eng::CallFunc::create([this, item] {
                                              item->isHitDone = true;
                                              resetAfterHit(item);
                                          })));
}

void MiniGameWhackBooLayer::displayScore(MiniGameWhackItem* item)
{
    const int kind = item->whackType;
    // The index relies on the range test in selectCardItemMenuCallFunc().
    const int value = kScores[kind];
    // The hit lasts 0.3 s and this display 0.9 s. Each clears its own flag at the start and sets
    // it at the end, so the item is reset by whichever finishes last.
    item->isScoreShown = false;
    eng::Node* node = eng::Node::create();
    const eng::Size size = item->getContentSize();
    if (kind <= kWhackShieldCoin) {
        if (MiniGameImageLabelSprite* label = digitLabel("h_", std::to_string(value))) {
            label->setPosition(eng::Vec2(0.5f * size.width, 0.8f * size.height));
            node->addChild(label);
        }
    } else {
        eng::Sprite* clock = spriteOf(MiniGameUtil::getUICommonPath("clock.png"));
        clock->setScale(0.8f);
        node->addChild(clock);
        const char* format = kind == kWhackClock ? "+%ds" : "-%ds";
        char text[16];
        std::snprintf(text, sizeof text, format, 5);
        if (MiniGameImageLabelSprite* label = digitLabel("", text)) {
            // Stays 0 if the plus picture is missing, which only moves the label up.
            float plusHeight = 0;
            if (eng::Sprite* plus = eng::Sprite::create(path("jia.png"))) {
                plusHeight = plus->getContentSize().height;
            }
            label->setPosition(eng::Vec2(0.45f * size.width, 0.8f * size.height - 0.5f * plusHeight));
            node->addChild(label);
        }
        clock->setPosition(eng::Vec2(0.45f * size.width - 20, 0.8f * size.height));
    }
    item->addChild(node, 5);
    // Runs on the child node, apart from the item's own actions. The node is removed after the
    // callback, so the reused item does not carry old labels.
    node->runAction(eng::Sequence::create(eng::MoveBy::create(0.3f, eng::Vec2(0, MiniGameWhackItem::dynamicValue(70))),
                                          eng::DelayTime::create(0.5f), eng::FadeOut::create(0.1f),
                                          eng::CallFunc::create([this, item] {
                                              item->isScoreShown = true;
                                              resetAfterHit(item);
                                          }),
                                          eng::RemoveSelf::create()));
    // Counted at the tap, not when the display ends, so the next update() already sees it.
    score += value;
}

void MiniGameWhackBooLayer::resetAfterHit(MiniGameWhackItem* item)
{
    if (!item->isHitDone || !item->isScoreShown) {
        return;
    }
    item->whackState = 1;
    // A hit item never sank and has faded out, so its place and opacity must be restored by hand
    // before the next goOut(), which moves relative to the current position.
    item->setPosition(item->initPosition);
    item->setOpacity(255);
    item->whackType = kWhackNone;
    item->isBusy = false;
    item->setVisible(false);
}

void MiniGameWhackBooLayer::update(float)
{
    if (gameState != 0) {
        return;
    }
    ++frameCount;
    // Whole seconds, rounded down: frame 1140 gives 60 / 60 = 1 and frame 1141 gives 59 / 60 = 0,
    // which ends the round.
    const int seconds = (totalFrames - frameCount) / 60;
    if (hud != nullptr) {
        // A bomb's penalty can take the score below 0; the display never shows it so.
        hud->getScoreAndTimer(std::max(0, seconds), std::max(0, score));
    }
    // Tested with the raw score, which may be negative, not with the value on display.
    const bool reached = MiniGameService::getInstance()->targetModeAndReachTheGoal(score);
    if (seconds <= 0 || reached) {
        MiniGameGameOver::showOn(getParent(), this);
        gameState = 1;
    }
}

void MiniGameWhackBooLayer::ToResult()
{
    // Same floor as on the display, so a negative round is paid and shown as 0.
    const int shown = std::max(0, score);
    const int coins = MiniGameResult::commonPayOut(entry, shown, highScore);
    MiniGameResult::showResult(shown, coins, highScore);
}
