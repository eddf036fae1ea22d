/*
 * Runs a drag puzzle from the game-start event to the win. initAndOpen() resets the counters, and
 * initUIElements() then plays a timed intro and builds one drag helper per piece, so pieces can be
 * picked up while the intro is still running. The helpers report back through pickTool() and
 * resetTool(); the latter decides whether a piece sits on its place, counts it and starts
 * runEnding(). loosePieces holds one retain for each unplaced piece, and every way out of that
 * list has to release it. isTipsStopped and ended are the two flags that keep delayed callbacks
 * from acting too late.
 */
#include "Game/Checkpoint/BeLost/BelostLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/Checkpoint/LevelSupport.h"
#include "Game/GameDefine.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "engine/Actions.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"
#include "engine/Widgets.h"
#include "extension/utils/SoundManager.h"
#include "template/exports/JSBCommonFunctions.h"
#include "template/services/AppConfig.h"
#include "template/services/GameRewardService.h"
#include "template/services/KRAD.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"
#include "template/services/KRSpread.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(BelostLayer)

CHECKPOINT_REGISTER_LEVEL(11, BelostLayer)

namespace {
const char* const kSourcePath = "jni/../../../Classes/Game/Checkpoint/BeLost/BelostLayer";
const char* const kLayout = "Ccs/Checkpoint/BeLost/BeLostLayer.csb";
const int kHandTag = 1234;
const GameRewardService::RewardType kHintReward = GameRewardService::kRewardUnlockByVideo;

// Builds the picture path from the variant and the piece number: kind "dsp" and piece 3 give
// "Images/ui/ml/camping_ml_dsp_3.png".
std::string pieceImage(const char* kind, int piece)
{
    return std::string("Images/ui/ml/camping_ml_") + kind + "_" + std::to_string(piece) + ".png";
}

// Goes through world space, because the pieces, their places and the layer's own children may have
// different parents and so different coordinates.
eng::Vec2 inLayer(eng::Node* layer, eng::Node* node)
{
    return layer->convertToNodeSpace(checkpoint::worldPosition(node));
}
}  // namespace

// Covers a layer destroyed without cleanup(). After cleanup() the list is empty and nothing is
// released twice.
BelostLayer::~BelostLayer()
{
    releaseLoosePieces();
}

BelostLayer* BelostLayer::layerWithCSLoader()
{
    return dynamic_cast<BelostLayer*>(QVCSLoader::createNodeWithSafeAreaSize(kLayout));
}

// Gives back the one retain initUIElements() took per listed piece. The list must be cleared with
// it, or the next call would release the same pieces again.
void BelostLayer::releaseLoosePieces()
{
    for (eng::Node* piece : loosePieces) piece->release();
    loosePieces.clear();
}

// The places are named by bare numbers, so piece 3 belongs on the node called "3".
eng::Node* BelostLayer::getTarget(int piece)
{
    return checkpoint::seek(this, std::to_string(piece));
}

// Prepares the state only; no helper exists until the start event arrives, so nothing can be
// dragged before that.
void BelostLayer::initAndOpen(CheckpointBase* owner)
{
    checkpoint = owner;
    topBar.keep(owner);
    if (eng::Node* bg = checkpoint::need(this, "SpriteBG", {kSourcePath, "initAndOpen", 75})) {
        QVUIHelper::getInstance()->fixNodeToFullScreen(bg);
    }
    topBar.hide();
    placedCount = 0;
    pieceCount = 8;
    ended = false;
}

// Paired with onExit(): the listeners live from enter to exit, so coming back from a pushed scene
// registers them afresh instead of doubling them.
void BelostLayer::onEnter()
{
    eng::Layer::onEnter();
    listeners.listen(kWatchVideoFinishedEvent, [this](eng::EventCustom* event) { unlockRemind(event); });
    listeners.listen(kGameStartEvent, [this](eng::EventCustom* event) { recvGameStartEvent(event); });
}

void BelostLayer::onExit()
{
    eng::Layer::onExit();
    listeners.removeAll();
}

void BelostLayer::cleanup()
{
    // The level ends here (a scene pushed over it only pauses it): the hand hint, the intro or
    // the ending stop, the loose pieces go and the bar is put back.
    isTipsStopped = true;
    releaseLoosePieces();
    topBar.restore();
    eng::Layer::cleanup();
}

