/*
 * Drives a level of table-defined steps in which tools are dragged from the tray onto the scene.
 * changeStep() loads a step's row and swaps the tray's tools, toolMatch() applies a dropped tool,
 * and the last tool of a group calls changeStep() again until tool 29 wins. Between steps 8 and 9
 * the tray is empty and the player taps instead: four stones, then the middle of the tent.
 * doneNodes counts hammered pegs and later tapped stones, so it must be emptied between the two
 * uses. isBusy blocks a second hit or tap while one is still moving.
 */
#include "Game/Checkpoint/BuildTent/BuildTentLayer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/Checkpoint/LevelSupport.h"
#include "Game/DataTable/DataManager.h"
#include "Game/GameDefine.h"
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"
#include "engine/Actions.h"
#include "engine/Event.h"
#include "engine/Sprite.h"
#include "extension/utils/SoundManager.h"
#include "template/services/KRADManager.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(BuildTentLayer)

CHECKPOINT_REGISTER_LEVEL(4, BuildTentLayer)

namespace {
const char* const kSourcePath = "jni/../../../Classes/Game/Checkpoint/BuildTent/BuildTentLayer";
// Common start of the numbered tent pictures: tool 1 plays 1 to 5, the tap on the middle plays 6
// to 7, and tool 22 sets 8.
const char* const kTent = "Images/ui/dzp/tool/zhangpeng/dzp_tool_zp_";
// pickTool() and resetTool() leave out the silhouette for this tool, and the two must agree on it.
const int kNoSilhouetteTool = 22;
}  // namespace

BuildTentLayer* BuildTentLayer::layerWithCSLoader()
{
    return dynamic_cast<BuildTentLayer*>(
        QVCSLoader::createNodeWithSafeAreaSize("Ccs/Checkpoint/BuildTent/BuildTentLayer.csb"));
}

// Gives 0 before the first step and when the table has no row for the current one.
int BuildTentLayer::getStepId() const
{
    return stepData != nullptr ? stepData->getBuildTentID() : 0;
}

// Looks up the scene's nodes once and wires the buttons. Parents come before the nodes sought
// inside them: stonePanel before NodeBackPos, stickHint before SpriteStick, stoneBackBG before the
// single stone backs. A node of another type than expected ends up as null through the cast, so
// later code checks before use.
void BuildTentLayer::initAndOpen(CheckpointBase* owner)
{
    checkpoint = owner;
    topBar.keep(owner);
    toolsBar = owner != nullptr ? owner->toolsBarLayer : nullptr;
    dragDelegate.attach(toolsBar);
    isBusy = false;
    doneNodes.clear();
    stepData = nullptr;

    spriteBG = checkpoint::seek(this, "SpriteBG");
    if (spriteBG != nullptr) {
        QVUIHelper::getInstance()->fixNodeToFullScreen(spriteBG);
    }
    tentShadow = dynamic_cast<eng::Sprite*>(checkpoint::seek(this, "SpriteTentShadow"));
    tent = dynamic_cast<eng::Sprite*>(checkpoint::seek(this, "SpriteTent"));
    stonePanel = checkpoint::seek(this, "PanelStone");
    backPos = checkpoint::seek(stonePanel, "NodeBackPos");
    stickHint = dynamic_cast<eng::Sprite*>(checkpoint::seek(this, "SpriteStickHint"));
    stick = dynamic_cast<eng::Sprite*>(checkpoint::seek(stickHint, "SpriteStick"));
    hockerPanel = checkpoint::seek(this, "PanelHocker");
    nailPanel = checkpoint::seek(this, "PanelNail");
    nailOutsidePanel = checkpoint::seek(this, "PanelNailOutSide");
    linePanel = checkpoint::seek(this, "PanelLine");
    stoneBackBG = checkpoint::seek(this, "SpriteStoneBackBG");
    centerButton = dynamic_cast<eng::ui::Button*>(checkpoint::seek(this, "ButtonCenter"));

    // Emptied first, so opening the layer again does not list the stones twice.
    stoneButtons.clear();
    stoneBacks.clear();
    for (int k = 1; k <= 4; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "ButtonStone%d", k);
        auto* stone = dynamic_cast<eng::ui::Button*>(checkpoint::seek(stonePanel, name));
        if (stone != nullptr) {
            stone->addClickEventListener([this, stone](eng::Ref*) { onClickStoneButton(stone); });
            stoneButtons.push_back(stone);
        }
        std::snprintf(name, sizeof name, "SpriteStoneBack%d", k);
        if (eng::Node* back = checkpoint::seek(stoneBackBG, name)) {
            // Hidden until onClickStoneButton() reveals them one by one.
            back->setVisible(false);
            stoneBacks.push_back(back);
        }
    }
    if (centerButton != nullptr) {
        centerButton->addClickEventListener([this](eng::Ref*) { onClickTentCenter(); });
        centerButton->setVisible(false);
    }
}

