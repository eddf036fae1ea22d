#include "Game/Checkpoint/MakeHammock/MakeHammockLayer.h"

#include <algorithm>

#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/Checkpoint/LevelSupport.h"
#include "Game/DataTable/DataManager.h"
#include "Game/GameDefine.h"
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"
#include "engine/Widgets.h"
#include "extension/utils/DeviceLanguage.h"
#include "extension/utils/SoundManager.h"
#include "template/services/KRAD.h"
#include "template/services/KRADManager.h"
#include "template/services/KRSpread.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(MakeHammockLayer)

CHECKPOINT_REGISTER_LEVEL(6, MakeHammockLayer)

namespace {
const char* const kSourcePath = "jni/../../../Classes/Game/Checkpoint/MakeHammock/MakeHammockLayer";
const char* const kLayout = "Ccs/Checkpoint/MakeHammock/MakeHammockLayer.csb";
const char* const kTool = "Images/ui/dc/tool/";
const char* const kClearKey = "makehammock.tmUpdate";
const char* const kRopeKey = "makehammock.daoMove";
const char* const kPlantKey = "makehammock.plantCallBack";
const char* const kFinishKey = "makehammock.findFinish";
const char* const kFrogKey = "makehammock.frogBack.";

struct Group {
    int status;
    int first;
    int last;
    const char* arrow;
};
const Group kGroups[] = {
    {1, 1, 35, "arrow_1"},    {1, 36, 67, "arrow_2"},   {1, 68, 105, "arrow_3"},
    {2, 106, 118, "arrow_4"}, {2, 119, 131, "arrow_5"}, {2, 132, 143, "arrow_6"},
    {2, 144, 155, "arrow_7"}, {2, 156, 168, "arrow_8"}, {2, 169, 181, "arrow_9"},
};

std::string itemName(int k)
{
    return "ci" + std::to_string(k);
}

// A frame animation from the tables: count frames prefix + first.. ".png", in place of what
// the node played. Nothing to play (no node, no prefix, no frames) runs `then` at once, so
// nothing waits for it.
void playInfoFrames(eng::Node* n, float seconds, const std::string& prefix, int count, int first, bool forever,
                    const std::function<void()>& then = nullptr)
{
    if (prefix.empty() || count <= 0) {
        eng::log("hammock: no frames to play (prefix \"%s\", %d frames)", prefix.c_str(), count);
        assertLine(kSourcePath, "playInfoFrames", __LINE__);
        if (then) then();
        return;
    }
    if (n != nullptr) n->stopAllActions();
    const checkpoint::Frames frames{prefix, first, first + count - 1, seconds};
    if (forever) {
        checkpoint::loopFrames(n, frames, {kSourcePath, "playInfoFrames", __LINE__});
    } else {
        checkpoint::playFrames(n, frames, {kSourcePath, "playInfoFrames", __LINE__}, then);
    }
}

void setImage(eng::Node* n, const std::string& image)
{
    if (auto* sprite = dynamic_cast<eng::Sprite*>(n)) {
        if (!image.empty()) sprite->setTexture(image);
    }
}

void stopAndHide(eng::Node* n)
{
    if (n == nullptr) return;
    n->stopAllActions();
    n->setVisible(false);
}
}  // namespace

MakeHammockLayer::~MakeHammockLayer()
{
    if (touchListenerProto != nullptr) touchListenerProto->release();
}

MakeHammockLayer* MakeHammockLayer::layerWithCSLoader()
{
    return dynamic_cast<MakeHammockLayer*>(QVCSLoader::createNodeWithSafeAreaSize(kLayout));
}

eng::Node* MakeHammockLayer::node(const std::string& name, int line)
{
    return checkpoint::need(this, name, {kSourcePath, "toolMatch", line});
}

bool MakeHammockLayer::over() const
{
    return ended || (checkpoint != nullptr && checkpoint->isFinished());
}

bool MakeHammockLayer::isToggled(const std::string& name) const
{
    auto it = toggled.find(name);
    return it != toggled.end() && it->second;
}

int MakeHammockLayer::getInfoRowId(const std::string& name) const
{
    auto it = infoRowId.find(name);
    return it != infoRowId.end() ? it->second : 0;
}

int MakeHammockLayer::itemsLeft(int group) const
{
    if (group < 1 || group > static_cast<int>(clearGroups.size())) return 0;
    int left = 0;
    for (const auto& entry : clearGroups[static_cast<std::size_t>(group - 1)]) left += entry.second ? 1 : 0;
    return left;
}

MakeHammockInfoData* MakeHammockLayer::info(int id, const char* operation)
{
    MakeHammockInfoDataTable* table = DataManager::getInstance()->getMakeHammockInfoDataTable();
    MakeHammockInfoData* row = table != nullptr ? table->getMakeHammockInfoData(id) : nullptr;
    if (row == nullptr) {
        eng::log("hammock: no info row %d", id);
        assertLine(kSourcePath, operation, 150);
    }
    return row;
}