void BelostLayer::recvGameStartEvent(eng::EventCustom*)
{
    initUIElements();
}

// Starts the intro and makes the pieces draggable. Both happen in the same call, which is why the
// intro's last step has to check whether the player has already picked something up.
void BelostLayer::initUIElements()
{
    isTipsStopped = false;
    eng::Node* bg = checkpoint::seek(this, "SpriteBG");
    if (eng::Node* frame = checkpoint::need(this, "SpriteMuban", {kSourcePath, "initUIElements", 123})) {
        frame->setVisible(true);
    }
    eng::Node* role = checkpoint::need(this, "Role", {kSourcePath, "initUIElements", 126});
    if (role != nullptr) {
        // The background was fitted to the screen in initAndOpen(); taking over its scale keeps
        // the character in proportion to it.
        if (bg != nullptr) role->setScale(bg->getScaleX(), bg->getScaleY());
        role->setPositionY(role->getPositionY() - KRSpread::getSafeAreaTop());
    }
    auto* hint =
        dynamic_cast<eng::ui::Button*>(checkpoint::need(this, "UnlockButton", {kSourcePath, "initUIElements", 131}));
    if (hint != nullptr) {
        // The hint button stays hidden unless the setting turns it on; the default is false.
        hint->setVisible(AppConfig::getInstance()->getGameFunctionSettingBool("minigameButton", false));
        hint->addClickEventListener([this](eng::Ref*) { onClickUnlockButton(); });
    }
    eng::Node* boardL = checkpoint::need(this, "SpriteBottomL", {kSourcePath, "initUIElements", 136});
    eng::Node* boardR = checkpoint::need(this, "SpriteBottomR", {kSourcePath, "initUIElements", 137});

    // Each callback starts an action on another node, and the sequence does not wait for those.
    // Every delay is therefore the length of the action just started plus a pause: the board takes
    // 1.0 + 0.5 s, so the first delay is 1.5 + 1.5 = 3 s. With 3, 3, 2.5 and 2.5 s the hand hint
    // comes after 11 s. A changed duration needs its delay changed too.
    std::vector<eng::FiniteTimeAction*> intro;
    intro.push_back(eng::CallFunc::create([boardL] {
        if (boardL == nullptr) return;
        boardL->runAction(
            eng::Sequence::create(eng::ScaleTo::create(1.0f, 1.2f),
                                  eng::Spawn::create(eng::ScaleTo::create(0.5f, 1.0f),
                                                     eng::MoveTo::create(0.5f, eng::Vec2(200, 420) * qv::scale))));
    }));
    intro.push_back(eng::DelayTime::create(1.5f + 1.5f));
    intro.push_back(eng::CallFunc::create([this, role, hint] {
        if (role != nullptr)
            role->runAction(eng::MoveTo::create(1.5f, eng::Vec2(500 * qv::scale, role->getPositionY())));
        if (hint != nullptr) {
            // Keeps the button below the ad and inside the safe area. With a layer 1280 high, an
            // ad of 100, a button of 80 and no bottom inset, y is (1280 - 100 - 40) * 0.95 = 1083.
            const float y =
                (getContentSize().height - KRAD::getAdHeight() - hint->getContentSize().height / 2) * 0.95f -
                KRSpread::getSafeAreaBottom();
            hint->runAction(eng::MoveTo::create(1.5f, eng::Vec2(hint->getPositionX(), y)));
        }
    }));
    intro.push_back(eng::DelayTime::create(1.5f + 1.5f));
    intro.push_back(eng::CallFunc::create([boardR] {
        if (boardR == nullptr) return;
        boardR->setVisible(true);
        boardR->setOpacity(0);
        boardR->runAction(eng::FadeIn::create(1.0f));
    }));
    intro.push_back(eng::DelayTime::create(1.0f + 1.5f));
    intro.push_back(eng::CallFunc::create([this] {
        eng::ActionTimeline* timeline = eng::createTimeline(kLayout);
        // Without the animation only this step is dropped; the sequence goes on to the hand hint.
        if (timeline == nullptr || !timeline->isAnimationInfoExists("start")) {
            eng::log("lost map: no \"start\" animation in %s", kLayout);
            return;
        }
        runAction(timeline);
        timeline->play("start", false);
    }));
    intro.push_back(eng::DelayTime::create(2.5f));
    intro.push_back(eng::CallFunc::create([this] {
        // pickTool() may have set the flag during the intro; a player who already drags needs no
        // demonstration.
        if (!isTipsStopped) OperationTips();
    }));
    runAction(eng::Sequence::create(intro));

    // A repeated start must not leave old helpers in the map or hold a second retain on a piece.
    pieceHelpers.clear();
    releaseLoosePieces();
    for (int i = 1; i <= pieceCount; ++i) {
        eng::Node* piece =
            checkpoint::need(this, "SpriteXSP" + std::to_string(i), {kSourcePath, "initUIElements", 185});
        eng::Node* target = getTarget(i);
        // A piece without its place, or the reverse, is left out, so loosePieces can hold fewer
        // than pieceCount entries. resetTool() allows for that when it decides on the end.
        if (piece == nullptr || target == nullptr) {
            if (target == nullptr) assertLine(kSourcePath, "initUIElements", 188);
            continue;
        }
        QVDragToRectToolHelper* helper = QVDragToRectToolHelper::createWithBaseNode(piece);
        if (helper == nullptr) {
            assertLine(kSourcePath, "initUIElements", 193);
            continue;
        }
        helper->setBEnable(true);
        helper->setBAutoMatch(true);
        helper->setDelegate(this);
        // This number comes back as the argument of pickTool() and resetTool() and is also the key
        // in pieceHelpers, so the two must agree.
        helper->setNo(i);
        helper->setBArrow({target});
        helper->setBShowArrow(false);
        helper->setEndRect(QVDragToRectToolHelper::getWorldBoundingBox(target));
        helper->setOriginPosition(piece->getPosition());
        pieceHelpers[i] = helper;
        // Keeps the pointer in loosePieces valid until resetTool() or releaseLoosePieces() gives
        // the retain back.
        piece->retain();
        loosePieces.push_back(piece);
    }
}