// The listener is dropped in onExit() and set again here, so a scene pushed on top and popped
// leaves exactly one.
void BuildTentLayer::onEnter()
{
    eng::Layer::onEnter();
    listeners.listen(kGameStartEvent, [this](eng::EventCustom* event) { recvGameStartEvent(event); });
}

void BuildTentLayer::onExit()
{
    eng::Layer::onExit();
    listeners.removeAll();
}

void BuildTentLayer::cleanup()
{
    topBar.restore();  // the level ends here; a scene pushed over it only pauses it
    eng::Layer::cleanup();
}

void BuildTentLayer::recvGameStartEvent(eng::EventCustom*)
{
    KRADManager::showMCAdStickee(true, "BuildTent", 4);
    topBar.raiseMiniGame(30 * qv::scale);
    changeStep(1);
}

// Enters a step. The row must be set before the old tools are removed, because the rest runs
// through callbacks that read it: removeFunctions() leads to addNewTools(), showFunctions() leads
// to showFunctionCallBack(). Clearing isBusy and doneNodes here lets each step count from zero.
// For a step without a row the old tools go and no new ones come.
void BuildTentLayer::changeStep(int step)
{
    isBusy = false;
    doneNodes.clear();
    BuildTentDataTable* table = DataManager::getInstance()->getBuildTentDataTable();
    stepData = table != nullptr ? table->getBuildTentData(step) : nullptr;
    if (toolsBar != nullptr) {
        toolsBar->removeFunctions([this] { addNewTools(); });
    }
}

void BuildTentLayer::addNewTools()
{
    if (stepData == nullptr || toolsBar == nullptr) {
        return;
    }
    for (const std::string& id : stepData->functionList) {
        toolsBar->addFunction(convertStringToInt(id), nullptr);
    }
    toolsBar->showFunctions([this] { showFunctionCallBack(); });
}

// Makes the step's first tool pulse once the tray is shown. The following ones are pulsed by
// toolMatch() as each tool is used. The empty check is needed because front() on an empty list is
// undefined.
void BuildTentLayer::showFunctionCallBack()
{
    if (stepData == nullptr || toolsBar == nullptr || stepData->functionList.empty()) {
        return;
    }
    toolsBar->setFunctionHeartBeat(convertStringToInt(stepData->functionList.front()), nullptr, true);
}

// Shows the arrow and the silhouette for as long as the tool is held; resetTool() takes both away
// again.
void BuildTentLayer::pickTool(int id)
{
    FunctionData* row = checkpoint::toolRow(id);
    if (row == nullptr) {
        assertLine(kSourcePath, "pickTool", 160);
    }
    if (toolsBar == nullptr || toolsBar->getDragNode(id) == nullptr) {
        assertLine(kSourcePath, "pickTool", 165);
        return;
    }
    toolsBar->arrowVisible(true, nullptr);
    if (id != kNoSilhouetteTool) {
        checkpoint::showSilhouette(this, row);
    }
}

void BuildTentLayer::resetTool(int id, float)
{
    if (toolsBar != nullptr) {
        toolsBar->arrowVisible(false, nullptr);
    }
    FunctionData* row = checkpoint::toolRow(id);
    if (row == nullptr) {
        assertLine(kSourcePath, "resetTool", 185);
    }
    if (toolsBar == nullptr || toolsBar->getDragNode(id) == nullptr) {
        assertLine(kSourcePath, "resetTool", 190);
        return;
    }
    if (id != kNoSilhouetteTool) {
        checkpoint::hideSilhouette(this, row);
    }
}

