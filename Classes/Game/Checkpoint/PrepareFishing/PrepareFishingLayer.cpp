/*
 * Runs the level as a chain of tool drops, a finger trace and a closing button tap. The start
 * event loads step 1, and changeStep swaps the tray's tools for those of a table row. From there
 * the tools drive it: picking 223 loads step 2 and opens the rod panel, dropping 225 arms the
 * trace, reaching the last line point pulses 226, dropping 226 loads step 3, and picking 227
 * brings up the bait button. lineStart and lineTarget hold the stretch being traced and are both
 * null while there is nothing to trace.
 */
#include "Game/Checkpoint/PrepareFishing/PrepareFishingLayer.h"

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
#include "template/services/KRADManager.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(PrepareFishingLayer)

CHECKPOINT_REGISTER_LEVEL(12, PrepareFishingLayer)

namespace {
const char* const kSourcePath = "jni/../../../Classes/Game/Checkpoint/PrepareFishing/PrepareFishingLayer";
// A touch this close (in the rod's points) to a line point is on it.
const float kNear = 20;

// Shared by pickTool, which starts the blink, and resetTool, which stops it and hides the target,
// so both act on the same tools. 225 is dropped on a target like these but is not listed: its
// target neither blinks nor is hidden on a reset.
bool blinksWhenHeld(int id)
{
    return id == 220 || id == 221 || id == 222 || id == 224 || id == 226;
}

void show(eng::Node* node)
{
    if (node != nullptr) node->setVisible(true);
}

void hide(eng::Node* node)
{
    if (node != nullptr) node->setVisible(false);
}

// Shown at scale 0.1, growing to full size in 0.5 s.
void popIn(eng::Node* node)
{
    if (node == nullptr) return;
    node->setVisible(true);
    node->setScale(0.1f);
    node->runAction(eng::ScaleTo::create(0.5f, 1.0f));
}
}  // namespace

PrepareFishingLayer* PrepareFishingLayer::layerWithCSLoader()
{
    return dynamic_cast<PrepareFishingLayer*>(
        QVCSLoader::createNodeWithSafeAreaSize("Ccs/Checkpoint/PrepareFishing/PrepareFishingLayer.csb"));
}

// 0 stands for no step: before the start event, or when the table has no row for the step asked
// for.
int PrepareFishingLayer::getStepId() const
{
    return stepData != nullptr ? stepData->getPrepareFishingID() : 0;
}

void PrepareFishingLayer::initAndOpen(CheckpointBase* owner)
{
    initData(owner);
    initUIElements();
}

void PrepareFishingLayer::initData(CheckpointBase* owner)
{
    checkpoint = owner;
    toolsBar = owner != nullptr ? owner->toolsBarLayer : nullptr;
    dragDelegate.attach(toolsBar);
    stepData = nullptr;
    tracing = false;
    ended = false;
    // initUIElements appends to these lists, so they have to be empty first; opening twice would
    // otherwise leave the old points in front of the new ones.
    linePoints.clear();
    lineSegments.clear();
    lineStart = nullptr;
    lineTarget = nullptr;
}

void PrepareFishingLayer::initUIElements()
{
    auto need = [this](const std::string& name, int line) {
        return checkpoint::need(this, name, {kSourcePath, "initUIElements", line});
    };
    spriteBG = need("SpriteBG", 104);
    if (spriteBG != nullptr) {
        QVUIHelper::getInstance()->fixNodeToFullScreen(spriteBG);
    }
    fishingRod = need("SpriteFishingRod", 108);
    hide(fishingRod);
    // Segment i belongs to point i: a missing point leaves its segment out, a missing segment
    // stays a gap (null) that the line passes over.
    for (int k = 1; k <= 4; ++k) {
        eng::Node* point = need("ButtonLine" + std::to_string(k), 111);
        eng::Node* segment = need("SpriteLine" + std::to_string(k), 115);
        if (segment != nullptr) segment->setVisible(false);
        if (point == nullptr) continue;
        point->setVisible(false);
        // Pushed as a pair, even when the segment is null, so that one index serves both lists:
        // without ButtonLine2, ButtonLine3 and SpriteLine3 both land at index 1.
        linePoints.push_back(point);
        lineSegments.push_back(segment);
    }
    baitButton = dynamic_cast<eng::ui::Button*>(need("ButtonBait", 120));
    if (baitButton != nullptr) {
        baitButton->setVisible(false);
        baitButton->addClickEventListener([this](eng::Ref*) { onClickButtonBait(); });
    }
    frameBG = need("SpriteFrameBG", 125);
    bait = need("SpriteBait", 126);
    hide(bait);
    moveHint = need("SpriteMoveHint", 128);
    hide(moveHint);
    hide(need("TouchPanel", 130));
    // The null check keeps a second call from registering another listener. The rod is still
    // hidden here; what holds touches back until the trace is armed is the lineStart test in
    // TouchBegan.
    if (fishingRod != nullptr && touchListener == nullptr) {
        touchListener = eng::EventListenerTouchOneByOne::create();
        touchListener->setSwallowTouches(true);
        touchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return TouchBegan(t, e); };
        touchListener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { TouchMoved(t, e); };
        touchListener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { TouchEnded(t, e); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, fishingRod);
    }
}

