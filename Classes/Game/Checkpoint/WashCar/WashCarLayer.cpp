/*
 * Runs a car level as a fixed chain of tool passes, grouped into three statuses that each refill
 * the tool tray. pickTool dresses the held tool, toolMatch decides whether a target counts, and
 * resetTool puts the look back. When a pass is complete, its finishing code pulses the next tool
 * or starts the next status. The targets reached so far are kept in doneNodes, which has to be
 * emptied between tools because both counts and order checks read it. Tools 501, 505, 510 and 511
 * are used more than once, and isRinsing, isSprayRed, screwPhase and hasNewTyres tell which use is
 * running. The level is won when tool 511 has done both tyres for the second time.
 */
#include "Game/Checkpoint/WashCar/WashCarLayer.h"

#include <algorithm>
#include <cstdlib>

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

QV_DEFINE_READER(WashCarLayer)

CHECKPOINT_REGISTER_LEVEL(16, WashCarLayer)

namespace {
const char* const kSourcePath = "jni/../../../Classes/Game/Checkpoint/WashCar/WashCarLayer";
const char* const kTool = "Images/ui/xc/tool/";
const int kEffectTag = 5601;  // the frame animation a held tool plays on its icon

// The nodes looked up when a status starts.
const char* const kStatusNodes[] = {
    "car",         "shuizi_dishang", "huicheng",     "car_1",      "car_2",      "cheqi_lan_1",
    "cheqi_lan_2", "cheqi_hong_1",   "cheqi_hong_2", "huicheng_1", "huicheng_2", "zhangshui_1",
    "zhangshui_2", "shuizi",         "chepeng",      "luosi1",     "luosi2",     "dala",
    "pp_1_1",      "pp_1_2",         "pp_2_1",       "pp_2_2",     "CarPanel",
};

// An empty prefix matches every name, which is how a pass takes in all targets of its row. A text
// shorter than the prefix does not match.
bool startsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The node is made visible first because a fade changes opacity alone, and opacity starts at 0 so
// the node doesn't flash at full strength. Null is accepted because entries of nodes can be null.
void fadeInFromZero(eng::Node* n, float seconds)
{
    if (n == nullptr) return;
    n->setVisible(true);
    n->setOpacity(0);
    n->runAction(eng::FadeIn::create(seconds));
}
}  // namespace

// The cast gives null both when loading fails and when the loaded root is another type, so callers
// have to test the result.
WashCarLayer* WashCarLayer::layerWithCSLoader()
{
    return dynamic_cast<WashCarLayer*>(
        QVCSLoader::createNodeWithSafeAreaSize("Ccs/Checkpoint/WashCar/WashCarLayer.csb"));
}

// Puts the level in an idle state: status 0 and no stepData, so addNewTools does nothing until the
// start event has led to resetData. The flags for repeated tools are set there, not here. A null
// owner leaves toolsBar null too.
void WashCarLayer::initAndOpen(CheckpointBase* owner)
{
    checkpoint = owner;
    topBar.keep(owner);
    toolsBar = owner != nullptr ? owner->toolsBarLayer : nullptr;
    status = 0;
    stepData = nullptr;
    doneNodes.clear();
    sprayedNames.clear();
    ended = false;
    for (const char* name : {"Bg_1", "BlackPanel"}) {
        if (eng::Node* n = node(name, 95)) QVUIHelper::getInstance()->fixNodeToFullScreen(n);
    }
}

// The result can be null. resetData stores such results in nodes as they are, so code reading that
// map has to test the entry before using it.
eng::Node* WashCarLayer::node(const std::string& name, int line)
{
    return checkpoint::need(this, name, {kSourcePath, "toolMatch", line});
}

// Can run more than once for the same layer, since a scene pushed over it takes it off stage and
// later brings it back. The listener is therefore added here and removed in onExit; otherwise each
// return would add another one.
void WashCarLayer::onEnter()
{
    eng::Layer::onEnter();
    loops.resume();
    listeners.listen(kGameStartEvent, [this](eng::EventCustom* event) { startGameCallBack(event); });
}

void WashCarLayer::onExit()
{
    eng::Layer::onExit();
    listeners.removeAll();
    loops.pause();
}

// The held effects and the sound go first, while the nodes are still in place, and the loops are
// stopped for good rather than paused as in onExit. Restoring topBar is the counterpart of keep in
// initAndOpen and makeRoom in startGameCallBack.
void WashCarLayer::cleanup()
{
    // The level ends here; a scene pushed over it only pauses it.
    stopEffects();
    loops.stop();
    topBar.restore();
    eng::Layer::cleanup();
}

// Keeps the black panel up for one second before lightCallBack. Until then status is still 0 and
// no tools are in the tray.
void WashCarLayer::startGameCallBack(eng::EventCustom*)
{
    KRADManager::showMCAdStickee(true, "WashCar", 4);
    topBar.makeRoom(this);
    if (eng::Node* black = node("BlackPanel", 130)) black->setVisible(true);
    runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::CallFunc::create([this] { lightCallBack(); })));
}

// The lamp swap and the removal of the panel don't depend on each other, so a missing node skips
// its own change and play still starts through resetData.
void WashCarLayer::lightCallBack()
{
    if (eng::Node* lamp = node("deng", 137)) lamp->setVisible(false);
    if (eng::Node* black = node("BlackPanel", 138)) black->setVisible(false);
    if (eng::Node* light = node("deng_light", 139)) light->setVisible(true);
    resetData();
}

