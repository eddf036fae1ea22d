/*
 * Drops fruit and other items at random places and scores those that touch the basket carried by a
 * character the player drags. The count-down event leads to resetData, which clears the last
 * round, hooks up the touches and starts two schedules: gameUpdate drains the bar and drops items,
 * and update tests for catches on every frame. A catch goes through addNum, which changes the
 * counts and the face and may end the round. gameOver sets the ended flag, which makes both
 * schedules and addNum do nothing until resetData clears it, and a lost round can be started again
 * with the button.
 */
#include "Game/Checkpoint/CatchFruits/CatchFruitsLayer.h"

#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/Checkpoint/LevelSupport.h"
#include "Game/DataTable/DataManager.h"
#include "Game/GameDefine.h"
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "engine/WidgetsMore.h"
#include "extension/utils/SoundManager.h"
#include "template/services/KRSpread.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(CatchFruitsLayer)

CHECKPOINT_REGISTER_LEVEL(7, CatchFruitsLayer)

namespace {
const char* const kSourcePath = "jni/../../../Classes/Game/Checkpoint/CatchFruits/CatchFruitsLayer";
const char* const kLayout = "Ccs/Checkpoint/CatchFruits/CatchFruitsLayer.csb";
const char* const kJsg = "Images/ui/jsg/";
// The key that ties the scheduled gameUpdate to the unschedule call in stopPlay.
const char* const kTimer = "gameUpdate";

// One possible drop. The name is put on the sprite and addNum compares it as text, so a name
// changed here must be changed there too.
struct Kind {
    const char* image;
    const char* name;
};
// Draws 0 to 13; 14 drops nothing.
const Kind kKinds[] = {
    {"jsg_jw_l.png", "pear"},   {"jsg_jw_l.png", "pear"},        {"jsg_jw_l.png", "pear"},
    {"jsg_jw_l.png", "pear"},   {"jsg_jw_l.png", "pear"},        {"jsg_jw_pg.png", "apple"},
    {"jsg_jw_pg.png", "apple"}, {"jsg_jw_pg.png", "apple"},      {"jsg_jw_pg.png", "apple"},
    {"jsg_jw_pg.png", "apple"}, {"jsg_jw_bad_l.png", "badpear"}, {"jsg_jw_bad_pg.png", "badapple"},
    {"jsg_jw_yz1.png", "yz1"},  {"jsg_jw_yz2.png", "yz2"},
};
}  // namespace

// The touch callbacks hold a pointer to this layer, so the listener must be gone before the layer
// is. After cleanup has already removed it, this call does nothing.
CatchFruitsLayer::~CatchFruitsLayer()
{
    removeTouchListener();
}

CatchFruitsLayer* CatchFruitsLayer::layerWithCSLoader()
{
    return dynamic_cast<CatchFruitsLayer*>(QVCSLoader::createNodeWithSafeAreaSize(kLayout));
}

float CatchFruitsLayer::drawX(std::mt19937& engine, float left, float right)
{
    // The distribution requires left <= right. A reversed range shrinks to its left end: 300 to
    // 200 gives 300.
    if (right < left) right = left;
    return std::uniform_real_distribution<float>(left, right)(engine);
}

// Sets the layer up without starting play; the round's own state is made in resetData. For nodes
// under the same parent, the drawing order is falling items 20, UpPanel 100, DownPanel 101 and
// BeginPanel 102, so items pass behind the panels.
void CatchFruitsLayer::initAndOpen(CheckpointBase* owner)
{
    checkpoint = owner;
    toolsBar = owner != nullptr ? owner->toolsBarLayer : nullptr;
    ended = false;
    background = checkpoint::need(this, "Bg", {kSourcePath, "initAndOpen", 80});
    if (background != nullptr) QVUIHelper::getInstance()->fixNodeToFullScreen(background);
    gameState = kReady;
    if (eng::Node* up = checkpoint::need(this, "UpPanel", {kSourcePath, "initAndOpen", 84})) up->setLocalZOrder(100);
    if (eng::Node* down = checkpoint::need(this, "DownPanel", {kSourcePath, "initAndOpen", 85}))
        down->setLocalZOrder(101);
}

void CatchFruitsLayer::onEnter()
{
    eng::Layer::onEnter();
    listeners.listen(kGameStartEvent, [this](eng::EventCustom* event) { startGameCallBack(event); });
    listeners.listen(kCountDownOverEvent, [this](eng::EventCustom* event) { countdownCallBack(event); });
}

