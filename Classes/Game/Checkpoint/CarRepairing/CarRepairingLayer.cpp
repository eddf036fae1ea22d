/*
 * Runs a car repair level in two phases, each started by a tap on an arrow and continued with
 * tools dragged from the tray. A finished drop enters through toolMatch, goes to the handler for
 * that tool id, and the handler's closing callback either wakes the next tool with pulse or asks
 * for another tap with waitForTap. Progress lives in a few shared fields: doneNodes, screwIndex
 * and isScrewingIn order the bonnet work, while isFuelPhase and capStage decide what the next tap
 * means. Several handlers run their closing callback at once when an animated node is missing, so
 * the sequence still moves on.
 */
#include "Game/Checkpoint/CarRepairing/CarRepairingLayer.h"

#include <algorithm>
#include <cstdlib>

#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/Checkpoint/LevelSupport.h"
#include "Game/DataTable/DataManager.h"
#include "Game/GameDefine.h"
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"
#include "engine/Actions.h"
#include "engine/Event.h"
#include "engine/Sprite.h"
#include "extension/utils/QVActionHelper.h"
#include "extension/utils/SoundManager.h"
#include "template/services/KRADManager.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

// The scene file's root is built as this class through its reader, and the cast in
// layerWithCSLoader depends on that.
QV_DEFINE_READER(CarRepairingLayer)

CHECKPOINT_REGISTER_LEVEL(19, CarRepairingLayer)

namespace {
const char* const kSourcePath = "jni/../../../Classes/Game/Checkpoint/CarRepairing/CarRepairingLayer";
const char* const kTool = "Images/ui/xiuqy/tool/";

// Accepts null, so callers can pass the result of a lookup straight in. Stopping the actions first
// matters for nodes that were set blinking, because a blink left running could make the node
// visible again.
void stopAndHide(eng::Node* n)
{
    if (n == nullptr) return;
    n->stopAllActions();
    n->setVisible(false);
}

void blink(eng::Node* n)
{
    checkpoint::blinkForever(n, 1.0f, 3);
}
}  // namespace

// The dynamic_cast also yields null when the file loads but its root node is of another type, so a
// caller has one null check for both cases.
CarRepairingLayer* CarRepairingLayer::layerWithCSLoader()
{
    return dynamic_cast<CarRepairingLayer*>(
        QVCSLoader::createNodeWithSafeAreaSize("Ccs/Checkpoint/CarRepairing/CarRepairingLayer.csb"));
}

// Looks a node up by name and may return null, so callers test the result. A miss found here
// carries the same label, toolMatch and 80, whichever method asked, so the label does not tell
// which step wanted the node.
eng::Node* CarRepairingLayer::node(const std::string& name)
{
    return checkpoint::need(this, name, {kSourcePath, "toolMatch", 80});
}

// Puts the level into its state before the start event. A null owner is accepted: toolsBar then
// stays null, which is why later code tests it before use. The ended flag is cleared only here,
// not in resetData.
void CarRepairingLayer::initAndOpen(CheckpointBase* owner)
{
    checkpoint = owner;
    topBar.keep(owner);
    toolsBar = owner != nullptr ? owner->toolsBarLayer : nullptr;
    status = 0;
    stepData = nullptr;
    ended = false;
    doneNodes.clear();
    if (eng::Node* bg = node("Bg_1")) QVUIHelper::getInstance()->fixNodeToFullScreen(bg);
}

void CarRepairingLayer::onEnter()
{
    eng::Layer::onEnter();
    // Pairs with loops.pause in onExit. Both can run many times while the level lives, for
    // instance when another scene is pushed on top and popped, so nothing here resets progress.
    loops.resume();
    listeners.listen(kGameStartEvent, [this](eng::EventCustom* event) { startGameCallBack(event); });
}

void CarRepairingLayer::onExit()
{
    eng::Layer::onExit();
    listeners.removeAll();
    loops.pause();
}

// Final teardown, as opposed to onExit. The tap listener is removed while the layer can still
// reach its dispatcher, and the top bar kept in initAndOpen is given back before the base class
// cleans up.
void CarRepairingLayer::cleanup()
{
    // The level ends here; a scene pushed over it only pauses it.
    removeTapListener();
    loops.stop();
    topBar.restore();
    eng::Layer::cleanup();
}

// True once this level has declared its win or the checkpoint has finished for another reason.
// Taps, drops, tray filling and pulses test it so that late callbacks start nothing new.
bool CarRepairingLayer::over() const
{
    return ended || (checkpoint != nullptr && checkpoint->isFinished());
}

