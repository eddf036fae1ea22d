/*
 * Drives the frog level from node lookup to the reported win. After the start event the frog hops
 * twice on the bank while the lanes are filled, and from then on a leaf loops through
 * runLeafAction, which restarts itself at the end of a trip. Taps arrive in onClickLeaf, and the
 * landing is done later by jumpCallBack, once the jump frames have played. Where the frog stands
 * is not kept in a field: its parent node says it, so the reach test, the ride on a leaf and the
 * return to the bank all depend on reparenting. A tap on the far bank sets isOver and hands over
 * to moveMap, which ends the game.
 */
#include "Game/Checkpoint/FrogCrossRiver/FrogCrossRiverLayer.h"

#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/Checkpoint/LevelSupport.h"
#include "Game/GameDefine.h"
#include "engine/Actions.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "extension/utils/SoundManager.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(FrogCrossRiverLayer)

CHECKPOINT_REGISTER_LEVEL(3, FrogCrossRiverLayer)

namespace {
const char* const kSourcePath = "jni/../../../Classes/Game/Checkpoint/FrogCrossRiver/FrogCrossRiverLayer";
const char* const kLayout = "Ccs/Checkpoint/FrogCrossRiver/FrogCrossRiverLayer.csb";
const char* const kJump = "Images/ui/qwgh/qwgh_qw_jump_";
const char* const kNormal = "Images/ui/qwgh/qwgh_qw_normal_1.png";

// Moves the node, kept alive, under the new parent at that point.
void reparent(eng::Node* node, eng::Node* parent, const eng::Vec2& at)
{
    // Removal drops the old parent's reference, which may be the last one, so an own reference is
    // held until the new parent has taken the node. Passing false leaves the node's running
    // actions alive across the move.
    node->retain();
    node->removeFromParentAndCleanup(false);
    node->setPosition(at);
    parent->addChild(node);
    node->release();
}
}  // namespace

// Lanes are counted from 0 in the code but from 1 in the layout: 4 lanes look for NodeLine1Start
// to NodeLine4Start.
FrogCrossRiverLayer::FrogCrossRiverLayer() : laneCount(4) {}

FrogCrossRiverLayer::~FrogCrossRiverLayer()
{
    for (auto& entry : leaves) entry.second->removeFromParent();
}

FrogCrossRiverLayer* FrogCrossRiverLayer::layerWithCSLoader()
{
    // The cast also gives null when the layout loads but its root is of another type.
    return dynamic_cast<FrogCrossRiverLayer*>(QVCSLoader::createNodeWithSafeAreaSize(kLayout));
}

void FrogCrossRiverLayer::initAndOpen(CheckpointBase* owner)
{
    initData(owner);
    initUIElements();
}

void FrogCrossRiverLayer::initData(CheckpointBase* owner)
{
    checkpoint = owner;
    topBar.keep(owner);
    isOver = false;
    jumpCount = 0;
}

void FrogCrossRiverLayer::initUIElements()
{
    // The member pointer called checkpoint does not get in the way here: a name before :: is
    // looked up only among namespaces, types and templates. Any of these lookups may leave a null
    // field, which is why later code tests the nodes before use.
    background = checkpoint::need(this, "SpriteBG", {kSourcePath, "initUIElements", 70});
    if (background != nullptr) QVUIHelper::getInstance()->fixNodeToFullScreen(background);
    leafTemplate =
        dynamic_cast<eng::ui::Button*>(checkpoint::need(this, "ButtonOriginal", {kSourcePath, "initUIElements", 73}));
    endButton =
        dynamic_cast<eng::ui::Button*>(checkpoint::need(this, "ButtonEnd", {kSourcePath, "initUIElements", 74}));
    bornNode = checkpoint::need(this, "NodeBornPosition", {kSourcePath, "initUIElements", 75});
    frog = dynamic_cast<eng::Sprite*>(checkpoint::need(this, "SpriteFrog", {kSourcePath, "initUIElements", 76}));
    rangeCircle = checkpoint::need(this, "SpriteCircle", {kSourcePath, "initUIElements", 77});
    frogParents = checkpoint::need(this, "SpriteFrogParents", {kSourcePath, "initUIElements", 78});
    heartSprite = checkpoint::need(frogParents, "SpriteHeart", {kSourcePath, "initUIElements", 79});
    sadSprite = checkpoint::need(frogParents, "SpriteSad", {kSourcePath, "initUIElements", 80});
    if (endButton != nullptr) {
        // The far bank shares the leaves' tap handler, so the same reach test applies to it; only
        // the flag tells the two apart.
        endButton->addClickEventListener([this](eng::Ref*) { onClickLeaf(endButton, true); });
    }
    if (frog != nullptr) frog->setVisible(true);
    if (frogParents != nullptr) frogParents->setLocalZOrder(5);
    checkpoint::loopFrames(rangeCircle, {"Images/ui/qwgh/qwgh_fw_", 1, 4, 1.2f},
                           {kSourcePath, "initUIElements", __LINE__});
}

