/*
 * Runs a timed barbecue level as a chain of numbered steps. The game start event slides the oven
 * in, fireUp opens step 1, and changeStep refills the tray with the tools of the current table
 * row. A drop on a target reaches toolMatch, whose handlers animate the result and move the chain
 * on: laying, seasoning and turning the food, a second round of both, then serving from step 10.
 * Delayed callbacks test `ended` first, because the level may have closed while their animation
 * ran. What the level puts into the shared tray is taken out again in cleanup.
 */
#include "Game/Checkpoint/BBQ/BBQLayer.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/Checkpoint/LevelSupport.h"
#include "Game/DataTable/DataManager.h"
#include "Game/GameDefine.h"
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"
#include "engine/Actions.h"
#include "engine/Application.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/WidgetsMore.h"
#include "extension/utils/DeviceLanguage.h"
#include "extension/utils/SoundManager.h"
#include "template/services/KRAD.h"
#include "template/services/KRADManager.h"
#include "template/services/KRSpread.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(BBQLayer)

CHECKPOINT_REGISTER_LEVEL(18, BBQLayer)

namespace {
const char* const kSourcePath = "jni/../../../Classes/Game/Checkpoint/BBQ/BBQLayer";
// A std::string rather than a char pointer, because the paths below are made by adding literals to
// it.
const std::string kTool = "Images/ui/bbq/bbqtool/";
const char* const kCountdownKey = "Countdown";
// The order matters: tool id minus 620 indexes this list, and the tips, seasonings, cooked and
// burnt pictures in turnFood and lose follow the same order.
const char* const kFoods[] = {"SpriteFish", "SpriteMeat", "SpriteSkewer"};

// Plates are handled apart from the other tools: addNewTools puts a food picture on them, and
// pickTool and resetTool leave their icon and pulse alone.
bool isPlate(int id)
{
    return id >= 631 && id <= 633;
}

// FadeIn raises the opacity from its present value, so it is zeroed first. This also lets a
// seasoning that turnFood made transparent fade in again for the second side.
void fadeInFrom0(eng::Node* node, float seconds)
{
    if (node == nullptr) return;
    node->setVisible(true);
    node->setOpacity(0);
    node->runAction(eng::FadeIn::create(seconds));
}

void showTip(eng::Sprite* tip, const std::string& texture)
{
    if (tip == nullptr) return;
    if (!texture.empty()) tip->setTexture(texture);
    tip->setVisible(true);
}

void hide(eng::Node* node)
{
    if (node != nullptr) node->setVisible(false);
}

// The silhouette of every target of the row (however many), or its undoing.
void silhouettes(eng::Node* level, const FunctionData* row, bool show)
{
    if (row == nullptr) return;
    eng::Node* root = checkpoint::seek(level, row->getEndNodeRoot());
    for (const std::string& name : row->endNode) {
        eng::Node* target = checkpoint::seek(root, name);
        if (target == nullptr) continue;
        checkpoint::clearSilhouette(target);
        if (show) {
            target->setOpacity(128);
            target->setColor(eng::Color3B::BLACK);
            target->setVisible(true);
            target->runAction(eng::RepeatForever::create(eng::Blink::create(0.4f, 1)));
        } else {
            // Blink works by toggling visibility, so the target is hidden explicitly instead of
            // being left in whichever state the blink had reached.
            target->setVisible(false);
        }
    }
}

// Scale to 1.2 and back to 1, the beat of the win banner's pieces.
eng::FiniteTimeAction* bannerBeat()
{
    // Each call builds a new action, since one action instance drives one node at a time; the
    // banner words, the stars and the backdrop each need their own.
    return eng::Sequence::create(eng::ScaleTo::create(0.3f, 1.2f), eng::ScaleTo::create(0.1f, 1.0f));
}
}  // namespace

BBQLayer* BBQLayer::layerWithCSLoader()
{
    // The cast yields null when the root of the layout is not a BBQLayer, so the result has to be
    // tested.
    return dynamic_cast<BBQLayer*>(QVCSLoader::createNodeWithSafeAreaSize("Ccs/Checkpoint/BBQ/BBQLayer.csb"));
}

int BBQLayer::getStepId() const
{
    // 0 stands for no current row: before the first step, or when the table has no entry for the
    // step asked for.
    return stepData != nullptr ? stepData->getBBQID() : 0;
}

bool BBQLayer::isTimerRunning() const
{
    // True from startTimer until the level is lost, the win banner shows or cleanup runs; the
    // slide that brings the timer frame into place does not count yet.
    return timerOn;
}

eng::Node* BBQLayer::layerNode(const char* name, int line)
{
    // The operation passed on is the same for every caller, so the line argument is what tells the
    // look-ups apart.
    return checkpoint::need(this, name, {kSourcePath, "toolMatch", line});
}