// The counters are reset before the first arrow is armed, because onTap reads isFuelPhase to
// choose between opening the bonnet and working on the tank.
void CarRepairingLayer::startGameCallBack(eng::EventCustom*)
{
    KRADManager::showMCAdStickee(true, "CarRepairing", 4);
    topBar.makeRoom(this);
    resetData();
    waitForTap("jiantou_kai");
}

void CarRepairingLayer::resetData()
{
    for (const char* name : {"CheTouPanel",  "CheGaiPanel", "BlackPanel",   "YouXiangPanel",  "jiudianchi",
                             "xindianchi",   "hongxian",    "lanxian",      "hongxian_niezi", "lanxian_niezi",
                             "loudou",       "shuitong",    "chegai_close", "chegai_open",    "chegai_zhe",
                             "yougai_close", "yougai_open", "you_loudou",   "youtong",        "you"}) {
        node(name);  // a missing one writes its line now; each use checks again
    }
    doneNodes.clear();
    // Screws are numbered from 1 to 4, matching the node names luosi1 to luosi4. The first round
    // takes them out, so isScrewingIn starts false.
    screwIndex = 1;
    isScrewingIn = false;
    isFuelPhase = false;
    capStage = 0;
}

// Shows an arrow and makes it the one thing the player can tap. An earlier listener is removed
// first, so at most one arrow is armed at a time. If the arrow is missing or the level is over, no
// listener is left and the level waits for no tap.
void CarRepairingLayer::waitForTap(const std::string& arrowName)
{
    removeTapListener();
    eng::Node* arrow = node(arrowName);
    if (arrow == nullptr || over()) {
        return;
    }
    arrow->setVisible(true);
    checkpoint::loopFrames(arrow, {kArrowFramePrefix, 1, 4, 0.8f}, {kSourcePath, "waitForTap", __LINE__});
    tapListener = eng::EventListenerTouchOneByOne::create();
    // TouchBegan returns true for every touch, so with swallowing on, touches that miss the arrow
    // do not reach listeners of lower priority either.
    tapListener->setSwallowTouches(true);
    tapListener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return TouchBegan(touch, event); };
    tapListener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { TouchMoved(touch, event); };
    tapListener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { TouchEnded(touch, event); };
    // The listener is tied to the arrow in the scene graph, so its priority follows the arrow's
    // drawing order.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(tapListener, arrow);
    tapArrow = arrow;
}

void CarRepairingLayer::removeTapListener()
{
    if (tapListener != nullptr) {
        getEventDispatcher()->removeEventListener(tapListener);
        tapListener = nullptr;
    }
    tapArrow = nullptr;
}

bool CarRepairingLayer::TouchBegan(eng::Touch* touch, eng::Event*)
{
    eng::Node* arrow = tapArrow;
    if (arrow == nullptr || arrow->getParent() == nullptr || over()) {
        return true;
    }
    // The bounding box is expressed in the parent's coordinates, so the touch is converted to the
    // parent's space and not to the arrow's own.
    const eng::Vec2 local = arrow->getParent()->convertToNodeSpace(touch->getLocation());
    if (!arrow->getBoundingBox().containsPoint(local)) {
        return true;  // swallowed; the arrow keeps waiting
    }
    arrow->stopAllActions();
    arrow->setVisible(false);
    // The listener goes after this touch: the step may register the next arrow's.
    eng::EventListenerTouchOneByOne* done = tapListener;
    tapListener = nullptr;
    tapArrow = nullptr;
    // This code runs inside a callback owned by the listener, and the dispatcher may drop the last
    // reference when it is removed. The extra reference keeps the callback alive until onTap has
    // returned.
    done->retain();
    getEventDispatcher()->removeEventListener(done);
    onTap();
    done->release();
    return true;
}