// Sets every repeated tool to its first use and looks up the nodes before the first status begins.
// refreshBackSpaData comes last because it starts filling the tray, after which these values are
// read.
void WashCarLayer::resetData()
{
    isRinsing = false;
    bubbleNodes.clear();
    for (int k = 1; k <= 36; ++k) {
        // A missing bubble gets no entry here, unlike nodes below, where a missing name is stored
        // as null.
        if (eng::Node* bubble = checkpoint::seek(this, "pp" + std::to_string(k))) bubbleNodes[k] = bubble;
    }
    nodes.clear();
    for (const char* name : kStatusNodes) {
        nodes[name] = node(name, 155);
    }
    isSprayRed = true;
    hasNewTyres = false;
    screwPhase = 1;
    doneNodes.clear();
    refreshBackSpaData(kWashing, false);
}

// Callers empty doneNodes before coming here, as this method leaves it alone and old targets would
// count towards the new status. An out-of-range value is still stored in status, but the tray and
// stepData stay as they were.
void WashCarLayer::refreshBackSpaData(int newStatus, bool)
{
    status = newStatus;
    if (newStatus < kWashing || newStatus > kRepairing || over()) {
        return;
    }
    WashCarDataTable* table = DataManager::getInstance()->getWashCarDataTable();
    stepData = table != nullptr ? table->getWashCarData(newStatus) : nullptr;
    // Without a row the old tools are still removed, but addNewTools then returns early and the
    // tray is not refilled.
    if (stepData == nullptr) {
        assertLine(kSourcePath, "refreshBackSpaData", 175);
    }
    refreshToolsBar();
}

// The filling is handed over as a callback so that new tools arrive after the old ones have been
// removed, not among them.
void WashCarLayer::refreshToolsBar()
{
    if (toolsBar != nullptr) {
        toolsBar->removeFunctions([this] { addNewTools(); });
    }
}

void WashCarLayer::addNewTools()
{
    // The checks are made again because this runs as a callback, and the level may have ended
    // since the removal was asked for.
    if (stepData == nullptr || toolsBar == nullptr || over()) {
        return;
    }
    checkpoint::fillTray(toolsBar, dragDelegate, stepData->functionList, [this] { enterFunctionCallBack(); });
}

// Points the player to the first tool of a status. Later tools are pulsed by the code that
// finishes the tool before them.
void WashCarLayer::enterFunctionCallBack()
{
    if (stepData != nullptr) pulse(checkpoint::firstTool(stepData->functionList));
}

void WashCarLayer::pulse(int id)
{
    if (toolsBar != nullptr && !over()) toolsBar->setFunctionHeartBeat(id, nullptr, true);
}

// The sprite is a child of the icon, placed at its top right corner, so it follows the drag. An
// empty prefix gives a still picture, as for the can of tool 505, which blinks instead of playing
// frames. The result is null when the image or the icon is missing.
eng::Sprite* WashCarLayer::addEffect(eng::Node* icon, const std::string& image, const std::string& prefix, int frames,
                                     float seconds)
{
    eng::Sprite* effect = eng::Sprite::create(image);
    if (effect == nullptr || icon == nullptr) {
        assertLine(kSourcePath, "pickTool", 226);
        return nullptr;
    }
    const eng::Size iconSize = icon->getContentSize();
    effect->setPosition(eng::Vec2(iconSize.width, iconSize.height));
    icon->addChild(effect, 2);
    if (!prefix.empty())
        checkpoint::loopFrames(effect, {prefix, 1, frames, seconds}, {kSourcePath, "addEffect", __LINE__});
    return effect;
}

// Setting each pointer to null makes repeated calls harmless, which matters because both resetTool
// and the end of a pass come here. The pointers are also read as state: besideSoapGun answers
// false once soapGun is null, and toolRect falls back to a zero effect size. The frame animation
// of tool 507 runs on the icon itself and is not stopped here.
void WashCarLayer::stopEffects()
{
    for (eng::Sprite** effect : {&spray, &foam, &soapGun, &can, &chain}) {
        if (*effect != nullptr) {
            (*effect)->removeFromParent();
            *effect = nullptr;
        }
    }
    SoundManager::getInstance()->stopCurSound();
}