void CatchFruitsLayer::onExit()
{
    eng::Layer::onExit();
    listeners.removeAll();
}

void CatchFruitsLayer::cleanup()
{
    removeTouchListener();  // the level ends here; a scene pushed over it only pauses it
    eng::Layer::cleanup();
}

// The dispatcher is remembered from the time of adding, so removal goes to the one that holds the
// listener. Both pointers are cleared, which makes repeated calls harmless.
void CatchFruitsLayer::removeTouchListener()
{
    if (touchListener != nullptr && dispatcher != nullptr) dispatcher->removeEventListener(touchListener);
    touchListener = nullptr;
    dispatcher = nullptr;
}

// Screens with a top inset get their own intro timeline. Play does not begin here but when the
// count-down event arrives.
void CatchFruitsLayer::startGameCallBack(eng::EventCustom*)
{
    const char* intro = KRSpread::getSafeAreaTop() != 0 ? "StartX" : "Start";
    checkpoint::playTimeline(this, kLayout, intro, {kSourcePath, "startGameCallBack", __LINE__}, [this] {
        if (checkpoint != nullptr) checkpoint->countdown();
    });
}

void CatchFruitsLayer::countdownCallBack(eng::EventCustom*)
{
    resetData();
}

void CatchFruitsLayer::showCount(const char* label, int count)
{
    if (auto* atlas = dynamic_cast<eng::ui::TextAtlas*>(checkpoint::seek(this, label))) {
        atlas->setString(std::to_string(count));
    }
}

void CatchFruitsLayer::resetData()
{
    // Each round starts clean: the end of the last one (its flag, its state, what was still
    // falling, the character and the top panel sent away) is undone here.
    ended = false;
    gameState = kReady;
    appleCount = pearCount = stepCount = faceState = 0;
    faceBusy = hitBeehive = false;
    for (eng::Sprite* item : fallingItems) {
        item->stopAllActions();
        item->removeFromParent();
    }
    fallingItems.clear();
    // The first call, made after the intro, records where these two nodes stand; later calls bring
    // them back there. It therefore has to run before the end of a round moves them.
    putBack("role", roleHome);
    putBack("UpPanel", upPanelHome);
    random.seed(static_cast<std::mt19937::result_type>(checkpoint::nextSeed()));
    beginPanel = checkpoint::need(this, "BeginPanel", {kSourcePath, "resetData", 140});
    if (beginPanel != nullptr) {
        QVUIHelper::getInstance()->fixNodeWithContentMode(beginPanel, this, QVUIHelper::kContentModeFill);
        beginPanel->setLocalZOrder(102);
    }
    beginButton = checkpoint::need(this, "BeginButton", {kSourcePath, "resetData", 145});
    if (auto* button = dynamic_cast<eng::ui::Button*>(beginButton)) {
        button->addClickEventListener([this](eng::Ref*) { buttonCallBack(); });
    }
    role = checkpoint::need(this, "role", {kSourcePath, "resetData", 149});
    // Two listeners would move the character twice for each drag.
    removeTouchListener();  // a replay adds it again
    if (role != nullptr) {
        touchListener = eng::EventListenerTouchOneByOne::create();
        touchListener->setSwallowTouches(true);
        touchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return TouchBegan(t, e); };
        touchListener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { TouchMoved(t, e); };
        touchListener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { TouchEnded(t, e); };
        dispatcher = getEventDispatcher();
        dispatcher->addEventListenerWithSceneGraphPriority(touchListener, role);
    }
    timerBar =
        dynamic_cast<eng::ui::LoadingBar*>(checkpoint::need(this, "LoadingBar", {kSourcePath, "resetData", 161}));
    if (timerBar != nullptr) timerBar->setPercent(100);
    showCount("appleNumber", 0);
    showCount("pearNumber", 0);
    getMaxNum();
    schedule([this](float dt) { gameUpdate(dt); }, 0.5f, kTimer);
    scheduleUpdate();
}

// The first call for a node stores its position and leaves it alone. Later calls stop its actions
// before moving it, since a running move would carry it off again.
void CatchFruitsLayer::putBack(const char* name, Home& home)
{
    eng::Node* n = checkpoint::seek(this, name);
    if (n == nullptr) return;
    if (!home.kept) {
        home.kept = true;
        home.position = n->getPosition();
        return;
    }
    n->stopAllActions();
    n->setPosition(home.position);
}

