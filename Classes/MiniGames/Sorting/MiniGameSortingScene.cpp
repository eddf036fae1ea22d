/*
 * Runs a sorting round as a frame-counted state machine. Touch handlers only judge a swipe and
 * record its outcome (isRightBox, targetPosition, sortPhase); update then starts the animation
 * and, some frames later, settles the sort. The front of the actors vector is the bottom picture,
 * the one being sorted. Box kinds are drawn once per scene, before the queue is filled, and each
 * queued picture is drawn from the kinds of the open boxes, so every picture has a box it fits.
 */
#include "MiniGames/Sorting/MiniGameSortingScene.h"

#include <cmath>

#include "Game/GameDefine.h"
#include "MiniGames/Shell/MiniGameRegistry.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "template/RandomSeed.h"

namespace {
std::string picture(int kind)
{
    return MiniGameUtil::getSortingPath("d" + std::to_string(kind) + ".png");
}

// Falls back to an empty sprite when the picture cannot be loaded, so callers position, scale and
// attach the result without a null check.
eng::Sprite* spriteOf(const std::string& file)
{
    eng::Sprite* sprite = eng::Sprite::create(file);
    if (sprite == nullptr) {
        eng::log("sorting: picture %s is missing", file.c_str());
        sprite = eng::Sprite::create();
    }
    return sprite;
}
}  // namespace

SortActor* SortActor::create(int kind)
{
    auto* actor = eng::createObject<SortActor>();
    if (actor == nullptr) {
        return nullptr;
    }
    actor->kindId = kind;
    actor->actorSprite = spriteOf(picture(kind));
    actor->addChild(actor->actorSprite);
    return actor;
}

eng::Scene* MiniGameSortingScene::scene()
{
    // Seeding has to come before create(), because init already draws the box kinds and the first
    // four pictures.
    qv::RandomSeed::seedDraws();  // each open deals anew; a run seed replays
    MiniGameSortingScene* layer = MiniGameSortingScene::create();
    eng::Scene* scene = composeTimedGameScene("MiniGameSorting", layer, MiniGameUtil::getUICommonPath("gamebg.jpg"), 20,
                                              layer != nullptr ? &layer->hud : nullptr);
    if (scene != nullptr) {
        layer->initCountDownLayer();
    }
    return scene;
}

MINIGAME_REGISTER_SCENE(MiniGameSortingScene::kGameId, &MiniGameSortingScene::scene)

MiniGameSortingScene::MiniGameSortingScene() : MiniGameRoundLayer(EnterBanner::kShow)
{
    // The best score is read once, at construction; ToResult hands it to the payout at the end of
    // the round.
    entry = MiniGameData::getInstance()->getMiniGameByID(kGameId);
    highScore = MiniGameService::getInstance()->getIntegerForKey(entry.getKey(), 0);
}

MiniGameSortingScene::~MiniGameSortingScene()
{
    // Balances the retain taken in SortInitOneActor. Pictures already sorted away were released
    // and erased in ChangeSortArray, so none is released twice.
    for (SortActor* actor : actors) {
        actor->release();
    }
    if (sortLayer != nullptr) {
        sortLayer->release();
    }
}