void MakeHammockLayer::initAndOpen(CheckpointBase* owner)
{
    checkpoint = owner;
    topBar.keep(owner);
    toolsBar = owner != nullptr ? owner->toolsBarLayer : nullptr;
    eventDispatcher = getEventDispatcher();
    status = 0;
    stepData = nullptr;
    ended = false;
    forestBG = node("Bg_1", 165);
    if (forestBG != nullptr) QVUIHelper::getInstance()->fixNodeToFullScreen(forestBG);
    topBar.hide();
}

void MakeHammockLayer::onEnter()
{
    eng::Layer::onEnter();
    loops.resume();
    listeners.listen(kGameStartEvent, [this](eng::EventCustom* event) { startGameCallBack(event); });
}

void MakeHammockLayer::onExit()
{
    eng::Layer::onExit();
    listeners.removeAll();
    loops.pause();
}

void MakeHammockLayer::cleanup()
{
    // The level ends here; a scene pushed over it only pauses it.
    removeListeners();
    loops.stop();
    topBar.restore();
    eng::Layer::cleanup();
}

void MakeHammockLayer::startGameCallBack(eng::EventCustom*)
{
    KRADManager::showMCAdStickee(true, "MakeHammock", 4);
    topBar.makeRoom(this);  // both stay hidden
    pan(forestBG);
}

void MakeHammockLayer::pan(eng::Node* picture)
{
    if (picture == nullptr) {
        playStartAction();
        return;
    }
    const float d = picture->getContentSize().width * picture->getScaleX() / 2 - picture->getPositionX();
    picture->runAction(
        eng::Sequence::create({eng::MoveBy::create(1.0f, eng::Vec2(d, 0)), eng::MoveBy::create(1.0f, eng::Vec2(-d, 0)),
                               eng::MoveBy::create(1.0f, eng::Vec2(-d, 0)), eng::MoveBy::create(1.0f, eng::Vec2(d, 0)),
                               eng::CallFunc::create([this] { playStartAction(); })}));
}

void MakeHammockLayer::playStartAction()
{
    const bool notch = KRSpread::getSafeAreaTop() != 0;
    const char* animation = nullptr;
    if (foundCount == 0) {
        animation = notch ? "startX" : "start";
    } else if (foundCount == 10) {
        animation = notch ? "startX2" : "start2";
    } else {
        return;
    }
    eng::ActionTimeline* timeline = eng::createTimeline(kLayout);
    if (timeline != nullptr && timeline->isAnimationInfoExists(animation)) {
        runAction(timeline);
        timeline->play(animation, false);
    } else {
        eng::log("hammock: no \"%s\" animation in %s", animation, kLayout);
    }
    if (foundCount == 0) {
        resetData();
    } else {
        initTent();
    }
}

void MakeHammockLayer::resetData()
{
    beginPanel = node("BeginPanel", 240);
    if (beginPanel != nullptr) QVUIHelper::getInstance()->fixNodeToFullScreen(beginPanel);
    nextButtonPanel = node("NextButtonPanel", 242);
    touchPhase = 1;
    ropeIndex = 4;
    initForest();
    loops.play("sound/chirping_frog.mp3");
}

void MakeHammockLayer::listenOn(eng::Node* owner)
{
    if (owner == nullptr || touchListenerProto == nullptr) return;
    // The forest picture gets the listener itself, every other tappable node a copy of it.
    eng::EventListenerTouchOneByOne* listener =
        owner == forestBG && !touchListenerProto->isRegistered() ? touchListenerProto : touchListenerProto->clone();
    eventDispatcher->addEventListenerWithSceneGraphPriority(listener, owner);
    touchListeners.push_back(listener);
}

void MakeHammockLayer::createTouchListener()
{
    if (touchListenerProto != nullptr) return;
    touchListenerProto = eng::EventListenerTouchOneByOne::create();
    touchListenerProto->retain();
    touchListenerProto->setSwallowTouches(true);
    touchListenerProto->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return TouchBegan(t, e); };
    touchListenerProto->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { TouchMoved(t, e); };
    touchListenerProto->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { TouchEnded(t, e); };
}

void MakeHammockLayer::removeListeners()
{
    for (eng::EventListenerTouchOneByOne* listener : touchListeners) {
        if (eventDispatcher != nullptr) eventDispatcher->removeEventListener(listener);
    }
    touchListeners.clear();
}