// Changes looks, sounds and hints but never progress, so a tool can be picked up and put back any
// number of times. What is started here has to be undone in resetTool and, for a completed pass,
// in spotPassDone.
void WashCarLayer::pickTool(int id)
{
    FunctionData* row = checkpoint::toolRow(id);
    QVDragToRectToolHelper* helper = toolsBar != nullptr ? toolsBar->getDragNode(id) : nullptr;
    if (row == nullptr || helper == nullptr) {
        assertLine(kSourcePath, "pickTool", 250);
        return;
    }
    eng::Node* icon = helper->getBaseNode();
    toolsBar->arrowVisible(true, nullptr);
    // Tools 503 and 508 keep their icon while held. Tool 510 chooses its icon by screwPhase
    // further down.
    if (id != 503 && id != 508 && id != 510) checkpoint::setIcon(helper, row->getTouchedIcon());
    switch (id) {
        case 501:
            checkpoint::loopSound(loops, row);
            spray = addEffect(icon, std::string(kTool) + "xc_shuqiang_dh_1.png", std::string(kTool) + "xc_shuqiang_dh_",
                              2, 0.4f);
            break;
        case 502:
            checkpoint::loopSound(loops, row);
            soapGun = addEffect(icon, std::string(kTool) + "xc_dh_feizaoqiang1.png",
                                std::string(kTool) + "xc_dh_feizaoqiang", 3, 0.6f);
            foam =
                addEffect(icon, std::string(kTool) + "xc_pamo_dh_1.png", std::string(kTool) + "xc_pamo_dh_", 2, 0.4f);
            break;
        // The same tool sprays red first and blue second. The arrows differ in number, two for red
        // and three for blue, so the places that hide them go through all five names.
        case 505: {
            checkpoint::loopSound(loops, row);
            can = addEffect(icon, std::string(kTool) + (isSprayRed ? "xc_pengqi_hong.png" : "xc_pengqi_lan.png"), "", 0,
                            0);
            if (can != nullptr) can->runAction(eng::RepeatForever::create(eng::Blink::create(0.9f, 4)));
            const std::vector<std::string> arrows =
                isSprayRed ? std::vector<std::string>{"jiantou_hong1", "jiantou_hong2"}
                           : std::vector<std::string>{"jiantou_lan1", "jiantou_lan2", "jiantou_lan3"};
            for (const std::string& name : arrows) {
                if (eng::Node* arrow = checkpoint::need(this, name, {kSourcePath, "pickTool", 276})) {
                    arrow->setVisible(true);
                    checkpoint::loopFrames(arrow, {kArrowFramePrefix, 1, 4, 0.8f}, {kSourcePath, "pickTool", __LINE__});
                }
            }
            break;
        }
        // The chain is added beside the icon, to the icon's parent, so it is placed by the icon's
        // position and not by a corner of its box.
        case 506:
            chain = eng::Sprite::create(row->getDisableIcon());
            if (chain != nullptr && icon != nullptr && icon->getParent() != nullptr) {
                chain->setPosition(icon->getPosition());
                icon->getParent()->addChild(chain, 4);
            }
            break;
        case 507:
            checkpoint::loopSound(loops, row);
            if (eng::Action* frames = checkpoint::loopFrames(icon, {std::string(kTool) + "xc_paguangji_dh", 1, 3, 0.3f},
                                                             {kSourcePath, "pickTool", __LINE__})) {
                // The tag lets resetTool stop this animation alone, leaving other actions of the
                // icon running.
                frames->setTag(kEffectTag);
            }
            break;
        case 508:
            // While no screw is out, the hint for luosi2 is switched off and the player is led to
            // luosi1. This is just guidance: screwOut takes either screw first.
            if (doneNodes.empty()) toolsBar->arrowVisible(false, checkpoint::seek(this, "luosi2"));
            break;
        case 509:
            checkpoint::blinkForever(checkpoint::need(this, row->getExtraParam(), {kSourcePath, "pickTool", 300}), 1.0f,
                                     3);
            break;
        case 510:
            // In phases 1 and 3 a screw is carried to its place, so that place blinks. In phases 2
            // and 4 the screw is driven in, so the touched icon is shown instead.
            if (screwPhase == 1 || screwPhase == 3) {
                checkpoint::blinkForever(node(screwPhase == 1 ? "luosi1" : "luosi2", 305), 1.0f, 3);
            } else {
                checkpoint::setIcon(helper, row->getTouchedIcon());
                if (screwPhase == 2) toolsBar->arrowVisible(false, checkpoint::seek(this, "luosi2"));
            }
            break;
        case 511:
            // tyreOff refuses cz_front until cz_back is done, so the hint for the front stays off
            // until then.
            if (doneNodes.empty()) toolsBar->arrowVisible(false, checkpoint::seek(this, "cz_front"));
            break;
        case 512:
            // The blinking place has to be the one newTyre will accept next: the back with no tyre
            // fitted, the front after one.
            checkpoint::blinkForever(node(doneNodes.empty() ? "newLuntai_back" : "newLuntai_front", 315), 1.0f, 3);
            break;
        default: break;
    }
}

// Returns the tool to its resting look without touching doneNodes or the phase, so progress
// survives letting go. luoSiQiangCallBack also calls it for tool 508 after a screw has come out.
void WashCarLayer::resetTool(int id, float)
{
    if (toolsBar != nullptr) toolsBar->arrowVisible(false, nullptr);
    FunctionData* row = checkpoint::toolRow(id);
    QVDragToRectToolHelper* helper = toolsBar != nullptr ? toolsBar->getDragNode(id) : nullptr;
    if (row == nullptr || helper == nullptr) {
        assertLine(kSourcePath, "resetTool", 325);
        return;
    }
    stopEffects();
    // The normal icon is set for every tool, and tool 510 replaces it below when its current phase
    // needs the other one.
    checkpoint::setIcon(helper, row->getNormalIcon());
    if (eng::Node* icon = helper->getBaseNode()) icon->stopActionByTag(kEffectTag);
    auto stopAndHide = [](eng::Node* n) {
        if (n == nullptr) return;
        n->stopAllActions();
        n->setVisible(false);
    };
    switch (id) {
        case 505:
            for (const char* name :
                 {"jiantou_hong1", "jiantou_hong2", "jiantou_lan1", "jiantou_lan2", "jiantou_lan3"}) {
                stopAndHide(checkpoint::seek(this, name));
            }
            break;
        case 509: stopAndHide(checkpoint::seek(this, row->getExtraParam())); break;
        case 510:
            // the screw in hand between phases, the driver in the others
            if (screwPhase == 2 || screwPhase == 4) checkpoint::setIcon(helper, row->getDisableIcon());
            for (const char* name : {"luosi1", "luosi2"}) {
                // Stopping a blink can leave a node in either half of it, so visibility is set
                // explicitly afterwards.
                if (eng::Node* screw = checkpoint::seek(this, name)) screw->stopAllActions();
            }
            // a screw still to be put in stays hidden; one that is in shows
            if (eng::Node* first = checkpoint::seek(this, "luosi1")) first->setVisible(screwPhase >= 2);
            // In phase 3, for example, luosi1 shows because 3 >= 2, while luosi2 stays hidden
            // because 3 < 4.
            if (eng::Node* second = checkpoint::seek(this, "luosi2")) second->setVisible(screwPhase >= 4);
            break;
        case 512:
            for (const char* name : {"newLuntai_back", "newLuntai_front"}) {
                eng::Node* placeholder = checkpoint::seek(this, name);
                if (placeholder == nullptr) continue;
                placeholder->stopAllActions();
                placeholder->setVisible(isDone(placeholder));  // a fitted tyre stays
            }
            break;
        default: break;
    }
}

