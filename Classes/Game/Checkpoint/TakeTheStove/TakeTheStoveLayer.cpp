/*
 * Drives a drag-and-drop level through four table-driven steps. The game start event loads step 1,
 * and changeStep fetches a row, clears the tray and refills it with that row's tools. After that
 * the matches in toolMatch carry the level: tool 603 leads to step 2, the third screw to step 3,
 * the lit fire to step 4 and tool 612 to the win. The callbacks that end animations test ended
 * first, so that none acts once the level is won. initAndOpen has to run before the start event
 * because it supplies the tray.
 */
#include "Game/Checkpoint/TakeTheStove/TakeTheStoveLayer.h"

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
#include "extension/utils/QVActionHelper.h"
#include "extension/utils/SoundManager.h"
#include "template/services/KRADManager.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(TakeTheStoveLayer)

CHECKPOINT_REGISTER_LEVEL(15, TakeTheStoveLayer)

namespace {
const char* const kSourcePath = "jni/../../../Classes/Game/Checkpoint/TakeTheStove/TakeTheStoveLayer";
const char* const kBbqTool = "Images/ui/bbq/bbqtool/";
const int kFlameTag = 110;
const int kScrewdriver = 607;
const int kLighter = 611;

// The icon back to the tray's normal picture at full size.
void normalIcon(QVDragToRectToolHelper* helper)
{
    helper->resetNormalIcon();
    helper->getBaseNode()->setScale(1.0f);
}
}  // namespace

TakeTheStoveLayer* TakeTheStoveLayer::layerWithCSLoader()
{
    return dynamic_cast<TakeTheStoveLayer*>(
        QVCSLoader::createNodeWithSafeAreaSize("Ccs/Checkpoint/TakeTheStove/TakeTheStoveLayer.csb"));
}

int TakeTheStoveLayer::getStepId() const
{
    // 0 stands for no loaded step. driveScrew keeps this value to notice later whether the level
    // has moved on.
    return stepData != nullptr ? stepData->getTakeTheStoveID() : 0;
}

void TakeTheStoveLayer::initAndOpen(CheckpointBase* owner)
{
    // All progress is reset here, so a reopened level starts with no counted screws and no
    // finished nodes. A null owner leaves toolsBar null, and changeStep then loads a row without
    // touching a tray.
    checkpoint = owner;
    toolsBar = owner != nullptr ? owner->toolsBarLayer : nullptr;
    dragDelegate.attach(toolsBar);
    screwCount = 0;
    ended = false;
    screwSoundOn = false;
    doneNodes.clear();
    stepData = nullptr;
    spriteBG = checkpoint::need(this, "SpriteBG", {kSourcePath, "initAndOpen", 80});
    if (spriteBG != nullptr) {
        QVUIHelper::getInstance()->fixNodeToFullScreen(spriteBG);
    }
}

void TakeTheStoveLayer::onEnter()
{
    eng::Layer::onEnter();
    loops.resume();
    // onExit removes this listener, so it has to be registered again whenever the layer is
    // entered.
    listeners.listen(kGameStartEvent, [this](eng::EventCustom* event) { recvGameStartEvent(event); });
}

void TakeTheStoveLayer::onExit()
{
    eng::Layer::onExit();
    listeners.removeAll();
    loops.pause();
}

void TakeTheStoveLayer::cleanup()
{
    // The level ends here (a scene pushed over it only pauses it). The lighter's flame hangs
    // on a tray icon, which outlives the level.
    if (QVDragToRectToolHelper* lighter = toolsBar != nullptr ? toolsBar->getDragNode(kLighter) : nullptr) {
        lighter->getBaseNode()->removeChildByTag(kFlameTag);
    }
    loops.stop();
    eng::Layer::cleanup();
}

void TakeTheStoveLayer::recvGameStartEvent(eng::EventCustom*)
{
    KRADManager::showMCAdStickee(true, "TakeTheStove", 4);
    changeStep(1);
}

void TakeTheStoveLayer::changeStep(int step)
{
    if (ended) {
        return;
    }
    // The screwdriver's loop must not outlast its step. After the third screw, screwDone relies on
    // this block to stop it.
    if (screwSoundOn) {
        SoundManager::getInstance()->stopCurSound();
        screwSoundOn = false;
    }
    TakeTheStoveDataTable* table = DataManager::getInstance()->getTakeTheStoveDataTable();
    stepData = table != nullptr ? table->getTakeTheStoveData(step) : nullptr;
    if (toolsBar != nullptr) {
        // The new tools are added from the removal's callback, not right after the call.
        // addNewTools reads stepData when it runs, so stepData must be set by now; a step without
        // a row leaves it null and adds nothing.
        toolsBar->removeFunctions([this] { addNewTools(); });
    }
}