// Decides what a tap means from isFuelPhase and capStage. The first tap opens the bonnet. After
// the water is poured isFuelPhase is true, and the taps on jiantou_you, jiantou_yougai and
// jiantou_yougai_kai arrive with capStage 0, 1 and 2: open the tank panel, unscrew the cap, close
// up and win. Each case advances capStage before its animation starts, so one tap cannot run a
// stage twice.
void CarRepairingLayer::onTap()
{
    if (!isFuelPhase) {
        if (eng::Node* front = node("CheTouPanel")) front->setVisible(false);
        eng::Node* bonnet = node("CheGaiPanel");
        if (bonnet == nullptr) {
            // Without the panel there is nothing to scale, so the tools are loaded right away
            // instead of after 0.8 seconds.
            refreshBackSpaData(kBonnet, false);
            return;
        }
        bonnet->setVisible(true);
        bonnet->runAction(eng::Sequence::create(eng::ScaleTo::create(0.8f, 1.0f),
                                                eng::CallFunc::create([this] { refreshBackSpaData(kBonnet, false); })));
        return;
    }
    switch (capStage) {
        case 0: {
            capStage = 1;
            if (eng::Node* black = node("BlackPanel")) black->setVisible(true);
            SoundManager::getInstance()->playSound("sound/full_game_in.mp3", 0);
            eng::Node* tank = node("YouXiangPanel");
            if (tank == nullptr) {
                refreshBackSpaData(kFuel, false);
                return;
            }
            tank->setVisible(true);
            tank->runAction(eng::Sequence::create(eng::ScaleTo::create(0.8f, 1.0f),
                                                  eng::CallFunc::create([this] { refreshBackSpaData(kFuel, false); })));
            break;
        }
        case 1: {
            capStage = 2;
            eng::Node* cap = node("yougai_close");
            // Used both as the end of the turning animation and as a direct call when the cap node
            // is missing, so tool 706 is woken either way.
            auto opened = [this] {
                stopAndHide(checkpoint::seek(this, "yougai_close"));
                if (eng::Node* open = node("yougai_open")) open->setVisible(true);
                pulse(706);
            };
            if (cap == nullptr) {
                opened();
                break;
            }
            cap->runAction(eng::Sequence::create(eng::RotateTo::create(2.0f, -720), eng::CallFunc::create(opened)));
            break;
        }
        case 2: {
            capStage = 3;
            if (eng::Node* open = node("yougai_open")) open->setVisible(false);
            // Closing runs as a chain: the cap turns, this callback restores the closed flap and
            // empties the tray, the panel shrinks for one second, and then win reports the result.
            auto closed = [this] {
                if (eng::Node* flap = node("chegai_close")) flap->setVisible(true);
                for (const char* name : {"chegai_open", "yougai_close"}) {
                    if (eng::Node* n = checkpoint::seek(this, name)) n->setVisible(false);
                }
                if (toolsBar != nullptr) toolsBar->removeFunctions(nullptr);
                SoundManager::getInstance()->playSound("sound/full_game_out.mp3", 0);
                auto win = [this] {
                    for (const char* name : {"YouXiangPanel", "BlackPanel"}) {
                        if (eng::Node* n = checkpoint::seek(this, name)) n->setVisible(false);
                    }
                    // The flag is set before finishGame is called, so the win is reported once
                    // even if this callback or something inside finishGame comes back here.
                    if (ended) return;
                    ended = true;
                    if (checkpoint != nullptr) checkpoint->finishGame(true);
                };
                eng::Node* tank = checkpoint::seek(this, "YouXiangPanel");
                if (tank == nullptr) {
                    win();
                    return;
                }
                tank->runAction(eng::Sequence::create(eng::ScaleTo::create(1.0f, 0.1f), eng::CallFunc::create(win)));
            };
            eng::Node* cap = node("yougai_close");
            if (cap == nullptr) {
                closed();
                break;
            }
            cap->setVisible(true);
            cap->runAction(eng::Sequence::create(eng::RotateTo::create(2.0f, 720), eng::CallFunc::create(closed)));
            break;
        }
        default: break;
    }
}

// Loads the tool set for a phase. Values other than kBonnet and kFuel are stored in status but
// change neither tools nor tray. When the table has no row, stepData becomes null and the tray is
// still emptied, after which addNewTools stops early and leaves it empty.
void CarRepairingLayer::refreshBackSpaData(int newStatus, bool)
{
    status = newStatus;
    if ((newStatus != kBonnet && newStatus != kFuel) || over()) {
        return;
    }
    CarRepairingDataTable* table = DataManager::getInstance()->getCarRepairingDataTable();
    stepData = table != nullptr ? table->getCarRepairingData(newStatus) : nullptr;
    if (stepData == nullptr) {
        assertLine(kSourcePath, "refreshBackSpaData", 265);
    } else if (toolsBar != nullptr && stepData->getToolsBarBG() != toolsBar->getToolsBarBGName()) {
        toolsBar->setToolsBarBG(stepData->getToolsBarBG(), false);
    }
    refreshToolsBar();
}

// The new tools are added from the removal's callback, so the old ones are out of the tray first.
// stepData must already hold the new phase, since addNewTools reads it when that callback runs.
void CarRepairingLayer::refreshToolsBar()
{
    if (toolsBar != nullptr) {
        toolsBar->removeFunctions([this] { addNewTools(); });
    }
}