void MakeHammockLayer::registerChildren(eng::Node* picture, int firstId)
{
    if (picture == nullptr) return;
    int id = firstId;
    for (eng::Node* child : picture->getChildren()) {
        toggled[child->getName()] = false;
        infoRowId[child->getName()] = id++;
    }
}

void MakeHammockLayer::initForest()
{
    forestAnimals.clear();
    for (const char* name : {"rabbit", "frog_1", "frog_2", "raccoon", "owl_1", "owl_2"}) {
        if (eng::Node* animal = checkpoint::need(forestBG, name, {kSourcePath, "initForest", 275})) {
            forestAnimals.push_back(animal);
        }
    }
    initForestAction();
    registerChildren(forestBG, 1);
    findingRow = nullptr;
    findingNode = nullptr;
    busy = false;
    pendingFindId = 0;
    foundCount = 0;
    removeListeners();
    createTouchListener();
    listenOn(forestBG);
    for (eng::Node* animal : forestAnimals) listenOn(animal);
    initPlant();
}

void MakeHammockLayer::initForestAction()
{
    const std::pair<const char*, const char*> idles[] = {
        {"frog_1", "dc_tool_sl_dh_qw1_normal_"}, {"frog_2", "dc_tool_sl_dh_qw2_normal_"},
        {"raccoon", "dc_tool_sl_dh_hx_normal_"}, {"owl_1", "dc_tool_sl_dh_mty1_normal_"},
        {"owl_2", "dc_tool_sl_dh_mty2_normal_"},
    };
    for (const auto& idle : idles) {
        playInfoFrames(checkpoint::seek(forestBG, idle.first), 0.4f, std::string(kTool) + idle.second, 2, 1, true);
    }
}

void MakeHammockLayer::initPlant()
{
    for (int k = 1; k <= 7; ++k)
        listenOn(checkpoint::need(forestBG, "vine_" + std::to_string(k), {kSourcePath, "initPlant", 305}));
    for (int k = 1; k <= 3; ++k) {
        listenOn(checkpoint::need(forestBG, "flower_" + std::to_string(k), {kSourcePath, "initPlant", 307}));
    }
}

void MakeHammockLayer::initTent()
{
    touchPhase = 2;
    tentFrog = checkpoint::need(tentBG, "frog_zp", {kSourcePath, "initTent", 313});
    playInfoFrames(tentFrog, 0.4f, std::string(kTool) + "dc_tool_sl_dh_qw1_normal_", 2, 1, true);
    playInfoFrames(checkpoint::seek(tentBG, "fish"), 0.4f, std::string(kTool) + "dc_tool_zp_dh_fish_", 2, 1, true);
    loops.play("sound/chirping_frog.mp3");
    registerChildren(tentBG, static_cast<int>(infoRowId.size()) + 11);
    removeListeners();
    createTouchListener();
    if (tentBG == nullptr) return;
    for (eng::Node* child : tentBG->getChildren()) listenOn(child);
    listenOn(tentBG);
}

bool MakeHammockLayer::TouchBegan(eng::Touch* touch, eng::Event* event)
{
    eng::Node* owner = event != nullptr ? event->getCurrentTarget() : nullptr;
    eng::Node* picture = touchPhase == 1 ? forestBG : tentBG;
    if (owner == nullptr || picture == nullptr || over()) return false;
    const float s = forestBG != nullptr ? forestBG->getScaleX() : 1.0f;
    const eng::Size boxSize = owner->getBoundingBox().size * s;
    const eng::Vec2 centre = checkpoint::worldPosition(owner);
    const eng::Rect area(centre.x - boxSize.width / 2, centre.y - boxSize.height / 2, boxSize.width, boxSize.height);
    if (area.containsPoint(touch->getLocation()) && owner != picture) {
        animalClick(owner);
        return false;
    }
    return owner == forestBG || owner == tentBG;
}

void MakeHammockLayer::TouchMoved(eng::Touch* touch, eng::Event* event)
{
    eng::Node* owner = event != nullptr ? event->getCurrentTarget() : nullptr;
    if (owner == nullptr || (owner != forestBG && owner != tentBG)) return;
    const float s = forestBG != nullptr ? forestBG->getScaleX() : 1.0f;
    const float half = owner->getContentSize().width * s / 2;
    const float visible = eng::Director::getInstance()->getVisibleSize().width;
    float x = owner->getPositionX() + touch->getDelta().x;
    if (x - half >= 0) {
        x = half;
    } else if (x + half <= visible) {
        x = visible - half;
    }
    owner->setPositionX(x);
}