bool MiniGameSortingScene::init()
{
    if (!MiniGameBaseLayer::init()) {
        return false;
    }
    setName("MiniGameSortingScene");
    layerSize = kMiniGameSizeDevice;
    const float w = layerSize.width, h = layerSize.height;
    sortLayer = eng::Layer::create();
    sortLayer->retain();
    addChild(sortLayer, 1);
    MiniGameUtil::scaleLayerToMiddleTop(sortLayer, layerSize);
    // Needs sortLayer and layerSize, which the pictures are attached to and placed by, and must
    // precede the box loop, whose labels read boxKinds.
    InitSortArray();
    eng::Sprite* frame = spriteOf(MiniGameUtil::getSortingPath("kuang.png"));
    frame->setPosition(eng::Vec2(0.5f * w, 0.2f * h));
    sortLayer->addChild(frame);
    // Index order matters to onTouchMoved: 0 and 3 are the left boxes, 1 and 2 the right ones.
    const eng::Vec2 places[4] = {
        {0.2f * w, 0.1f * h}, {0.8f * w, 0.1f * h}, {0.8f * w, 0.3f * h}, {0.2f * w, 0.3f * h}};
    for (int d = 0; d < 4; ++d) {
        eng::Sprite* box = spriteOf(MiniGameUtil::getSortingPath("xiangzi.png"));
        // ChangeSortArray finds the two hidden boxes again by these tags, 102 and 103.
        box->setTag(100 + d);
        box->setScale(0.8f);
        box->setPosition(places[d]);
        boxPositions[d] = places[d];
        eng::Sprite* label = spriteOf(picture(boxKinds[d]));
        label->setScale(0.6f);
        const eng::Size size = box->getContentSize();
        label->setPosition(eng::Vec2(size.width / 2, size.height * 0.4f));
        box->addChild(label);
        box->setVisible(d < 2);
        sortLayer->addChild(box);
    }
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameSortingScene::onExit()
{
    // A touch that ends while another scene (the pause) is on top is never reported here: the
    // next touch may swipe again.
    isSwipeUsed = false;
    MiniGameBaseLayer::onExit();
}

void MiniGameSortingScene::InitSortArray()
{
    ConfirmActorId();
    for (int i = 0; i < 4; ++i) {
        SortInitOneActor(i);
    }
}

// Draws four different kinds by repeating a draw until it matches no earlier box. Draws of 5, 5, 9
// give box 0 kind 5 and box 1 kind 9. With 16 kinds for 4 boxes a free one always remains.
void MiniGameSortingScene::ConfirmActorId()
{
    for (int d = 0; d < 4; ++d) {
        bool taken = true;
        while (taken) {
            boxKinds[d] = createRandomInt(1, 16);
            taken = false;
            for (int e = 0; e < d; ++e) {
                taken = taken || boxKinds[e] == boxKinds[d];
            }
        }
    }
}

// Picks a kind among the open boxes, the newest being the likeliest. Out of 100 values, two boxes
// split 49/51 (box 0, box 1), three split 29/30/41 and four split 19/20/30/31.
int MiniGameSortingScene::confirmNameId()
{
    const int a = createRandomInt(0, 99);
    if (kindCount <= 2) {
        return a <= 50 ? boxKinds[1] : boxKinds[0];
    }
    if (kindCount == 3) {
        return a > 70 ? boxKinds[0] : a > 40 ? boxKinds[1] : boxKinds[2];
    }
    return a > 80 ? boxKinds[0] : a > 60 ? boxKinds[1] : a > 30 ? boxKinds[2] : boxKinds[3];
}

void MiniGameSortingScene::SortInitOneActor(int place)
{
    int kind = confirmNameId();
    // No picture comes more than three times in a row (the open boxes always differ).
    while (kind == lastKind && sameKindRun >= 3) {
        kind = confirmNameId();
    }
    // Kinds start at 1, so the initial lastKind of 0 never matches and the first picture starts a
    // run of 1.
    if (kind == lastKind) {
        ++sameKindRun;
    } else {
        lastKind = kind;
        sameKindRun = 1;
    }
    SortActor* actor = SortActor::create(kind);
    if (actor == nullptr) {
        return;
    }
    eng::Sprite* sprite = actor->actorSprite;
    sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The place counts picture heights above the bottom slot: 0 is the picture to sort, 4 the slot
    // just above a full queue.
    sprite->setPosition(
        eng::Vec2(0.5f * layerSize.width, 0.2f * layerSize.height + place * sprite->getContentSize().height));
    sortLayer->addChild(actor, 1);
    actor->retain();
    actors.push_back(actor);
}

bool MiniGameSortingScene::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    // Every touch's own start, also of one that begins during a sort: its swipe is judged from
    // where it began, not from where the touch before it did.
    touchStart = touch->getLocation();
    return true;
}

// Starts at most one sort per touch: isSwipeUsed stays set until the touch ends, even when the
// sort finishes earlier. The finger must travel more than a tenth of the width; on a 640-wide
// layer 64 is too little and 65 is enough.
void MiniGameSortingScene::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    if (isSorting || isSwipeUsed || gameState != 0 || actors.empty()) {
        return;
    }
    const float dx = touch->getLocation().x - touchStart.x;
    // As the game ships it, the start's x is held against 0.4 of the height.
    if (std::fabs(dx) <= 0.1f * layerSize.width || touchStart.x >= 0.4f * layerSize.height) {
        return;
    }
    const int kind = actors.front()->kindId;
    // Stays false when no open box on the swiped side matches; the sort still starts, as a wrong
    // one.
    isRightBox = false;
    if (dx > 0) {
        if (kind == boxKinds[1]) {
            isRightBox = true;
            targetPosition = boxPositions[1];
        } else if (kindCount >= 3 && kind == boxKinds[2]) {
            isRightBox = true;
            targetPosition = boxPositions[2];
        }
    } else {
        if (kind == boxKinds[0]) {
            isRightBox = true;
            targetPosition = boxPositions[0];
        } else if (kindCount >= 3 && kind == boxKinds[3]) {
            // With three boxes open confirmNameId does not yield this kind, so the branch is taken
            // only once the fourth is open.
            isRightBox = true;
            targetPosition = boxPositions[3];
        }
    }
    sortPhase = 1;
    isSorting = true;
    isSwipeUsed = true;
}