// The removal callback can arrive late, so the state is checked again before filling. Once the
// tray is filled, enterFunctionCallBack pulses the first tool of the list as the hint where to
// begin.
void CarRepairingLayer::addNewTools()
{
    if (stepData == nullptr || toolsBar == nullptr || over()) {
        return;
    }
    checkpoint::fillTray(toolsBar, dragDelegate, stepData->functionList, [this] { enterFunctionCallBack(); });
}

void CarRepairingLayer::enterFunctionCallBack()
{
    if (stepData != nullptr) pulse(checkpoint::firstTool(stepData->functionList));
}

// Marks the tool the player should take next. Handlers call this when their step is done, which
// makes these calls the place to follow the tool order: 701, 702, 701 again, 703, 704, then in the
// fuel phase 705, 706, 707.
void CarRepairingLayer::pulse(int id)
{
    if (toolsBar != nullptr && !over()) toolsBar->setFunctionHeartBeat(id, nullptr, true);
}

void CarRepairingLayer::pickTool(int id)
{
    useTools(id, true);
}

void CarRepairingLayer::resetTool(int id, float)
{
    useTools(id, false);
}

void CarRepairingLayer::toolMove(int id)
{
    if (checkpoint::toolRow(id) == nullptr) {
        assertLine(kSourcePath, "toolMove", 315);
    }
}

// Shared body of pickTool and resetTool: picked shows the hints for a tool, otherwise they are
// taken away. The handlers also call it with false after a successful drop, so a change to the
// reset branch affects both a failed drag and a finished step.
void CarRepairingLayer::useTools(int id, bool picked)
{
    FunctionData* row = checkpoint::toolRow(id);
    QVDragToRectToolHelper* helper = toolsBar != nullptr ? toolsBar->getDragNode(id) : nullptr;
    // A non-null helper can only have come from toolsBar, so the code below uses toolsBar without
    // testing it again.
    if (row == nullptr || helper == nullptr) {
        assertLine(kSourcePath, picked ? "pickTool" : "resetTool", 323);
        return;
    }
    auto* icon = dynamic_cast<eng::Sprite*>(helper->getBaseNode());
    if (picked) {
        checkpoint::setIcon(helper, row->getTouchedIcon());
        switch (id) {
            case 701:
                if (icon != nullptr) icon->setFlippedX(true);
                // The arrow points at the one screw that screwGun will accept, for example luosi3
                // while screwIndex is 3.
                toolsBar->arrowVisible(true, checkpoint::seek(this, "luosi" + std::to_string(screwIndex)));
                break;
            case 702: blink(node("xindianchi")); break;
            // The red wire comes first. An empty doneNodes means it is still open; after it has
            // been connected the arrow points at lanxian.
            case 703: toolsBar->arrowVisible(true, node(doneNodes.empty() ? "hongxian" : "lanxian")); break;
            case 704:
                // One tool serves as funnel and then as bucket. With doneNodes empty it is the
                // funnel aimed at loudou; with one entry it takes the icon named in the extra
                // parameter and aims at shuitong.
                if (doneNodes.empty()) {
                    blink(node("loudou"));
                } else {
                    checkpoint::setIcon(helper, row->getExtraParam());
                    blink(node("shuitong"));
                }
                break;
            case 705: toolsBar->arrowVisible(true, nullptr); break;
            case 706: blink(node("you_loudou")); break;
            case 707: blink(node("youtong")); break;
            default: break;
        }
        return;
    }
    checkpoint::setIcon(helper, row->getNormalIcon());
    switch (id) {
        case 701:
            if (icon != nullptr) icon->setFlippedX(false);
            toolsBar->arrowVisible(false, nullptr);
            break;
        case 703:
        case 705: toolsBar->arrowVisible(false, nullptr); break;
        case 702: stopAndHide(checkpoint::seek(this, "xindianchi")); break;
        case 704:
            if (doneNodes.empty()) {
                stopAndHide(checkpoint::seek(this, "loudou"));
            } else {
                // Replaces the normal icon set above, because after the funnel step this tool has
                // to look like the bucket when it lies in the tray.
                checkpoint::setIcon(helper, row->getDisableIcon());
                stopAndHide(checkpoint::seek(this, "shuitong"));
            }
            break;
        case 706: stopAndHide(checkpoint::seek(this, "you_loudou")); break;
        case 707: stopAndHide(checkpoint::seek(this, "youtong")); break;
        default: break;
    }
}

