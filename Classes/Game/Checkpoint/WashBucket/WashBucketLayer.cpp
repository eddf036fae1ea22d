/*
 * Runs a washing level of two table-driven steps, where finishing one tool makes the next one
 * pulse. Step 1 clears leaves, carries animals into a box, waits for the box to be closed, brushes
 * and then rinses; the end of that rinse loads step 2, which fills in dirty water, rinses and
 * wipes until the level is won. Leaves and animals share doneNodes, which is emptied between them
 * so that each count starts at zero. Rinsing and filling work by repetition: each match shifts the
 * target's opacity a little until a limit is reached.
 */
#include "Game/Checkpoint/WashBucket/WashBucketLayer.h"

#include <algorithm>
#include <string>

#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/Checkpoint/LevelSupport.h"
#include "Game/DataTable/DataManager.h"
#include "Game/GameDefine.h"
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"
#include "engine/Actions.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "extension/utils/SoundManager.h"
#include "extension/utils/UIEffects.h"
#include "template/services/KRADManager.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(WashBucketLayer)

CHECKPOINT_REGISTER_LEVEL(10, WashBucketLayer)

namespace {
const char* const kSourcePath = "jni/../../../Classes/Game/Checkpoint/WashBucket/WashBucketLayer";
const char* const kLayout = "Ccs/Checkpoint/WashBucket/WashBucketLayer.csb";
const char* const kTool = "Images/ui/diaoyu/2xitong/tool/";

bool isWaterTool(int id)
{
    // These tools carry a water sprite and the shower sound. cleanup has its own list of the same
    // two ids, which must be kept in line with this one.
    return id == 203 || id == 205;
}

bool contains(const std::vector<eng::Node*>& nodes, eng::Node* node)
{
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}
}  // namespace

WashBucketLayer* WashBucketLayer::layerWithCSLoader()
{
    return dynamic_cast<WashBucketLayer*>(QVCSLoader::createNodeWithSafeAreaSize(kLayout));
}

int WashBucketLayer::getStepId() const
{
    return stepData != nullptr ? stepData->getWashBucketID() : 0;
}

void WashBucketLayer::initAndOpen(CheckpointBase* owner)
{
    checkpoint = owner;
    toolsBar = owner != nullptr ? owner->toolsBarLayer : nullptr;
    dragDelegate.attach(toolsBar);
    animalCount = 0;
    brushCount = 0;
    isBusy = false;
    ended = false;
    doneNodes.clear();
    stepData = nullptr;

    // The lookups below are chained: the tool item is sought under toolSprite, the button under
    // hand and the arrow under the button, so a parent must be looked up before its children.
    auto need = [](eng::Node* root, const std::string& name) {
        return checkpoint::need(root, name, {kSourcePath, "initAndOpen", 95});
    };
    spriteBG = need(this, "SpriteBG");
    if (spriteBG != nullptr) {
        QVUIHelper::getInstance()->fixNodeToFullScreen(spriteBG);
    }
    bucketFront = need(this, "SpriteBucketFront");
    hand = dynamic_cast<eng::Sprite*>(need(this, "SpriteHand"));
    toolSprite = need(this, "SpriteTool");
    toolItem = dynamic_cast<eng::Sprite*>(need(toolSprite, "SpriteToolItem"));
    closeButton = dynamic_cast<eng::ui::Button*>(need(hand, "ButtonCloseHezi"));
    handArrow = need(closeButton, "SpriteHandJT");
    if (closeButton != nullptr) {
        // The button stays hidden until moveAnimal has put the last animal into the box.
        closeButton->setVisible(false);
        closeButton->addClickEventListener([this](eng::Ref*) { onClickButtonCloseBucket(); });
    }
    dustShua = need(this, "SpriteDustShua");
    dustWater = dynamic_cast<eng::Sprite*>(need(this, "SpriteDustWater"));
    dustWash = need(this, "SpriteDustWash");
    brushSprite = need(this, "SpriteTollShuazi");

    // Nodes that are not found are left out, so later loops can use the entries without a null
    // test. It also means an entry's index need not match its number: if NodeLeafPos3 is absent,
    // NodeLeafPos4 takes its slot.
    dustSprites.clear();
    leaves.clear();
    leafPositions.clear();
    for (int k = 1; k <= 3; ++k) {
        if (eng::Node* dust = need(this, "SpriteDust" + std::to_string(k))) dustSprites.push_back(dust);
    }
    for (int k = 1; k <= 7; ++k) {
        if (eng::Node* leaf = need(this, "SpriteLeaf" + std::to_string(k))) leaves.push_back(leaf);
        if (eng::Node* pos = need(this, "NodeLeafPos" + std::to_string(k))) leafPositions.push_back(pos);
    }
}