// True after the win recorded here or once the checkpoint itself has finished. Matching, pulsing
// and filling the tray all stop on it, so late callbacks can't restart play.
bool WashCarLayer::over() const
{
    return ended || (checkpoint != nullptr && checkpoint->isFinished());
}

// Compares node pointers within the current pass. As the list is emptied between passes, the same
// node can be a target again later.
bool WashCarLayer::isDone(eng::Node* n) const
{
    return std::find(doneNodes.begin(), doneNodes.end(), n) != doneNodes.end();
}

// Gives the area where a tool works, off to the right of its icon. It is measured in the space of
// the icon's parent, because the bounding box is, so points have to be converted to that space
// before they are tested.
eng::Rect WashCarLayer::toolRect(int id, eng::Node* icon) const
{
    if (icon == nullptr) return eng::Rect();
    const eng::Rect box = icon->getBoundingBox();
    const float w = box.size.width;
    const float h = box.size.height;
    switch (id) {
        case 501:
        case 502: {
            eng::Sprite* effect = id == 501 ? spray : foam;
            const eng::Size e = effect != nullptr ? effect->getContentSize() : eng::Size();
            // Every other use of these two tools gets a wider and higher area, while rinsing needs
            // the spot closer to the jet.
            const float margin = id == 501 && isRinsing ? 0.0f : 20 * qv::scale;
            // For an icon 100 by 80 with its centre at (250, 140), an effect of 60 by 40 and no
            // margin, the area starts at (275, 150) and is 85 wide and 60 high.
            return eng::Rect(box.getMidX() + w / 4, box.getMidY() + e.height / 4, e.width + w / 4 + margin,
                             e.height + h / 4 + margin);
        }
        case 503:
        // For an icon 100 by 80 with its lower left corner at (200, 100), this is x from 300 to
        // 325 and y from 120 to 140.
        case 504: return eng::Rect(box.getMinX() + w, box.getMinY() + h / 4, w / 4, h / 4);
        case 507: return eng::Rect(box.getMinX() + w, box.getMidY(), w / 3, h / 2);
        // Tools such as 505 and 506 have no area, so a pass with inRect set would not work for
        // them without a case here.
        default: return eng::Rect();
    }
}

// Can be true only while soapGun exists, that is between picking up tool 502 and the next
// stopEffects. The target is converted to the space toolRect uses.
bool WashCarLayer::besideSoapGun(eng::Node* endNode) const
{
    QVDragToRectToolHelper* helper = toolsBar != nullptr ? toolsBar->getDragNode(502) : nullptr;
    eng::Node* icon = helper != nullptr ? helper->getBaseNode() : nullptr;
    if (endNode == nullptr || soapGun == nullptr || icon == nullptr || icon->getParent() == nullptr) return false;
    return toolRect(502, icon).containsPoint(checkpoint::positionIn(endNode, icon->getParent()));
}

// Shows a bubble without adding it to doneNodes. Running actions are stopped first so that an
// earlier fade out can't work against the new fade in.
bool WashCarLayer::showBubble(eng::Node* endNode)
{
    if (!besideSoapGun(endNode)) return false;
    endNode->stopAllActions();
    fadeInFromZero(endNode, 0.4f);
    return true;
}

// Afterwards the bubble is transparent but still counts as visible; showBubble can bring it back.
bool WashCarLayer::hideBubble(eng::Node* endNode)
{
    if (!besideSoapGun(endNode)) return false;
    endNode->stopAllActions();
    endNode->runAction(eng::FadeOut::create(0.4f));
    return true;
}

// Marks the tool as spent: bBusy stays set until makeUsable is called for it, as happens to 501
// for rinsing. The icon's actions end before the way back so they can't interfere with it.
// Emptying doneNodes lets the next tool count from zero, so anything that needs the list has to
// come earlier.
void WashCarLayer::finishTool(QVDragToRectToolHelper* helper)
{
    helper->bBusy = true;
    if (eng::Node* icon = helper->getBaseNode()) icon->stopAllActions();
    helper->backToOrigin();
    if (toolsBar != nullptr) toolsBar->removeArrow(nullptr);
    doneNodes.clear();
}