// Takes a tool out of play while its step is animated: busy, hidden and without arrows. Nothing
// here undoes it. The handler shows the icon again and, if the tool is needed once more, passes
// the helper to checkpoint::makeUsable.
void CarRepairingLayer::lockTool(QVDragToRectToolHelper* helper, eng::Node* target)
{
    helper->bBusy = true;
    if (eng::Node* icon = helper->getBaseNode()) {
        icon->stopAllActions();
        icon->setVisible(false);
    }
    if (toolsBar != nullptr) {
        toolsBar->arrowVisible(false, nullptr);
        toolsBar->removeArrow(target);
    }
}

// Entry point for a tool dropped on a target. Drops are ignored when the level is over, the target
// is null or the target is already in doneNodes. Handlers may still refuse a drop that comes out
// of order, and they do so before changing any state.
void CarRepairingLayer::toolMatch(int id, eng::Node* endNode)
{
    if (over()) return;
    FunctionData* row = checkpoint::toolRow(id);
    QVDragToRectToolHelper* helper = toolsBar != nullptr ? toolsBar->getDragNode(id) : nullptr;
    if (row == nullptr || helper == nullptr) {
        assertLine(kSourcePath, "toolMatch", 392);
        return;
    }
    if (endNode == nullptr || std::find(doneNodes.begin(), doneNodes.end(), endNode) != doneNodes.end()) {
        return;
    }
    switch (id) {
        case 701: screwGun(*row, helper, endNode); break;
        case 702: newBattery(*row, helper); break;
        case 703: wire(helper, endNode); break;
        case 704: water(*row, helper, endNode); break;
        case 705: fuelKey(*row, helper); break;
        case 706:
        case 707: fuelPour(id, *row, helper); break;
        default: break;
    }
}

// Handles one screw per drop, in both rounds. The closing callback advances screwIndex after
// screws 1 to 3; after screw 4 it clears the list and hands over to the battery when loosening, or
// to the pliers when tightening.
void CarRepairingLayer::screwGun(const FunctionData& row, QVDragToRectToolHelper* helper, eng::Node* screw)
{
    // Copied because the closing callback runs after the animation and increments screwIndex
    // itself; its node names must keep the number of the screw that was hit.
    const int index = screwIndex;
    if (screw->getName() != "luosi" + std::to_string(index)) return;
    doneNodes.push_back(screw);
    lockTool(helper, screw);
    if (eng::Node* icon = helper->getBaseNode()) icon->setVisible(false);
    const bool in = isScrewingIn;
    // The gun picture depends on direction and number: the second screw uses qiang_out2 when
    // loosened and qiang_in2 when tightened.
    eng::Node* gun = node((in ? "qiang_in" : "qiang_out") + std::to_string(index));
    auto after = [this, helper, screw, gun, index, in] {
        SoundManager::getInstance()->stopCurSound();
        if (gun != nullptr) {
            gun->stopAllActions();
            gun->setVisible(false);
        }
        eng::Node* icon = helper->getBaseNode();
        if (!in) {
            screw->setVisible(false);
            if (eng::Node* out = node("luosi_out" + std::to_string(index))) {
                out->setVisible(true);
                out->runAction(
                    eng::Spawn::create(eng::MoveBy::create(1.0f, eng::Vec2(20, 20)), eng::FadeOut::create(1.0f)));
            }
            // Screws 1 and 3 also hold a wire, so removing them plays that wire's frames from 4 to
            // 1. The wire step later sets picture 4 again as the connected state.
            if (index == 1 || index == 3) {
                const std::string prefix =
                    std::string(kTool) + (index == 1 ? "xiu_dh_dianxian0hong" : "xiu_dh_dianxianlan");
                checkpoint::playFrames(node(index == 1 ? "hongxian" : "lanxian"), {prefix, 4, 1, 0.8f},
                                       {kSourcePath, "toolMatch", __LINE__}, nullptr);
            }
        } else {
            screw->setVisible(true);
            if (eng::Node* hole = checkpoint::seek(this, "luosi_in" + std::to_string(index))) hole->setVisible(false);
        }
        if (icon != nullptr) icon->setVisible(true);
        useTools(701, false);
        // With index 1, 2 or 3 the gun is released for the next screw. When tightening, the next
        // hole is shown first, so after screw 1 luosi_in2 appears, and the gun also returns to the
        // tray.
        if (index < 4) {
            ++screwIndex;
            if (in) {
                if (eng::Node* hole = node("luosi_in" + std::to_string(screwIndex))) hole->setVisible(true);
                helper->backToOrigin();
            }
            checkpoint::makeUsable(helper);
            return;
        }
        if (icon != nullptr) icon->stopAllActions();
        helper->backToOrigin();
        // Both rounds use the same screw nodes, and toolMatch ignores targets in this list, so
        // without clearing it the tightening round would refuse every screw. The wire step also
        // needs an empty list to start with red.
        doneNodes.clear();
        if (toolsBar != nullptr) toolsBar->removeArrow(nullptr);
        if (in) {
            pulse(703);
            return;
        }
        eng::Node* old = node("jiudianchi");
        if (old == nullptr) {
            pulse(702);
            return;
        }
        // The old battery rises for 0.6 seconds and moves right for 1 second before it is hidden,
        // so the new battery is offered only once the bay is empty.
        old->runAction(eng::Sequence::create(eng::MoveBy::create(0.6f, eng::Vec2(0, 100 * qv::scale)),
                                             eng::MoveBy::create(1.0f, eng::Vec2(300 * qv::scale, 0)),
                                             eng::Hide::create(), eng::CallFunc::create([this] { pulse(702); })));
    };
    checkpoint::loopSound(loops, &row);
    if (gun == nullptr) {
        after();
        return;
    }
    gun->setVisible(true);
    // Eight shakes of 0.1 seconds each, so a screw takes about 0.8 seconds before the closing
    // callback runs.
    gun->runAction(
        eng::Sequence::create(eng::Repeat::create(QVShake::create(0.1f, 3), 8), eng::CallFunc::create(after)));
}