void BBQLayer::initAndOpen(CheckpointBase* owner)
{
    initData(owner);
    initUIElements();
}

void BBQLayer::initData(CheckpointBase* owner)
{
    flipCount = 0;
    flippedFoods.clear();
    sizzleStarted = false;
    ended = false;
    timerOn = false;
    stepData = nullptr;
    // This member has the same name as the namespace used throughout the file. Both work inside
    // methods because a name before `::` is looked up only among namespaces, types and templates,
    // never data members.
    checkpoint = owner;
    topBar.keep(owner);
    toolsBar = owner != nullptr ? owner->toolsBarLayer : nullptr;
    dragDelegate.attach(toolsBar);
    // A failed look-up passes through dynamic_cast as null, which showTip and hide accept, so a
    // missing tip costs the hint and not the level.
    fishTips = dynamic_cast<eng::Sprite*>(checkpoint::need(this, "FishTips", {kSourcePath, "initData", 120}));
    meatTips = dynamic_cast<eng::Sprite*>(checkpoint::need(this, "MeatTips", {kSourcePath, "initData", 121}));
    skewerTips = dynamic_cast<eng::Sprite*>(checkpoint::need(this, "SkewerTips", {kSourcePath, "initData", 122}));
}

void BBQLayer::initUIElements()
{
    spriteBG = checkpoint::need(this, "SpriteBG", {kSourcePath, "initUIElements", 127});
    if (spriteBG != nullptr) {
        QVUIHelper::getInstance()->fixNodeToFullScreen(spriteBG);
    }
    // Once moved, the panel is no longer found below this layer. Later code reaches it through
    // this member, and cleanup has to take it out of the tray.
    completePanel = checkpoint::need(this, "CompletePanel", {kSourcePath, "initUIElements", 131});
    if (completePanel != nullptr && toolsBar != nullptr) {
        // Above the tray: moved into the tray's layer, kept alive across the move.
        completePanel->retain();
        completePanel->removeFromParent();
        toolsBar->addChild(completePanel);
        completePanel->release();
        const eng::Size barSize = toolsBar->getContentSize();
        // A child's position is measured in its parent's space, so the centre is computed from the
        // tray's size and not the layer's.
        completePanel->setPosition(eng::Vec2(barSize.width / 2, barSize.height / 2));
    }
}

void BBQLayer::onEnter()
{
    eng::Layer::onEnter();
    loops.resume();
    // Registered on each entry and dropped in onExit, so a level that is entered again reacts once
    // to the start event and not twice.
    listeners.listen(kGameStartEvent, [this](eng::EventCustom* event) { recvGameStartEvent(event); });
}

void BBQLayer::onExit()
{
    eng::Layer::onExit();
    listeners.removeAll();
    // Paused rather than stopped, so that onEnter can resume the loops; the final stop belongs to
    // cleanup.
    loops.pause();
}

void BBQLayer::cleanup()
{
    // The level leaves for good: what it put into the shared tray goes with it.
    unschedule(kCountdownKey);
    timerOn = false;
    loops.stop();
    topBar.restore();
    // The parent test limits this to a panel that initUIElements really moved; one that stayed in
    // the layer goes away with the layer.
    if (completePanel != nullptr && toolsBar != nullptr && completePanel->getParent() == toolsBar) {
        completePanel->removeFromParent();
        // The tray may have held the last reference, so the pointer must not be used after the
        // removal.
        completePanel = nullptr;
    }
    if (eng::Node* cover = checkpoint::seek(toolsBar, "ToolBGCover")) {
        cover->removeFromParent();
    }
    eng::Layer::cleanup();
}

void BBQLayer::recvGameStartEvent(eng::EventCustom*)
{
    KRADManager::showMCAdStickee(true, "BBQ", 4);
    topBar.makeRoom(this);
    sizzleStarted = false;
    eng::Node* panel = checkpoint::need(this, "BBQPanle", {kSourcePath, "recvGameStartEvent", 183});
    // Without the panel the layer's own width gives the middle, so the target position is still
    // defined.
    const float middle = panel != nullptr ? panel->getContentSize().width / 2 : getContentSize().width / 2;
    if (eng::Node* smoke = checkpoint::seek(panel, "SpriteYY")) {
        smoke->runAction(eng::MoveTo::create(1.0f, eng::Vec2(middle, smoke->getPositionY())));
    }
    eng::Node* oven = checkpoint::need(panel, "OvenPanel", {kSourcePath, "recvGameStartEvent", 188});
    // The move is built before runThen can look at the node, which is why a missing oven needs its
    // own height fallback here. Step 1 hangs on this move and not on that of SpriteYY.
    checkpoint::runThen(oven, eng::MoveTo::create(1.0f, eng::Vec2(middle, oven != nullptr ? oven->getPositionY() : 0)),
                        {kSourcePath, "recvGameStartEvent", __LINE__}, [this] { fireUp(); });
}