void WashBucketLayer::onEnter()
{
    eng::Layer::onEnter();
    loops.resume();
    // Undone in onExit, so a layer that is entered again needs a new registration.
    listeners.listen(kGameStartEvent, [this](eng::EventCustom* event) { recvGameStartEvent(event); });
}

void WashBucketLayer::onExit()
{
    eng::Layer::onExit();
    listeners.removeAll();
    loops.pause();
}

void WashBucketLayer::cleanup()
{
    // The level ends here (a scene pushed over it only pauses it). The water sprites hang on
    // tray tools, which outlive the level.
    if (toolsBar != nullptr) {
        for (int id : {203, 205}) {
            if (QVDragToRectToolHelper* helper = toolsBar->getDragNode(id)) helper->removeChildByName(waterEffectName);
        }
    }
    loops.stop();
    eng::Layer::cleanup();
}

void WashBucketLayer::recvGameStartEvent(eng::EventCustom*)
{
    KRADManager::showMCAdStickee(true, "WashBucket", 4);
    checkpoint::playTimeline(this, kLayout, "EnterBucket", {kSourcePath, "recvGameStartEvent", __LINE__}, nullptr);
    changeStep(1);
}

void WashBucketLayer::changeStep(int step)
{
    if (ended) {
        return;
    }
    // A new step starts with no tool in motion and no finished targets, whatever the step before
    // left behind.
    isBusy = false;
    doneNodes.clear();
    WashBucketDataTable* table = DataManager::getInstance()->getWashBucketDataTable();
    stepData = table != nullptr ? table->getWashBucketData(step) : nullptr;
    if (toolsBar != nullptr) {
        // addNewTools runs as the removal's callback and reads stepData at that moment, which is
        // why the row is fetched first.
        toolsBar->removeFunctions([this] { addNewTools(); });
    }
}

void WashBucketLayer::addNewTools()
{
    if (stepData != nullptr && !ended) {
        checkpoint::addStepTools(toolsBar, stepData->functionList, [this] { showFunctionCallBack(); });
    }
}

void WashBucketLayer::showFunctionCallBack()
{
    if (stepData != nullptr && !ended) {
        checkpoint::pulseFirstTool(toolsBar, stepData->functionList);
    }
}

void WashBucketLayer::pulse(int id)
{
    if (toolsBar != nullptr && !ended) toolsBar->setFunctionHeartBeat(id, nullptr, true);
}

// Changes the icon to its touched picture and, for the two water tools, starts the water and its
// sound. resetTool and the end of rinse take the water away again.
void WashBucketLayer::pickTool(int id)
{
    const checkpoint::ToolLookup tool = checkpoint::lookUpTool(toolsBar, id, {kSourcePath, "pickTool", 150});
    FunctionData* row = tool.row;
    QVDragToRectToolHelper* helper = tool.helper;
    if (helper == nullptr || row == nullptr) {
        return;
    }
    auto* icon = dynamic_cast<eng::Sprite*>(helper->getBaseNode());
    if (!row->getTouchedIcon().empty() && icon != nullptr) {
        helper->setResetIconWhenTouchEnded(true);
        // The size has to be read on both sides of setTexture, because the shift below depends on
        // how much the picture grew or shrank.
        const eng::Size before = icon->getContentSize();
        icon->setTexture(row->getTouchedIcon());
        const eng::Size after = icon->getContentSize();
        // Going from 100 to 60 wide, an ordinary tool moves right by 50 - 30 = 20, which keeps the
        // right edge of a centred picture in place. A water tool moves by 50 + 30 = 80, so its new
        // picture begins where the old one ended.
        const float dx = isWaterTool(id) ? before.width / 2 + after.width / 2 : before.width / 2 - after.width / 2;
        icon->setPosition(icon->getPosition() + eng::Vec2(dx, before.height / 2 - after.height / 2));
    }
    // The named child shows that the water is already running, so a repeated pick adds no second
    // sprite and does not restart the sound.
    if (isWaterTool(id) && helper->getChildByName(waterEffectName) == nullptr) {
        eng::Sprite* water = eng::Sprite::create(std::string(kTool) + "xt_cs_donghua1.png");
        if (water == nullptr) {
            assertLine(kSourcePath, "pickTool", 212);
        } else {
            water->setName(waterEffectName);
            water->setPosition(eng::Vec2(-92.95f, 353.3f) * qv::scale);
            helper->addChild(water);
            checkpoint::loopFrames(water, {std::string(kTool) + "xt_cs_donghua", 1, 2, 0.5f},
                                   {kSourcePath, "pickTool", __LINE__});
        }
        // Stands outside the else, so the shower is heard even when the sprite could not be
        // created.
        loops.play("sound/shower.mp3");
    }
    toolsBar->arrowVisible(true, nullptr);
}