void MakeHammockLayer::animalClick(eng::Node* n)
{
    const std::string& name = n->getName();
    Info* row = info(getInfoRowId(name), "animalClick");
    if (row == nullptr) return;
    SoundManager* sound = SoundManager::getInstance();
    if (name == "rabbit") {
        if (busy) return;
        busy = true;
        playInfoFrames(n, 0.8f, row->getActionPath_1(), row->getCount_1(), 1, false,
                       [this, n] { rabbitClickCallBack(n); });
    } else if (name == "frog_1" || name == "frog_2" || name == "frog_zp") {
        sound->playSound("sound/frog.mp3", 0);
        const std::string key = kFrogKey + name;
        if (toggled[name]) {
            unschedule(key);
            if (jumpingFrog == n) jumpingFrog = nullptr;
            frogIdle(n);
            return;
        }
        n->stopAllActions();
        setImage(n, row->getSpritePath_2());
        toggled[name] = true;
        jumpingFrog = n;
        // One timer per frog: two frogs jumping at once each come back.
        unschedule(key);
        scheduleOnce(
            [this, n](float dt) {
                jumpingFrog = n;
                frogBack(dt);
            },
            2.0f, key);
    } else if (name == "raccoon" || name == "owl_1" || name == "owl_2") {
        n->stopAllActions();
        if (toggled[name]) {
            setImage(n, row->getSpritePath_1());
            playInfoFrames(n, 0.4f, row->getActionPath_1(), row->getCount_1(), 1, true);
            toggled[name] = false;
        } else {
            setImage(n, row->getSpritePath_2());
            playInfoFrames(n, 0.4f, row->getActionPath_2(), row->getCount_2(), 3, true);
            toggled[name] = true;
        }
    } else if (!busy && n->isVisible()) {
        sound->playSound("sound/good2.mp3", 0);
        busy = true;
        pendingFindId = row->getMakeHammockInfoID();
        n->stopAllActions();
        setImage(n, row->getActionPath_1());
        findingNode = n;
        findingRow = row;
        scheduleOnce([this](float dt) { plantCallBack(dt); }, 0.18f, kPlantKey);
    }
}

void MakeHammockLayer::rabbitClickCallBack(eng::Node* sprite)
{
    if (sprite != nullptr) sprite->setVisible(false);
    busy = false;
}

void MakeHammockLayer::frogIdle(eng::Node* frog)
{
    Info* row = info(getInfoRowId(frog->getName()), "frogBack");
    toggled[frog->getName()] = false;
    frog->stopAllActions();
    if (row == nullptr) return;
    setImage(frog, row->getSpritePath_1());
    playInfoFrames(frog, 0.4f, row->getActionPath_1(), row->getCount_1(), 1, true);
}

void MakeHammockLayer::frogBack(float)
{
    eng::Node* frog = jumpingFrog;
    jumpingFrog = nullptr;
    if (frog != nullptr && isToggled(frog->getName())) frogIdle(frog);
}

void MakeHammockLayer::plantCallBack(float)
{
    if (findingNode == nullptr || findingRow == nullptr) return;
    setImage(findingNode, findingRow->getSpritePath_2());
    playInfoFrames(findingNode, 0.8f, findingRow->getActionPath_2(), findingRow->getCount_2(), 1, false,
                   [this] { findPlantCallBack(); });
}

void MakeHammockLayer::findPlantCallBack()
{
    eng::Node* found = findingNode;
    if (found == nullptr) return;
    found->setVisible(false);
    eng::Node* slot = node("bg_" + found->getName(), 420);
    Info* slotRow = info(pendingFindId + 10, "findPlantCallBack");
    if (slot != nullptr && slotRow != nullptr) {
        playInfoFrames(slot, 0.4f, slotRow->getActionPath_1(), slotRow->getCount_1(), 1, false,
                       [this, slot] { playLightCallBack(slot); });
    }
    pendingFindId = 0;
    ++foundCount;
    if (foundCount == 10 || foundCount == 20) {
        SoundManager::getInstance()->stopCurSound();
        const bool forest = foundCount == 10;
        scheduleOnce(
            [this, forest](float dt) {
                if (forest) {
                    findPlantFinish(dt);
                } else {
                    findTentFinish(dt);
                }
            },
            1.5f, kFinishKey);
    }
    findingRow = nullptr;
    findingNode = nullptr;
    busy = false;
}

void MakeHammockLayer::playLightCallBack(eng::Node* slot)
{
    if (slot == nullptr) return;
    eng::Sprite* glow = eng::Sprite::create("Images/ui/common/framework/guang/ui_dj_s1.png");
    if (glow == nullptr) return;
    glow->setScale(0.6f);
    const eng::Size slotSize = slot->getContentSize();
    glow->setPosition(eng::Vec2(slotSize.width / 2, slotSize.height / 2));
    slot->addChild(glow);
    checkpoint::playFrames(glow, {"Images/ui/common/framework/guang/ui_dj_s", 1, 4, 0.6f},
                           {kSourcePath, "playLightCallBack", __LINE__}, [this, glow] { removeLight(glow); });
}