// Works out the range of x in which items may fall, from the inner edges of the two end panels
// plus a margin of 16. A left panel centred at 20 and 40 wide gives 20 + 20 + 16 = 56; a right one
// centred at 700 with the same width gives 700 - 20 - 16 = 664.
void CatchFruitsLayer::getMaxNum()
{
    eng::Node* left = checkpoint::need(this, "leftEndPanel", {kSourcePath, "getMaxNum", 172});
    eng::Node* right = checkpoint::need(this, "rightEndPanel", {kSourcePath, "getMaxNum", 173});
    leftLimitX = left != nullptr ? checkpoint::worldPosition(left).x + left->getContentSize().width / 2 + 16 : 0;
    rightLimitX = right != nullptr ? checkpoint::worldPosition(right).x - right->getContentSize().width / 2 - 16
                                   : getContentSize().width;
    if (rightLimitX < leftLimitX) {
        eng::log("fruit range %f to %f: every fruit falls at its left end", leftLimitX, rightLimitX);
    }
}

void CatchFruitsLayer::stopPlay()
{
    unscheduleUpdate();
    unschedule(kTimer);
}

// Lets an item fall from the top edge of the background to just below 0. The list holds plain
// pointers while the layer keeps the sprites alive as children, and both caught and missed items
// stay in it until the next resetData.
void CatchFruitsLayer::spawn(const std::string& image, const std::string& name, float x, float seconds)
{
    eng::Sprite* item = eng::Sprite::create(std::string(kJsg) + image);
    if (item == nullptr) {
        assertLine(kSourcePath, "gameUpdate", 200);
        return;
    }
    // Scale counts because the background was fitted to the screen. With its centre at 500, a
    // height of 1000 and a scale of 1.2, the top is 500 + 1200 / 2 = 1100.
    const float top = background != nullptr ? background->getPositionY() +
                                                  background->getContentSize().height * background->getScaleY() / 2
                                            : getContentSize().height;
    item->setName(name);
    item->setPosition(eng::Vec2(x, top));
    addChild(item, 20);
    item->runAction(eng::MoveTo::create(seconds, eng::Vec2(x, -20)));
    fallingItems.push_back(item);
}

void CatchFruitsLayer::gameUpdate(float)
{
    if (ended) return;
    ++stepCount;
    // The bar is tested before it is drained, so a full bar at 0.5 percent a tick is empty after
    // 200 ticks and the next tick ends the round.
    if (timerBar == nullptr || timerBar->getPercent() <= 0) {
        stopPlay();
        gameOver();
        return;
    }
    timerBar->setPercent(timerBar->getPercent() - 0.5f);
    const float x = drawX(random, leftLimitX, rightLimitX);
    // Both ends are included, giving 15 equally likely draws: 5 in 15 for a pear, 5 in 15 for an
    // apple and 1 in 15 for each other item and for no drop.
    const int kind = std::uniform_int_distribution<int>(0, 14)(random);
    const float seconds = std::uniform_real_distribution<float>(1.0f, 4.0f)(random);
    if (kind < 14) {
        const Kind& k = kKinds[kind];
        // The last two table entries fall at a fixed speed; the others take between 1 and 4
        // seconds.
        const bool leaf = kind >= 12;
        spawn(k.image, k.name, x, leaf ? 3.0f : seconds);
    }
    // Every twentieth tick drops this item on top of the random one.
    if (stepCount == 20) {
        spawn("jsg_jw_bad_mfw_1.png", "mfw", x, 3.0f);
        // spawn adds nothing when its picture is missing, and the last item would then be a
        // different one, so the name is checked before the frames are looped on it.
        if (!fallingItems.empty() && fallingItems.back()->getName() == "mfw") {
            checkpoint::loopFrames(fallingItems.back(), {std::string(kJsg) + "jsg_jw_bad_mfw_", 1, 2, 0.2f},
                                   {kSourcePath, "gameUpdate", __LINE__});
        }
        stepCount = 0;
    }
}