void BBQLayer::fireUp()
{
    if (ended) return;
    eng::Node* panel = checkpoint::seek(this, "BBQPanle");
    if (eng::Node* burner = checkpoint::need(panel, "SpriteTan2", {kSourcePath, "recvGameStartEvent", 197})) {
        const eng::Size burnerSize = burner->getContentSize();
        checkpoint::addParticle(burner, "Particles/fire02.plist",
                                eng::Vec2(burnerSize.width / 2, 0.2f * burnerSize.height),
                                {kSourcePath, "fireUp", __LINE__});
    }
    if (eng::Node* glow = checkpoint::need(this, "SpriteTan3", {kSourcePath, "recvGameStartEvent", 201})) {
        glow->runAction(
            eng::RepeatForever::create(eng::Sequence::create(eng::FadeIn::create(2.0f), eng::FadeOut::create(2.0f))));
    }
    if (toolsBar != nullptr) {
        toolsBar->setToolsBarBG("Images/ui/bbq/ui_bbq_zz.png", false);
        eng::Node* bar = checkpoint::seek(toolsBar, "SpriteBarBG");
        // The cover is needed only when the device has a bottom inset. Looking for its name first
        // keeps a second start event from stacking another one, and cleanup finds it by the same
        // name.
        if (KRSpread::getSafeAreaBottom() != 0 && bar != nullptr && bar->getChildByName("ToolBGCover") == nullptr) {
            // Covers the strip below the tray.
            if (eng::Sprite* cover = eng::Sprite::create("Images/ui/bbq/ui_bbq_zz_2.jpg")) {
                cover->setName("ToolBGCover");
                // With the anchor at its top middle and y at 0, the picture hangs downwards from
                // the bottom edge of the bar.
                cover->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
                cover->setPosition(eng::Vec2(bar->getContentSize().width / 2, 0));
                bar->addChild(cover);
            }
        }
    }
    changeStep(1);
}

void BBQLayer::changeStep(int step)
{
    if (ended) return;
    BBQDataTable* table = DataManager::getInstance()->getBBQDataTable();
    // The row is stored before the old tools are removed, because addNewTools, run as the callback
    // of that removal, reads stepData. With no row it returns early and adds no tools.
    stepData = table != nullptr ? table->getBBQData(step) : nullptr;
    if (toolsBar != nullptr) {
        toolsBar->removeFunctions([this] { addNewTools(); });
    }
}

void BBQLayer::addNewTools()
{
    if (stepData == nullptr || toolsBar == nullptr || ended) return;
    for (const std::string& text : stepData->functionList) {
        const int id = convertStringToInt(text);
        QVDragToRectToolHelper* helper = toolsBar->addFunction(id, nullptr);
        const FunctionData* row = checkpoint::toolRow(id);
        // Tools other than plates are complete after addFunction; only a plate with a table row
        // goes on to receive its food picture.
        if (!isPlate(id) || helper == nullptr || row == nullptr) continue;
        // The plate's food, dark while the tray slides the plates in.
        eng::Sprite* food = eng::Sprite::create(row->getExtraParam());
        if (food == nullptr) {
            assertLine(kSourcePath, "addNewTools", 240);
            continue;
        }
        food->setColor(eng::Color3B::BLACK);
        const eng::Size helperSize = helper->getContentSize();
        food->setPosition(eng::Vec2(helperSize.width / 2, helperSize.height / 2));
        helper->getBaseNode()->addChild(food);
    }
    toolsBar->showFunctions([this] { showFunctionCallBack(); });
}

void BBQLayer::showFunctionCallBack()
{
    if (stepData == nullptr || toolsBar == nullptr || ended) return;
    // Ordinary steps point the player at the first tool only. Step 10, which depart opens for
    // serving, treats its whole list alike and lifts the dark tint that addNewTools laid on the
    // food.
    if (stepData->getBBQID() != 10) {
        checkpoint::pulseFirstTool(toolsBar, stepData->functionList);
        return;
    }
    for (const std::string& text : stepData->functionList) {
        const int id = convertStringToInt(text);
        toolsBar->setFunctionHeartBeat(id, nullptr, true);
        if (QVDragToRectToolHelper* helper = toolsBar->getDragNode(id)) {
            eng::Node* icon = helper->getBaseNode();
            icon->stopAllActions();
            icon->setColor(eng::Color3B::WHITE);
            // White is the neutral tint, so the picture shows its own colours again; the food is a
            // child of the icon and is reset separately.
            for (eng::Node* child : icon->getChildren()) child->setColor(eng::Color3B::WHITE);
        }
    }
}