void WashCarLayer::toolMatch(int id, eng::Node* endNode)
{
    if (over()) return;
    FunctionData* row = checkpoint::toolRow(id);
    QVDragToRectToolHelper* helper = toolsBar != nullptr ? toolsBar->getDragNode(id) : nullptr;
    if (row == nullptr || helper == nullptr) {
        assertLine(kSourcePath, "toolMatch", 405);
        return;
    }
    // Touching a target twice has no effect, so moving back and forth over one spot can't complete
    // a pass.
    if (endNode == nullptr || isDone(endNode)) {
        return;
    }
    // Tools 501 and 505 split their row's targets by the first letter of the name: s for washing
    // and p for rinsing, h for red and l for blue. The simple passes share countSpot; tools 508 to
    // 512 have their own methods because order or animation matters there.
    switch (id) {
        case 501:
            if (isRinsing)
                countSpot(id, *row, helper, endNode, {45, false, "p", true});
            else
                countSpot(id, *row, helper, endNode, {26, true, "s", true});
            break;
        case 502: countSpot(id, *row, helper, endNode, {39, true, "", true}); break;
        case 503: countSpot(id, *row, helper, endNode, {45, false, "", true}); break;
        case 504: countSpot(id, *row, helper, endNode, {26, true, "", true}); break;
        case 505:
            if (isSprayRed)
                countSpot(id, *row, helper, endNode, {6, false, "h", false});
            else
                countSpot(id, *row, helper, endNode, {12, false, "l", false});
            break;
        case 506: countSpot(id, *row, helper, endNode, {56, false, "", false}); break;
        case 507: countSpot(id, *row, helper, endNode, {56, false, "", true}); break;
        case 508: screwOut(*row, helper, endNode); break;
        case 509: chainHook(*row, helper, endNode); break;
        case 510: screwIn(*row, helper, endNode); break;
        case 511: tyreOff(*row, helper, endNode); break;
        case 512: newTyre(helper, endNode); break;
        default: break;
    }
}

// Records one target, gives it its visual change and ends the pass when enough are done. Targets
// with another prefix are ignored, so the second use of a tool can't be started early.
void WashCarLayer::countSpot(int id, const FunctionData& row, QVDragToRectToolHelper* helper, eng::Node* endNode,
                             const Pass& pass)
{
    if (!startsWith(endNode->getName(), pass.prefix)) return;
    eng::Node* icon = helper->getBaseNode();
    if (pass.inRect) {
        const eng::Vec2 spot = checkpoint::positionIn(endNode, icon != nullptr ? icon->getParent() : nullptr);
        // A target outside the area is not recorded, so it can still count when the tool comes
        // nearer.
        if (!toolRect(id, icon).containsPoint(spot)) return;
    }
    doneNodes.push_back(endNode);
    switch (id) {
        case 501:
            if (isRinsing) {
                endNode->runAction(eng::FadeOut::create(0.4f));
            } else {
                fadeInFromZero(endNode, 0.6f);
            }
            break;
        case 502:
        case 506: fadeInFromZero(endNode, 0.6f); break;
        case 503:
            if (auto* spotSprite = dynamic_cast<eng::Sprite*>(endNode)) {
                // The spot counts even when it is no sprite or the row names no picture; just the
                // change of look is left out.
                if (!row.getExtraParam().empty()) spotSprite->setTexture(row.getExtraParam());
            }
            break;
        case 505:
            // These names build up over the red and the blue pass, as the end of a pass doesn't
            // clear them.
            sprayedNames.push_back(endNode->getName());
            endNode->runAction(eng::FadeOut::create(0.4f));
            break;
        case 504: endNode->runAction(eng::FadeOut::create(0.4f)); break;
        case 507: endNode->runAction(eng::FadeOut::create(0.6f)); break;
        default: break;
    }
    // A row with fewer targets than the pass asks for finishes at the targets it has.
    int available = 0;
    for (const std::string& name : row.endNode) {
        // Counts the targets that both belong to this pass and exist, since a missing node can
        // never be touched.
        if (startsWith(name, pass.prefix) && checkpoint::seek(this, name) != nullptr) ++available;
    }
    // With more set, a wanted number of 26 becomes 27. If just 20 matching targets exist, the pass
    // ends at 20 instead of waiting for ever.
    const int wanted = pass.more ? pass.wanted + 1 : pass.wanted;
    if (static_cast<int>(doneNodes.size()) >= checkpoint::reachable(wanted, available, "wash car pass")) {
        spotPassDone(id, row, helper);
    }
}

// Tidies up the finished pass and hands over to the next tool. The order is 501, 502, 503, 501
// again, 504, then the spraying status with 505 twice, 506 and 507.
void WashCarLayer::spotPassDone(int id, const FunctionData& row, QVDragToRectToolHelper* helper)
{
    // Goes through the row's targets and not doneNodes, so targets the player never reached also
    // get their final look when the pass ends early.
    auto eachTarget = [&](const char* prefix, const std::function<void(eng::Node*)>& act) {
        for (const std::string& name : row.endNode) {
            if (!startsWith(name, prefix)) continue;
            if (eng::Node* target = checkpoint::seek(this, name)) act(target);
        }
    };
    // Fades may still be running on the last targets, so they are stopped before full opacity is
    // set.
    auto show = [](eng::Node* n) {
        n->stopAllActions();
        n->setOpacity(255);
        n->setVisible(true);
    };
    switch (id) {
        case 501:
            stopEffects();
            finishTool(helper);
            if (isRinsing) {
                pulse(504);
                break;
            }
            eachTarget("s", show);
            fadeInFromZero(nodes["shuizi"], 0.8f);
            fadeInFromZero(nodes["shuizi_dishang"], 0.8f);
            pulse(502);
            break;
        case 502:
            eachTarget("", show);
            stopEffects();
            finishTool(helper);
            pulse(503);
            break;
        case 503:
            if (nodes["huicheng"] != nullptr) nodes["huicheng"]->runAction(eng::FadeOut::create(0.6f));
            // From here on tool 501 fades out targets starting with p. It was left spent by its
            // first pass, so it has to be made usable again below.
            isRinsing = true;
            finishTool(helper);
            pulse(501);
            if (toolsBar != nullptr) checkpoint::makeUsable(toolsBar->getDragNode(501));
            break;
        case 504:
            eachTarget("", [](eng::Node* n) {
                n->stopAllActions();
                n->setVisible(false);
            });
            if (nodes["shuizi"] != nullptr) nodes["shuizi"]->runAction(eng::FadeOut::create(0.4f));
            finishTool(helper);
            // Comes after finishTool, which empties the list, because this replaces the tray with
            // the tools of the next status.
            refreshBackSpaData(kSpraying, false);
            break;
        case 505:
            stopEffects();
            for (const char* name :
                 {"jiantou_hong1", "jiantou_hong2", "jiantou_lan1", "jiantou_lan2", "jiantou_lan3"}) {
                if (eng::Node* arrow = checkpoint::seek(this, name)) {
                    arrow->stopAllActions();
                    arrow->setVisible(false);
                }
            }
            // After red the tool is not finished but reused: it goes back, becomes usable and
            // counts from zero, now for blue. finishTool is kept for the end of blue.
            if (isSprayRed) {
                checkpoint::setIcon(helper, row.getTouchedIcon());
                helper->backToOrigin();
                checkpoint::makeUsable(helper);
                isSprayRed = false;
                doneNodes.clear();
            } else {
                finishTool(helper);
                pulse(506);
            }
            break;
        case 506:
            stopEffects();
            finishTool(helper);
            pulse(507);
            break;
        case 507:
            stopEffects();
            finishTool(helper);
            // Tool 508 is not pulsed here but at the end of the sparkles.
            paoGuangFinish();
            break;
        default: break;
    }
}

