/*
 * Implements two buttons that ask for the same video reward and share one pop-in. The first comes
 * from a layout and waits for its owner to call reload; the second builds its own sprites on first
 * entry and schedules itself. In both, reload sets a keyed timer whose callback places the node at
 * its target position and scales it up from 0. A tap goes to the reward service, but only the
 * layout button supplies a fallback that asks the player first.
 */
#include "template/screens/ADGetBonusNode.h"

#include "engine/Actions.h"
#include "engine/Extensions.h"
#include "engine/Sprite.h"
#include "template/nodes/TemplateNode.h"
#include "template/screens/VideoConfirm.h"
#include "template/services/GameRewardService.h"
#include "template/ui/SizeScale.h"

namespace {
const char* const kSource = "template/screens/ADGetBonusNode";
const char* const kButtonImage = "extensions/adModule/adgetbonus/ui_getit_1.png";
const char* const kBreathingImage = "extensions/adModule/adgetbonus/ui_getit.png";
}  // namespace

const char* const ADGetBonusNode::kLayoutFile = "Ccs/Extension/AdModule/ADGetBonusNode/ADGetBonusNode.csb";

ADGetBonusNode* ADGetBonusNode::create()
{
    return eng::createObject<ADGetBonusNode>();
}

std::function<void(eng::Ref*)> ADGetBonusNode::onLocateClickCallback(const std::string& name)
{
    // Any other name gets an empty function. The returned one captures this node, so it must not
    // be called after the node is gone.
    if (name == "showVideo") return [this](eng::Ref* sender) { showVideo(sender); };
    return {};
}

void ADGetBonusNode::onEnter()
{
    eng::Node::onEnter();
    if (!getOnEnterFirstLoad()) return;
    setOnEnterFirstLoad(false);
    // Taken once, on the first entry. If the owner moves the node later, it must also call
    // setTargetPosition, or the pop-in puts it back here.
    targetPosition = getPosition();
    // A missing ui_getit is only logged: seek returns null, and play accepts that.
    qv::tpl::play(qv::tpl::seek(this, "ui_getit", kSource, "onEnter", __LINE__), kLayoutFile, "breathe", true);
}

void ADGetBonusNode::reload()
{
    // Dropping the pending timer first restarts the full 3 s wait on each call.
    unschedule("checkAndShowDropAnimation");
    schedule([this](float dt) { checkAndShowDropAnimation(dt); }, 3.0f, "checkAndShowDropAnimation");
}

namespace {

// The pop-in of both get-bonus buttons: at the target, from scale 0 back to 1 with an overshoot.
void popIn(eng::Node* node, const eng::Vec2& target)
{
    // Ends the timer that led here, so one reload gives one pop-in. The key must match the one
    // used in both reload methods.
    node->unschedule("checkAndShowDropAnimation");
    node->setPosition(target);
    // Set before the action starts, since ScaleTo begins from the current scale.
    node->setScale(0.0f);
    node->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1.0f)));
}

void requestBonusVideo(const std::map<GameRewardService::AdType, std::function<void()>>& fallbacks)
{
    GameRewardService::getInstance()->requestReward(GameRewardService::kRewardDiamondsByVideo,
                                                    GameRewardService::kChannelRewardedVideo, "ADBonus", fallbacks);
}

}  // namespace

void ADGetBonusNode::checkAndShowDropAnimation(float)
{
    popIn(this, targetPosition);
}

void ADGetBonusNode::showVideo(eng::Ref*)
{
    std::map<GameRewardService::AdType, std::function<void()>> fallbacks;
    // Runs only if the service picks this fallback, possibly after showVideo has returned, so the
    // node must still exist then. Hiding is left to the first confirmation callback; the second
    // one is empty.
    fallbacks[GameRewardService::kAdRewardedVideo] = [this] {
        qv::tpl::confirmRewardedVideo(this, [this] { setVisible(false); }, {});
    };
    requestBonusVideo(fallbacks);
}

QV_DEFINE_READER(ADGetBonusNode)

namespace qv {

QVAdGetBonusNode* QVAdGetBonusNode::create()
{
    return eng::createObject<QVAdGetBonusNode>();
}

bool QVAdGetBonusNode::init()
{
    if (!eng::Node::init()) return false;
    // The enum names no values, so the number needs a cast.
    dropType = static_cast<DropType>(1);
    firstEntry = true;
    return true;
}

void QVAdGetBonusNode::onEnter()
{
    eng::Node::onEnter();
    if (!firstEntry) return;
    firstEntry = false;
    eng::Sprite* base = eng::Sprite::create(kButtonImage);
    if (base != nullptr) {
        base->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
        const eng::Size size = base->getContentSize();
        if (eng::Sprite* label = eng::Sprite::create(kBreathingImage)) {
            label->setAnchorPoint(eng::Vec2(1.0f, 0.0f));
            // The anchor is the label's lower right corner: on a picture of 200 by 100 that corner
            // lies at (70, 55), and the label grows up and to the left.
            label->setPosition(eng::Vec2(0.35f * size.width, 0.55f * size.height));
            label->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::ScaleTo::create(1.0f, 1.05f), eng::ScaleTo::create(1.0f, 0.95f))));
            base->addChild(label);
        }
        if (auto* button = eng::ext::ControlButton::create(eng::ext::Scale9Sprite::create(kButtonImage))) {
            // The button is invisible and just catches taps; what the player sees is the base
            // sprite beneath it, which has the same size.
            button->setOpacity(0);
            button->setPreferredSize(size);
            button->setPosition(eng::Vec2(size.width / 2, size.height / 2));
            button->addControlEventListener(
                [this](eng::Ref* sender, eng::ext::Control::EventType event) {
                    diamondButtonCallback(sender, static_cast<int>(event));
                },
                static_cast<int>(eng::ext::Control::EventType::TOUCH_UP_INSIDE));
            base->addChild(button);
        }
        addChild(base);
    } else {
        eng::log("template: get-bonus picture %s is missing", kButtonImage);
    }
    // The resting place must be saved before the node is moved, as both the pop-in and the start
    // point derive from it.
    targetPosition = getPosition();
    // The picture's bottom edge sits on the node's origin, so starting above the window's top
    // keeps all of it out of view.
    startPosition = tpl::startAboveWindow(this, 50 * sizeScale);
    setPosition(startPosition);
    reload();
}

void QVAdGetBonusNode::reload()
{
    unschedule("checkAndShowDropAnimation");
    schedule([this](float dt) { checkAndShowDropAnimation(dt); }, 1.0f, "checkAndShowDropAnimation");
}

void QVAdGetBonusNode::redropDiamond()
{
    // Uses the start point stored on first entry, so calling this earlier would not put the node
    // above the window.
    setPosition(startPosition);
    reload();
}

void QVAdGetBonusNode::checkAndShowDropAnimation(float)
{
    popIn(this, targetPosition);
}

void QVAdGetBonusNode::diamondButtonCallback(eng::Ref*, int)
{
    setVisible(false);
    // No fallbacks are given, so this button brings up no confirmation of its own.
    requestBonusVideo({});
}

}  // namespace qv