void FrogCrossRiverLayer::onEnter()
{
    eng::Layer::onEnter();
    // Paired with removeAll in onExit, so the start event is heard only while the layer is on
    // stage and is registered afresh on re-entry.
    listeners.listen(kGameStartEvent, [this](eng::EventCustom* event) { recvGameStartEvent(event); });
}

void FrogCrossRiverLayer::onExit()
{
    eng::Layer::onExit();
    listeners.removeAll();
}

void FrogCrossRiverLayer::cleanup()
{
    topBar.restore();  // the level ends here; a scene pushed over it only pauses it
    eng::Layer::cleanup();
}

void FrogCrossRiverLayer::recvGameStartEvent(eng::EventCustom*)
{
    topBar.hide();
    // Two hops on the bank; a missing picture counts the hops at once.
    checkpoint::playFrames(frog, {kJump, 1, 2, 0.8f}, {kSourcePath, "recvGameStartEvent", __LINE__}, [this] {
        // The first hop only raises jumpCount to 1; the second raises it to 2, and that is what
        // puts the standing picture back.
        jumpCallBack(nullptr, true);
        checkpoint::playFrames(frog, {kJump, 1, 2, 0.8f}, {kSourcePath, "recvGameStartEvent", __LINE__},
                               [this] { jumpCallBack(nullptr, true); });
    });
    if (sadSprite != nullptr) {
        sadSprite->setVisible(true);
        sadSprite->setOpacity(0);
        sadSprite->runAction(eng::Sequence::create(eng::DelayTime::create(1.2f), eng::FadeIn::create(0.5f)));
    }
    // Kept as a callable because it runs at one of two moments: at once when the circle is
    // missing, otherwise after the circle's 1.2 s wait and 1.0 s fade, 2.2 s after the start.
    auto buildLanes = [this] {
        for (int lane = 0; lane < laneCount; ++lane) {
            eng::Node* start = checkpoint::need(this, "NodeLine" + std::to_string(lane + 1) + "Start",
                                                {kSourcePath, "recvGameStartEvent", 130});
            if (start == nullptr) continue;  // a lane without its start has no leaves
            // Pads skipped lanes with null so that the index stays equal to the lane number. If
            // lane 1 has no start, lane 2 first grows the list to two entries, the second null,
            // and then lands at index 2. Missing lanes at the end leave the list shorter, hence
            // the bounds tests in the methods that read it.
            laneStarts.resize(static_cast<std::size_t>(lane), nullptr);
            laneStarts.push_back(start);
            // Even lanes begin 140 scaled units left of the layer, odd lanes as far beyond its
            // right edge. runLeafAction picks the opposite side as the goal, so both places must
            // be changed together.
            const float x = lane % 2 == 1 ? getContentSize().width + 140 * qv::scale : -140 * qv::scale;
            start->setPositionX(x);
            randomInitLotusLeaf(lane);
        }
    };
    if (rangeCircle == nullptr) {
        buildLanes();
        return;
    }
    rangeCircle->setVisible(true);
    rangeCircle->setOpacity(0);
    rangeCircle->runAction(eng::Sequence::create(eng::DelayTime::create(1.2f), eng::FadeIn::create(1.0f),
                                                 eng::CallFunc::create(buildLanes)));
}