void CatchFruitsLayer::update(float)
{
    if (ended) return;
    eng::Node* basket = checkpoint::seek(role, "endPanel");
    if (basket == nullptr || basket->getParent() == nullptr) return;
    const eng::Rect box = basket->getBoundingBox();
    // Index loop: a catch may end the game, never add to the list.
    for (std::size_t i = 0; i < fallingItems.size() && !ended; ++i) {
        eng::Sprite* item = fallingItems[i];
        if (item->getParent() == nullptr) continue;
        // The basket's box is given in its parent's space, so the item's position is taken through
        // world space into that same space before the two are compared.
        const eng::Vec2 at =
            basket->getParent()->convertToNodeSpace(item->getParent()->convertToWorldSpace(item->getPosition()));
        const eng::Size itemSize = item->getBoundingBox().size;
        if (!eng::Rect(at.x - 20, at.y, itemSize.width, itemSize.height).intersectsRect(box)) continue;
        item->stopAllActions();
        // Caught items stay in the list, and hiding them is what keeps an overlap over several
        // frames from scoring more than once.
        if (item->isVisible()) {
            item->setVisible(false);
            addNum(item);
        }
    }
}

// Scores one caught item by its name. Good fruit raises its count, bad fruit lowers it but not
// below 0, the two "yz" items change just the face, and "mfw" ends the round at once as a loss.
void CatchFruitsLayer::addNum(eng::Sprite* sprite)
{
    if (ended || sprite == nullptr) return;
    const std::string& name = sprite->getName();
    // faceState and faceBusy are set and cleared together. While a face is showing, a later catch
    // cannot change its mood: a bad apple caught during the happy face replays the happy one.
    auto setFace = [this](int state) {
        if (!faceBusy) {
            faceState = state;
            faceBusy = true;
        }
    };
    SoundManager* sound = SoundManager::getInstance();
    if (name == "apple" || name == "pear") {
        int& count = name == "apple" ? appleCount : pearCount;
        ++count;
        showCount(name == "apple" ? "appleNumber" : "pearNumber", count);
        playNumAction(true);
        sound->playSound("sound/good.mp3", 0);
        setFace(1);
    } else if (name == "badapple" || name == "badpear") {
        int& count = name == "badapple" ? appleCount : pearCount;
        if (count > 0) --count;
        showCount(name == "badapple" ? "appleNumber" : "pearNumber", count);
        playNumAction(false);
        sound->playSound("sound/full_game_out.mp3", 0);
        setFace(2);
    } else if (name == "yz1" || name == "yz2") {
        setFace(2);
    } else if (name == "mfw") {
        hitBeehive = true;
        sound->playSound("sound/virusDead1.mp3", 0);
        stopPlay();
        gameOver();
        return;
    }
    eng::Sprite* face = dynamic_cast<eng::Sprite*>(checkpoint::seek(this, "bq"));
    if (face != nullptr && faceState != 0) {
        // Also drops the pending callback of the earlier face, so bqCallBack runs after the new
        // one rather than in the middle of it.
        face->stopAllActions();
        const char* mood = faceState == 1 ? "happy" : "sad";
        const std::string prefix = std::string(kJsg) + "jsg_rw_" + mood + "_";
        face->setTexture(prefix + "1.png");
        face->setVisible(true);
        checkpoint::playFrames(face, {prefix, 1, 2, 0.4f}, {kSourcePath, "addNum", __LINE__}, [this] { bqCallBack(); });
    } else if (face != nullptr && faceState == 0) {
        face->setVisible(false);
    } else if (face == nullptr && faceBusy) {
        // No animation will run to release the lock, so it is released here; otherwise faceBusy
        // would stay set for the rest of the round.
        bqCallBack();
    }
    // The round is won on the spot at 13 apples and 15 pears, without waiting for the bar.
    if (appleCount > 12 && pearCount > 14) {
        stopPlay();
        gameOver();
    }
}

void CatchFruitsLayer::bqCallBack()
{
    if (eng::Node* face = checkpoint::seek(this, "bq")) face->setVisible(false);
    faceState = 0;
    faceBusy = false;
}

// Shows a short effect above the basket, from pictures 1 to 3 for a gain or 4 to 6 for a loss. As
// a child of the basket it follows the character, and its callback removes it.
void CatchFruitsLayer::playNumAction(bool good)
{
    eng::Node* basket = checkpoint::seek(role, "endPanel");
    const int first = good ? 1 : 4;
    const std::string prefix = std::string(kJsg) + "jsg_ui_sz_";
    eng::Sprite* number = eng::Sprite::create(prefix + std::to_string(first) + ".png");
    if (basket == nullptr || number == nullptr) {
        assertLine(kSourcePath, "playNumAction", 300);
        return;
    }
    const eng::Size basketSize = basket->getContentSize();
    number->setPosition(eng::Vec2(basketSize.width * 0.5f, basketSize.height + number->getContentSize().height / 2));
    basket->addChild(number);
    checkpoint::playFrames(number, {prefix, first, first + 2, 0.6f}, {kSourcePath, "playNumAction", __LINE__},
                           [this, number] { actionCallBack(number); });
}