// Lowers the new battery and then starts the tightening round. xindianchi is hidden during the
// movement, since a separate node named by the row's extra parameter plays it, and is shown when
// that node is hidden.
void CarRepairingLayer::newBattery(const FunctionData& row, QVDragToRectToolHelper* helper)
{
    stopAndHide(node("xindianchi"));
    lockTool(helper, nullptr);
    auto fitted = [this](eng::Node* moving) {
        if (toolsBar != nullptr) toolsBar->removeArrow(nullptr);
        if (moving != nullptr) moving->setVisible(false);
        if (eng::Node* battery = node("xindianchi")) battery->setVisible(true);
        // Turns the screw gun around and restarts at screw 1. The gun stayed busy after the fourth
        // loosened screw, so it has to be made usable here or the second round could not begin.
        isScrewingIn = true;
        screwIndex = 1;
        if (eng::Node* hole = node("luosi_in1")) hole->setVisible(true);
        pulse(701);
        if (toolsBar != nullptr) checkpoint::makeUsable(toolsBar->getDragNode(701));
    };
    eng::Node* moving = checkpoint::need(this, row.getExtraParam(), {kSourcePath, "toolMatch", 497});
    if (moving == nullptr) {
        fitted(nullptr);
        return;
    }
    moving->setVisible(true);
    moving->runAction(eng::Sequence::create(eng::MoveBy::create(1.0f, eng::Vec2(0, -100 * qv::scale)),
                                            eng::CallFunc::create([fitted, moving] { fitted(moving); })));
}

// Connects the red wire and then the blue one. A drop counts only in that order: lanxian with an
// empty doneNodes is ignored and leaves the pliers usable.
void CarRepairingLayer::wire(QVDragToRectToolHelper* helper, eng::Node* endNode)
{
    const bool red = doneNodes.empty() && endNode->getName() == "hongxian";
    const bool blue = doneNodes.size() == 1 && endNode->getName() == "lanxian";
    if (!red && !blue) return;
    doneNodes.push_back(endNode);
    lockTool(helper, endNode);
    // The wire is hidden because the pliers' frames play in its place. The callback brings it back
    // with picture 4 as the connected wire.
    endNode->setVisible(false);
    const std::string done = std::string(kTool) + (red ? "xiu_dh_dianxian0hong4.png" : "xiu_dh_dianxianlan4.png");
    auto connected = [this, helper, endNode, done, red] {
        stopAndHide(checkpoint::seek(this, red ? "hongxian_niezi" : "lanxian_niezi"));
        endNode->setVisible(true);
        if (auto* wireSprite = dynamic_cast<eng::Sprite*>(endNode)) wireSprite->setTexture(done);
        if (eng::Node* icon = helper->getBaseNode()) icon->setVisible(true);
        helper->backToOrigin();
        if (red) {
            // Only the red wire releases the pliers for another drop; after blue they go back to
            // the tray and tool 704 takes over.
            checkpoint::makeUsable(helper);
            return;
        }
        // The funnel counts its own steps: both wires leave the list.
        doneNodes.clear();
        if (toolsBar != nullptr) toolsBar->removeArrow(nullptr);
        pulse(704);
    };
    eng::Node* pliers = node(red ? "hongxian_niezi" : "lanxian_niezi");
    if (pliers == nullptr) {
        connected();
        return;
    }
    pliers->setVisible(true);
    checkpoint::playFrames(pliers,
                           {std::string(kTool) + (red ? "xiu_1dh_dianxian0hong" : "xiu_1dh_dianxianlan"), 1, 4, 0.8f},
                           {kSourcePath, "wire", __LINE__}, connected);
}