void BBQLayer::pulse(int id)
{
    if (toolsBar != nullptr && !ended) toolsBar->setFunctionHeartBeat(id, nullptr, true);
}

void BBQLayer::lock(QVDragToRectToolHelper* helper)
{
    helper->bBusy = true;
}

// Converts a point given relative to `node` into the space of the tool's parent, going through
// world coordinates because the two nodes have different parents. For a node at (100, 50) with
// offset (0, 20), the point (100, 70) is converted. If either node has no parent, the tool's own
// position comes back, so setting it moves nothing.
eng::Vec2 BBQLayer::inToolSpace(eng::Node* node, const eng::Vec2& offset, eng::Node* tool) const
{
    if (node == nullptr || node->getParent() == nullptr || tool == nullptr || tool->getParent() == nullptr) {
        return tool != nullptr ? tool->getPosition() : eng::Vec2();
    }
    return tool->getParent()->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition() + offset));
}

void BBQLayer::pickTool(int id)
{
    SoundManager::getInstance()->playButtonSound();
    const checkpoint::ToolLookup tool = checkpoint::lookUpTool(toolsBar, id, {kSourcePath, "pickTool", 300});
    if (tool.helper == nullptr) return;
    eng::Node* icon = tool.helper->getBaseNode();
    if (!isPlate(id)) {
        auto* picture = dynamic_cast<eng::Sprite*>(icon);
        if (picture != nullptr && tool.row != nullptr && !tool.row->getTouchedIcon().empty()) {
            picture->setTexture(tool.row->getTouchedIcon());
        }
        // Ends the pulse while the tool is in the player's hand; resetTool starts it again if the
        // drop misses.
        icon->stopAllActions();
    }
    // Only the raw foods mark their landing places, because their targets are not on show until
    // layFood reveals them.
    if (id >= 620 && id <= 622) {
        toolsBar->arrowVisible(true, nullptr);
        silhouettes(this, tool.row, true);
    }
}

// Undoes pickTool after a drop that hit nothing: icon, scale and pulse for ordinary tools, the
// arrow for plates, and the arrow and silhouettes for the raw foods.
void BBQLayer::resetTool(int id, float)
{
    const checkpoint::ToolLookup tool = checkpoint::lookUpTool(toolsBar, id, {kSourcePath, "resetTool", 320});
    if (tool.helper == nullptr || ended) return;
    if (!isPlate(id)) {
        tool.helper->resetNormalIcon();
        tool.helper->getBaseNode()->setScale(1.0f);
        pulse(id);
    } else {
        toolsBar->arrowVisible(false, nullptr);
    }
    if (id >= 620 && id <= 622) {
        toolsBar->arrowVisible(false, nullptr);
        silhouettes(this, tool.row, false);
    }
}

void BBQLayer::toolMatch(int id, eng::Node* endNode)
{
    if (ended) return;
    // The sizzle loop starts with the first matched drop and the flag keeps later drops from
    // starting it again. recvGameStartEvent clears the flag for a new run.
    if (!sizzleStarted) {
        loops.play("sound/zzzt.mp3");
        sizzleStarted = true;
    }
    const checkpoint::ToolLookup tool = checkpoint::lookUpTool(toolsBar, id, {kSourcePath, "toolMatch", 345});
    // The handlers dereference the helper and the target without testing them, so this check has
    // to stay ahead of the switch.
    if (tool.helper == nullptr || tool.row == nullptr || endNode == nullptr) return;
    // Ends the silhouette's blinking. It must come before the dispatch, because turnFood starts
    // its own sequence on this same node and would lose it otherwise.
    endNode->stopAllActions();
    switch (id) {
        case 620:
        case 621:
        case 622: layFood(id, tool.helper, endNode); break;
        case 623:
        case 628: seasonFish(id, tool.helper, endNode); break;
        case 624:
        case 629:
        case 625:
        case 627: seasonMeatOrSkewer(id, tool.helper, endNode); break;
        case 626:
        case 630: turnFood(id, tool.helper, endNode); break;
        case 631:
        case 632:
        case 633: serve(id, tool.helper, endNode); break;
        default: break;
    }
}

void BBQLayer::FailedToSmoke(eng::Node* node)
{
    if (node == nullptr) return;
    // The effect sits at the middle of the node's top edge. It serves both freshly laid food and
    // the burnt food of a lost game.
    const eng::Size nodeSize = node->getContentSize();
    checkpoint::addParticle(node, "Particles/yan01.plist", eng::Vec2(nodeSize.width / 2, nodeSize.height),
                            {kSourcePath, "FailedToSmoke", __LINE__});
}

