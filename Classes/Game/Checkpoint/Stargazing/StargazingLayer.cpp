/*
 * Runs a level in two phases, placing tools and then searching for stars. On the game start event
 * the tray is filled from a table row, and a tool that lands passes the hint on to the next id
 * until 103 brings up the next button. That button swaps the panels and starts the search: update
 * moves the map and tests the star's position, the slider callback decides when a star is found,
 * and timed callbacks show its pictures and advance starIndex. After star 4 a fading panel leads
 * to finishGame. The search relies on the slider and star number that resetData prepared earlier.
 */
#include "Game/Checkpoint/Stargazing/StargazingLayer.h"

#include <cmath>
#include <string>

#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/Checkpoint/LevelSupport.h"
#include "Game/DataTable/DataManager.h"
#include "Game/GameDefine.h"
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "engine/Actions.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "extension/utils/DeviceLanguage.h"
#include "extension/utils/QVActionHelper.h"
#include "extension/utils/SoundManager.h"
#include "template/services/KRADManager.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(StargazingLayer)

CHECKPOINT_REGISTER_LEVEL(8, StargazingLayer)

namespace {
// Passed with a function name and a number to the node lookups and to assertLine, to say where
// something was missing.
const char* const kSourcePath = "jni/../../../Classes/Game/Checkpoint/Stargazing/StargazingLayer";
const char* const kStarMap = "Ccs/Checkpoint/Stargazing/AllStarLayer.csb";
const int kLastStar = 4;
}  // namespace

StargazingLayer* StargazingLayer::layerWithCSLoader()
{
    // The cast also gives null when the root node of the layout is of another type.
    return dynamic_cast<StargazingLayer*>(
        QVCSLoader::createNodeWithSafeAreaSize("Ccs/Checkpoint/Stargazing/StargazingLayer.csb"));
}

// Delayed callbacks ask this before they change anything, because the level may end while an
// action is still running. It differs from finished, which is set as soon as the last star is
// done, while the closing fade still has to run.
bool StargazingLayer::over() const
{
    return ended || (checkpoint != nullptr && checkpoint->isFinished());
}

int StargazingLayer::zoomMark(int star)
{
    switch (star) {
        case 1: return 30;
        case 2: return 80;
        case 3: return 10;
        case 4: return 70;
        default: return 0;
    }
}

// The direction alternates, so the mark where the slider is left after one star never satisfies
// the next: after star 1 it stands at 30, star 2 needs 80 or more, star 3 needs 10 or less, star 4
// needs 70 or more.
bool StargazingLayer::zoomReached(int star, int percent)
{
    if (star == 1 || star == 3) return percent <= zoomMark(star);
    if (star == 2 || star == 4) return percent >= zoomMark(star);
    return false;
}

// Only prepares the layer; play begins with the game start event. The owner may be null, which is
// why later methods check checkpoint and toolsBar before using them.
void StargazingLayer::initAndOpen(CheckpointBase* owner)
{
    checkpoint = owner;
    topBar.keep(owner);
    toolsBar = owner != nullptr ? owner->toolsBarLayer : nullptr;
    status = 0;
    stepData = nullptr;
    ended = false;
    background = checkpoint::need(this, "Bg", {kSourcePath, "initAndOpen", 100});
    if (background != nullptr) QVUIHelper::getInstance()->fixNodeToFullScreen(background);
}

void StargazingLayer::onEnter()
{
    // Registered on every enter and removed on every exit, so the two must stay paired.
    listeners.listen(kGameStartEvent, [this](eng::EventCustom* event) { startGameCallBack(event); });
    eng::Layer::onEnter();
}

void StargazingLayer::onExit()
{
    listeners.removeAll();
    eng::Layer::onExit();
}

void StargazingLayer::cleanup()
{
    // The level ends here; a scene pushed over it only pauses it.
    searching = false;
    // Undoes the hiding done in nextButtonCallBack, using what topBar kept in initAndOpen.
    topBar.restore();
    eng::Layer::cleanup();
}