// Handles the funnel and then the bucket, told apart by the size of doneNodes and the target's
// name. The funnel ends by making the tool usable again. The bucket plays its pouring frames,
// closes the bonnet view and opens the fuel phase.
void CarRepairingLayer::water(const FunctionData& row, QVDragToRectToolHelper* helper, eng::Node* endNode)
{
    const bool funnel = doneNodes.empty() && endNode->getName() == "loudou";
    const bool bucket = doneNodes.size() == 1 && endNode->getName() == "shuitong";
    eng::Node* icon = helper->getBaseNode();
    if ((!funnel && !bucket) || icon == nullptr) return;
    // Recorded before the movement, because useTools in the callback reads the list: with the
    // funnel already counted it gives the tool its bucket icon.
    doneNodes.push_back(endNode);
    helper->bBusy = true;
    stopAndHide(endNode);
    // The callback runs after this method has returned, so it gets its own copy of the path
    // instead of the row reference.
    const std::string sound = row.getSoundPath();
    auto poured = [this, helper, icon] {
        SoundManager::getInstance()->stopCurSound();
        stopAndHide(checkpoint::seek(this, "liushui"));
        stopAndHide(checkpoint::seek(this, "shuitong"));
        icon->setVisible(true);
        helper->backToOrigin();
        if (eng::Node* funnelNode = checkpoint::seek(this, "loudou")) {
            funnelNode->runAction(
                eng::Sequence::create(eng::MoveBy::create(0.8f, eng::Vec2(-200 * qv::scale, 0)), eng::Hide::create()));
        }
        if (eng::Node* bay = node("CheGaiPanel")) bay->setVisible(false);
        if (toolsBar != nullptr) toolsBar->removeFunctions(nullptr);
        SoundManager::getInstance()->playSound("sound/full_game_out.mp3", 0);
        auto closed = [this] {
            for (const char* name : {"CheTouPanel", "BlackPanel"}) {
                if (eng::Node* n = checkpoint::seek(this, name)) n->setVisible(false);
            }
            // Set before the next arrow is armed, so that a tap on jiantou_you reaches the tank
            // branch of onTap and does not open the bonnet again.
            isFuelPhase = true;
            if (toolsBar != nullptr) toolsBar->removeArrow(nullptr);
            waitForTap("jiantou_you");
        };
        eng::Node* front = node("CheTouPanel");
        if (front == nullptr) {
            closed();
            return;
        }
        front->setVisible(true);
        front->runAction(eng::Sequence::create(eng::ScaleTo::create(1.0f, 0.1f), eng::CallFunc::create(closed)));
    };
    icon->runAction(
        eng::Sequence::create(eng::MoveTo::create(1.0f, checkpoint::positionIn(endNode, icon->getParent())),
                              eng::CallFunc::create([this, helper, icon, endNode, funnel, sound, poured] {
                                  // This must come before the target is shown. For the bucket,
                                  // useTools hides shuitong, which is the same node as endNode, so
                                  // the other order would leave the pouring invisible.
                                  useTools(704, false);
                                  endNode->setVisible(true);
                                  icon->setVisible(false);
                                  if (funnel) {
                                      helper->backToOrigin();
                                      FunctionData* toolRow = checkpoint::toolRow(704);
                                      if (toolRow != nullptr) checkpoint::setIcon(helper, toolRow->getDisableIcon());
                                      // The icon stays hidden for 0.4 seconds while the tool goes
                                      // home, then reappears as the bucket and can be dragged.
                                      icon->runAction(eng::Sequence::create(
                                          eng::DelayTime::create(0.4f), eng::Show::create(),
                                          eng::CallFunc::create([helper] { checkpoint::makeUsable(helper); })));
                                      return;
                                  }
                                  if (eng::Node* flow = node("liushui")) {
                                      flow->setVisible(true);
                                      checkpoint::loopFrames(flow, {std::string(kTool) + "xiu_dh_shui", 1, 3, 0.6f},
                                                             {kSourcePath, "water", __LINE__});
                                  }
                                  if (!sound.empty()) loops.play(sound);
                                  checkpoint::playFrames(endNode, {std::string(kTool) + "xiu_shuitong", 1, 4, 4.0f},
                                                         {kSourcePath, "water", __LINE__}, poured);
                              })));
}