void MakeHammockLayer::removeLight(eng::Node* sprite)
{
    if (sprite != nullptr) sprite->removeFromParent();
}

void MakeHammockLayer::fadeBeginPanel()
{
    if (beginPanel == nullptr) {
        buttonCallBack();
        return;
    }
    beginPanel->setVisible(true);
    beginPanel->setOpacity(255);
    beginPanel->runAction(
        eng::Sequence::create(eng::FadeOut::create(2.0f), eng::CallFunc::create([this] { buttonCallBack(); })));
}

void MakeHammockLayer::hideForestInfo()
{
    removeListeners();
    if (forestBG != nullptr) forestBG->setVisible(false);
    if (eng::Node* bar = node("kuang", 480)) bar->setVisible(false);
}

void MakeHammockLayer::showTentInfo()
{
    if (beginPanel != nullptr) beginPanel->setVisible(true);
    if (eng::Node* bar = node("kuang_2", 487)) bar->setVisible(true);
    tentBG = node("Bg_2", 488);
    if (tentBG != nullptr) {
        QVUIHelper::getInstance()->fixNodeToFullScreen(tentBG);
        tentBG->setVisible(true);
    }
}

void MakeHammockLayer::hideTentInfo()
{
    removeListeners();
    if (eng::Node* bar = node("kuang_2", 498)) bar->setVisible(false);
}

void MakeHammockLayer::showTMInfo()
{
    clearBG = node("Bg_3", 503);
    if (clearBG != nullptr) {
        QVUIHelper::getInstance()->fixNodeToFullScreen(clearBG);
        clearBG->setVisible(true);
    }
    clearPanel = node("ClearPanel", 508);
    if (clearPanel != nullptr) clearPanel->setVisible(true);
}

void MakeHammockLayer::showDcInfo()
{
    if (beginPanel != nullptr) beginPanel->setVisible(true);
    if (clearPanel != nullptr) clearPanel->setVisible(false);
    if (clearBG != nullptr) clearBG->setVisible(false);
    hookBG = node("Bg_4", 517);
    if (hookBG != nullptr) {
        QVUIHelper::getInstance()->fixNodeToFullScreen(hookBG);
        hookBG->setVisible(true);
    }
    fadeBeginPanel();
}

void MakeHammockLayer::findPlantFinish(float)
{
    if (beginPanel != nullptr) beginPanel->setVisible(true);
    hideForestInfo();
    showTentInfo();
    fadeBeginPanel();
}

void MakeHammockLayer::findTentFinish(float)
{
    hideTentInfo();
    showTMInfo();
    fadeBeginPanel();
}

void MakeHammockLayer::buttonCallBack()
{
    if (beginPanel != nullptr) beginPanel->setVisible(false);
    if (over()) return;
    if (foundCount == 10) {
        pan(tentBG);
    } else if (foundCount == 20 && status != 3) {
        startClearing(1);
    } else if (status == 3) {
        refreshMakeHammockData(4);
    }
}

void MakeHammockLayer::addGroups(int first, int last)
{
    clearGroups.assign(9, {});
    for (int g = first; g <= last; ++g) {
        for (int k = kGroups[g].first; k <= kGroups[g].last; ++k) {
            if (checkpoint::seek(this, itemName(k)) != nullptr)
                clearGroups[static_cast<std::size_t>(g)][itemName(k)] = true;
        }
    }
}

void MakeHammockLayer::addThreeTMtoMap()
{
    addGroups(0, 2);
}

void MakeHammockLayer::addSixTMtoMap()
{
    addGroups(3, 8);
}

void MakeHammockLayer::startClearing(int newStatus)
{
    const bool three = newStatus == 1;
    refreshMakeHammockData(newStatus);
    groupCount = three ? 3 : 6;
    firstGroup = three ? 0 : 3;
    if (three) {
        addThreeTMtoMap();
    } else {
        addSixTMtoMap();
    }
    schedule([this](float dt) { tmUpdate(dt); }, 1.0f, kClearKey);
}

void MakeHammockLayer::tmUpdate(float)
{
    for (int g = firstGroup; g < firstGroup + groupCount && g < 9; ++g) {
        auto& items = clearGroups[static_cast<std::size_t>(g)];
        bool left = false;
        for (auto& entry : items) {
            if (entry.second) {
                eng::Node* item = checkpoint::seek(this, entry.first);
                if (item == nullptr || item->getOpacity() == 0) entry.second = false;
            }
            left |= entry.second;
        }
        if (!left && toolsBar != nullptr) {
            eng::Node* arrow = checkpoint::seek(this, kGroups[g].arrow);
            if (arrow != nullptr) {
                toolsBar->arrowVisible(false, arrow);
                toolsBar->removeArrow(arrow);
            }
        }
    }
}