void WashBucketLayer::resetTool(int id, float)
{
    if (toolsBar != nullptr) {
        toolsBar->arrowVisible(false, nullptr);
    }
    const checkpoint::ToolLookup tool = checkpoint::lookUpTool(toolsBar, id, {kSourcePath, "resetTool", 185});
    // Only the water tools have something to undo here; for the others hiding the arrows is
    // enough.
    if (tool.helper != nullptr && tool.row != nullptr && isWaterTool(id)) {
        SoundManager::getInstance()->stopCurSound();
        tool.helper->removeChildByName(waterEffectName);
    }
}

// Gives the number of targets that finishes a tool: the smaller of those listed in the row and
// those that exist. With seven listed and six found it returns 6, since waiting for the seventh
// would leave the level without an end.
std::size_t WashBucketLayer::targetsNeeded(const FunctionData* row, QVDragToRectToolHelper* helper) const
{
    std::size_t present = 0;
    for (eng::Node* target : helper->getEndRectNodes()) {
        if (target != nullptr) ++present;
    }
    if (present < row->endNode.size()) {
        eng::log("tool %d names %zu targets but %zu exist: it ends at those", row->getFunctionID(), row->endNode.size(),
                 present);
        return present;
    }
    return row->endNode.size();
}

void WashBucketLayer::toolMatch(int id, eng::Node* endNode)
{
    const checkpoint::ToolLookup tool = checkpoint::lookUpTool(toolsBar, id, {kSourcePath, "toolMatch", 210});
    FunctionData* row = tool.row;
    QVDragToRectToolHelper* helper = tool.helper;
    if (helper == nullptr || row == nullptr || endNode == nullptr || id < 200 || id > 206 || ended) {
        return;
    }
    switch (id) {
        case 200: moveLeaf(row, helper, endNode); break;
        case 201: moveAnimal(row, helper, endNode); break;
        case 202: startBrush(helper); break;
        case 204: fillDirtyWater(helper, endNode); break;
        // Because of the range test above, what arrives here is 203, 205 or 206.
        default: rinse(id, helper, endNode); break;
    }
}

// Sends one leaf at a time to a resting place. The leaf is recorded at once, but the tool comes
// back only when the leaf has arrived, and the last arrival opens the animal part.
void WashBucketLayer::moveLeaf(const FunctionData* row, QVDragToRectToolHelper* helper, eng::Node* leaf)
{
    // While a leaf is moving, further matches are dropped, and a leaf that has already been moved
    // is not taken again.
    if (isBusy || contains(doneNodes, leaf)) {
        return;
    }
    playTouchSound();
    isBusy = true;
    doneNodes.push_back(leaf);
    toolsBar->removeArrow(leaf);
    eng::Node* icon = helper->getBaseNode();
    icon->setVisible(false);
    // The icon travels home while hidden, so it is already in the tray when arrived shows it
    // again.
    helper->backToOrigin();
    helper->bBusy = true;
    // Worked out before the move and captured, so the callback compares against a fixed number.
    const std::size_t needed = targetsNeeded(row, helper);
    auto arrived = [this, helper, icon, needed] {
        if (ended) return;
        if (toolSprite != nullptr) toolSprite->setVisible(false);
        icon->setVisible(true);
        isBusy = false;
        // makeUsable comes first and the busy flag second: with leaves left the early return keeps
        // the tool usable, and after the last one bBusy locks it.
        checkpoint::makeUsable(helper);
        if (doneNodes.size() < needed) return;
        icon->stopAllActions();
        helper->bBusy = true;
        for (eng::Node* each : leaves) each->runAction(eng::FadeOut::create(0.5f));
        // moveAnimal counts in the same list; leftover leaves would make its first animal look
        // like the last.
        doneNodes.clear();
        if (hand != nullptr) hand->setVisible(true);
        pulse(201);
    };
    // Each leaf goes to its own place; more leaves than places share the last one.
    const std::size_t index = doneNodes.size() - 1;
    // With no places at all the leaf stays where it is, but it still counts as moved.
    if (leafPositions.empty()) {
        assertLine(kSourcePath, "toolMatch", 310);
        arrived();
        return;
    }
    // The index is the order of arrival, not the leaf's number. With eight leaves and seven
    // places, the eighth has index 7 and is held to 6.
    eng::Node* place = leafPositions[std::min(index, leafPositions.size() - 1)];
    leaf->runAction(eng::Sequence::create(eng::MoveTo::create(0.75f, checkpoint::positionIn(place, leaf->getParent())),
                                          eng::CallFunc::create(arrived)));
}