// Shows the first move as a loop: the hand glides from piece 1 to its place in 1.5 s, hides, jumps
// back, waits 1.5 s and calls this method again. The check at the top ends the loop, and
// pickTool() also removes the hand with its running action.
void BelostLayer::OperationTips()
{
    if (isTipsStopped || ended) return;
    eng::Node* first = checkpoint::seek(this, "SpriteXSP1");
    eng::Node* place = getTarget(1);
    if (first == nullptr || place == nullptr) return;
    // The tag finds the hand of the previous round, so one sprite serves all rounds.
    auto* hand = dynamic_cast<eng::Sprite*>(getChildByTag(kHandTag));
    if (hand == nullptr) {
        hand = eng::Sprite::create("Images/ui/bbq/bbq_xzl_ts.png");
        if (hand == nullptr) {
            assertLine(kSourcePath, "OperationTips", 220);
            return;
        }
        addChild(hand, 21, kHandTag);
        hand->setPosition(inLayer(this, first));
    }
    hand->setVisible(true);
    hand->runAction(eng::Sequence::create(
        eng::MoveTo::create(1.5f, inLayer(this, place)), eng::CallFunc::create([this, hand, first] {
            hand->setVisible(false);
            eng::Vec2 home = inLayer(this, first);
            if (tipsStarted) home.y -= KRSpread::getSafeAreaBottom();
            tipsStarted = true;
            hand->setPosition(home);
        }),
        eng::DelayTime::create(1.5f), eng::CallFunc::create([this] { OperationTips(); })));
}

// The first grab ends the hand hint until initUIElements() runs again, and each grab clears the
// arrows of a watched video. The held piece takes its "dsp" picture; resetTool() puts "xsp" back
// if it is dropped off its place.
void BelostLayer::pickTool(int no)
{
    SoundManager::getInstance()->playButtonSound();
    isTipsStopped = true;
    if (eng::Node* hand = getChildByTag(kHandTag)) {
        hand->stopAllActions();
        hand->removeFromParent();
    }
    if (remindArrow != nullptr) {
        // The layer's child list may hold the last reference to the arrow, so the pointer is
        // cleared at once; remind() and this method test it later.
        remindArrow->removeFromParent();
        remindArrow = nullptr;
    }
    for (const auto& entry : pieceHelpers) entry.second->setBShowArrow(false);
    auto helper = pieceHelpers.find(no);
    if (helper == pieceHelpers.end()) return;
    if (auto* piece = dynamic_cast<eng::Sprite*>(helper->second->getBaseNode()))
        piece->setTexture(pieceImage("dsp", no));
}