// The opacity is set to 0 in the same frame as the node is shown; otherwise it would flash up at
// full strength before the 0.5 s fade.
void BuildTentLayer::fadeIn(eng::Node* node)
{
    if (node == nullptr) return;
    node->setVisible(true);
    node->setOpacity(0);
    node->runAction(eng::FadeIn::create(0.5f));
}

void BuildTentLayer::pulse(int id)
{
    if (toolsBar != nullptr) toolsBar->setFunctionHeartBeat(id, nullptr, true);
}

// Applies a tool that reached its target. Ids run on through the whole level, and each group ends
// at its highest id: 5, 8, 11, 12, 16, 20, 22, 25 and 29. That id alone moves the level on, while
// the others pulse the next one, so using 6 pulses 7, and 8 calls changeStep(4). Renumbering tools
// in the table means changing this switch.
void BuildTentLayer::toolMatch(int id, eng::Node* endNode)
{
    FunctionData* row = checkpoint::toolRow(id);
    if (row == nullptr) {
        assertLine(kSourcePath, "toolMatch", 210);
    }
    QVDragToRectToolHelper* helper = toolsBar != nullptr ? toolsBar->getDragNode(id) : nullptr;
    if (helper == nullptr) {
        assertLine(kSourcePath, "toolMatch", 215);
        return;
    }
    if (row == nullptr || endNode == nullptr) {
        return;
    }
    checkpoint::clearSilhouette(endNode);
    if (id < 1 || id > 29) {
        return;
    }
    // The hammer is used on several pegs, so it branches off before the lines that mark a tool as
    // used up and hide its icon.
    if (id == 21 || id == 26) {
        hammer(id, helper, endNode);
        return;
    }
    toolsBar->removeArrow(endNode);
    helper->bBusy = true;
    if (eng::Node* icon = helper->getBaseNode()) {
        icon->setVisible(false);
    }
    // For tools 6 to 11 the row's extra parameter is a picture path; when it is empty the stick
    // keeps its present picture.
    auto stickImage = [&] {
        if (stick != nullptr && !row->getExtraParam().empty()) stick->setTexture(row->getExtraParam());
    };
    switch (id) {
        case 1:
            if (tent != nullptr) {
                tent->setVisible(true);
                tent->setOpacity(0);
                // Step 2 waits for the end of the animation, so its tools do not come while the
                // tent is still going up. Without a tent node the step changes at once and the
                // level can go on.
                tent->runAction(eng::Sequence::create(
                    eng::FadeIn::create(0.5f),
                    checkpoint::framesAction({kTent, 1, 5, 2.0f}, {kSourcePath, "toolMatch", __LINE__}),
                    eng::CallFunc::create([this] { changeStep(2); })));
            } else {
                changeStep(2);
            }
            break;
        case 2:
        case 3:
        case 4:
            fadeIn(endNode);
            pulse(id + 1);
            break;
        case 5:
            fadeIn(endNode);
            if (stickHint != nullptr) {
                stickHint->setVisible(true);
                stickHint->setOpacity(0);
                // Step 3 starts straight away while the hint follows after 1.5 s; opacity 0 keeps
                // it unseen during the wait.
                stickHint->runAction(eng::Sequence::create(eng::DelayTime::create(1.5f), eng::FadeIn::create(0.5f)));
            }
            changeStep(3);
            break;
        case 6:
        case 7:
        case 8:
            stickImage();
            // The stick appears with its first part; 7 and 8 just change its picture.
            if (id == 6 && stick != nullptr) stick->setVisible(true);
            if (id == 8)
                changeStep(4);
            else
                pulse(id + 1);
            break;
        case 9:
        case 10:
        case 11:
            stickImage();
            if (id == 11) {
                // The last part moves its picture to the hint, which then stands for the whole
                // stick, so the separate stick can be hidden.
                if (stickHint != nullptr && !row->getExtraParam().empty()) stickHint->setTexture(row->getExtraParam());
                if (stick != nullptr) stick->setVisible(false);
                changeStep(5);
            } else {
                pulse(id + 1);
            }
            break;
        case 12:
            endNode->setVisible(true);
            // Nothing waits for these frames; step 6 is brought in while they play.
            checkpoint::playFrames(endNode, {"Images/ui/dzp/tool/daizi/dzp_tool_dz", 1, 3, 1.2f},
                                   {kSourcePath, "toolMatch", __LINE__}, nullptr);
            changeStep(6);
            break;
        case 13:
        case 14:
        case 15:
        case 16:
            fadeIn(endNode);
            if (id == 16)
                changeStep(7);
            else
                pulse(id + 1);
            break;
        case 17:
        case 18:
        case 19:
        case 20:
            fadeIn(endNode);
            if (id == 20)
                changeStep(8);
            else
                pulse(id + 1);
            break;
        case 22:
            if (tent != nullptr) tent->setTexture(std::string(kTent) + "8.png");
            changeStep(10);
            break;
        case 23:
        case 24:
        case 25:
            fadeIn(endNode);
            if (id == 25)
                changeStep(11);
            else
                pulse(id + 1);
            break;
        case 27:
        case 28:
        case 29:
            fadeIn(endNode);
            if (id == 29) {
                // The last tool wins the level, so there is no further step to load.
                if (checkpoint != nullptr) checkpoint->finishGame(true);
            } else {
                pulse(id + 1);
            }
            break;
        default: break;
    }
}

