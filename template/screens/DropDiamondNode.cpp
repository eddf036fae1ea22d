/*
 * Drops a tappable reward from above the window to its resting place and offers a video when it is
 * tapped. Two classes share the name: the global one takes its look from a layout file, and the
 * one in qv builds an animated diamond or coin from pictures and reads its delay from the
 * configuration. Both remember their placed position as the target on first entry, move above the
 * window, and wait on a timer that ends in the shared fall(). An event or notification sends them
 * back up and restarts the wait. The qv class also keeps its open confirmation in warningLayer,
 * which it retains until a choice or its own destruction.
 */
#include "template/screens/DropDiamondNode.h"

#include <cmath>
#include <memory>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Extensions.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/Trace.h"
#include "template/nodes/TemplateNode.h"
#include "template/screens/VideoConfirm.h"
#include "template/services/AppConfig.h"
#include "template/services/GameRewardService.h"
#include "template/services/KRSpread.h"
#include "template/ui/CPPopLayer.h"
#include "template/ui/QVWarningPopLayer.h"
#include "template/ui/SizeScale.h"

const char* const DropDiamondNode::kLayoutFile = "Ccs/Extension/AdModule/DropDiamondNode/DropDiamondNode.csb";

DropDiamondNode* DropDiamondNode::create()
{
    return eng::createObject<DropDiamondNode>();
}

DropDiamondNode::~DropDiamondNode()
{
    // The listener's callback captures this node, so it must not outlive it.
    removeListener();
}

std::function<void(eng::Ref*)> DropDiamondNode::onLocateClickCallback(const std::string& name)
{
    if (name == "showVideo") return [this](eng::Ref* sender) { showVideo(sender); };
    return {};
}

void DropDiamondNode::onEnter()
{
    eng::Node::onEnter();
    if (getOnEnterFirstLoad()) {
        setOnEnterFirstLoad(false);
        // The placed position has to be read before setPosition() below moves the node, otherwise
        // the fall would end where it begins.
        targetPosition = getPosition();
        startPosition = qv::tpl::startAboveWindow(this, 0);
        setPosition(startPosition);
        qv::tpl::play(this, kLayoutFile, "rotate", true);
        reload();
    }
    // Any earlier listener is removed first, so repeated entries leave one registered and one
    // event causes one new drop.
    removeListener();
    listener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "onCreateDiamondAnimation", [this](eng::EventCustom*) {
            setPosition(startPosition);
            reload();
        });
}

void DropDiamondNode::onExit()
{
    eng::Node::onExit();
    removeListener();
}

void DropDiamondNode::removeListener()
{
    if (listener == nullptr) return;
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    // Clearing the pointer makes a second call harmless, which matters because both onExit() and
    // the destructor call this.
    listener = nullptr;
}

void DropDiamondNode::reload()
{
    // A pending wait is cancelled so that the 3 seconds count from the latest call. A reload 2
    // seconds into a wait makes the node fall 5 seconds after the first one.
    unschedule("checkAndShowDropAnimation");
    schedule([this](float dt) { checkAndShowDropAnimation(dt); }, 3.0f, "checkAndShowDropAnimation");
}

namespace {

// The fall of both drop nodes: from the start onto the target at 300 points a second (scaled),
// bouncing at the end.
void fall(eng::Node* node, const eng::Vec2& start, const eng::Vec2& target)
{
    // A scheduled callback repeats at its interval; cancelling it here makes each reload lead to a
    // single fall.
    node->unschedule("checkAndShowDropAnimation");
    node->setPosition(start);
    const float distance = start.distance(target);
    // The duration follows from the distance, so the speed is the same for any height: 600 points
    // take 2 seconds at a sizeScale of 1, and 1 second at a sizeScale of 2.
    node->runAction(eng::EaseBounceOut::create(eng::MoveTo::create(distance / (300 * sizeScale), target)));
}

}  // namespace

void DropDiamondNode::checkAndShowDropAnimation(float)
{
    fall(this, startPosition, targetPosition);
}

// The reward request decides whether the video callback runs. That callback opens a confirmation
// and hands over reload() as its last argument, so the next drop starts when the confirmation
// calls it.
void DropDiamondNode::showVideo(eng::Ref*)
{
    std::map<GameRewardService::AdType, std::function<void()>> fallbacks;
    fallbacks[GameRewardService::kAdRewardedVideo] = [this] {
        qv::tpl::confirmRewardedVideo(this, {}, [this] { reload(); });
    };
    GameRewardService::getInstance()->requestReward(GameRewardService::kRewardDiamondsByVideo,
                                                    GameRewardService::kChannelRewardedVideo, "DropDiamond", fallbacks);
}

QV_DEFINE_READER(DropDiamondNode)