// Carries an animal to the box with a stand-alone tool sprite instead of the tray icon. The animal
// in the level is hidden, and a ready-made one inside the box is shown on arrival.
void WashBucketLayer::moveAnimal(const FunctionData* row, QVDragToRectToolHelper* helper, eng::Node* animal)
{
    if (contains(doneNodes, animal)) {
        return;
    }
    playTouchSound();
    isBusy = true;
    if (bucketFront != nullptr) bucketFront->setVisible(false);
    doneNodes.push_back(animal);
    toolsBar->removeArrow(animal);
    eng::Node* icon = helper->getBaseNode();
    icon->setVisible(false);
    helper->bBusy = true;
    const std::size_t needed = targetsNeeded(row, helper);
    auto arrived = [this, helper, icon, needed] {
        if (ended) return;
        if (bucketFront != nullptr) bucketFront->setVisible(true);
        // The picture in the box follows the order of arrival: the first animal brought shows
        // SpriteAnimal1, whichever animal it was.
        ++animalCount;
        if (eng::Node* inBox = checkpoint::seek(hand, "SpriteAnimal" + std::to_string(animalCount))) {
            inBox->setVisible(true);
        } else {
            eng::log("the box has no SpriteAnimal%d: it is skipped", animalCount);
        }
        if (toolSprite != nullptr) toolSprite->setVisible(false);
        icon->setVisible(true);
        isBusy = false;
        checkpoint::makeUsable(helper);
        // After the last animal the tool is locked and the close button appears; the level goes on
        // from onClickButtonCloseBucket.
        if (doneNodes.size() >= needed) {
            icon->stopAllActions();
            helper->bBusy = true;
            doneNodes.clear();
            if (closeButton != nullptr) closeButton->setVisible(true);
            if (handArrow != nullptr) playArrow(handArrow);
        }
        helper->backToOrigin();
    };
    // Without the sprite or the box there is nothing to animate, so the animal vanishes and the
    // arrival is handled at once.
    if (toolSprite == nullptr || hand == nullptr) {
        assertLine(kSourcePath, "toolMatch", 356);
        animal->setVisible(false);
        arrived();
        return;
    }
    toolSprite->setPosition(checkpoint::positionIn(animal, toolSprite->getParent()));
    toolSprite->setVisible(true);
    auto* picture = dynamic_cast<eng::Sprite*>(animal);
    if (toolItem != nullptr && picture != nullptr) {
        // The carried item takes on the animal's picture and size, so one sprite serves for all
        // the animals.
        toolItem->setTexture(picture->getTextureFileName());
        toolItem->setContentSize(picture->getContentSize());
    }
    animal->setVisible(false);
    // The target point is converted into the tool sprite's parent space, as MoveTo works in that
    // space, and then shifted by (60, 20) times the scale.
    const eng::Vec2 boxAt = checkpoint::positionIn(hand, toolSprite->getParent()) + eng::Vec2(60, 20) * qv::scale;
    toolSprite->runAction(eng::Sequence::create(eng::MoveTo::create(0.5f, boxAt), eng::CallFunc::create(arrived)));
}

void WashBucketLayer::onClickButtonCloseBucket()
{
    if (ended || hand == nullptr) {
        return;
    }
    // The close button lies below hand, so this hides it as well and it cannot be pressed a second
    // time.
    for (eng::Node* child : hand->getChildren()) {
        child->setVisible(false);
    }
    hand->setTexture(std::string(kTool) + "xt_qiuyiheg.png");
    hand->runAction(eng::FadeOut::create(0.5f));
    pulse(202);
}