// Tools 620, 621 and 622 lay fish, meat and skewer. The first two only pass the pulse to the next
// tool, so 620 pulses 621; the last one opens step 2 and brings the timer, which means that laying
// the food is not timed.
void BBQLayer::layFood(int id, QVDragToRectToolHelper* helper, eng::Node* endNode)
{
    checkpoint::clearSilhouette(endNode);
    toolsBar->removeArrow(endNode);
    lock(helper);
    helper->getBaseNode()->setVisible(false);
    // Follows the clearing of the silhouette, so the food is shown whatever visibility the
    // blinking left behind.
    endNode->setVisible(true);
    FailedToSmoke(checkpoint::seek(this, kFoods[id - 620]));
    if (id < 622) {
        pulse(id + 1);
        return;
    }
    changeStep(2);
    showTip(fishTips, "");
    bringTimer();
}

void BBQLayer::seasonFish(int id, QVDragToRectToolHelper* helper, eng::Node* endNode)
{
    toolsBar->removeArrow(endNode);
    hide(fishTips);
    lock(helper);
    eng::Node* w = helper->getBaseNode();
    if (eng::Node* fish = layerNode("SpriteFish", 392)) {
        const eng::Size fishSize = fish->getContentSize();
        // The two rounds of salting use opposite sides of the fish: with a width of 300, tool 623
        // goes 60 to the right and 628 goes 60 to the left.
        const float side = id == 623 ? fishSize.width / 5 : -fishSize.width / 5;
        const float up = KRSpread::getSafeAreaBottom() + fishSize.height / 2 + w->getContentSize().height;
        w->setPosition(inToolSpace(fish, eng::Vec2(side, up), w));
    }
    // Run after each pass of the shaker: the step changes once.
    auto changed = std::make_shared<bool>(false);
    auto seasoned = [this, id, w, changed] {
        if (ended || *changed) return;
        *changed = true;
        w->setVisible(false);
        if (id == 623) {
            changeStep(3);
            showTip(meatTips, "");
        } else {
            changeStep(8);
            showTip(meatTips, kTool + "bbq_tool_ts_meat_1.png");
        }
    };
    w->runAction(eng::Sequence::create(
        eng::RotateTo::create(0.5f, 180), eng::CallFunc::create([this, w, seasoned] {
            if (ended) return;
            eng::Sprite* salt = eng::Sprite::create(kTool + "bbq_tool_salt_2.png");
            if (salt == nullptr) {
                assertLine(kSourcePath, "toolMatch", 416);
                // Without the picture there is no animation to wait for, so the step is advanced
                // directly and the level does not stall.
                seasoned();
                return;
            }
            // The shaker itself has been turned by 180 degrees, so another 180 on its child makes
            // the salt upright on the screen.
            salt->setRotation(180);
            const eng::Size toolSize = w->getContentSize();
            // Above the top edge in the shaker's own space, which is below it on the screen once
            // the shaker is upside down.
            salt->setPosition(eng::Vec2(toolSize.width / 2, toolSize.height + salt->getContentSize().height / 2));
            w->addChild(salt);
            checkpoint::playFrames(salt, {kTool + "bbq_tool_salt_", 2, 4, 1.0f}, 3,
                                   {kSourcePath, "seasonFish", __LINE__}, seasoned);
            fadeInFrom0(checkpoint::seek(this, "SpriteFishSeasoning"), 1.0f);
        })));
}

void BBQLayer::seasonedTips()
{
    showTip(fishTips, kTool + "bbq_tool_ts_fish_2.png");
    showTip(meatTips, kTool + "bbq_tool_ts_meat_2.png");
    showTip(skewerTips, kTool + "bbq_tool_ts_skewer_2.png");
}