void StargazingLayer::startGameCallBack(eng::EventCustom*)
{
    KRADManager::showMCAdStickee(true, "WatchStars", 4);
    resetData();
    refreshBackSpaData(1, false);
}

void StargazingLayer::resetData()
{
    mapSpeed = 5;
    starIndex = 1;
    searching = false;
    zoomDone = false;
    zoomSlider = dynamic_cast<eng::ui::Slider*>(checkpoint::need(this, "Slider", {kSourcePath, "resetData", 140}));
    // The slider stays locked until update finds the star inside the viewfinder.
    if (zoomSlider != nullptr) zoomSlider->setEnabled(false);
}

void StargazingLayer::refreshBackSpaData(int newStatus, bool)
{
    status = newStatus;
    // Only status 1 loads a step; any other value is just stored.
    if (newStatus != 1 || over()) return;
    StargazingDataTable* table = DataManager::getInstance()->getStargazingDataTable();
    stepData = table != nullptr ? table->getStargazingData(1) : nullptr;
    if (stepData == nullptr) {
        assertLine(kSourcePath, "refreshBackSpaData", 152);
    } else if (toolsBar != nullptr && stepData->getToolsBarBG() != toolsBar->getToolsBarBGName()) {
        toolsBar->setToolsBarBG(stepData->getToolsBarBG(), false);
    }
    // Runs even without a table row: the old tools are removed, and addNewTools then returns
    // before filling the tray.
    refreshToolsBar();
}

void StargazingLayer::refreshToolsBar()
{
    // The filling is handed over as a callback of the removal instead of being called directly, so
    // addNewTools checks again whether the level is over.
    if (toolsBar != nullptr) toolsBar->removeFunctions([this] { addNewTools(); });
}

void StargazingLayer::addNewTools()
{
    if (stepData == nullptr || toolsBar == nullptr || over()) return;
    checkpoint::fillTray(toolsBar, dragDelegate, stepData->functionList, [this] { enterFunctionCallBack(); });
}

void StargazingLayer::enterFunctionCallBack()
{
    if (stepData != nullptr) pulse(checkpoint::firstTool(stepData->functionList));
}

void StargazingLayer::pulse(int id)
{
    if (toolsBar != nullptr && !over()) toolsBar->setFunctionHeartBeat(id, nullptr, true);
}

// Finds the node where a tool belongs: the tool's table row holds the node's name in its extra
// parameter. A missing row or node gives null, which the callers check.
eng::Node* StargazingLayer::target(int id)
{
    FunctionData* row = checkpoint::toolRow(id);
    if (row == nullptr) {
        assertLine(kSourcePath, "toolMatch", 184);
        return nullptr;
    }
    return checkpoint::need(this, row->getExtraParam(), {kSourcePath, "toolMatch", 187});
}

void StargazingLayer::pickTool(int id)
{
    const checkpoint::ToolLookup tool = checkpoint::lookUpTool(toolsBar, id, {kSourcePath, "pickTool", 192});
    if (tool.helper == nullptr) return;
    toolsBar->arrowVisible(true, nullptr);
    if (tool.row == nullptr) return;  // nothing to show without the row
    checkpoint::setIcon(tool.helper, tool.row->getTouchedIcon());
    if (eng::Node* place = target(id)) {
        // Half opacity (128 of 255) and black turn the place into a dark outline that blinks while
        // the tool is held; moveCallBack restores full opacity and white.
        place->setOpacity(128);
        place->setColor(eng::Color3B::BLACK);
        checkpoint::blinkForever(place, 1.0f, 3);
    }
}