void PrepareFishingLayer::onEnter()
{
    eng::Layer::onEnter();
    listeners.listen(kGameStartEvent, [this](eng::EventCustom* event) { recvGameStartEvent(event); });
}

void PrepareFishingLayer::onExit()
{
    eng::Layer::onExit();
    listeners.removeAll();
}

void PrepareFishingLayer::cleanup()
{
    if (touchListener != nullptr) {
        getEventDispatcher()->removeEventListener(touchListener);
        // Nulled so that the removed listener is not used again and a later initUIElements can
        // register a new one.
        touchListener = nullptr;
    }
    eng::Layer::cleanup();
}

void PrepareFishingLayer::recvGameStartEvent(eng::EventCustom*)
{
    KRADManager::showMCAdStickee(true, "PrepareingFishing", 4);
    changeStep(1);
}

// The row is stored before the tray is emptied because addNewTools, handed over as the callback,
// reads it. When the table has no such row the old tools are still removed, but no new ones are
// added.
void PrepareFishingLayer::changeStep(int step)
{
    if (ended) return;
    PrepareFishingDataTable* table = DataManager::getInstance()->getPrepareFishingDataTable();
    stepData = table != nullptr ? table->getPrepareFishingData(step) : nullptr;
    if (toolsBar != nullptr) {
        toolsBar->removeFunctions([this] { addNewTools(); });
    }
}

void PrepareFishingLayer::addNewTools()
{
    if (stepData != nullptr && !ended) {
        checkpoint::addStepTools(toolsBar, stepData->functionList, [this] { showFunctionCallBack(); });
    }
}

void PrepareFishingLayer::showFunctionCallBack()
{
    if (stepData != nullptr && !ended) {
        checkpoint::pulseFirstTool(toolsBar, stepData->functionList);
    }
}

void PrepareFishingLayer::pulse(int id)
{
    if (toolsBar != nullptr && !ended) toolsBar->setFunctionHeartBeat(id, nullptr, true);
}

// The root is looked up under the layer and the target under that root. A row that lists no target
// or several gives null, as there would be no single place to point at.
eng::Node* PrepareFishingLayer::singleTarget(const FunctionData* row)
{
    if (row == nullptr || row->endNode.size() != 1) return nullptr;
    return checkpoint::seek(checkpoint::seek(this, row->getEndNodeRoot()), row->endNode.front());
}