void MakeHammockLayer::refreshMakeHammockData(int newStatus, bool)
{
    if (newStatus < 1 || newStatus > 11 || over()) return;
    status = newStatus;
    MakeHammockDataTable* table = DataManager::getInstance()->getMakeHammockDataTable();
    stepData = table != nullptr ? table->getMakeHammockData(newStatus) : nullptr;
    if (stepData == nullptr) {
        assertLine(kSourcePath, "refreshMakeHammockData", 600);
    } else if (toolsBar != nullptr && stepData->getToolsBarBG() != toolsBar->getToolsBarBGName()) {
        toolsBar->setToolsBarBG(stepData->getToolsBarBG(), false);
    }
    refreshToolsBar();
}

void MakeHammockLayer::refreshToolsBar()
{
    if (toolsBar != nullptr) toolsBar->removeFunctions([this] { addNewTools(); });
}

void MakeHammockLayer::addNewTools()
{
    if (stepData == nullptr || toolsBar == nullptr || over()) return;
    toolsBar->setVisible(true);
    checkpoint::fillTray(toolsBar, dragDelegate, stepData->functionList, [this] { enterFunctionCallBack(); });
}

void MakeHammockLayer::enterFunctionCallBack()
{
    if (stepData == nullptr || toolsBar == nullptr || over()) return;
    if (status == 9 || status == 11) {
        for (const std::string& id : stepData->functionList) {
            toolsBar->setFunctionHeartBeat(std::atoi(id.c_str()), nullptr, false);
        }
        return;
    }
    toolsBar->setFunctionHeartBeat(checkpoint::firstTool(stepData->functionList), nullptr, true);
}

eng::Node* MakeHammockLayer::hintNodeFor(int id)
{
    FunctionData* row = checkpoint::toolRow(id);
    if (row == nullptr) return nullptr;
    if (status == 4) {
        const std::size_t entry = clearedItems.empty() ? 0 : 1;
        if (entry >= row->endNode.size()) {
            assertLine(kSourcePath, "pickTool", 640);
            return nullptr;
        }
        return checkpoint::need(hookBG, row->endNode[entry], {kSourcePath, "pickTool", 643});
    }
    if (status == 5 || status == 6 || status == 7 || status == 9 || status == 11) {
        return checkpoint::need(hookBG, row->getExtraParam(), {kSourcePath, "pickTool", 646});
    }
    return nullptr;
}

void MakeHammockLayer::pickTool(int id)
{
    FunctionData* row = checkpoint::toolRow(id);
    QVDragToRectToolHelper* helper = toolsBar != nullptr ? toolsBar->getDragNode(id) : nullptr;
    if (row == nullptr || helper == nullptr || over()) return;
    if (status == 8 || status == 10) {
        refreshMakeHammockData(status + 1);
        return;
    }
    toolsBar->arrowVisible(true, nullptr);
    checkpoint::setIcon(helper, row->getTouchedIcon());
    eng::Node* hint = hintNodeFor(id);
    if (status == 11) setImage(hint, row->getTouchedIcon());
    if (status == 9) {
        eng::Node* first = row->endNode.empty() ? nullptr : checkpoint::seek(hookBG, row->endNode.front());
        setImage(first, row->getTouchedIcon());
        setImage(hint, row->getDisableIcon());
        checkpoint::blinkForever(first, 1.2f, 3);
    }
    checkpoint::blinkForever(hint, 1.2f, 3);
}

void MakeHammockLayer::resetTool(int id, float)
{
    FunctionData* row = checkpoint::toolRow(id);
    QVDragToRectToolHelper* helper = toolsBar != nullptr ? toolsBar->getDragNode(id) : nullptr;
    if (row == nullptr || helper == nullptr) return;
    toolsBar->arrowVisible(false, nullptr);
    checkpoint::setIcon(helper, row->getNormalIcon());
    stopAndHide(hintNodeFor(id));
    if (status == 9 && !row->endNode.empty()) stopAndHide(checkpoint::seek(hookBG, row->endNode.front()));
}

void MakeHammockLayer::lockTool(QVDragToRectToolHelper* helper, bool locked)
{
    if (helper == nullptr) return;
    if (locked) {
        helper->bBusy = true;
    } else {
        checkpoint::makeUsable(helper);
    }
}

void MakeHammockLayer::lockRow(bool locked)
{
    if (stepData == nullptr || toolsBar == nullptr) return;
    for (const std::string& id : stepData->functionList) lockTool(toolsBar->getDragNode(std::atoi(id.c_str())), locked);
}