void TakeTheStoveLayer::addNewTools()
{
    if (stepData != nullptr && !ended) {
        checkpoint::addStepTools(toolsBar, stepData->functionList, [this] { showFunctionCallBack(); });
    }
}

void TakeTheStoveLayer::showFunctionCallBack()
{
    if (stepData != nullptr && !ended) {
        checkpoint::pulseFirstTool(toolsBar, stepData->functionList);
    }
}

void TakeTheStoveLayer::pulse(int id)
{
    if (toolsBar != nullptr && !ended) toolsBar->setFunctionHeartBeat(id, nullptr, true);
}

bool TakeTheStoveLayer::hasSingleTarget(const FunctionData* row)
{
    return row != nullptr && row->endNode.size() == 1 && checkpoint::seek(this, row->getEndNodeRoot()) != nullptr;
}

// Gives the picked tool its touched look and shows where it belongs. resetTool undoes this when
// the tool is let go, so a change to one usually needs its counterpart in the other.
void TakeTheStoveLayer::pickTool(int id)
{
    SoundManager::getInstance()->playButtonSound();
    const checkpoint::ToolLookup tool = checkpoint::lookUpTool(toolsBar, id, {kSourcePath, "pickTool", 150});
    if (tool.row == nullptr || tool.helper == nullptr) {
        return;
    }
    eng::Node* icon = tool.helper->getBaseNode();
    if (auto* picture = dynamic_cast<eng::Sprite*>(icon); picture != nullptr && !tool.row->getTouchedIcon().empty()) {
        picture->setTexture(tool.row->getTouchedIcon());
    }
    // normalIcon sets the scale back to 1, and stopping the actions ends any pulse still running
    // on the icon.
    icon->setScale(0.75f);
    icon->stopAllActions();
    if (id == kScrewdriver) {
        tool.helper->setResetIconWhenTouchEnded(false);
    }
    toolsBar->arrowVisible(true, nullptr);
    // A tool with several targets, such as a screwdriver row listing three screws, gets the arrows
    // but no silhouette.
    if (!hasSingleTarget(tool.row)) {
        return;
    }
    if (id != kLighter) {
        checkpoint::showSilhouette(this, tool.row);
        return;
    }
    // A second pick must not stack another flame on the icon, and the tag tells whether one
    // already hangs there.
    if (icon->getChildByTag(kFlameTag) != nullptr) {
        return;
    }
    eng::Sprite* flame = eng::Sprite::create(std::string(kBbqTool) + "bbq_tool_hc_2.png");
    if (flame == nullptr) {
        assertLine(kSourcePath, "pickTool", 178);
        return;
    }
    const eng::Size iconSize = icon->getContentSize();
    // The offset is a share of the icon's own size: on a 200 by 100 icon the flame sits at (10,
    // 35).
    flame->setPosition(eng::Vec2(0.05f * iconSize.width, 0.35f * iconSize.height));
    icon->addChild(flame, 0, kFlameTag);
    checkpoint::loopFrames(flame, {std::string(kBbqTool) + "bbq_tool_hc_", 2, 4, 0.5f},
                           {kSourcePath, "pickTool", __LINE__});
}

void TakeTheStoveLayer::resetTool(int id, float)
{
    // The arrows are hidden before the lookup, so they go away even when the tool cannot be found.
    if (toolsBar != nullptr) {
        toolsBar->arrowVisible(false, nullptr);
    }
    const checkpoint::ToolLookup tool = checkpoint::lookUpTool(toolsBar, id, {kSourcePath, "resetTool", 190});
    if (tool.row == nullptr || tool.helper == nullptr) {
        return;
    }
    normalIcon(tool.helper);
    // The tool was not used up, so it pulses again to invite another try.
    pulse(id);
    // This is the same test as in pickTool, so that a flame or silhouette is taken away under the
    // condition that added it.
    if (!hasSingleTarget(tool.row)) {
        return;
    }
    if (id == kLighter) {
        tool.helper->getBaseNode()->removeChildByTag(kFlameTag);
    } else {
        checkpoint::hideSilhouette(this, tool.row);
    }
}