void StargazingLayer::resetTool(int id, float)
{
    if (toolsBar != nullptr) toolsBar->arrowVisible(false, nullptr);
    const checkpoint::ToolLookup tool = checkpoint::lookUpTool(toolsBar, id, {kSourcePath, "resetTool", 208});
    if (tool.helper == nullptr || tool.row == nullptr) return;
    checkpoint::setIcon(tool.helper, tool.row->getNormalIcon());
    if (eng::Node* place = target(id)) {
        // The blinking is stopped before hiding, otherwise it could make the place visible again.
        place->stopAllActions();
        place->setVisible(false);
    }
}

void StargazingLayer::toolMatch(int id, eng::Node*)
{
    QVDragToRectToolHelper* helper = toolsBar != nullptr ? toolsBar->getDragNode(id) : nullptr;
    eng::Node* place = target(id);
    if (helper == nullptr || place == nullptr || over()) return;
    eng::Node* base = helper->getBaseNode();
    helper->bBusy = true;
    place->stopAllActions();
    place->setVisible(false);
    // With no node to animate, the tool counts as having arrived at once.
    if (base == nullptr || base->getParent() == nullptr) {
        moveCallBack(base, id);
        return;
    }
    base->stopAllActions();
    // MoveTo works in the coordinates of the moved node's parent, so the place's position is
    // converted first. The place itself stays hidden during this one-second flight and appears in
    // moveCallBack.
    base->runAction(eng::Sequence::create(eng::MoveTo::create(1.0f, checkpoint::positionIn(place, base->getParent())),
                                          eng::CallFunc::create([this, base, id] { moveCallBack(base, id); })));
}

void StargazingLayer::moveCallBack(eng::Node* base, int id)
{
    if (over()) return;
    if (base != nullptr) base->setVisible(false);
    if (eng::Node* place = target(id)) {
        place->setOpacity(255);
        place->setColor(eng::Color3B::WHITE);
        place->stopAllActions();
        place->setVisible(true);
    }
    if (toolsBar != nullptr) toolsBar->removeArrow(nullptr);
    // Relies on consecutive tool ids: placing 102 makes 103 pulse, and placing 103 goes on to the
    // next button.
    if (id != 103) {
        pulse(id + 1);
        return;
    }
    auto* next =
        dynamic_cast<eng::ui::Button*>(checkpoint::need(this, "nextButton", {kSourcePath, "moveCallBack", 246}));
    if (next == nullptr) return;
    eng::ui::Button* barNext = checkpoint != nullptr && checkpoint->commonUILayer != nullptr
                                   ? checkpoint->commonUILayer->getNextButton()
                                   : nullptr;
    // Puts the button exactly over the top bar's next button, converted into its own parent's
    // coordinates.
    if (barNext != nullptr && next->getParent() != nullptr) {
        next->setPosition(checkpoint::positionIn(barNext, next->getParent()));
    }
    const int language = deviceLanguageCode();
    // Code 1 loads the picture ending in "cn" and code 9 the one ending in "jp"; for other codes
    // the button keeps the picture from the layout.
    if (language == 1 || language == 9) {
        const std::string image =
            std::string("Images/ui/common/button/ui_xr_next_") + (language == 1 ? "cn" : "jp") + ".png";
        next->loadTextureNormal(image);
        next->loadTexturePressed(image);
    }
    next->setVisible(true);
    next->addClickEventListener([this](eng::Ref*) { nextButtonCallBack(); });
}

void StargazingLayer::nextButtonCallBack()
{
    // searching is true once the search has begun, so another click then does not start it again.
    if (over() || searching) return;
    KRADManager::showMCAdStickee(false, "WatchStars", 4);
    topBar.hide();
    for (const char* name : {"Bg", "nextButton", "Panel"}) {
        if (eng::Node* n = checkpoint::seek(this, name)) n->setVisible(false);
    }
    if (eng::Node* change = checkpoint::need(this, "ChangePanel", {kSourcePath, "nextButtonCallBack", 280})) {
        change->setVisible(true);
        change->setOpacity(255);
        // The panel fades out for two seconds over the search screen, which is already being set
        // up below. Since finished is false by then, changePanelCallBack only hides the panel.
        change->runAction(eng::Sequence::create(
            eng::FadeOut::create(2.0f), eng::CallFunc::create([this, change] { changePanelCallBack(change); })));
    }
    if (eng::Node* search = checkpoint::need(this, "FindStar", {kSourcePath, "nextButtonCallBack", 287})) {
        search->setVisible(true);
    }
    initStargazing();
}