void MakeHammockLayer::toolMatch(int id, eng::Node* endNode)
{
    FunctionData* row = checkpoint::toolRow(id);
    QVDragToRectToolHelper* helper = toolsBar != nullptr ? toolsBar->getDragNode(id) : nullptr;
    if (row == nullptr || helper == nullptr || endNode == nullptr || over()) return;
    eng::Node* icon = helper->getBaseNode();
    const bool cleared = std::find(clearedItems.begin(), clearedItems.end(), endNode) != clearedItems.end();
    switch (status) {
        case 1:
        case 2: {
            if (cleared) return;
            endNode->runAction(eng::FadeOut::create(0.3f));
            clearedItems.push_back(endNode);
            int targets = 0;
            for (eng::Node* target : helper->getEndRectNodes()) targets += target != nullptr ? 1 : 0;
            const int wanted = checkpoint::reachable(status == 1 ? 105 : 76, targets, "hammock clearing");
            if (static_cast<int>(clearedItems.size()) < wanted) return;
            unschedule(kClearKey);
            lockTool(helper, true);
            helper->backToOrigin();
            toolsBar->arrowVisible(false, nullptr);
            toolsBar->setVisible(false);
            groupCount = 0;
            showNextButtonAction();
            return;
        }
        case 3: {
            if (icon == nullptr || icon->getParent() == nullptr) return;
            lockTool(helper, true);
            icon->stopAllActions();
            icon->setScale(1.0f);
            const eng::Size end = endNode->getContentSize();
            const eng::Size iconSize = icon->getContentSize();
            icon->setPosition(checkpoint::positionIn(endNode, icon->getParent()) +
                              eng::Vec2(-end.width / 2 + iconSize.width / 2, -iconSize.height / 2));
            icon->runAction(eng::Sequence::create(
                eng::MoveBy::create(1.2f, eng::Vec2(end.width, 0)),
                eng::CallFunc::create([this, helper, endNode] { daoMoveCallBack(helper, endNode); })));
            daoRuns = 0;
            schedule([this](float dt) { daoMove(dt); }, 0.2f, eng::kRepeatForever, 0.2f, kRopeKey);
            return;
        }
        case 4: {
            if (cleared) return;
            const char* wanted = clearedItems.empty() ? "dc_sz_1" : "dc_sz_2";
            if (endNode->getName() != wanted) return;
            stopAndHide(endNode);
            lockTool(helper, true);
            moveOnto(id, helper, endNode);
            return;
        }
        case 5:
        case 6:
        case 7:
            if (icon != nullptr) icon->stopAllActions();
            stopAndHide(endNode);
            lockTool(helper, true);
            moveOnto(id, helper, endNode);
            return;
        case 9:
        case 11:
            lockTool(helper, true);
            stopAndHide(endNode);
            lockRow(true);
            if (status == 9) stopAndHide(hintNodeFor(id));
            moveOnto(id, helper, endNode);
            return;
        default: return;
    }
}

void MakeHammockLayer::moveOnto(int id, QVDragToRectToolHelper* helper, eng::Node* endNode)
{
    eng::Node* icon = helper->getBaseNode();
    if (icon == nullptr || icon->getParent() == nullptr) {
        moveCallBack(id, endNode);
        return;
    }
    // The tray may take the tool away while it glides (the next status came first): its
    // landing then only shows what it placed and never acts in the new status.
    const int started = status;
    icon->runAction(eng::Sequence::create(eng::MoveTo::create(1.0f, checkpoint::positionIn(endNode, icon->getParent())),
                                          eng::CallFunc::create([this, id, endNode, started] {
                                              if (status == started) {
                                                  moveCallBack(id, endNode);
                                              } else {
                                                  showPlaced(id, endNode);
                                              }
                                          })));
}

void MakeHammockLayer::showPlaced(int id, eng::Node* n)
{
    n->setVisible(true);
    if (id >= 308 && id <= 310) {
        if (eng::Node* tied = checkpoint::need(hookBG, n->getName() + "_q", {kSourcePath, "moveCallBack", 830})) {
            tied->setVisible(true);
        }
    }
}

void MakeHammockLayer::daoMove(float)
{
    if (++daoRuns > 6 || ropeIndex > 9) {
        unschedule(kRopeKey);
        return;
    }
    FunctionData* knife = checkpoint::toolRow(303);
    const std::string rope = "tm_" + std::to_string(ropeIndex);
    if (knife != nullptr) {
        setImage(node(rope, 780), knife->getExtraParam() + std::to_string(ropeIndex - 3) + "_3.png");
    } else {
        assertLine(kSourcePath, "daoMove", 782);
    }
    ++ropeIndex;
    if (daoRuns == 6) unschedule(kRopeKey);
}

void MakeHammockLayer::daoMoveCallBack(QVDragToRectToolHelper* helper, eng::Node* n)
{
    n->setVisible(false);
    helper->backToOrigin();
    if (toolsBar != nullptr) {
        toolsBar->arrowVisible(false, nullptr);
        toolsBar->setVisible(false);
    }
    showNextButtonAction();
}