// Judges a dropped piece by live world positions. It is placed when its box covers the centre
// point of the place and the two points are at most 20 scaled units apart. At scale 1 an offset of
// (12, 16) is exactly 20 and counts, while (15, 15) is about 21.2 and does not.
void BelostLayer::resetTool(int no, float)
{
    auto found = pieceHelpers.find(no);
    if (found == pieceHelpers.end() || ended) return;
    QVDragToRectToolHelper* helper = found->second;
    eng::Node* piece = helper->getBaseNode();
    eng::Node* place = getTarget(no);
    if (piece == nullptr || place == nullptr) return;
    const eng::Vec2 placeAt = checkpoint::worldPosition(place);
    const eng::Vec2 pieceAt = checkpoint::worldPosition(piece);
    const bool placed = QVDragToRectToolHelper::getWorldBoundingBox(piece).containsPoint(placeAt) &&
                        pieceAt.distance(placeAt) <= 20 * qv::scale;
    if (!placed) {
        if (auto* sprite = dynamic_cast<eng::Sprite*>(piece)) sprite->setTexture(pieceImage("xsp", no));
        return;  // the helper glides it home
    }
    SoundManager::getInstance()->playSound("sound/good.mp3", 0);
    helper->bBackOnRelease = false;
    // unlockRemind() reads this flag to skip pieces already in place.
    helper->bBusy = true;
    auto loose = std::find(loosePieces.begin(), loosePieces.end(), piece);
    if (loose != loosePieces.end()) {
        loosePieces.erase(loose);
        piece->setPosition(piece->getParent() != nullptr ? piece->getParent()->convertToNodeSpace(placeAt) : placeAt);
        // Released last, after the piece has been snapped to its place, because this may be the
        // final reference held here.
        piece->release();
    } else {
        piece->setPosition(piece->getParent() != nullptr ? piece->getParent()->convertToNodeSpace(placeAt) : placeAt);
    }
    ++placedCount;
    // The second condition ends a level whose layout lacked a piece: with 7 of 8 set up, the
    // seventh placement empties the list, logs "7 of 8" and still runs the ending.
    if (placedCount == pieceCount || (loosePieces.empty() && placedCount > 0)) {
        if (placedCount != pieceCount) eng::log("lost map: %d of %d pieces could be placed", placedCount, pieceCount);
        runEnding();
    }
}