// Serves both fades. Only the one after the last star finds finished set and wins the level, and
// ended keeps finishGame from being called twice.
void StargazingLayer::changePanelCallBack(eng::Node* panel)
{
    if (panel != nullptr) panel->setVisible(false);
    if (finished && !ended) {
        ended = true;
        if (checkpoint != nullptr) checkpoint->finishGame(true);
    }
}

void StargazingLayer::initStargazing()
{
    finished = false;
    eng::Node* finder = checkpoint::need(this, "zxz", {kSourcePath, "initStargazing", 305});
    eng::Node* area = checkpoint::need(finder, "child", {kSourcePath, "initStargazing", 306});
    if (finder == nullptr || area == nullptr) return;
    area->setLocalZOrder(-20);
    eng::Node* stencil = eng::Node::create();
    if (eng::Sprite* shape = eng::Sprite::create("Images/ui/zxz/camping_zxz_jt_2.png")) stencil->addChild(shape);
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    clip->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The map shows only where the stencil picture's alpha is above 0.05, so the view takes the
    // picture's shape and not its full rectangle.
    clip->setAlphaThreshold(0.05f);
    // A negative order draws the map behind the viewfinder's own picture.
    finder->addChild(clip, -10);
    const eng::Size finderSize = finder->getContentSize();
    clip->setPosition(eng::Vec2(finderSize.width / 2, finderSize.height / 2));
    starMap = QVCSLoader::createNode(kStarMap);
    if (starMap == nullptr) {
        eng::log("stargazing: the star map %s cannot be loaded", kStarMap);
        assertLine(kSourcePath, "initStargazing", 320);
        return;
    }
    clip->addChild(starMap);
    const eng::Size mapSize = starMap->getContentSize();
    // This start position is the upper limit that update allows on both axes.
    starMap->setPosition(eng::Vec2(-mapSize.width / 6, -mapSize.height / 4));
    if (joystick == nullptr) {
        joystick = QVJoyRockerHelper::create();
        addChild(joystick);
    }
    joystick->setRocket(checkpoint::need(this, "fx_hong", {kSourcePath, "initStargazing", 329}));
    joystick->setRocketBg(checkpoint::need(this, "fx_bg", {kSourcePath, "initStargazing", 330}));
    joystick->setMaxMove(25);
    joystick->initJoyRocker();
    searching = true;
    scheduleUpdate();
}

// Star nodes in the map are named by their number, so starIndex 2 looks up the node "2".
eng::Node* StargazingLayer::currentStar() const
{
    return starMap != nullptr ? checkpoint::seek(starMap, std::to_string(starIndex)) : nullptr;
}