// Ends a hop. In the intro it merely counts; after a tap it makes the frog a child of the target,
// centred on it, so the frog then drifts with the leaf without any movement code of its own.
void FrogCrossRiverLayer::jumpCallBack(eng::Node* target, bool intro)
{
    if (frog == nullptr) return;
    if (intro) {
        ++jumpCount;
        if (jumpCount >= 2) {
            frog->stopAllActions();
            frog->setTexture(kNormal);
        }
        return;
    }
    frog->stopAllActions();
    frog->setTexture(kNormal);
    if (target != nullptr) {
        const eng::Size targetSize = target->getContentSize();
        reparent(frog, target, eng::Vec2(targetSize.width / 2, targetSize.height / 2));
    }
    frog->setVisible(true);
}

void FrogCrossRiverLayer::randomInitLotusLeaf(int lane)
{
    if (lane < 0 || lane >= static_cast<int>(laneStarts.size()) || laneStarts[lane] == nullptr) return;
    if (leafTemplate == nullptr || background == nullptr) {
        assertLine(kSourcePath, "randomInitLotusLeaf", 170);
        return;
    }
    checkpoint::seedDraws(checkpoint::draw());
    // Gives 4 or 5 leaves. The count also sets the speed and spacing of the lane in runLeafAction.
    const int leafCount = checkpoint::drawBelow(2) + 4;
    eng::Node* start = laneStarts[lane];
    for (int k = 0; k < leafCount; ++k) {
        auto* leaf = dynamic_cast<eng::ui::Button*>(leafTemplate->clone());
        if (leaf == nullptr) {
            assertLine(kSourcePath, "randomInitLotusLeaf", 179);
            continue;
        }
        // Lane 2, leaf 3 becomes 23. The id is stored as the node's name, and runLeafAction takes
        // the leaf's place in the lane back out with % 10, which works as long as a lane has at
        // most ten leaves.
        const int id = lane * 10 + k;
        leaf->addClickEventListener([this, leaf](eng::Ref*) { onClickLeaf(leaf, false); });
        leaf->setName(std::to_string(id));
        if (eng::Sprite* flower = eng::Sprite::create("Images/ui/qwgh/qwgh_hy_1.png")) {
            const eng::Size leafSize = leaf->getContentSize();
            // onClickLeaf finds the flower by this name to play its frames.
            flower->setName("SpriteHY");
            flower->setPosition(eng::Vec2(leafSize.width / 2, leafSize.height / 2));
            leaf->addChild(flower);
        }
        leaf->setPosition(start->getPosition());
        background->addChild(leaf);
        leaf->setVisible(true);
        checkpoint::draw();
        // The id in the key gives the leaves of all lanes separate timers.
        scheduleOnce([this, leaf, lane, leafCount](float) { runLeafAction(leaf, lane, leafCount, true); }, 0,
                     "leaf" + std::to_string(id));
        leaves[id] = leaf;
    }
}