void BelostLayer::runEnding()
{
    if (ended) return;
    // Set before anything else, so that late drops, hand rounds and watched videos are ignored
    // while the ending plays.
    ended = true;
    for (int i = 1; i <= pieceCount; ++i) {
        if (eng::Node* piece = checkpoint::seek(this, "SpriteXSP" + std::to_string(i))) piece->setVisible(false);
    }
    eng::Node* boardL = checkpoint::need(this, "SpriteBottomL", {kSourcePath, "resetTool", 290});
    if (eng::Node* map = checkpoint::need(boardL, "CompleteMap", {kSourcePath, "resetTool", 291}))
        map->setVisible(true);
    eng::Node* boardR = checkpoint::need(this, "SpriteBottomR", {kSourcePath, "resetTool", 292});
    eng::Node* hint = checkpoint::seek(this, "UnlockButton");
    eng::Node* role = checkpoint::seek(this, "Role");
    // Wraps a step on the right board with a null check. If the board is missing its steps do
    // nothing, but the delays and the final finishGame() still run.
    auto onBubble = [boardR](const std::function<void(eng::Node*)>& act) {
        return eng::CallFunc::create([boardR, act] {
            if (boardR != nullptr) act(boardR);
        });
    };
    // As in the intro, the delays cover actions running on other nodes: 2.5 + 2.5 + 2.5 + 1.5 +
    // 1.5 = 10.5 s pass before the level is reported as won.
    runAction(eng::Sequence::create(
        {onBubble([](eng::Node* b) { b->runAction(eng::FadeOut::create(1.0f)); }), eng::DelayTime::create(1.0f + 1.5f),
         onBubble([](eng::Node* b) {
             // Picture and position change while the board is faded out, so the jump is not seen.
             if (auto* sprite = dynamic_cast<eng::Sprite*>(b)) sprite->setTexture("Images/ui/ml/camping_ml_dhk_2.png");
             b->setPositionY(b->getPositionY() - 150 * qv::scale);
             b->runAction(eng::FadeIn::create(1.0f));
             if (eng::Sprite* nice = eng::Sprite::create("Images/ui/ml/camping_ml_ui_nice.png")) {
                 const eng::Size buttonSize = b->getContentSize();
                 nice->setPosition(eng::Vec2(buttonSize.width / 2, buttonSize.height / 2));
                 b->addChild(nice);
             }
         }),
         eng::DelayTime::create(1.0f + 1.5f), onBubble([](eng::Node* b) { b->runAction(eng::FadeOut::create(1.0f)); }),
         eng::DelayTime::create(1.0f + 1.5f), eng::CallFunc::create([hint, role] {
             if (hint != nullptr)
                 hint->runAction(eng::MoveTo::create(0.5f, eng::Vec2(hint->getPositionX(), 1400 * qv::scale)));
             if (role != nullptr)
                 role->runAction(eng::MoveTo::create(0.5f, eng::Vec2(1000 * qv::scale, role->getPositionY())));
         }),
         eng::DelayTime::create(0.5f + 1.0f), eng::CallFunc::create([boardL] {
             if (boardL == nullptr || boardL->getParent() == nullptr) return;
             // A node's position is measured in its parent, so half the parent's size is the
             // middle.
             const eng::Size parentSize = boardL->getParent()->getContentSize();
             boardL->runAction(eng::MoveTo::create(0.5f, eng::Vec2(parentSize.width / 2, parentSize.height / 2)));
         }),
         eng::DelayTime::create(0.5f + 1.0f), eng::CallFunc::create([this] {
             if (checkpoint != nullptr) checkpoint->finishGame(true);
         })}));
}

// Begins and completes the mission in one go, so it records the click and not the watching. At
// level 11 it is named "GamePlay-Level-11-2-Click-Video". The hint itself comes later, through
// unlockRemind().
void BelostLayer::onClickUnlockButton()
{
    const int level = KRAnalytics::getLevelGetter()();
    const std::string mission = "GamePlay-Level-" + std::to_string(level) + "-2-Click-Video";
    KRAnalytics::onMissionBegin(mission.c_str());
    KRAnalytics::onMissionCompleted(mission.c_str());
    const std::string token = KRAnalytics::getToken(kTrackUnlockToolVideo, level);
    GameRewardService::getInstance()->requestReward(
        kHintReward, GameRewardService::kChannelVideoOnly, "UnlockTool",
        {{GameRewardService::kAdVideoOnly, [token] { KRADManager::showVideoOnly(token); }}});
}

void BelostLayer::unlockRemind(eng::EventCustom*)
{
    // A video watched for diamonds is no hint.
    if (ended || GameRewardService::getInstance()->getCurrentRewardType() != kHintReward) return;
    remind();
    // The map runs in ascending order and loosePieces keeps that order too, so this is the piece
    // remind() points at: with 1 and 3 placed, both choose 2.
    for (const auto& entry : pieceHelpers) {
        if (!entry.second->bBusy) {
            entry.second->setBShowArrow(true);
            break;
        }
    }
}

// Points an arrow at the first loose piece. The spot is worked out in world space, shifted by a
// third of the piece's size, so a 120 by 90 piece gives (40, 30), and converted to the layer last
// because the arrow is the layer's child.
void BelostLayer::remind()
{
    if (loosePieces.empty()) return;
    if (remindArrow != nullptr) {  // one arrow at a time
        remindArrow->removeFromParent();
        remindArrow = nullptr;
    }
    remindArrow = createArrow();
    playArrow(remindArrow);
    addChild(remindArrow, 20);
    eng::Node* piece = loosePieces.front();
    eng::Vec2 at = checkpoint::worldPosition(piece);
    at.y -= KRSpread::getSafeAreaBottom();
    const eng::Size pieceSize = piece->getContentSize();
    at += eng::Vec2(pieceSize.width / 3, pieceSize.height / 3);
    remindArrow->setPosition(convertToNodeSpace(at));
}

}  // namespace qv