void PrepareFishingLayer::pickTool(int id)
{
    const checkpoint::ToolLookup tool = checkpoint::lookUpTool(toolsBar, id, {kSourcePath, "pickTool", 190});
    if (tool.helper == nullptr || tool.row == nullptr || ended) return;
    auto* icon = dynamic_cast<eng::Sprite*>(tool.helper->getBaseNode());
    if (!tool.row->getTouchedIcon().empty() && icon != nullptr) {
        tool.helper->setResetIconWhenTouchEnded(true);
        const eng::Size before = icon->getContentSize();
        icon->setTexture(tool.row->getTouchedIcon());
        const eng::Size after = icon->getContentSize();
        // Moves the icon by half the change in size: going from 100 by 80 to 140 by 100 shifts it
        // by (-20, -10). For an icon anchored at its lower left corner this keeps the centre where
        // it was.
        icon->setPosition(icon->getPosition() +
                          eng::Vec2(before.width / 2 - after.width / 2, before.height / 2 - after.height / 2));
    }
    toolsBar->arrowVisible(true, nullptr);
    if (blinksWhenHeld(id)) {
        // The target shows where it goes; no black silhouette in this level.
        checkpoint::blinkForever(singleTarget(tool.row), 0.4f, 1);
    } else if (id == 223) {
        // 223 and 227 act as soon as they are picked up; toolMatch has no case for them. Step 2
        // replaces the tray while the frame and the rod pop in.
        changeStep(2);
        popIn(frameBG);
        popIn(fishingRod);
        SoundManager::getInstance()->playSound("sound/full_game_in.mp3", 0);
    } else if (id == 227) {
        // Dropping 226 shrank the rod to nothing; it grows back here so the player can bait the
        // hook. The tray is then emptied with no follow-up, since the bait button is the last
        // thing to use.
        if (fishingRod != nullptr) fishingRod->runAction(eng::ScaleTo::create(0.5f, 1.0f));
        SoundManager::getInstance()->playSound("sound/full_game_in.mp3", 0);
        show(baitButton);
        toolsBar->removeFunctions(nullptr);
    }
}

// Undoes what pickTool did to the target. The arrow is hidden before the lookup, so it goes away
// even when the tool is not found.
void PrepareFishingLayer::resetTool(int id, float)
{
    if (toolsBar != nullptr) toolsBar->arrowVisible(false, nullptr);
    const checkpoint::ToolLookup tool = checkpoint::lookUpTool(toolsBar, id, {kSourcePath, "resetTool", 226});
    if (tool.helper == nullptr || tool.row == nullptr || !blinksWhenHeld(id)) return;
    if (eng::Node* target = singleTarget(tool.row)) {
        target->stopAllActions();
        target->setVisible(false);
    }
}

// Makes the part look placed: the tray icon goes home and is hidden while the target appears,
// wearing the picture named by the row's extra parameter if there is one. toolMatch has already
// checked helper, row and endNode for null.
void PrepareFishingLayer::placePart(int id, QVDragToRectToolHelper* helper, eng::Node* endNode, const FunctionData* row)
{
    toolsBar->removeArrow(nullptr);
    helper->bBusy = true;
    helper->backToOrigin();
    helper->getBaseNode()->setVisible(false);
    endNode->setVisible(true);
    if (id == 226) return;  // the last part keeps its own picture
    if (auto* picture = dynamic_cast<eng::Sprite*>(endNode); picture != nullptr && !row->getExtraParam().empty()) {
        picture->setTexture(row->getExtraParam());
    }
}

void PrepareFishingLayer::toolMatch(int id, eng::Node* endNode)
{
    const checkpoint::ToolLookup tool = checkpoint::lookUpTool(toolsBar, id, {kSourcePath, "toolMatch", 250});
    if (tool.helper == nullptr || tool.row == nullptr || endNode == nullptr || ended) return;
    // Ends the blink begun in pickTool, which would otherwise run on over the placed part.
    // placePart then makes the target visible, whatever moment the blink stopped at.
    endNode->stopAllActions();
    switch (id) {
        case 220:
        case 221:
        case 222:
        case 224:
            placePart(id, tool.helper, endNode, tool.row);
            // The next tool has the next id: 220 leads to 221, 221 to 222, 222 to 223 and 224 to
            // 225. 225 and 226 have their own cases because a trace and a new step follow them.
            pulse(id + 1);
            break;
        case 225:
            placePart(id, tool.helper, endNode, tool.row);
            // Arms the trace from the control to the first line point. Once lineStart is set,
            // TouchBegan begins to accept touches.
            lineStart = checkpoint::need(this, "SpriteYGControl", {kSourcePath, "toolMatch", 264});
            lineTarget = linePoints.empty() ? nullptr : linePoints.front();
            if (lineStart == nullptr || lineTarget == nullptr) {
                assertLine(kSourcePath, "toolMatch", 267);
                lineStart = lineTarget = nullptr;
                return;
            }
            showMoveHint();
            break;
        case 226:
            placePart(id, tool.helper, endNode, tool.row);
            hide(frameBG);
            if (fishingRod != nullptr) fishingRod->runAction(eng::ScaleTo::create(0.5f, 0));
            SoundManager::getInstance()->playSound("sound/full_game_out.mp3", 0);
            changeStep(3);
            break;
        default: break;
    }
}