namespace qv {

namespace {

const char* const kRefreshCoins = "VIDEO_FINISHED_NEED_REFRESH_COINS";
const int kTouchUpInside = static_cast<int>(eng::ext::Control::EventType::TOUCH_UP_INSIDE);

// Describes a frame animation whose files are named folder, stem, a number counted from 1, and
// ".png".
struct DropLook {
    const char* folder;
    const char* stem;
    int frames;
    float frameTime;
};

// Diamond (0) and coin (1); any other type looks like the coin it starts as.
DropLook lookOf(int type)
{
    // Both looks take 0.6 seconds a round: 3 frames of 0.2 for the diamond and 6 frames of 0.1 for
    // the coin.
    if (type == 0) return {"extensions/adModule/dropDiamond/", "ui_zs_", 3, 0.2f};
    return {"extensions/adModule/dropCoin/", "ui_jbt_", 6, 0.1f};
}

}  // namespace

DropDiamondNode* DropDiamondNode::create(const std::string& screenName)
{
    auto* node = new DropDiamondNode();
    // Set before the node can enter a scene, because reload() builds its configuration keys from
    // this name. The node is returned autoreleased, so the caller must add or retain it.
    node->screenName = screenName;
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

DropDiamondNode::~DropDiamondNode()
{
    eng::NotificationCenter::getInstance()->removeObserver(this, kRefreshCoins);
    // A confirmation still open leaves with its animation; its buttons no longer reach here.
    cancelWatchVideo();
}

bool DropDiamondNode::init()
{
    if (!eng::Node::init()) return false;
    // A new node is a coin. The look is built on first entry, so a type changed after that no
    // longer alters the sprite.
    dropType = static_cast<DropType>(1);
    firstEntry = true;
    return true;
}

void DropDiamondNode::onEnter()
{
    eng::Node::onEnter();
    // Added on each entry and removed on each exit, so a node outside the scene does not react to
    // a finished video.
    eng::NotificationCenter::getInstance()->addObserver(
        this, [this](eng::Ref* object) { redropDiamond(object); }, kRefreshCoins);
    if (!firstEntry) return;
    firstEntry = false;
    buildLook();
    // Must come before the move to the start position, which would otherwise be taken as the
    // target.
    targetPosition = getPosition();
    startPosition = tpl::startAboveWindow(this, 50 * sizeScale);
    setPosition(startPosition);
    reload();
}

void DropDiamondNode::onExit()
{
    eng::Node::onExit();
    eng::NotificationCenter::getInstance()->removeObserver(this, kRefreshCoins);
}

// The sprite carries the frame animation and an invisible button on top takes the taps. The button
// is a child of the sprite, so it falls along with it. When the first picture is missing, neither
// is made.
void DropDiamondNode::buildLook()
{
    const DropLook look = lookOf(static_cast<int>(dropType));
    const std::string first = std::string(look.folder) + look.stem + "1.png";
    eng::Sprite* sprite = eng::Sprite::create(first);
    if (sprite == nullptr) {
        eng::log("template: drop picture %s is missing", first.c_str());
        return;
    }
    sprite->setAnchorPoint(eng::Vec2(0.5f, 0.4f));
    if (eng::ext::ControlButton* button = imageButton(first.c_str(), nullptr)) {
        // Made from the same picture, the button covers the sprite's area; at opacity 0 it hides
        // none of the animation beneath it.
        button->setOpacity(0);
        const eng::Size size = sprite->getContentSize();
        button->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        button->addControlEventListener(
            [this](eng::Ref* sender, eng::ext::Control::EventType event) {
                diamondButtonCallback(sender, static_cast<int>(event));
            },
            kTouchUpInside);
        sprite->addChild(button);
    }
    eng::Animation* animation = eng::Animation::create();
    for (int i = 1; i <= look.frames; ++i) {
        animation->addSpriteFrameWithFile(std::string(look.folder) + look.stem + std::to_string(i) + ".png");
    }
    animation->setDelayPerUnit(look.frameTime);
    animation->setRestoreOriginalFrame(true);
    // With no frame loaded there is nothing to repeat, and the still sprite is kept.
    if (!animation->getFrames().empty()) {
        sprite->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
    }
    addChild(sprite);
}

// Both settings are chosen per screen: with the name "Home" the keys are
// "isShow_VideoBtn_HomeScreen" and "time_VideoBtnShow_HomeScreen". Without them the node is shown
// and waits 3 seconds.
void DropDiamondNode::reload()
{
    AppConfig* config = AppConfig::getInstance();
    if (!config->getGameFunctionSettingBool("isShow_VideoBtn_" + screenName + "Screen", true)) {
        setVisible(false);
        return;
    }
    float delay = config->getGameFunctionSettingFloat("time_VideoBtnShow_" + screenName + "Screen", 3.0f);
    // A NaN compares false with everything, so the negative test alone would let it through. A
    // delay of 0 is accepted.
    if (!std::isfinite(delay) || delay < 0) {
        eng::log("template: drop delay of %s is not a time, 3 s instead", screenName.c_str());
        delay = 3.0f;
    }
    unschedule("checkAndShowDropAnimation");
    schedule([this](float dt) { checkAndShowDropAnimation(dt); }, delay, "checkAndShowDropAnimation");
}

void DropDiamondNode::checkAndShowDropAnimation(float)
{
    fall(this, startPosition, targetPosition);
}

void DropDiamondNode::redropDiamond(eng::Ref*)
{
    setPosition(startPosition);
    reload();
}

// Opens the confirmation that leads to watchVideo() or cancelWatchVideo(). Without a ready video
// the player gets a message and the node stays where it is.
void DropDiamondNode::diamondButtonCallback(eng::Ref*, int)
{
    if (!KRSpread::isCBVideoReady()) {
        eng::messageBox("The Free Apps have not been loaded. Please try again later!", "Loading More Free Apps...");
        return;
    }
    // One confirmation at a time: a second one would be forgotten and never close.
    if (warningLayer != nullptr) return;
    QVWarningPopLayer* warning = QVWarningPopLayer::create();
    WendaroDraw::CPPopUpPopLayer* layer = tpl::popUpLayer(warning);
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (layer == nullptr || scene == nullptr) {
        eng::log("template: the drop node's confirmation cannot be shown");
        return;
    }
    scene->addChild(layer, 1000);
    layer->show(true);
    warningLayer = layer;
    // The extra reference keeps the pointer valid even if the scene lets go of the layer first;
    // forgetWarning() gives it back.
    warningLayer->retain();
    eng::ext::ControlButton* cancel = warning->getCancleButton();
    eng::ext::ControlButton* ok = warning->getOKButton();
    cancel->setVisible(true);
    ok->setVisible(true);
    // The buttons act only while their warning is the remembered one: once a choice hides it,
    // a second tap asks for no second video.
    const std::weak_ptr<int> alive = lifetime;
    cancel->addControlEventListener(
        [this, alive, layer](eng::Ref*, eng::ext::Control::EventType) {
            // The expiry test must come first, since reading warningLayer goes through this node,
            // which may be gone while the layer is still hiding.
            if (!alive.expired() && warningLayer == layer) cancelWatchVideo();
        },
        kTouchUpInside);
    ok->addControlEventListener(
        [this, alive, layer](eng::Ref*, eng::ext::Control::EventType) {
            if (!alive.expired() && warningLayer == layer) watchVideo();
        },
        kTouchUpInside);
    // Follows lookOf(): type 0 shows the diamond picture, any other type the coin. If the picture
    // is missing, the confirmation still works without it.
    const char* const picture = static_cast<int>(dropType) == 0 ? "extensions/adModule/dropDiamond/ui_tkwz_1.png"
                                                                : "extensions/adModule/dropCoin/ui_tkwz_1.png";
    if (eng::Sprite* content = eng::Sprite::create(picture)) {
        warning->setContentNode(content);
    } else {
        eng::log("template: drop confirmation %s is missing", picture);
    }
}

void DropDiamondNode::watchVideo()
{
    // Closing first clears warningLayer, so a second tap on OK fails its test before another
    // request can be made.
    cancelWatchVideo();
    std::map<GameRewardService::AdType, std::function<void()>> fallbacks;
    // With nothing ready, the wait starts again and fall() puts the node back above the window
    // before dropping it.
    fallbacks[GameRewardService::kAdNothingReady] = [this] { reload(); };
    fallbacks[GameRewardService::kAdRewardedVideo] = [] {
        // The dismissal pays nothing for this type: the confirmation's shown amount is credited here.
        tpl::creditOnDismissal(tpl::kShownVideoDiamonds);
        KRSpread::showCBVideo("", "");
    };
    GameRewardService::getInstance()->requestReward(GameRewardService::kRewardPaidByScreen,
                                                    GameRewardService::kChannelRewardedVideo, "DropDiamond", fallbacks);
}

// Does nothing when no confirmation is remembered, so the destructor can call it in any state. The
// layer is hidden before forgetWarning() drops the reference held here.
void DropDiamondNode::cancelWatchVideo()
{
    if (warningLayer == nullptr) return;
    warningLayer->hide(true, true);
    forgetWarning();
}

void DropDiamondNode::forgetWarning()
{
    if (warningLayer == nullptr) return;
    WendaroDraw::CPPopUpPopLayer* held = warningLayer;
    // Cleared before the release, so code that runs while the layer is destroyed finds no
    // remembered warning and cannot release it twice.
    warningLayer = nullptr;
    held->release();
}

}  // namespace qv