void BBQLayer::seasonMeatOrSkewer(int id, QVDragToRectToolHelper* helper, eng::Node* endNode)
{
    // Tools 624 and 629 season the meat, 625 and 627 the skewer. In the callback below 624 leads
    // to step 4, 625 to step 5, 627 to step 7 and 629 to step 9; steps 5 and 9 follow a finished
    // round of seasoning, so all three tips change.
    const bool meat = id == 624 || id == 629;
    toolsBar->removeArrow(endNode);
    hide(meat ? meatTips : skewerTips);
    lock(helper);
    eng::Node* w = helper->getBaseNode();
    auto changed = std::make_shared<bool>(false);
    auto seasoned = [this, id, w, changed] {
        // The frames are played more than once, so this may be called again; the flag lets only
        // the first call change the step.
        if (ended || *changed) return;
        *changed = true;
        w->setVisible(false);
        switch (id) {
            case 624:
                changeStep(4);
                showTip(skewerTips, "");
                break;
            case 629:
                changeStep(9);
                seasonedTips();
                break;
            case 625:
                changeStep(5);
                seasonedTips();
                break;
            default:
                changeStep(7);
                showTip(fishTips, kTool + "bbq_tool_ts_fish_1.png");
                break;
        }
    };
    eng::Node* food = layerNode(meat ? "SpriteMeat" : "SpriteSkewer", 458);
    if (food != nullptr) {
        const eng::Size foodSize = food->getContentSize();
        const float up = KRSpread::getSafeAreaBottom() + w->getContentSize().height / 2;
        w->setPosition(inToolSpace(food, eng::Vec2(0, up), w));
        // Only x is taken from the converted point, so the tool glides level. It goes from the
        // food's position to half a width further right in one second, for example from 300 to 400
        // over a food 200 wide in an unscaled parent.
        w->runAction(eng::MoveTo::create(
            1.0f, eng::Vec2(inToolSpace(food, eng::Vec2(foodSize.width / 2, up), w).x, w->getPositionY())));
    }
    // The frames run alongside the glide, and it is their callback that ends the step, so a
    // missing food node does not hold the level up.
    checkpoint::playFrames(w, {kTool + (meat ? "bbq_tool_skj_" : "bbq_tool_zr_"), 1, 2, 1.0f}, 2,
                           {kSourcePath, "seasonMeatOrSkewer", __LINE__}, seasoned);
    fadeInFrom0(checkpoint::seek(this, meat ? "SpriteMeatSeasoning" : "SpriteSkewerSeasoning"), 1.0f);
}

void BBQLayer::turnFood(int id, QVDragToRectToolHelper* helper, eng::Node* food)
{
    toolsBar->removeArrow(food);
    // Each food counts once per round; a second drop on one already turned is ignored, so
    // flipCount reaches 3 only through three different foods.
    if (std::find(flippedFoods.begin(), flippedFoods.end(), food) != flippedFoods.end()) return;
    const std::string& name = food->getName();
    const int which = name == kFoods[0] ? 0 : name == kFoods[1] ? 1 : name == kFoods[2] ? 2 : -1;
    if (which < 0) return;
    static const char* const kSeasonings[] = {"SpriteFishSeasoning", "SpriteMeatSeasoning", "SpriteSkewerSeasoning"};
    static const char* const kCooked[] = {"bbq_tool_fish_2.png", "bbq_tool_meat_2.png", "bbq_tool_skewer_2.png"};
    eng::Sprite* tips[] = {fishTips, meatTips, skewerTips};
    ++flipCount;
    lock(helper);
    // The same tool turns all three foods, so it returns to the tray after each drop and stays
    // marked busy until `closing` frees it.
    helper->backToOrigin();
    hide(tips[which]);
    flippedFoods.push_back(food);
    const bool second = id == 630;
    // Runs when the food is edge-on and shrunk to nothing, so the change of picture is not seen.
    // The cooked picture appears only in the second round, while the seasoning is cleared in both
    // because it lay on the side now turned away.
    auto middle = [this, food, second, which] {
        if (ended) return;
        if (auto* picture = dynamic_cast<eng::Sprite*>(food); picture != nullptr && second) {
            picture->setTexture(kTool + kCooked[which]);
        }
        if (eng::Node* seasoning = checkpoint::seek(this, kSeasonings[which])) seasoning->setOpacity(0);
    };
    auto closing = [this, helper, second] {
        if (ended) return;
        checkpoint::makeUsable(helper);
        // Only the third turn moves on. After tool 626 the count and the list are reset for the
        // second round, and after 630 the level goes to the win banner.
        if (flipCount != 3) return;
        if (second) {
            showWinBanner(helper);
            return;
        }
        changeStep(6);
        flipCount = 0;
        showTip(skewerTips, kTool + "bbq_tool_ts_skewer_1.png");
        flippedFoods.clear();
    };
    // The first round turns from 0 through 90 to 180 degrees and the second continues through 270
    // to 360, so the food ends facing as it began.
    food->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::RotateTo3D::create(0.2f, 0, second ? 270 : 90), eng::ScaleTo::create(0.2f, 0)),
        eng::CallFunc::create(middle),
        eng::Spawn::create(eng::RotateTo3D::create(0.2f, 0, second ? 360 : 180), eng::ScaleTo::create(0.2f, 1)),
        eng::CallFunc::create(closing)));
}