// Both ends are converted to the space of the hint's parent, as that is where its position counts.
// The old loop is stopped first, or two moves would pull at the hint together.
void PrepareFishingLayer::showMoveHint()
{
    if (lineStart == nullptr || lineTarget == nullptr || moveHint == nullptr) return;
    eng::Node* space = moveHint->getParent();
    const eng::Vec2 from = checkpoint::positionIn(lineStart, space);
    const eng::Vec2 to = checkpoint::positionIn(lineTarget, space);
    moveHint->stopAllActions();
    moveHint->setPosition(from);
    moveHint->setVisible(true);
    moveHint->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveTo::create(0.8f, to), eng::MoveTo::create(0.8f, from))));
}

// A trace has to begin at lineStart; returning false leaves the touch unclaimed. Distances are in
// the rod's own points and the limit is strict: with the start at (100, 50), a touch at (109, 62)
// is 15 away and counts, one at (112, 66) is exactly 20 away and does not.
bool PrepareFishingLayer::TouchBegan(eng::Touch* touch, eng::Event*)
{
    if (lineStart == nullptr || fishingRod == nullptr || ended) return false;
    const eng::Vec2 at = fishingRod->convertToNodeSpace(touch->getLocation());
    if (at.distance(checkpoint::positionIn(lineStart, fishingRod)) >= kNear) return false;
    tracing = true;
    return true;
}

// Checks how close the finger is to the target, not the path it took there. Reaching the target
// clears `tracing`, so each stretch needs a new press at its start.
void PrepareFishingLayer::TouchMoved(eng::Touch* touch, eng::Event*)
{
    if (!tracing || lineTarget == nullptr || fishingRod == nullptr) return;
    const eng::Vec2 at = fishingRod->convertToNodeSpace(touch->getLocation());
    if (at.distance(checkpoint::positionIn(lineTarget, fishingRod)) >= kNear) return;
    if (moveHint != nullptr) {
        moveHint->stopAllActions();
        moveHint->setVisible(false);
    }
    tracing = false;
    const auto it = std::find(linePoints.begin(), linePoints.end(), lineTarget);
    const int index = static_cast<int>(it - linePoints.begin());
    if (!revealSegment(index)) {
        lineStart = lineTarget = nullptr;
        return;
    }
    // The last point is reached: with four points that is index 3. Clearing both ends makes
    // TouchBegan refuse further touches; revealSegment has already pulsed 226.
    if (index + 1 >= static_cast<int>(linePoints.size())) {
        lineStart = lineTarget = nullptr;
        return;
    }
    // The point just reached becomes the start of the next stretch, and the hint moves along with
    // it.
    lineStart = lineTarget;
    lineTarget = linePoints[index + 1];
    showMoveHint();
}

void PrepareFishingLayer::TouchEnded(eng::Touch*, eng::Event*)
{
    tracing = false;
}

// False means the index is out of range and the trace stops. A missing picture still returns true,
// so the line goes on to the next point and 226 is still pulsed after the last one.
bool PrepareFishingLayer::revealSegment(int index)
{
    if (index < 0 || index >= static_cast<int>(linePoints.size())) {
        assertLine(kSourcePath, "TouchMoved", 330);
        return false;
    }
    if (eng::Node* segment = lineSegments[index]) {
        segment->setVisible(true);
        segment->setOpacity(0);
        segment->runAction(eng::FadeIn::create(0.5f));
    } else {
        assertLine(kSourcePath, "TouchMoved", 340);  // no picture for this stretch: it is passed over
    }
    if (index + 1 == static_cast<int>(linePoints.size())) pulse(226);
    return true;
}

void PrepareFishingLayer::onClickButtonLine(int index)
{
    if (index < 0 || index >= static_cast<int>(linePoints.size())) {
        assertLine(kSourcePath, "onClickButtonLine", 344);
        return;
    }
    linePoints[index]->setVisible(false);
    if (revealSegment(index) && index + 1 < static_cast<int>(linePoints.size())) {
        linePoints[index + 1]->setVisible(true);
    }
}

void PrepareFishingLayer::onClickButtonBait()
{
    if (ended) return;
    // Set before anything else so that a second tap cannot report the win again; the step, tool
    // and touch handlers test it too.
    ended = true;
    show(bait);
    hide(baitButton);
    if (checkpoint != nullptr) checkpoint->finishGame(true);
}

}  // namespace qv