// Strikes one peg. The hammer is placed on it, plays its frames and is handed to
// playHitCallback(), which gives it back to the player.
void BuildTentLayer::hammer(int id, QVDragToRectToolHelper* helper, eng::Node* peg)
{
    // A peg counts once, and one blow must end before the next begins; otherwise the count in
    // playHitCallback() would be wrong.
    if (isBusy || std::find(doneNodes.begin(), doneNodes.end(), peg) != doneNodes.end()) {
        return;  // let go as usual: the hammer glides home
    }
    doneNodes.push_back(peg);
    toolsBar->removeArrow(peg);
    eng::Node* hammerNode = helper->getBaseNode();
    if (hammerNode != nullptr && peg->getParent() != nullptr && hammerNode->getParent() != nullptr) {
        // Peg and hammer have different parents, so the peg's position goes through world space
        // into that of the hammer's parent.
        const eng::Vec2 world = peg->getParent()->convertToWorldSpace(peg->getPosition());
        hammerNode->stopAllActions();
        // Moves the anchor to the bottom edge, a fifth of the way in: a picture 100 wide meets the
        // peg 20 from its left side. playHitCallback() sets the middle again.
        hammerNode->setAnchorPoint(eng::Vec2(0.2f, 0));
        hammerNode->setPosition(hammerNode->getParent()->convertToNodeSpace(world));
    }
    helper->bBusy = true;
    isBusy = true;
    SoundManager::getInstance()->playSound("sound/nail.mp3", 0);
    checkpoint::playFrames(hammerNode, {"Images/ui/dzp/tool/dzp_xzl_czi_dz", 1, 3, 1.0f},
                           {kSourcePath, "hammer", __LINE__},
                           [this, id, helper, peg] { playHitCallback(id, helper, peg); });
}

// Picks the picture of a driven-in peg from a digit anywhere in its node name. Name and picture
// numbers differ: for tool 21 a "1" gives dz2_2 and a "2" gives dz1_2; for tool 26 a "2" gives
// dz7_2. The tests run in order, so a name with both 1 and 3 counts as 1, and a name with none of
// the digits takes the last picture.
const char* BuildTentLayer::hammeredPeg(int tool, const std::string& name)
{
    const bool has1 = name.find('1') != std::string::npos;
    const bool has2 = name.find('2') != std::string::npos;
    const bool has3 = name.find('3') != std::string::npos;
    if (tool == 21) {
        return has1   ? "Images/ui/dzp/tool/dingzi/dzp_tool_dz2_2.png"
               : has2 ? "Images/ui/dzp/tool/dingzi/dzp_tool_dz1_2.png"
               : has3 ? "Images/ui/dzp/tool/dingzi/dzp_tool_dz3_2.png"
                      : "Images/ui/dzp/tool/dingzi/dzp_tool_dz4_2.png";
    }
    return has1   ? "Images/ui/dzp/tool/dingzi/dzp_tool_dz5_2.png"
           : has2 ? "Images/ui/dzp/tool/dingzi/dzp_tool_dz7_2.png"
                  : "Images/ui/dzp/tool/dingzi/dzp_tool_dz6_2.png";
}

