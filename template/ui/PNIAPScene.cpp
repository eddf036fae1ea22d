/*
 * Sizes the base scene to the safe area, turns platform results into coins, events and overridable
 * hooks, and opens two popups. A platform callback stores its values in members and starts a short
 * timer, whose step reads them back and calls the matching "Next" hook. Listeners live from
 * onEnter to onExit. Both popups are added to the scene's parent, so they need the scene to be
 * attached, and their member pointers double as the "already open" flags.
 */
#include "template/ui/PNIAPScene.h"

#include <string>

#include "engine/Director.h"
#include "engine/Extensions.h"
#include "engine/NotificationCenter.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/Trace.h"
#include "template/jni/KRJni.h"
#include "template/services/CoinService.h"
#include "template/services/GameRewardService.h"
#include "template/services/KRAD.h"
#include "template/services/KRSpread.h"
#include "template/ui/CPPopLayer.h"
#include "template/ui/MoreGames.h"
#include "template/ui/QVWarningPopLayer.h"

// The extern declaration in the header gives this constant external linkage; without that include,
// a const at namespace scope would be local to this source.
const char* const kInstallShortcutAddToScreen = "INSTALL_SHORTCUT_ADD_TO_SCREEN";

namespace {

const char* const kWatchVideoFinishedEvent = "kWatchVideoFinishedEvent";
const int kPopLayerZ = 1000;
const int kTouchUpInside = static_cast<int>(eng::ext::Control::EventType::TOUCH_UP_INSIDE);

}  // namespace

bool PNKeyPadScence::init()
{
    if (!eng::Layer::init()) {
        return false;
    }
    keyFlag = false;
    setKeypadEnabled(true);
    return true;
}

void PNKeyPadScence::onKeyReleased(eng::KeyCode code, eng::Event*)
{
    // Back, backspace and return all count as a request to leave; other keys are ignored.
    if (code == eng::KeyCode::KEY_BACK || code == eng::KeyCode::KEY_BACKSPACE || code == eng::KeyCode::KEY_RETURN) {
        showExitConfirmDlgJNI();
    }
}

PNIAPScene::~PNIAPScene()
{
    // Null when init failed before the layer was made; otherwise this gives back the reference
    // init took.
    if (adBarLayer != nullptr) {
        adBarLayer->release();
    }
}