void BBQLayer::serve(int id, QVDragToRectToolHelper* helper, eng::Node* endNode)
{
    static const char* const kDemands[] = {"DadDemand", "SisterDemand", "SonDemand"};
    static const char* const kRoles[] = {"RoleDad", "RoleSister", "RoleSon"};
    static const char* const kServed[] = {"bbq_tool_x_dad_2.png", "bbq_tool_x_daughter_2.png", "bbq_tool_x_son_2.png"};
    static const float kLeaveX[] = {-600, 1200, -600};
    // Turns ids 631, 632 and 633 into 0, 1 and 2, the index shared by the tables above: plate 632
    // hides SisterDemand, sends RoleSister to x 1200 times the scale, and then brings in RoleSon.
    const int who = id - 631;
    toolsBar->removeArrow(endNode);
    helper->getBaseNode()->setVisible(false);
    lock(helper);
    hide(layerNode(kDemands[who], 535));
    auto* role = dynamic_cast<eng::Sprite*>(layerNode(kRoles[who], 536));
    auto next = [this, who] {
        if (ended) return;
        // The last guest leads to the table. Returning here also keeps who + 1 within the tables
        // below.
        if (who == 2) {
            layTable();
            return;
        }
        if (eng::Node* comer = layerNode(kRoles[who + 1], 543)) {
            comer->runAction(eng::MoveTo::create(1.0f, eng::Vec2(getContentSize().width / 2, comer->getPositionY())));
        }
        fadeInFrom0(layerNode(kDemands[who + 1], 546), 1.0f);
    };
    if (role != nullptr) role->setTexture(kTool + kServed[who]);
    // The served picture stays for one second before the guest leaves, and the next guest is
    // called in only after the whole sequence.
    checkpoint::runThen(
        role,
        eng::Sequence::create(
            eng::DelayTime::create(1.0f),
            eng::MoveTo::create(1.0f, eng::Vec2(kLeaveX[who] * qv::scale, role != nullptr ? role->getPositionY() : 0))),
        {kSourcePath, "serve", __LINE__}, next);
}

void BBQLayer::bringTimer()
{
    eng::Node* frame = layerNode("TimerBG", 559);
    if (frame == nullptr) {
        startTimer();
        return;
    }
    const float half = frame->getContentSize().height / 2;
    // The height below the advertisement strip. With a layer of 1920 and a strip of 150 this is
    // 1770; a frame 100 high centred at 1800 reaches 1850, so with no bottom inset it slides down
    // to 1720.
    const float below = getContentSize().height - KRAD::getAdHeight();
    if (frame->getPositionY() + half > below) {
        frame->runAction(eng::Sequence::create(
            eng::MoveTo::create(0.5f, eng::Vec2(frame->getPositionX(), below - KRSpread::getSafeAreaBottom() - half)),
            eng::CallFunc::create([this] { startTimer(); })));
    } else {
        startTimer();
    }
}

void BBQLayer::startTimer()
{
    if (ended) return;
    timerBar = dynamic_cast<eng::ui::LoadingBar*>(layerNode("Timer", 578));
    if (timerBar == nullptr) return;
    timerBar->setPercent(100);
    // The key names this schedule so that cleanup, lose and showWinBanner can each cancel it.
    schedule([this](float dt) { Countdown(dt); }, 0.2f, kCountdownKey);
    timerOn = true;
}

void BBQLayer::Countdown(float)
{
    if (timerBar == nullptr || ended) return;
    if (timerBar->getPercent() > 0) {
        // Half a percent every 0.2 s empties a full bar after 200 ticks, about 40 seconds; the
        // tick after that calls lose. The elapsed time passed in is not used.
        timerBar->setPercent(timerBar->getPercent() - 0.5f);
    } else {
        lose();
    }
}

void BBQLayer::lose()
{
    // Set before anything else, so that seasoning or turning still in progress cannot open another
    // step once the game is lost.
    ended = true;
    SoundManager::getInstance()->stopCurSound();
    unschedule(kCountdownKey);
    timerOn = false;
    static const char* const kBurnt[] = {"bbq_tool_fish_3.png", "bbq_tool_meat_3.png", "bbq_tool_skewer_3.png"};
    for (int round = 0; round < 2; ++round) {
        for (const char* name : kFoods) FailedToSmoke(checkpoint::seek(this, name));
    }
    for (int k = 0; k < 3; ++k) {
        if (auto* food = dynamic_cast<eng::Sprite*>(checkpoint::seek(this, kFoods[k])))
            food->setTexture(kTool + kBurnt[k]);
    }
    for (eng::Sprite* tip : {fishTips, meatTips, skewerTips}) hide(tip);
    // The bar's parent is the frame, so hiding it takes the whole timer off the screen.
    if (timerBar != nullptr) hide(timerBar->getParent());
    if (checkpoint != nullptr) checkpoint->finishGame(false);
}