// Ends a blow: picture and anchor are put back before the hammer glides home, and the next hit is
// allowed. hammer() has already listed this peg, so the sizes tested below include it.
void BuildTentLayer::playHitCallback(int id, QVDragToRectToolHelper* helper, eng::Node* peg)
{
    if (auto* hammerSprite = dynamic_cast<eng::Sprite*>(helper->getBaseNode())) {
        hammerSprite->setTexture("Images/ui/dzp/xzl/dzp_xzl_czi.png");
        hammerSprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    }
    isBusy = false;
    checkpoint::makeUsable(helper);
    helper->backToOrigin();
    if (auto* pegSprite = dynamic_cast<eng::Sprite*>(peg)) {
        pegSprite->setTexture(hammeredPeg(id, peg->getName()));
    }
    // After the fourth peg no new step is loaded. The tray is emptied without a callback, and the
    // stones appear with their arrows. The list is cleared first because the stones are counted in
    // it next.
    if (id == 21 && doneNodes.size() == 4) {
        doneNodes.clear();
        toolsBar->removeFunctions(nullptr);
        if (stoneBackBG != nullptr) stoneBackBG->setVisible(true);
        for (eng::ui::Button* stone : stoneButtons) {
            stone->setVisible(true);
            playArrow(checkpoint::seek(stone, "SpriteJT"));
        }
    } else if (id == 26 && doneNodes.size() == 3) {
        doneNodes.clear();
        changeStep(12);
    }
}

// Sends a tapped stone to the pile, one at a time. The button's parent is what moves, and the
// position of NodeBackPos is used unconverted, so that parent and NodeBackPos must share one
// parent. Without NodeBackPos the stone stays where it is but still counts.
void BuildTentLayer::onClickStoneButton(eng::ui::Button* button)
{
    if (isBusy || button == nullptr) {
        return;
    }
    if (eng::Node* arrow = checkpoint::seek(button, "SpriteJT")) {
        arrow->stopAllActions();
        arrow->setVisible(false);
    }
    isBusy = true;
    doneNodes.push_back(button);
    eng::Node* stone = button->getParent();
    const eng::Vec2 target = backPos != nullptr ? backPos->getPosition() : stone->getPosition();
    stone->runAction(eng::Sequence::create(eng::MoveTo::create(0.3f, target), eng::CallFunc::create([this, stone] {
                                               isBusy = false;
                                               stone->setVisible(false);
                                               // The pile fills in order of tapping, not by stone
                                               // number: whichever stone is third gives n = 3 and
                                               // reveals stoneBacks[2]. The fourth hides the pile
                                               // and offers the middle of the tent.
                                               const std::size_t n = doneNodes.size();
                                               if (n >= 1 && n - 1 < stoneBacks.size()) {
                                                   stoneBacks[n - 1]->setVisible(true);
                                               }
                                               if (n == 4) {
                                                   if (stoneBackBG != nullptr) stoneBackBG->setVisible(false);
                                                   if (centerButton != nullptr) {
                                                       centerButton->setVisible(true);
                                                       playArrow(checkpoint::seek(centerButton, "SpriteJT"));
                                                   }
                                               }
                                           })));
}

// Closes the tapping part: the props go, the tent and its shadow change, and step 9 refills the
// tray. changeStep() also drops the four stones from doneNodes, so the pegs of tool 26 start from
// zero.
void BuildTentLayer::onClickTentCenter()
{
    // The cast is needed because a braced list in a range-for must have one element type, and
    // stickHint is a Sprite pointer among Node pointers.
    for (eng::Node* node : {stonePanel, static_cast<eng::Node*>(stickHint), nailPanel, hockerPanel}) {
        if (node != nullptr) node->setVisible(false);
    }
    if (tent != nullptr) {
        checkpoint::playFrames(tent, {kTent, 6, 7, 1.2f}, {kSourcePath, "onClickTentCenter", __LINE__}, nullptr);
    }
    if (centerButton != nullptr) {
        centerButton->setVisible(false);
        if (eng::Node* arrow = checkpoint::seek(centerButton, "SpriteJT")) arrow->stopAllActions();
    }
    if (tentShadow != nullptr) {
        tentShadow->setTexture("Images/ui/dzp/tool/yingzi/dzp_tool_yz2.png");
    }
    changeStep(9);
}

}  // namespace qv