void WashBucketLayer::startBrush(QVDragToRectToolHelper* helper)
{
    loops.play("sound/brush.mp3");
    toolsBar->removeArrow(nullptr);
    eng::Node* icon = helper->getBaseNode();
    icon->stopAllActions();
    helper->bBusy = true;
    icon->setVisible(false);
    if (dustShua != nullptr) dustShua->setVisible(true);
    if (brushSprite != nullptr) brushSprite->setVisible(true);
    // The callback counts up from here, so the reset must come before the frames are started.
    brushCount = 0;
    checkpoint::playFrames(brushSprite, {std::string(kTool) + "xt_shuadonghua", 1, 2, 0.4f}, 3,
                           {kSourcePath, "startBrush", __LINE__}, [this] { onToolShuaziCallBack(); });
}

void WashBucketLayer::onToolShuaziCallBack()
{
    // The first two calls only count. The third does the work, and later ones would be ignored
    // because the count no longer equals 3.
    if (ended || ++brushCount != 3) {
        return;
    }
    SoundManager::getInstance()->stopCurSound();
    for (eng::Node* dust : dustSprites) dust->setVisible(false);
    if (QVDragToRectToolHelper* helper = toolsBar != nullptr ? toolsBar->getDragNode(202) : nullptr) {
        // startBrush hid the icon, so it is shown again on its way home; bBusy is left set, which
        // keeps the brush from being used again.
        helper->getBaseNode()->setVisible(true);
        helper->backToOrigin();
    }
    if (dustShua != nullptr) dustShua->setVisible(false);
    if (brushSprite != nullptr) brushSprite->setVisible(false);
    pulse(203);
}

// Shared by the three tools that make a target fade. Each match takes 5 off the opacity, and the
// call that finds 5 or less finishes the job: from 255, fifty matches bring it down to 5 and the
// next one ends it.
void WashBucketLayer::rinse(int id, QVDragToRectToolHelper* helper, eng::Node* target)
{
    toolsBar->removeArrow(target);
    // The limit also keeps the subtraction above zero, where an unsigned byte would wrap round to
    // a high value.
    if (target->getOpacity() > 5) {
        target->setOpacity(static_cast<uint8_t>(target->getOpacity() - 5));
        return;
    }
    eng::Node* icon = helper->getBaseNode();
    // The last tool wins the level directly. It has no water sprite or shower sound, so it leaves
    // before the lines that stop them.
    if (id == 206) {
        if (dustWater != nullptr) dustWater->setVisible(false);
        target->setOpacity(0);
        icon->stopAllActions();
        helper->bBusy = true;
        helper->backToOrigin();
        ended = true;
        if (checkpoint != nullptr) checkpoint->finishGame(true);
        return;
    }
    SoundManager::getInstance()->stopCurSound();
    target->setOpacity(0);
    icon->stopAllActions();
    // The tool is finished while it may still be held, so the water is removed here without
    // waiting for resetTool.
    helper->removeChildByName(waterEffectName);
    helper->bBusy = true;
    helper->backToOrigin();
    if (auto* picture = dynamic_cast<eng::Sprite*>(target)) {
        picture->setTexture(std::string(kTool) + "xt-_shui1_xt-shuizi.png");
    }
    // The target comes back with its new picture in half a second, starting from the opacity 0 set
    // above. Then 203 loads step 2, while 205 stays in its step and points to 206.
    target->runAction(eng::Sequence::create(eng::FadeIn::create(0.5f), eng::CallFunc::create([this, id] {
                                                if (id == 203)
                                                    changeStep(2);
                                                else
                                                    pulse(206);
                                            })));
}

// Works against rinse: each match adds 5 to the opacity, so a target that starts at 0 needs fifty
// matches to reach 250 and one more to finish.
void WashBucketLayer::fillDirtyWater(QVDragToRectToolHelper* helper, eng::Node* target)
{
    toolsBar->removeArrow(target);
    // Below 250 the sum is at most 249 + 5 = 254, which still fits into a byte.
    if (target->getOpacity() < 250) {
        target->setOpacity(static_cast<uint8_t>(target->getOpacity() + 5));
        return;
    }
    target->setOpacity(255);
    eng::Node* icon = helper->getBaseNode();
    icon->stopAllActions();
    helper->bBusy = true;
    helper->backToOrigin();
    // Shows the dirty water at full strength; it stays until tool 206 hides it at the win.
    if (dustWater != nullptr) {
        dustWater->setTexture(std::string(kTool) + "xt-_shui2_xt-zangshui.png");
        dustWater->setVisible(true);
        dustWater->setOpacity(255);
    }
    pulse(205);
}

}  // namespace qv