void BBQLayer::showWinBanner(QVDragToRectToolHelper* helper)
{
    SoundManager::getInstance()->stopCurSound();
    helper->getBaseNode()->setVisible(false);
    if (timerBar != nullptr) hide(timerBar->getParent());
    // The countdown has to stop here: `ended` stays false until the table is laid, so a running
    // timer could still lose a game whose cooking is done.
    unschedule(kCountdownKey);
    timerOn = false;
    loops.stop();
    topBar.restore();
    if (completePanel == nullptr) {
        // Without a banner there is nothing to wait for, and the level goes straight on to
        // serving.
        depart();
        return;
    }
    completePanel->setVisible(true);
    auto* words = dynamic_cast<eng::Sprite*>(checkpoint::seek(completePanel, "SpriteWM"));
    const int language = deviceLanguageCode();
    // Only English and Japanese swap the picture; other languages keep the one from the layout.
    if (words != nullptr && language == static_cast<int>(eng::LanguageType::ENGLISH)) {
        words->setTexture("Images/ui/bbq/ui_bbq_win_1_en.png");
    } else if (words != nullptr && language == static_cast<int>(eng::LanguageType::JAPANESE)) {
        words->setTexture("Images/ui/bbq/ui_bbq_win_1_jp.png");
    }
    if (words != nullptr) words->runAction(bannerBeat());
    for (int k = 1; k <= 6; ++k) {
        if (eng::Node* star = checkpoint::seek(completePanel, "SpriteStar" + std::to_string(k))) {
            star->runAction(bannerBeat());
        }
    }
    // The backdrop's sequence times the whole banner: 0.4 s of beat and a 1 s pause, then depart.
    checkpoint::runThen(checkpoint::seek(completePanel, "SpriteWMBG"),
                        eng::Sequence::create(bannerBeat(), eng::DelayTime::create(1.0f)),
                        {kSourcePath, "showWinBanner", __LINE__}, [this] { depart(); });
}

void BBQLayer::depart()
{
    if (ended) return;
    hide(completePanel);
    eng::Node* panel = checkpoint::seek(this, "BBQPanle");
    const float away = 1200 * qv::scale;
    for (const char* name : {"SpriteYY", "FoodPanel"}) {
        if (eng::Node* node = checkpoint::seek(panel, name)) {
            node->runAction(eng::MoveTo::create(1.0f, eng::Vec2(away, node->getPositionY())));
        }
    }
    // The oven's move carries the callback, so the guest enters after the grill has left the
    // screen; the pieces above move alongside it.
    eng::Node* oven = checkpoint::seek(panel, "OvenPanel");
    checkpoint::runThen(oven, eng::MoveTo::create(1.0f, eng::Vec2(away, oven != nullptr ? oven->getPositionY() : 0)),
                        {kSourcePath, "depart", __LINE__}, [this] {
                            if (ended) return;
                            eng::Node* dad = layerNode("RoleDad", 654);
                            checkpoint::runThen(
                                dad,
                                eng::MoveTo::create(1.0f, eng::Vec2(getContentSize().width / 2,
                                                                    dad != nullptr ? dad->getPositionY() : 0)),
                                {kSourcePath, "depart", __LINE__}, [this] {
                                    if (!ended) fadeInFrom0(layerNode("DadDemand", 660), 1.0f);
                                });
                            // Called once the guest's walk has been started, not when it ends, so
                            // the plates can slide into the tray while the guest is still
                            // arriving.
                            changeStep(10);
                        });
}

void BBQLayer::layTable()
{
    if (toolsBar != nullptr) toolsBar->setVisible(false);
    eng::Node* table = layerNode("SpriteZB", 671);
    if (table != nullptr) {
        // A relative shift by the bottom inset, applied while the table is still transparent.
        table->setPositionY(table->getPositionY() - KRSpread::getSafeAreaBottom());
        table->setVisible(true);
        table->setOpacity(0);
    }
    // The callbacks are written last to first because each captures the one that follows it. On
    // the screen the table fades in, the cups slide in, then the food, and then the win is
    // reported, about four seconds in all.
    auto win = [this] {
        if (ended) return;
        // Set before the report, so that the game is finished only once.
        ended = true;
        if (checkpoint != nullptr) checkpoint->finishGame(true);
    };
    auto plates = [this, win] {
        if (ended) return;
        eng::Node* food = layerNode("SpriteZP", 685);
        checkpoint::runThen(
            food,
            eng::Sequence::create(
                eng::MoveTo::create(1.0f, eng::Vec2(450 * qv::scale, food != nullptr ? food->getPositionY() : 0)),
                eng::DelayTime::create(1.0f)),
            {kSourcePath, "layTable", __LINE__}, win);
    };
    auto cups = [this, plates] {
        if (ended) return;
        eng::Node* cup = layerNode("SpriteKL", 694);
        checkpoint::runThen(
            cup, eng::MoveTo::create(1.0f, eng::Vec2(170 * qv::scale, cup != nullptr ? cup->getPositionY() : 0)),
            {kSourcePath, "layTable", __LINE__}, plates);
    };
    checkpoint::runThen(table, eng::FadeIn::create(1.0f), {kSourcePath, "layTable", __LINE__}, cups);
}

}  // namespace qv