// Sends a leaf across its lane once and then calls itself from the closing callback for the next
// trip. Only the first trip is staggered; as later trips in a lane all take the same time, that
// spacing carries on.
void FrogCrossRiverLayer::runLeafAction(eng::Node* leaf, int lane, int leafCount, bool first)
{
    if (leaf == nullptr || lane < 0 || lane >= static_cast<int>(laneStarts.size())) return;
    leaf->stopAllActions();
    const int id = convertStringToInt(leaf->getName());
    const float width = getContentSize().width;
    float x = 0;
    if (lane % 2 == 0) {
        x = width + (first ? 140 : 70) * qv::scale;
    } else {
        x = (first ? -140 : -70) * qv::scale;
    }
    // The time grows with the number of leaves: 8 s for 4 leaves, 10 s for 5. Later trips stop 70
    // instead of 140 units past the edge in the same time, so they run slightly slower.
    eng::FiniteTimeAction* move =
        eng::MoveTo::create(2.0f * static_cast<float>(leafCount), eng::Vec2(x, leaf->getPositionY()));
    eng::Node* start = laneStarts[lane];
    eng::FiniteTimeAction* then = eng::CallFunc::create([this, leaf, lane, leafCount, start] {
        // The frog must leave before the leaf jumps back, or it would be carried to the lane's
        // start along with it.
        if (frog != nullptr && frog->getParent() == leaf) backToStart();
        leaf->setPosition(start->getPosition());
        runLeafAction(leaf, lane, leafCount, false);
    });
    if (first) {
        // With 4 leaves the waits are 0, 1.2, 2.4 and 3.6 s; with 5 they go in steps of 1.5 s up
        // to 6 s.
        const float wait = 0.3f * static_cast<float>(leafCount) * static_cast<float>(id % 10);
        leaf->runAction(eng::Sequence::create(eng::DelayTime::create(wait), move, then));
    } else {
        leaf->runAction(eng::Sequence::create(move, then));
    }
}

// Checks a tap and starts the jump. The frog keeps its old parent until the frames end, so further
// taps meanwhile are still measured from the place it left.
void FrogCrossRiverLayer::onClickLeaf(eng::Node* target, bool isEnd)
{
    if (isOver || target == nullptr) return;
    SoundManager::getInstance()->playSound("sound/frog.mp3", 0);
    if (frog == nullptr || frog->getParent() == nullptr) return;
    // Measures from the frog's parent, since the frog's own position is relative to the leaf it
    // sits on. At scale 1 a target 199 units away is accepted and one at 200 is refused; the sound
    // has played either way.
    if (frog->getParent()->getPosition().distance(target->getPosition()) >= 200 * qv::scale) return;
    eng::log("onClick %s", target->getName().c_str());
    frog->stopAllActions();  // a later tap takes over a jump under way
    checkpoint::playFrames(frog, {kJump, 1, 2, 0.4f}, {kSourcePath, "onClickLeaf", __LINE__},
                           [this, target] { jumpCallBack(target, false); });
    if (isEnd) {
        if (sadSprite != nullptr) sadSprite->setVisible(false);
        if (rangeCircle != nullptr) {
            rangeCircle->stopAllActions();
            rangeCircle->setVisible(false);
        }
        if (heartSprite != nullptr) {
            heartSprite->setVisible(true);
            checkpoint::loopFrames(heartSprite, {"Images/ui/qwgh/qwgh_ax_", 1, 3, 1.2f},
                                   {kSourcePath, "onClickLeaf", __LINE__});
        }
        // Set at the tap, not at the landing, so no other tap can redirect the winning jump.
        // jumpCallBack does not look at isOver, so the frog still arrives.
        isOver = true;
        moveMap();
        return;
    }
    if (eng::Node* flower = target->getChildByName("SpriteHY")) {
        checkpoint::playFrames(flower, {"Images/ui/qwgh/qwgh_hy_", 1, 4, 1.2f}, {kSourcePath, "onClickLeaf", __LINE__},
                               nullptr);
    }
}

// Puts the frog at the origin of the bank node. Its parent is then that node, from which the next
// jump is measured.
void FrogCrossRiverLayer::backToStart()
{
    if (frog == nullptr || bornNode == nullptr) return;
    frog->setVisible(true);
    reparent(frog, bornNode, eng::Vec2(0, 0));
    frog->setVisible(true);
}

// Scrolls the background up by 400 scaled units in one second, taking the leaves with it, and only
// then reports the win. Without a background the win is reported at once, so the level can still
// end.
void FrogCrossRiverLayer::moveMap()
{
    if (background == nullptr) {
        if (checkpoint != nullptr) checkpoint->finishGame(true);
        return;
    }
    background->runAction(eng::Sequence::create(
        eng::MoveTo::create(1.0f, eng::Vec2(background->getPositionX(), background->getPositionY() + 400 * qv::scale)),
        eng::CallFunc::create([this] {
            if (checkpoint != nullptr) checkpoint->finishGame(true);
        })));
}

}  // namespace qv