void StargazingLayer::update(float)
{
    if (!searching || starMap == nullptr || joystick == nullptr) return;
    const eng::Vec2 m = joystick->getMoveDis();
    const eng::Vec2 at = starMap->getPosition();
    // The map moves against the stick, so the view seems to travel with it: at speed 5, a stick
    // offset of 4 to the right shifts the map 20 to the left.
    eng::Vec2 next(at.x - mapSpeed * m.x, at.y - mapSpeed * m.y);
    const eng::Size mapSize = starMap->getContentSize();
    // Each axis is checked alone, so at one edge the map can still slide along the other axis. For
    // a map 1200 wide, x stays between -1000 and -200; a step beyond that is dropped, not cut to
    // the limit.
    if (next.x < mapSize.width / 6 - mapSize.width || next.x > -mapSize.width / 6) next.x = at.x;
    if (next.y < mapSize.height / 4 - mapSize.height || next.y > -mapSize.height / 4) next.y = at.y;
    starMap->setPosition(next);
    // Looked up once and kept, so that the endless fading is started a single time and not on
    // every frame.
    if (pointerArrow2 == nullptr) {
        pointerArrow2 = checkpoint::need(this, "findStarArrow_2", {kSourcePath, "update", 352});
        if (pointerArrow2 != nullptr) {
            pointerArrow2->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::FadeOut::create(0.8f), eng::FadeIn::create(0.8f))));
        }
    }
    eng::Node* arrow1 = checkpoint::seek(this, "findStarArrow_1");
    eng::Node* star = currentStar();
    if (star == nullptr) {
        // No node for this star: it is passed over, as if found.
        assertLine(kSourcePath, "update", 361);
        starHideCallBack(0);
        return;
    }
    if (arrow1 != nullptr) {
        const eng::Vec2 s = checkpoint::positionIn(star, arrow1->getParent());
        const eng::Vec2 a = arrow1->getPosition();
        // With x before y, atan2 gives the angle clockwise from straight up, as node rotation
        // expects: a star directly above gives 0, one directly to the right gives 90.
        const float degrees = std::atan2(s.x - a.x, s.y - a.y) * 180.0f / 3.14159265f;
        arrow1->setRotation(degrees);
        if (pointerArrow2 != nullptr) pointerArrow2->setRotation(degrees);
    }
    const bool inside = isShowStarEnter(star);
    for (eng::Node* arrow : {arrow1, pointerArrow2}) {
        if (arrow != nullptr) arrow->setVisible(!inside);
    }
    if (inside) {
        changeStarPic();
    } else if (zoomSlider != nullptr) {
        // Locks the slider again when the star drifts out of view, so a star can be zoomed only
        // while it is inside.
        zoomSlider->setEnabled(false);
    }
}

// Compares both boxes in the coordinates of the area's parent, taking each position as the centre
// of its box. The whole star must fit, and touching an edge counts as outside: with a 40 wide star
// and a 200 wide area, the centres must be less than 80 apart in x.
bool StargazingLayer::isShowStarEnter(eng::Node* star)
{
    eng::Node* area = checkpoint::seek(checkpoint::seek(this, "zxz"), "child");
    if (star == nullptr || area == nullptr) return false;
    const eng::Vec2 s = checkpoint::positionIn(star, area->getParent());
    const eng::Size ss = star->getContentSize();
    const eng::Vec2 c = area->getPosition();
    const eng::Size cs = area->getContentSize();
    return s.x - ss.width / 2 > c.x - cs.width / 2 && s.x + ss.width / 2 < c.x + cs.width / 2 &&
           s.y - ss.height / 2 > c.y - cs.height / 2 && s.y + ss.height / 2 < c.y + cs.height / 2;
}

void StargazingLayer::changeStarPic()
{
    if (zoomSlider == nullptr) return;
    zoomSlider->setEnabled(true);
    zoomSlider->addEventListener(
        [this](eng::Ref* sender, eng::ui::Slider::EventType type) { sliderCallback(sender, type); });
}

void StargazingLayer::sliderCallback(eng::Ref*, eng::ui::Slider::EventType type)
{
    SoundManager::getInstance()->playSound("sound/zoom2.mp3", 0);
    if (zoomDone || type != eng::ui::Slider::EventType::ON_PERCENTAGE_CHANGED || zoomSlider == nullptr || over()) {
        return;
    }
    const int p = zoomSlider->getPercent();
    // Maps 0 to 100 percent onto a scale of 0.8 to 1.0; 30 percent gives 0.86.
    if (eng::Node* finder = checkpoint::seek(this, "zxz")) finder->setScale((p * 0.2f + 80) / 100);
    eng::log("slider percent = %d", p);
    if (!zoomReached(starIndex, p)) return;
    // Set before the slider is moved to the mark, so a change event coming from that move is
    // ignored and the star is not found twice.
    zoomDone = true;
    zoomSlider->setPercent(zoomMark(starIndex));
    zoomSlider->setEnabled(false);
    searching = false;
    // Stops the map and arrows while the pictures are shown; starHideCallBack schedules update
    // again for the next star.
    unscheduleUpdate();
    findStarAction();
}