// Swaps the dragged icon for the part already laid out in the level. bBusy stays true, which marks
// the tool as used up. The tray is not tested here, so callers must hold a helper that was found
// in it.
void TakeTheStoveLayer::place(QVDragToRectToolHelper* helper, eng::Node* endNode)
{
    toolsBar->removeArrow(endNode);
    helper->bBusy = true;
    helper->getBaseNode()->setVisible(false);
    endNode->setVisible(true);
}

void TakeTheStoveLayer::toolMatch(int id, eng::Node* endNode)
{
    const checkpoint::ToolLookup tool = checkpoint::lookUpTool(toolsBar, id, {kSourcePath, "toolMatch", 220});
    QVDragToRectToolHelper* helper = tool.helper;
    if (helper == nullptr || tool.row == nullptr || endNode == nullptr || ended) {
        return;
    }
    // Has to come before the silhouette is cleared and before driveScrew, which would otherwise
    // count the same screw twice.
    if (id == kScrewdriver && std::find(doneNodes.begin(), doneNodes.end(), endNode) != doneNodes.end()) {
        return;  // a screw going in keeps its motion
    }
    checkpoint::clearSilhouette(endNode);
    if (id < 600 || id > 612) {
        return;
    }
    switch (id) {
        case 600:
        case 601:
        case 602:
        case 608:
        case 609:
        case 610:
            place(helper, endNode);
            // Leads the player along the tools in id order: placing 600 makes 601 pulse, and
            // placing 610 makes the lighter, 611, pulse.
            pulse(id + 1);
            break;
        case 603:
            place(helper, endNode);
            changeStep(2);
            break;
        case 604:
        case 605:
        case 606:
            // Whichever of the three parts comes first reveals the stand; for the others the call
            // changes nothing.
            if (eng::Node* stand = checkpoint::need(this, "SpriteZZ", {kSourcePath, "toolMatch", 246})) {
                stand->setVisible(true);
            }
            place(helper, endNode);
            pulse(id + 1);
            break;
        case kScrewdriver: driveScrew(helper, endNode); break;
        case kLighter: lightFire(helper, endNode); break;
        case 612:
            place(helper, endNode);
            lightUp();
            break;
        default: break;
    }
}

// Two screws turn under a shaking screwdriver, while the third is pressed down together with a
// panel. Both ways mark the screw as done at the start and call screwDone at the end, so the
// screws can be driven in any order.
void TakeTheStoveLayer::driveScrew(QVDragToRectToolHelper* helper, eng::Node* screw)
{
    const std::string& name = screw->getName();
    const bool turned = name == "Spritels_1" || name == "Spritels_2";
    if (!turned && name != "Spritels_3") {
        return;  // only the screws loop the screwdriver's sound
    }
    loops.play("sound/screwdriver.mp3");
    screwSoundOn = true;
    // Recorded before the animation starts, so toolMatch turns away another match on this screw
    // while it is still moving.
    doneNodes.push_back(screw);
    toolsBar->removeArrow(screw);
    helper->bBusy = true;
    eng::Node* icon = helper->getBaseNode();
    if (turned) {
        screw->stopAllActions();
        // 720 degrees are two full turns, made in the same second in which the screw shrinks to
        // three quarters.
        screw->runAction(eng::Spawn::create(eng::ScaleTo::create(1.0f, 0.75f), eng::RotateTo::create(1.0f, 720)));
        const eng::Size iconSize = icon->getContentSize();
        // Moves the icon so that its upper left part lies near the screw. With a 100 by 200 icon
        // and a scale of 1, the offset from the screw is (30, -70).
        icon->setPosition(checkpoint::positionIn(screw, icon->getParent()) +
                          eng::Vec2(iconSize.width / 2 - 20 * qv::scale, -iconSize.height / 2 + 30 * qv::scale));
        // Five shakes of 0.2 seconds last one second, as long as the screw's turn.
        icon->runAction(eng::Sequence::create(eng::Repeat::create(QVShake::create(0.2f, 5), 5),
                                              eng::CallFunc::create([this, helper] {
                                                  if (ended) return;
                                                  normalIcon(helper);
                                                  helper->backToOrigin();
                                                  checkpoint::makeUsable(helper);
                                                  // Must follow makeUsable: on the third screw
                                                  // screwDone makes the tool busy and hides it, and
                                                  // the opposite order would hand it back to the
                                                  // player.
                                                  screwDone(helper);
                                              })));
        return;
    }
    // The last screw goes in by the wrench panel pressing it down.
    icon->setVisible(false);
    eng::Node* panel = checkpoint::need(this, "LSQPanel", {kSourcePath, "toolMatch", 292});
    const int step = getStepId();
    auto panelDone = [this, helper, panel, step] {
        // Panel and screw both run for two seconds and either may finish first. If this screw is
        // the third and its callback comes first, the step has changed and the tool must stay
        // hidden. If it is the first or second, the step is the same and the tool is handed back.
        if (ended || getStepId() != step) return;  // the last screw already moved the level on
        if (panel != nullptr) panel->setVisible(false);
        helper->getBaseNode()->setVisible(true);
        normalIcon(helper);
        helper->backToOrigin();
        checkpoint::makeUsable(helper);
    };
    if (panel != nullptr) {
        panel->setVisible(true);
        panel->runAction(eng::Sequence::create(eng::MoveBy::create(2.0f, eng::Vec2(0, -41 * qv::scale)),
                                               eng::CallFunc::create(panelDone)));
        if (eng::Node* wrench = checkpoint::need(panel, "SpriteLSQ", {kSourcePath, "toolMatch", 305})) {
            wrench->runAction(QVShake::create(2.0f, 5));
        }
    }
    checkpoint::loopFrames(screw, {std::string(kBbqTool) + "bbq_tool_ls_", 2, 3, 0.25f},
                           {kSourcePath, "driveScrew", __LINE__});
    // Same distance and time as the panel's move, so the two go down as one.
    screw->runAction(eng::Sequence::create(eng::MoveBy::create(2.0f, eng::Vec2(0, -41 * qv::scale)),
                                           eng::CallFunc::create([this, helper, screw, panel, panelDone] {
                                               if (ended) return;
                                               // Without a panel no other action would run
                                               // panelDone, and the tool would stay hidden and busy
                                               // with screws left to drive.
                                               if (panel == nullptr) panelDone();
                                               // Ends the endless frame loop started on the screw
                                               // above.
                                               screw->stopAllActions();
                                               screwDone(helper);
                                           })));
}