void MakeHammockLayer::moveCallBack(int id, eng::Node* n)
{
    if (over()) return;
    QVDragToRectToolHelper* helper = toolsBar != nullptr ? toolsBar->getDragNode(id) : nullptr;
    FunctionData* row = checkpoint::toolRow(id);
    n->setVisible(true);
    eng::Node* icon = helper != nullptr ? helper->getBaseNode() : nullptr;
    if (row != nullptr) checkpoint::setIcon(helper, row->getNormalIcon());
    if (icon != nullptr) icon->setVisible(false);
    auto homeShown = [helper, icon] {
        if (icon != nullptr) icon->setVisible(true);
        if (helper != nullptr) helper->backToOrigin();
    };
    auto nextUnlessShown = [this] {
        eng::Node* next = checkpoint::seek(this, "NextButton");
        if (next == nullptr || !next->isVisible()) showNextButtonAction();
    };
    switch (status) {
        case 4:
            homeShown();
            if (clearedItems.empty() && n->getName() == "dc_sz_1") {
                clearedItems.push_back(n);
                lockTool(helper, false);
            } else if (clearedItems.size() == 1 && n->getName() == "dc_sz_2") {
                clearedItems.clear();
                refreshMakeHammockData(5);
            }
            break;
        case 5:
        case 6:
        case 7:
            showPlaced(id, n);
            if (id == 310) {
                refreshMakeHammockData(7);
            } else if (id == 307) {
                refreshMakeHammockData(6);
            } else if (id == 313) {
                showNextButtonAction();
            } else if (toolsBar != nullptr) {
                toolsBar->setFunctionHeartBeat(id + 1, nullptr, true);
            }
            break;
        case 9:
            if (eng::Node* hint = hintNodeFor(id)) hint->setVisible(true);
            homeShown();
            lockRow(false);
            nextUnlessShown();
            break;
        case 11:
            homeShown();
            lockRow(false);
            nextUnlessShown();
            break;
        default: break;
    }
}

void MakeHammockLayer::showNextButtonAction()
{
    if (toolsBar != nullptr) toolsBar->removeArrow(nullptr);
    clearedItems.clear();
    if (nextButtonPanel != nullptr) nextButtonPanel->setVisible(true);
    auto* next = dynamic_cast<eng::ui::Button*>(node("NextButton", 870));
    if (next == nullptr) return;
    const int language = deviceLanguageCode();
    if (language == 1 || language == 9) {
        const std::string image =
            std::string("Images/ui/common/button/ui_xr_next_") + (language == 1 ? "cn" : "jp") + ".png";
        next->loadTextureNormal(image);
        next->loadTexturePressed(image);
    }
    const float parentHeight = next->getParent() != nullptr ? next->getParent()->getContentSize().height : 0;
    next->setPositionY(parentHeight - KRAD::getAdHeight() - next->getContentSize().height / 2 -
                       KRSpread::getSafeAreaTop());
    next->setVisible(true);
    next->setScale(0.1f);
    next->runAction(eng::ScaleTo::create(0.4f, 1.0f));
    next->addClickEventListener([this](eng::Ref*) { nextButtonCallBack(); });
}

void MakeHammockLayer::nextButtonCallBack()
{
    if (over()) return;
    if (eng::Node* next = checkpoint::seek(this, "NextButton")) next->setVisible(false);
    if (nextButtonPanel != nullptr) nextButtonPanel->setVisible(false);
    switch (status) {
        case 1:
            for (const char* name : {"TM_Three", "ThreeEndPanel"}) {
                if (eng::Node* n = checkpoint::need(clearPanel, name, {kSourcePath, "nextButtonCallBack", 897})) {
                    n->setVisible(false);
                }
            }
            for (const char* name : {"TM_Six", "SixEndPanel"}) {
                if (eng::Node* n = checkpoint::need(clearPanel, name, {kSourcePath, "nextButtonCallBack", 902})) {
                    n->setVisible(true);
                }
            }
            startClearing(2);
            break;
        case 2:
            if (eng::Node* line = checkpoint::need(clearPanel, "xian", {kSourcePath, "nextButtonCallBack", 909})) {
                line->setVisible(true);
            }
            refreshMakeHammockData(3);
            break;
        case 3: showDcInfo(); break;
        case 7: refreshMakeHammockData(9); break;
        case 9: refreshMakeHammockData(11); break;
        case 11:
            if (toolsBar != nullptr) toolsBar->setVisible(false);
            ended = true;
            if (checkpoint != nullptr) checkpoint->finishGame(true);
            break;
        default: break;
    }
}

}  // namespace qv