// The sparkles run together, and the first one found is the lead whose end moves the level on.
// This keeps the hand-over to a single time, and if guang1 is missing, guang2 takes its role.
void WashCarLayer::paoGuangFinish()
{
    bool first = true;
    for (int k = 1; k <= 3; ++k) {
        eng::Node* sparkle = node("guang" + std::to_string(k), 520);
        if (sparkle == nullptr) continue;
        sparkle->setVisible(true);
        const bool lead = first;
        first = false;
        checkpoint::playFrames(sparkle, {"Images/ui/common/framework/guang/ui_dj_s", 1, 4, 0.8f},
                               {kSourcePath, "paoGuangFinish", __LINE__}, [this, sparkle, lead] {
                                   sparkle->setVisible(false);
                                   if (!lead) return;
                                   if (toolsBar != nullptr) toolsBar->removeArrow(nullptr);
                                   doneNodes.clear();
                                   pulse(508);
                               });
    }
    if (first) {  // no sparkle to wait for
        if (toolsBar != nullptr) toolsBar->removeArrow(nullptr);
        doneNodes.clear();
        pulse(508);
    }
}

// Plays the sound and shakes the gun 8 times for 0.2 seconds each, so the callback comes after
// about 1.6 seconds. With no gun node it is called at once, so progress doesn't depend on the
// picture. The callback has to stop the sound and hide the gun, as this method does neither.
void WashCarLayer::runGun(eng::Node* gun, const FunctionData& row, const std::function<void()>& then)
{
    checkpoint::loopSound(loops, &row);
    if (gun == nullptr) {
        then();
        return;
    }
    gun->setVisible(true);
    gun->runAction(eng::Sequence::create(eng::Repeat::create(QVShake::create(0.2f, 5 * qv::scale), 8),
                                         eng::CallFunc::create(then)));
}

void WashCarLayer::screwOut(const FunctionData& row, QVDragToRectToolHelper* helper, eng::Node* screw)
{
    // The screw under the drop comes out, whichever of the two it is.
    const std::string& name = screw->getName();
    const int number = name == "luosi1" ? 1 : name == "luosi2" ? 2 : 0;
    // Other targets are ignored, and a third screw is refused because the count alone decides
    // which one is last.
    if (number == 0 || doneNodes.size() >= 2) return;
    doneNodes.push_back(screw);
    const bool last = doneNodes.size() == 2;
    // The icon is hidden while the gun on the car does the work, and bBusy marks the tool as
    // occupied until luoSiQiangCallBack brings it back.
    if (eng::Node* icon = helper->getBaseNode()) icon->setVisible(false);
    helper->bBusy = true;
    toolsBar->arrowVisible(false, nullptr);
    toolsBar->removeArrow(screw);
    runGun(node("qiang" + std::to_string(number), 560), row,
           [this, helper, number, last] { luoSiQiangCallBack(helper, number, last); });
}

// Ends the gun run for one screw. The first time the tool becomes usable again for the other
// screw; the second time the repairing status starts, after doneNodes has been emptied for it.
void WashCarLayer::luoSiQiangCallBack(QVDragToRectToolHelper* helper, int screw, bool last)
{
    SoundManager::getInstance()->stopCurSound();
    if (eng::Node* gun = checkpoint::seek(this, "qiang" + std::to_string(screw))) gun->setVisible(false);
    if (eng::Node* icon = helper->getBaseNode()) icon->setVisible(true);
    helper->backToOrigin();
    resetTool(508, 0);
    if (eng::Node* done = nodes[screw == 1 ? "luosi1" : "luosi2"]) done->setVisible(false);
    luoSiAction(screw, last);
    if (ended) return;
    if (!last) {
        checkpoint::makeUsable(helper);
    } else {
        doneNodes.clear();
        refreshBackSpaData(kRepairing, false);
    }
}