void StargazingLayer::findStarAction()
{
    StargazingInfoDataTable* table = DataManager::getInstance()->getStargazingInfoDataTable();
    StargazingInfoData* row = table != nullptr ? table->getStargazingInfoData(starIndex) : nullptr;
    eng::Node* star = currentStar();
    if (row == nullptr) {
        // No pictures for this star: it is passed over.
        eng::log("stargazing: no info row for star %d", starIndex);
        assertLine(kSourcePath, "findStarAction", 429);
        starHideCallBack(0);
        return;
    }
    if (auto* sprite = dynamic_cast<eng::Sprite*>(star)) sprite->setTexture(row->getPathInfo_2());
    // The second picture shows at once, the third and the star's "bz_" slot follow after one
    // second, and after two seconds the star is hidden and the search moves on.
    runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::CallFunc::create([this] { starPicCallBack(0); }),
                                    eng::DelayTime::create(1.0f),
                                    eng::CallFunc::create([this] { starHideCallBack(0); })));
}

void StargazingLayer::starPicCallBack(float)
{
    StargazingInfoDataTable* table = DataManager::getInstance()->getStargazingInfoDataTable();
    StargazingInfoData* row = table != nullptr ? table->getStargazingInfoData(starIndex) : nullptr;
    if (row == nullptr) return;
    if (auto* sprite = dynamic_cast<eng::Sprite*>(currentStar())) sprite->setTexture(row->getPathInfo_3());
    auto* slot = dynamic_cast<eng::Sprite*>(
        checkpoint::need(this, "bz_" + std::to_string(starIndex), {kSourcePath, "starPicCallBack", 446}));
    if (slot != nullptr) slot->setTexture(row->getPathInfo_4());
}

void StargazingLayer::starHideCallBack(float)
{
    if (over()) return;
    if (eng::Node* star = currentStar()) star->setVisible(false);
    if (starIndex < kLastStar) {
        ++starIndex;
        if (eng::Node* star = currentStar()) star->setVisible(true);
        if (joystick != nullptr) joystick->setTouchEnter(true);
        if (zoomSlider != nullptr) zoomSlider->setEnabled(false);
        // Without this reset sliderCallback would ignore every movement for the next star.
        zoomDone = false;
        searching = true;
        scheduleUpdate();
        return;
    }
    // The last star: the search is over for good.
    searching = false;
    if (eng::Node* change = checkpoint::need(this, "ChangePanel", {kSourcePath, "starHideCallBack", 466})) {
        change->setVisible(true);
        change->setOpacity(255);
        // Must be true before the fade ends, because changePanelCallBack wins the level only then.
        // The finish panel below is made visible meanwhile and emerges as this one fades.
        finished = true;
        change->runAction(eng::Sequence::create(
            eng::FadeOut::create(2.5f), eng::CallFunc::create([this, change] { changePanelCallBack(change); })));
    } else {
        finished = true;
        // Without the panel there is no fade to wait for, so the level is won immediately.
        changePanelCallBack(nullptr);
    }
    eng::Node* finish = checkpoint::need(this, "FinishPanel", {kSourcePath, "starHideCallBack", 477});
    if (finish == nullptr) return;
    finish->setVisible(true);
    const eng::Size finishSize = finish->getContentSize();
    for (int k = 1; k <= 4; ++k) {
        if (eng::Node* part = checkpoint::seek(finish, "finish_xx_" + std::to_string(k))) {
            // Stretches width and height separately to fill the panel: with qv::scale at 1, a 720
            // by 1280 panel gives 1.125 and about 1.33.
            part->setScale(finishSize.width / (640 * qv::scale), finishSize.height / (960 * qv::scale));
        }
    }
}

}  // namespace qv