bool PNIAPScene::init()
{
    if (!PNKeyPadScence::init()) {
        return false;
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The insets come off the height: a window 1136 high with insets of 40 and 30 leaves 1066. The
    // position set below then lifts the layer by the bottom inset, which works as a plain offset
    // because the anchor is the lower left corner.
    setContentSize(eng::Size(win.width, win.height - KRSpread::getSafeAreaTop() - KRSpread::getSafeAreaBottom()));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(eng::Vec2(0, 0));
    float top = 0, bottom = 0, left = 0, right = 0;
    KRSpread::getSafeAreaInsets(top, bottom, left, right);
    setPosition(eng::Vec2(left, bottom));
    shortcutLayer = nullptr;
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    adBarLayer = eng::Layer::create();
    if (adBarLayer == nullptr) {
        return false;
    }
    // The layer has no parent until addAdBarLayer runs, so the scene holds its own reference,
    // released in the destructor.
    adBarLayer->retain();
    adHeight = KRAD::getAdHeight();
    return true;
}

// Each entry registers a fresh pair of listeners and onExit drops both, so a scene that leaves and
// returns doesn't hear an event twice.
void PNIAPScene::onEnter()
{
    PNKeyPadScence::onEnter();
    rewardListener = keepCustomListener(kWatchVideoFinishedEvent,
                                        [this](eng::EventCustom* event) { onWatchVideoFinishedEvent(event); });
    shortcutListener = keepCustomListener(kInstallShortcutAddToScreen,
                                          [this](eng::EventCustom* event) { willShowAddToShortcut(event); });
}

eng::EventListenerCustom* PNIAPScene::keepCustomListener(const std::string& name,
                                                         const std::function<void(eng::EventCustom*)>& callback)
{
    eng::EventListenerCustom* listener = getEventDispatcher()->addCustomEventListener(name, callback);
    listener->retain();
    return listener;
}

// Takes the pointer by reference so that it can be cleared: a second call on the same member finds
// null and does nothing.
void PNIAPScene::dropListener(eng::EventListenerCustom*& listener)
{
    if (listener == nullptr) {
        return;
    }
    // After a dispatcher reset the listener is no longer registered, and only the scene's own
    // reference is left to give back. The release has to come last, since it may destroy the
    // listener.
    if (listener->isRegistered()) getEventDispatcher()->removeEventListener(listener);
    listener->release();
    listener = nullptr;
}

void PNIAPScene::onExit()
{
    PNKeyPadScence::onExit();
    // Cancels a prompt that was asked for less than half a second before the exit, so this timer
    // can't open it once the scene has left.
    unschedule("showAddToShortcut");
    dropListener(rewardListener);
    dropListener(shortcutListener);
}

void PNIAPScene::receivedRewardFromBee7(int amount)
{
    qv::Singleton<CoinService>::getInstance()->addCoins(amount);
}

void PNIAPScene::didCloseRewardFromBee7(int amount)
{
    // The timer callback receives only the elapsed time, so the amount travels in a member. The
    // step reads it when the timer fires and therefore sees the latest value stored.
    offerAmount = amount;
    scheduleOnce([this](float dt) { didCloseRewardFromBee7TypeNext(dt); }, 0.1f, "didCloseRewardFromBee7TypeNext");
}

void PNIAPScene::didCloseRewardFromBee7TypeNext(float)
{
    didCloseRewardFromBee7Next(offerAmount);
}

// The coins are added at once; only the hook waits for the timer. It takes the success flag as an
// int, so true arrives as 1 and false as 0.
void PNIAPScene::receivedRewardFromWebGameSuccessorFail(bool success, int amount)
{
    webGameAmount = amount;
    qv::Singleton<CoinService>::getInstance()->addCoins(amount);
    webGameSuccess = success;
    scheduleOnce([this](float dt) { didCloseRewardFromWebGameTypeNext(dt); }, 0.1f,
                 "didCloseRewardFromWebGameTypeNext");
}

void PNIAPScene::didCloseRewardFromWebGameTypeNext(float)
{
    receivedRewardFromWebGameNext(webGameSuccess, webGameAmount);
}

void PNIAPScene::showMoregamesLayer()
{
    qv::tpl::showMoreGames("The Free Apps have not been loaded. Please try again later!", "Loading More Free Apps...");
}

// Control runs from here through the 0.1 second timer to videoDismissTypeNext, which posts the
// coin refresh and then calls videoDismissNext with the stored amount.
void PNIAPScene::videoDismiss(int amount)
{
    videoAmount = amount;
    scheduleOnce([this](float dt) { videoDismissTypeNext(dt); }, 0.1f, "videoDismissTypeNext");
}

void PNIAPScene::videoDismissTypeNext(float)
{
    eng::NotificationCenter::getInstance()->postNotification("VIDEO_FINISHED_NEED_REFRESH_COINS");
    videoDismissNext(videoAmount);
}

void PNIAPScene::videoDismissNext(int)
{
    // One dialog at a time, and none while the scene has no parent to hold it.
    if (warningLayer != nullptr || getParent() == nullptr) {
        return;
    }
    WarningPopLayer* dialog = WarningPopLayer::create();
    WendaroDraw::CPPopUpPopLayer* pop =
        WendaroDraw::CPPopUpPopLayer::create(getContentSize().width, getContentSize().height);
    if (dialog == nullptr || pop == nullptr) {
        return;
    }
    dialog->setVideoTitle();
    // OK and cancel do the same here: either one closes the dialog through popLayerClose.
    for (eng::ext::ControlButton* button : {dialog->getOKButton(), dialog->getCancleButton()}) {
        button->setVisible(true);
        button->addControlEventListener(
            [this](eng::Ref* sender, eng::ext::Control::EventType) { popLayerClose(sender, 0); }, kTouchUpInside);
    }
    pop->setSubNode(dialog);
    pop->ignoreAnchorPointForPosition(false);
    pop->setAnchorPoint(eng::Vec2(0, 0));
    pop->setPosition(eng::Vec2(0, 0));
    // The popup becomes a sibling of the scene, not a child, and is stacked by its z-order of 1000
    // among the parent's children.
    getParent()->addChild(pop, kPopLayerZ);
    pop->show(true);
    warningLayer = pop;
}

void PNIAPScene::popLayerClose(eng::Ref*, int)
{
    if (warningLayer == nullptr) {
        return;
    }
    warningLayer->hide(true, true);
    // Cleared as soon as hiding starts, so a second press returns early and a later video can open
    // a new dialog.
    warningLayer = nullptr;
}

// Only schedules the prompt. The event listener passes its event as the sender, which isn't used.
void PNIAPScene::willShowAddToShortcut(eng::Ref*)
{
    if (shortcutLayer != nullptr) {
        return;
    }
    scheduleOnce([this](float dt) { showAddToShortcut(dt); }, 0.5f, "showAddToShortcut");
}

void PNIAPScene::showAddToShortcut(float)
{
    // Both conditions are tested when the timer fires, because half a second has passed since the
    // request and the scene may have gained a prompt or lost its parent meanwhile.
    if (shortcutLayer != nullptr || getParent() == nullptr) {
        return;
    }
    eng::Layer* content = eng::Layer::create();
    eng::Sprite* panel = eng::Sprite::create("ImagesExtension/adModule/shortCut/ui_tkt.png");
    if (content == nullptr || panel == nullptr) {
        return;
    }
    const eng::Size& size = content->getContentSize();
    panel->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    panel->setName("ShortcutPanel");
    content->addChild(panel);
    const eng::Size& panelSize = panel->getContentSize();
    // A button that can't be made is left out and the prompt still opens. Positions are fractions
    // of the panel's size: on a panel 500 wide, the close button sits at x = 467.
    if (eng::ext::ControlButton* close = imageButton("ImagesExtension/adModule/shortCut/ui_gb.png", nullptr)) {
        close->setName("ShortcutClose");
        close->setPosition(eng::Vec2(panelSize.width * 0.934f, panelSize.height * 0.95f));
        close->addControlEventListener(
            [this](eng::Ref* sender, eng::ext::Control::EventType) { closeAddToShortcut(sender, 0); }, kTouchUpInside);
        panel->addChild(close);
    }
    if (eng::ext::ControlButton* add = imageButton("ImagesExtension/adModule/shortCut/ui_btn_1.png",
                                                   "ImagesExtension/adModule/shortCut/ui_btn_2.png")) {
        add->setName("ShortcutAdd");
        add->setPosition(eng::Vec2(panelSize.width * 0.5f, panelSize.height * 0.25f));
        add->addControlEventListener(
            [this](eng::Ref* sender, eng::ext::Control::EventType) { addToShortcut(sender, 0); }, kTouchUpInside);
        panel->addChild(add);
    }
    WendaroDraw::CPPopUpPopLayer* pop =
        WendaroDraw::CPPopUpPopLayer::create(getContentSize().width, getContentSize().height);
    if (pop == nullptr) {
        return;
    }
    pop->setSubNode(content);
    pop->ignoreAnchorPointForPosition(false);
    pop->setAnchorPoint(eng::Vec2(0, 0));
    pop->setPosition(eng::Vec2(0, 0));
    pop->setName("AddToShortcutLayer");
    getParent()->addChild(pop, kPopLayerZ);
    pop->show(true);
    // Paused only once the popup is really up, so the early returns above leave the ad running.
    // closeAddToShortcut resumes it, and its null check keeps one resume for each pause.
    KRAD::pauseNativeAD();
    shortcutLayer = pop;
}

void PNIAPScene::addToShortcut(eng::Ref* sender, int event)
{
    // The request goes out first, then the prompt closes the same way as with the close button.
    KRSpread::addToScreen();
    closeAddToShortcut(sender, event);
}

void PNIAPScene::closeAddToShortcut(eng::Ref*, int)
{
    if (shortcutLayer == nullptr) {
        return;
    }
    shortcutLayer->hide(true, true);
    shortcutLayer = nullptr;
    KRAD::resumeNativeAD();
}

void PNIAPScene::onWatchVideoFinishedEvent(eng::EventCustom*)
{
    const GameRewardService::RewardType type = GameRewardService::getInstance()->getCurrentRewardType();
    auto* dispatcher = getEventDispatcher();
    // Both video rewards start the diamond animation, and the daily bonus also announces itself
    // with a second event. Any other reward type is ignored here.
    if (type == GameRewardService::kRewardDiamondsByVideo) {
        dispatcher->dispatchCustomEvent("onCreateDiamondAnimation");
    } else if (type == GameRewardService::kRewardDailyBonusByVideo) {
        dispatcher->dispatchCustomEvent("onCreateDiamondAnimation");
        dispatcher->dispatchCustomEvent("VIDEO_DAILY_BONUS_TODAY");
    }
}

void PNIAPScene::addAdBarLayer()
{
    // Repeated calls are harmless: the layer is added only while it has no parent and the scene
    // has one.
    if (adBarLayer->getParent() == nullptr && getParent() != nullptr) {
        getParent()->addChild(adBarLayer, 5);
    }
}

void PNIAPScene::closeDailyBonus()
{
    eng::NotificationCenter::getInstance()->postNotification("DAILYBONUS_FINISHED");
}

// The caller gets a node in every case, even an empty one, and has to add it to the tree itself.
eng::Node* PNIAPScene::creatPicNum(int value)
{
    eng::Node* node = eng::Node::create();
    if (value <= 0) {
        return node;
    }
    const std::string digits = std::to_string(value);
    const float n = static_cast<float>(digits.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::string path = "extensions/adModule/dropPublic/ui_level_" + std::string(1, digits[i]) + ".png";
        eng::Sprite* digit = eng::Sprite::create(path);
        if (digit == nullptr) {
            // A missing image leaves a gap, because the other digits take their places from their
            // own index.
            continue;
        }
        const float k = static_cast<float>(i + 1);
        // For 25 with images 20 wide, n is 2: the first digit lands at 20 * (1 - 0.5 - 1) = -10
        // and the second at 20 * (2 - 0.5 - 1) = 10, so the pair is centred on 0. Even spacing
        // relies on images of equal width.
        digit->setPosition(eng::Vec2(digit->getContentSize().width * (k - 0.5f - n / 2), 0));
        node->addChild(digit);
    }
    return node;
}

bool QVGetPNIAPSceneUsingAdBarLayer()
{
    return true;
}

void QVSetPNIAPSceneUsingAdBarLayer(bool) {}