// A separate luosiOut node plays the screw flying off, while the caller hides the screw that was
// on the car.
void WashCarLayer::luoSiAction(int screw, bool last)
{
    if (eng::Node* out = node("luosiOut" + std::to_string(screw), 590)) {
        out->setVisible(true);
        out->runAction(eng::Spawn::create(eng::MoveBy::create(1.0f, eng::Vec2(20, 20)), eng::FadeOut::create(1.0f)));
    }
    // The cover swings on the screw left after the first one and drops after the second.
    eng::Node* cover = nodes["chepeng"];
    if (cover == nullptr) return;
    if (!last) {
        // Rotation turns around the anchor, so the anchor is moved to the corner that should act
        // as the hinge. Moving it would shift the picture, which is why the position is set along
        // with it.
        cover->setAnchorPoint(eng::Vec2(0.05f, 0.95f));
        cover->setPosition(eng::Vec2(88.48f, 570.42f) * qv::scale);
        cover->runAction(eng::RotateBy::create(1.0f, 15));
    } else {
        cover->setAnchorPoint(eng::Vec2(0.95f, 0.95f));
        cover->setPosition(eng::Vec2(300.6f, 513.58f) * qv::scale);
        cover->runAction(eng::Spawn::create(eng::RotateBy::create(1.0f, -15), eng::FadeOut::create(1.0f)));
    }
}

// Moves the icon to the target in one second. The target's position is converted because the move
// works in the space of the icon's parent. The waiting target is hidden so that it isn't seen
// under the arriving icon.
void WashCarLayer::chainHook(const FunctionData&, QVDragToRectToolHelper* helper, eng::Node* endNode)
{
    eng::Node* icon = helper->getBaseNode();
    if (icon == nullptr) return;
    doneNodes.push_back(endNode);
    icon->stopAllActions();
    helper->bBusy = true;
    endNode->setVisible(false);
    icon->runAction(eng::Sequence::create(eng::MoveTo::create(1.0f, checkpoint::positionIn(endNode, icon->getParent())),
                                          eng::CallFunc::create([this, helper] { lianZiMoveCallBack(helper); })));
}

// The icon disappears as the hook appears, so the chain seems to stay where it was put. The tool
// is not made usable again, and screwPhase starts at 1 for tool 510.
void WashCarLayer::lianZiMoveCallBack(QVDragToRectToolHelper* helper)
{
    helper->resetNormalIcon();
    if (eng::Node* icon = helper->getBaseNode()) icon->setVisible(false);
    helper->backToOrigin();
    const FunctionData* row = checkpoint::toolRow(509);
    if (eng::Node* hook =
            row != nullptr ? checkpoint::need(this, row->getExtraParam(), {kSourcePath, "toolMatch", 636}) : nullptr) {
        hook->stopAllActions();
        hook->setVisible(true);
    }
    screwPhase = 1;
    doneNodes.clear();
    if (toolsBar != nullptr) toolsBar->removeArrow(nullptr);
    pulse(510);
}

// Works through four phases: place luosi1, drive it in, place luosi2, drive it in. A drop on the
// wrong screw for the phase does nothing. Targets are not put into doneNodes here, because each
// screw has to match twice and toolMatch would reject the second time.
void WashCarLayer::screwIn(const FunctionData& row, QVDragToRectToolHelper* helper, eng::Node* endNode)
{
    const std::string& name = endNode->getName();
    const bool onFirst = name == "luosi1";
    const bool onSecond = name == "luosi2";
    eng::Node* icon = helper->getBaseNode();
    if (icon == nullptr) return;
    if ((screwPhase == 1 && onFirst) || (screwPhase == 3 && onSecond)) {
        endNode->stopAllActions();
        endNode->setVisible(false);
        helper->bBusy = true;
        icon->runAction(eng::Sequence::create(
            eng::MoveTo::create(1.0f, checkpoint::positionIn(endNode, icon->getParent())),
            eng::CallFunc::create([this, helper, endNode] { luoSiMoveCallBack(helper, endNode); })));
        return;
    }
    if (!((screwPhase == 2 && onFirst) || (screwPhase == 4 && onSecond))) {
        return;
    }
    helper->bBusy = true;
    icon->setVisible(false);
    toolsBar->arrowVisible(false, nullptr);
    toolsBar->removeArrow(endNode);
    // The phase is copied so that the callback works with the one the gun was started for.
    const int phase = screwPhase;
    runGun(node(phase == 2 ? "qiang1" : "qiang2", 690), row,
           [this, helper, phase] { anZhuangLuoSiCallBack(helper, phase); });
}

// Ends phase 1 or 3: the screw shows in its place, and the tool comes back with its other icon for
// driving it in.
void WashCarLayer::luoSiMoveCallBack(QVDragToRectToolHelper* helper, eng::Node* screw)
{
    const FunctionData* row = checkpoint::toolRow(510);
    eng::Node* icon = helper->getBaseNode();
    if (icon != nullptr) icon->setVisible(false);
    helper->backToOrigin();
    checkpoint::makeUsable(helper);
    if (row != nullptr) checkpoint::setIcon(helper, row->getDisableIcon());
    // The icon stays hidden for 0.4 seconds so that its way back isn't seen.
    if (icon != nullptr) icon->runAction(eng::Sequence::create(eng::DelayTime::create(0.4f), eng::Show::create()));
    screw->setVisible(true);
    // Placing the second screw also brings the cover back, hinged at its upper right corner and
    // turned by 15 degrees.
    if (screwPhase == 3 && row != nullptr) {
        if (eng::Node* cover = checkpoint::need(this, row->getExtraParam(), {kSourcePath, "toolMatch", 670})) {
            cover->setVisible(true);
            cover->setAnchorPoint(eng::Vec2(0.95f, 0.95f));
            cover->setPosition(eng::Vec2(307.14f, 569.12f) * qv::scale);
            cover->runAction(eng::RotateBy::create(0.8f, 15));
        }
    }
    // Has to come after the test for phase 3 above, which needs the old value. It leads from 1 to
    // 2 or from 3 to 4.
    ++screwPhase;
}