void MiniGameSortingScene::onTouchEnded(eng::Touch*, eng::Event*)
{
    isSwipeUsed = false;
}

void MiniGameSortingScene::onTouchCancelled(eng::Touch*, eng::Event*)
{
    isSwipeUsed = false;
}

void MiniGameSortingScene::update(float)
{
    if (gameState == 0) {
        GameTimeUpdate();
    }
    if (isSorting) {
        ChangeSortArray();
    }
}

// Time is counted in updates, not seconds. The display divides by 60 and rounds down: after the
// first frame 1199 / 60 shows 19.
void MiniGameSortingScene::GameTimeUpdate()
{
    ++frameCount;
    if (hud != nullptr) {
        hud->getScoreAndTimer((totalFrames - frameCount) / 60, score);
    }
    // Runs before ChangeSortArray within a frame, so a score that reaches the target ends the
    // round on the next update.
    const bool reached = MiniGameService::getInstance()->targetModeAndReachTheGoal(score);
    if (frameCount >= totalFrames || reached) {
        MiniGameGameOver::showOn(getParent(), this);
        gameState = 1;
        // Drops a sort still in progress; its picture is not counted.
        isSorting = false;
    }
}

// Phase 1 starts the animations and returns; phase 2 waits 15 frames, which at 60 frames a second
// is the 0.25 s they last, and then settles the result. A wrong sort leaves the queue and score
// alone, so the same picture must be swiped again.
void MiniGameSortingScene::ChangeSortArray()
{
    if (actors.empty()) {
        isSorting = false;
        return;
    }
    auto* audio = eng::AudioEngine::getInstance();
    if (sortPhase == 1) {
        if (isRightBox) {
            audio->playEffect("sound/MiniGames/Sorting/slRight" + std::to_string(createRandomInt(1, 3)) + ".mp3");
            // Added before the loop so that the new picture slides down with the others, from slot
            // 4 to slot 3.
            SortInitOneActor(4);
            for (size_t i = 0; i < actors.size(); ++i) {
                eng::Sprite* sprite = actors[i]->actorSprite;
                if (i == 0) {
                    sprite->runAction(eng::Spawn::create(eng::MoveTo::create(0.25f, targetPosition),
                                                         eng::ScaleTo::create(0.25f, 0.1f)));
                } else {
                    const eng::Vec2 below = actors[i - 1]->actorSprite->getPosition();
                    sprite->runAction(eng::MoveTo::create(0.25f, below));
                }
            }
        } else {
            audio->playEffect("sound/MiniGames/Sorting/slWrong.mp3");
            actors.front()->actorSprite->runAction(eng::Blink::create(0.25f, 5));
        }
        sortPhase = 2;
        stepFrames = 0;
        return;
    }
    if (++stepFrames < 15) {
        return;
    }
    if (isRightBox) {
        // The vector's reference keeps the actor alive through removeFromParent, so release comes
        // last.
        SortActor* done = actors.front();
        actors.erase(actors.begin());
        done->removeFromParent();
        done->release();
        ++sortedCount;
        // Pictures already queued keep their kinds. The new box's kind can first be drawn at the
        // seventh right sort, when the box is already visible.
        if (sortedCount == 6) {
            if (eng::Node* box = sortLayer->getChildByTag(102)) {
                box->setVisible(true);
            }
            kindCount = 3;
        } else if (sortedCount == 12) {
            if (eng::Node* box = sortLayer->getChildByTag(103)) {
                box->setVisible(true);
            }
            kindCount = 4;
        }
        score = sortedCount;
    }
    isSorting = false;
    isRightBox = false;
    sortPhase = 0;
}

void MiniGameSortingScene::ToResult()
{
    const int coins = MiniGameResult::commonPayOut(entry, score, highScore);
    MiniGameResult::showResult(score, coins, highScore);
}