void TakeTheStoveLayer::screwDone(QVDragToRectToolHelper* helper)
{
    // The first and second screw just silence the sound. The third withdraws the tool and loads
    // step 3, whose changeStep does the silencing.
    if (++screwCount < 3) {
        if (!screwSoundOn) return;
        SoundManager::getInstance()->stopCurSound();
        screwSoundOn = false;
        return;
    }
    helper->bBusy = true;
    helper->getBaseNode()->setVisible(false);
    changeStep(3);
}

void TakeTheStoveLayer::lightFire(QVDragToRectToolHelper* helper, eng::Node* endNode)
{
    toolsBar->removeArrow(endNode);
    helper->bBusy = true;
    helper->getBaseNode()->setVisible(false);
    eng::Node* burner = checkpoint::need(this, "SpriteTan2", {kSourcePath, "toolMatch", 334});
    // The end node fades out over the same two seconds in which the burner fades in.
    endNode->runAction(eng::FadeOut::create(2.0f));
    auto lit = [this] {
        if (ended) return;
        if (eng::Node* glow = checkpoint::need(this, "SpriteTan3", {kSourcePath, "toolMatch", 339})) {
            // One cycle of the glow takes four seconds, and it goes on after the step has changed.
            glow->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::FadeIn::create(2.0f), eng::FadeOut::create(2.0f))));
        }
        changeStep(4);
    };
    // A missing burner skips the fade but still moves the level on, so the player is not stuck.
    if (burner == nullptr) {
        lit();
        return;
    }
    const eng::Size burnerSize = burner->getContentSize();
    // The fire sits at half the width and a fifth of the height: (100, 20) on a 200 by 100 burner.
    checkpoint::addParticle(burner, "Particles/fire02.plist",
                            eng::Vec2(0.5f * burnerSize.width, 0.2f * burnerSize.height),
                            {kSourcePath, "lightFire", __LINE__});
    burner->runAction(eng::Sequence::create(eng::FadeIn::create(2.0f), eng::CallFunc::create(lit)));
}

void TakeTheStoveLayer::lightUp()
{
    auto win = [this] {
        if (ended) return;
        // Set before finishGame, so that nothing reached from that call can change the step or win
        // a second time.
        ended = true;
        if (checkpoint != nullptr) checkpoint->finishGame(true);
    };
    eng::Node* light = checkpoint::need(this, "SpriteLight", {kSourcePath, "toolMatch", 358});
    if (light == nullptr) {
        win();
        return;
    }
    // The win comes three seconds after the match: a second of waiting, a second of fading in and
    // a second to look at the light.
    light->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::FadeIn::create(1.0f),
                                           eng::DelayTime::create(1.0f), eng::CallFunc::create(win)));
}

}  // namespace qv