// Plays the key for about 1.5 seconds: 0.8 moving, 0.4 waiting, then the turned picture for 0.3.
// The flap opens afterwards, and the cap itself waits for a tap on jiantou_yougai, which onTap
// handles as stage 1.
void CarRepairingLayer::fuelKey(const FunctionData& row, QVDragToRectToolHelper* helper)
{
    lockTool(helper, nullptr);
    if (toolsBar != nullptr) toolsBar->removeArrow(nullptr);
    auto opened = [this, helper] {
        stopAndHide(checkpoint::seek(this, "key"));
        for (const char* name : {"chegai_open", "yougai_close"}) {
            if (eng::Node* n = node(name)) n->setVisible(true);
        }
        for (const char* name : {"chegai_close", "chegai_zhe"}) {
            if (eng::Node* n = checkpoint::seek(this, name)) n->setVisible(false);
        }
        useTools(705, false);
        if (eng::Node* icon = helper->getBaseNode()) icon->setVisible(true);
        helper->backToOrigin();
        waitForTap("jiantou_yougai");
    };
    eng::Node* key = checkpoint::need(this, row.getExtraParam(), {kSourcePath, "toolMatch", 610});
    if (key == nullptr) {
        opened();
        return;
    }
    key->setVisible(true);
    key->runAction(eng::Sequence::create(eng::MoveTo::create(0.8f, eng::Vec2(417, 437) * qv::scale),
                                         eng::DelayTime::create(0.4f), eng::CallFunc::create([key] {
                                             if (auto* keySprite = dynamic_cast<eng::Sprite*>(key))
                                                 keySprite->setTexture("Images/ui/xiuqy/tool/qy_key1.png");
                                         }),
                                         eng::DelayTime::create(0.3f), eng::CallFunc::create(opened)));
}

// Shared by the fuel funnel, 706, and the canister, 707. The icon flies to the target and the
// target node then takes its place. The fuel tools add nothing to doneNodes; their order comes
// from the pulses and capStage.
void CarRepairingLayer::fuelPour(int id, const FunctionData& row, QVDragToRectToolHelper* helper)
{
    eng::Node* icon = helper->getBaseNode();
    eng::Node* target = node(id == 706 ? "you_loudou" : "youtong");
    if (icon == nullptr || target == nullptr) return;
    helper->bBusy = true;
    icon->stopAllActions();
    if (toolsBar != nullptr) toolsBar->removeArrow(nullptr);
    stopAndHide(target);
    const std::string sound = row.getSoundPath();
    icon->runAction(eng::Sequence::create(
        eng::MoveTo::create(1.0f, checkpoint::positionIn(target, icon->getParent())),
        eng::CallFunc::create([this, id, helper, icon, target, sound] {
            // Resetting the tool hides the target as part of removing its hint, so the target is
            // shown only after this call.
            useTools(id, false);
            target->setVisible(true);
            icon->setVisible(false);
            // The funnel stays in the tank and its tray icon stays hidden; the step ends here by
            // waking the canister.
            if (id == 706) {
                pulse(707);
                return;
            }
            eng::Node* fuel = node("you");
            if (fuel != nullptr) {
                fuel->setVisible(true);
                checkpoint::loopFrames(fuel, {std::string(kTool) + "qy_dh_qiyoutong", 1, 3, 0.6f},
                                       {kSourcePath, "fuelPour", __LINE__});
            }
            if (!sound.empty()) loops.play(sound);
            // The pouring time runs on the layer, not on the icon or target, so stopping the
            // actions of those nodes does not cut it short. After 3 seconds the sound and flow
            // end, the funnel slides out to the left, and the last arrow leads to the closing
            // stage in onTap.
            runAction(eng::Sequence::create(eng::DelayTime::create(3.0f), eng::CallFunc::create([this, helper, icon] {
                                                SoundManager::getInstance()->stopCurSound();
                                                stopAndHide(checkpoint::seek(this, "youtong"));
                                                stopAndHide(checkpoint::seek(this, "you"));
                                                icon->setVisible(true);
                                                helper->backToOrigin();
                                                if (eng::Node* funnel = checkpoint::seek(this, "you_loudou")) {
                                                    funnel->runAction(eng::Sequence::create(
                                                        eng::MoveBy::create(1.0f, eng::Vec2(-500 * qv::scale, 0)),
                                                        eng::Hide::create()));
                                                }
                                                waitForTap("jiantou_yougai_kai");
                                            })));
        })));
}

}  // namespace qv