// Ends phase 2 or 4. After phase 2 the tool is prepared for the second screw; after phase 4 it is
// spent and tool 511 follows.
void WashCarLayer::anZhuangLuoSiCallBack(QVDragToRectToolHelper* helper, int phase)
{
    SoundManager::getInstance()->stopCurSound();
    if (eng::Node* gun = checkpoint::seek(this, phase == 2 ? "qiang1" : "qiang2")) gun->setVisible(false);
    eng::Node* icon = helper->getBaseNode();
    if (phase == 2) {
        helper->resetNormalIcon();
    } else {
        if (const FunctionData* row = checkpoint::toolRow(510)) checkpoint::setIcon(helper, row->getDisableIcon());
        // Stopped before the delayed show is started below, which would otherwise be cancelled
        // too.
        if (icon != nullptr) icon->stopAllActions();
        helper->bBusy = true;
        doneNodes.clear();
        if (toolsBar != nullptr) toolsBar->removeArrow(nullptr);
        pulse(511);
    }
    helper->backToOrigin();
    if (icon != nullptr) icon->runAction(eng::Sequence::create(eng::DelayTime::create(0.4f), eng::Show::create()));
    if (phase < 4) checkpoint::makeUsable(helper);
    // After the last screw this gives 5, a phase screwIn doesn't accept, while resetTool still
    // shows both screws.
    ++screwPhase;
}

// Used in two rounds, first for taking the old tyres off and later for the new ones. The back has
// to come before the front in both, checked by the number of entries in doneNodes.
void WashCarLayer::tyreOff(const FunctionData& row, QVDragToRectToolHelper* helper, eng::Node* endNode)
{
    const bool first = doneNodes.empty() && endNode->getName() == "cz_back";
    const bool second = doneNodes.size() == 1 && endNode->getName() == "cz_front";
    if (!first && !second) return;
    doneNodes.push_back(endNode);
    helper->bBusy = true;
    if (eng::Node* icon = helper->getBaseNode()) icon->setVisible(false);
    toolsBar->arrowVisible(false, nullptr);
    toolsBar->removeArrow(endNode);
    // In the second round the gun runs but no tyre rolls away, since the new ones have to stay on.
    if (!hasNewTyres) {
        if (eng::Node* tyre = node(first ? "luntai_back" : "luntai_front", 728)) {
            tyre->runAction(
                eng::Spawn::create(eng::ScaleTo::create(0.8f, 1.2f), eng::RotateBy::create(0.8f, -360),
                                   eng::MoveTo::create(0.8f, eng::Vec2(-200 * qv::scale, tyre->getPositionY()))));
        }
    }
    // The tyre has rolled off after 0.8 seconds, before the gun's 1.6 seconds end and the callback
    // runs.
    runGun(node(first ? "ltq1" : "ltq2", 725), row, [this, helper, first] { removeLunTaiCallBack(helper, first); });
}

// After the back tyre the tool is readied for the front. After the front tyre, the first round
// leads to tool 512 and the second wins the level.
void WashCarLayer::removeLunTaiCallBack(QVDragToRectToolHelper* helper, bool first)
{
    SoundManager::getInstance()->stopCurSound();
    if (eng::Node* gun = checkpoint::seek(this, first ? "ltq1" : "ltq2")) gun->setVisible(false);
    if (eng::Node* icon = helper->getBaseNode()) icon->setVisible(true);
    helper->backToOrigin();
    if (first) {
        checkpoint::makeUsable(helper);
        return;
    }
    doneNodes.clear();
    if (toolsBar != nullptr) toolsBar->removeArrow(nullptr);
    if (hasNewTyres) {
        // Set before finishGame so that anything called from there already finds the level over.
        ended = true;
        if (checkpoint != nullptr) checkpoint->finishGame(true);
    } else {
        pulse(512);
    }
}

void WashCarLayer::newTyre(QVDragToRectToolHelper* helper, eng::Node* endNode)
{
    const bool first = doneNodes.empty() && endNode->getName() == "newLuntai_back";
    const bool second = doneNodes.size() == 1 && endNode->getName() == "newLuntai_front";
    eng::Node* icon = helper->getBaseNode();
    // Nothing is recorded on a wrong order or a missing icon, so the same drop can be tried again.
    if ((!first && !second) || icon == nullptr) return;
    doneNodes.push_back(endNode);
    endNode->stopAllActions();
    endNode->setVisible(false);
    helper->bBusy = true;
    icon->runAction(eng::Sequence::create(
        eng::MoveTo::create(1.0f, checkpoint::positionIn(endNode, icon->getParent())),
        eng::CallFunc::create([this, helper, endNode, first] { newLunTaiCallBack(helper, endNode, first); })));
}

// Shows the fitted tyre where the icon arrived. The first tyre readies the tool for the front one;
// the second hands back to tool 511, which was left spent by its first round.
void WashCarLayer::newLunTaiCallBack(QVDragToRectToolHelper* helper, eng::Node* tyre, bool first)
{
    tyre->setOpacity(255);
    tyre->setVisible(true);
    helper->resetNormalIcon();
    helper->backToOrigin();
    if (first) {
        checkpoint::makeUsable(helper);
        return;
    }
    doneNodes.clear();
    if (toolsBar != nullptr) {
        toolsBar->removeArrow(nullptr);
        pulse(511);
        checkpoint::makeUsable(toolsBar->getDragNode(511));
    }
    // Turns the next round of tool 511 into the final one, where completing the front tyre ends
    // the level.
    hasNewTyres = true;
}

}  // namespace qv