void CatchFruitsLayer::actionCallBack(eng::Node* sprite)
{
    sprite->setVisible(false);
    sprite->removeFromParent();
}

// Ends the round once; the bar, the counts and the beehive can all lead here, and the first call
// decides. BeginPanel comes back as the result panel with either the finish or the restart
// picture. The character walks off to x 1500, which putBack undoes on a replay.
void CatchFruitsLayer::gameOver()
{
    if (ended) return;
    ended = true;
    stopPlay();
    if (beginPanel != nullptr) {
        beginPanel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        beginPanel->setPosition(eng::Vec2(getContentSize().width / 2, getContentSize().height / 2));
        beginPanel->setVisible(true);
    }
    const bool win = appleCount > 12 && pearCount > 14 && !hitBeehive;
    if (eng::Node* finish = checkpoint::seek(this, "finishLan")) finish->setVisible(win);
    if (eng::Node* restart = checkpoint::seek(this, "restartLan")) restart->setVisible(!win);
    checkpoint::playTimeline(this, kLayout, "End", {kSourcePath, "gameOver", __LINE__}, nullptr);
    if (role != nullptr) role->runAction(eng::MoveTo::create(1.0f, eng::Vec2(1500, role->getPositionY())));
    gameState = win ? kWon : kLost;
    if (checkpoint != nullptr) checkpoint->finishGame(win);
}

void CatchFruitsLayer::buttonCallBack()
{
    // A lost round may be played again; a won one may not.
    if (gameState != kReady && gameState != kLost) return;
    if (beginPanel != nullptr) beginPanel->setVisible(false);
    stopAllActions();  // the end timeline of the last round
    // Has to follow the stop above, or the old end timeline could move nodes that putBack has just
    // returned to their places.
    resetData();
    schedule([this](float dt) { gameUpdate(dt); }, 1.0f, kTimer);
    scheduleUpdate();
}

// Accepts a touch that starts on the character. With swallowing on, returning true keeps that
// touch from listeners behind, while false lets it reach them.
bool CatchFruitsLayer::TouchBegan(eng::Touch* touch, eng::Event*)
{
    if (role == nullptr || role->getParent() == nullptr) return false;
    eng::Vec2 at = touch->getLocation();
    // The bottom inset is taken off before the hit test: a touch at 300 with an inset of 34 is
    // tested at 266.
    at.y -= KRSpread::getSafeAreaBottom();
    return role->getBoundingBox().containsPoint(role->getParent()->convertToNodeSpace(at));
}

// Moves the character sideways by the finger's own movement, so it does not jump to the finger.
// Nothing moves while BeginPanel is visible or after the round has ended.
void CatchFruitsLayer::TouchMoved(eng::Touch* touch, eng::Event*)
{
    if (role == nullptr || (beginPanel != nullptr && beginPanel->isVisible()) || gameState == kLost ||
        gameState == kWon) {
        return;
    }
    const float x = role->getPositionX() + touch->getDelta().x;
    // A step that would leave the screen is dropped whole, not cut short: on a width of 720, a
    // move of 15 from 710 leaves the character at 710.
    if (x > 0 && x < eng::Director::getInstance()->getVisibleSize().width) role->setPositionX(x);
}

void CatchFruitsLayer::TouchEnded(eng::Touch*, eng::Event*) {}

// No tool is dragged in this level, so this and resetTool just report an id that has no row in the
// tool table.
void CatchFruitsLayer::pickTool(int id)
{
    if (checkpoint::toolRow(id) == nullptr) assertLine(kSourcePath, "pickTool", 360);
}

void CatchFruitsLayer::resetTool(int id, float)
{
    if (checkpoint::toolRow(id) == nullptr) assertLine(kSourcePath, "resetTool", 365);
}

void CatchFruitsLayer::toolMatch(int id, eng::Node*)
{
    if (checkpoint::toolRow(id) == nullptr) assertLine(kSourcePath, "toolMatch", 370);
    if (toolsBar != nullptr) toolsBar->getDragNode(id);
}

}  // namespace qv
