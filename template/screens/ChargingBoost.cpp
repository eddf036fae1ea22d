/*
 * Two separate nodes, one fed by an editor layout and one in qv built in code, lead a tap or an
 * automatic check to the same Java alert and share one stored count of automatic alerts. Support
 * is read when a node is first set up and hides the button if absent; whether the feature is on is
 * read again at the automatic check. A tap sets a flag that stops a later check from opening the
 * alert and leaves the count alone. The two end their counting differently: the editor's node
 * stops at 3, the coded one moves on to 4.
 */
#include "template/screens/ChargingBoost.h"

#include "engine/Actions.h"
#include "engine/Extensions.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "template/nodes/TemplateNode.h"
#include "template/services/KRSpread.h"

const char* const kChargingBoostAutoTriggerTimesKey = "ChargingBoostAutoTriggerTimes";
const char* const ChargingBoostNode::kLayoutFile = "Ccs/Extension/AdModule/ChargingBoostNode/ChargingBoostNode.csb";

namespace {

int autoTriggerCount()
{
    return eng::UserDefault::getInstance()->getIntegerForKey(kChargingBoostAutoTriggerTimesKey, 0);
}

void storeAutoTriggerCount(int count)
{
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->setIntegerForKey(kChargingBoostAutoTriggerTimesKey, count);
    // Written out at once, so the count survives if the app is closed while the alert is up.
    store->flush();
}

bool boostOffered()
{
    return KRSpread::isSupportChargingBoost() && !KRSpread::isChargingBoostOpen();
}

}  // namespace

ChargingBoostNode* ChargingBoostNode::create()
{
    return eng::createObject<ChargingBoostNode>();
}

ChargingBoostNode::~ChargingBoostNode() = default;

std::function<void(eng::Ref*)> ChargingBoostNode::onLocateClickCallback(const std::string& name)
{
    // The layout looks its click handlers up by name; a name other than this one gets an empty
    // function.
    if (name == "showChargingBoostDialog") return [this](eng::Ref* sender) { showChargingBoostDialog(sender); };
    return {};
}

void ChargingBoostNode::onEnter()
{
    eng::Node::onEnter();
    if (!getOnEnterFirstLoad()) return;
    setOnEnterFirstLoad(false);
    tapped = false;
    // Overwrites what setAutoTigger stored before the first entry; a call made after this, within
    // the delay below, still counts.
    autoTrigger = getTag() != kNoAutoTriggerTag;
    const bool supported = KRSpread::isSupportChargingBoost();
    setVisible(supported);
    if (!supported) return;
    qv::tpl::play(this, kLayoutFile, "repeatAnimation", true);
    if (autoTrigger) {
        scheduleOnce([this](float dt) { checkAutoTigger(dt); }, 0.8f, "checkAutoTigger");
    }
}

void ChargingBoostNode::showChargingBoostDialog(eng::Ref*)
{
    tapped = true;
    KRSpread::showChargingBoostAlert();
}

void ChargingBoostNode::checkAutoTigger(float)
{
    // Tested when the delay ends, so a tap or the feature being switched on within those 0.8
    // seconds cancels the alert. Stored counts of 0, 1 and 2 open it and become 1, 2 and 3; at 3
    // nothing opens and the count stays.
    if (!autoTrigger || tapped || KRSpread::isChargingBoostOpen()) return;
    const int count = autoTriggerCount();
    if (count < kAutoTriggeringTimes) {
        KRSpread::showChargingBoostAlert();
        storeAutoTriggerCount(count + 1);
    }
}

bool ChargingBoostNode::getBoostAutoShow()
{
    return boostOffered() && autoTriggerCount() < kAutoTriggeringTimes;
}

QV_DEFINE_READER(ChargingBoostNode)

namespace qv {

const char* const ChargingBoostNode::kBatteryImage = "extensions/adModule/chargeBoost/ui_battery_icon.png";

ChargingBoostNode* ChargingBoostNode::create(bool autoTrigger)
{
    return eng::createObject<ChargingBoostNode>(autoTrigger);
}

ChargingBoostNode::~ChargingBoostNode()
{
    // Gives back the reference taken in init. stopAttention clears the pointer after its own
    // release, so the two never release the same action twice.
    if (attentionAction != nullptr) attentionAction->release();
}

bool ChargingBoostNode::init(bool on)
{
    if (!eng::Node::init()) return false;
    tapped = false;
    autoTrigger = on;
    attentionAction = nullptr;
    firstEntry = true;

    iconHolder = eng::Node::create();
    if (iconHolder == nullptr) return false;
    iconHolder->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    iconHolder->setScale(0.8f);
    addChild(iconHolder);
    // Without the picture the holder stays empty and there is nothing to tap, but init still
    // succeeds.
    if (eng::ext::Scale9Sprite* background = eng::ext::Scale9Sprite::create(kBatteryImage)) {
        const eng::Size size = background->getOriginalSize();
        iconHolder->setContentSize(size);
        if (eng::ext::ControlButton* button = eng::ext::ControlButton::create(background)) {
            button->setPreferredSize(size);
            button->setZoomOnTouchDown(false);
            button->setPosition(eng::Vec2(size.width / 2, size.height / 2));
            button->addControlEventListener(
                [this](eng::Ref* sender, eng::ext::Control::EventType event) {
                    showChargingBoostDialog(sender, static_cast<int>(event));
                },
                static_cast<int>(eng::ext::Control::EventType::TOUCH_UP_INSIDE));
            iconHolder->addChild(button);
        }
    } else {
        eng::log("template: charging-boost picture %s is missing", kBatteryImage);
    }

    const bool supported = KRSpread::isSupportChargingBoost();
    setVisible(supported);
    if (supported && !KRSpread::isChargingBoostOpen()) {
        // One round takes 2.1 seconds: a pulse from 0.8 to full size and back, a pause, a full
        // turn, a pause. It ends at the scale and angle it began with, so the repeat shows no
        // jump.
        attentionAction = eng::RepeatForever::create(eng::Sequence::create(
            eng::ScaleTo::create(0.1f, 1.0f), eng::ScaleTo::create(0.1f, 0.8f), eng::DelayTime::create(1.0f),
            eng::RotateBy::create(0.5f, 360.0f), eng::DelayTime::create(0.4f)));
        if (attentionAction != nullptr) {
            attentionAction->retain();  // kept to stop it later, even after the holder let it go
            iconHolder->runAction(attentionAction);
        }
    }
    return true;
}

void ChargingBoostNode::onEnterTransitionDidFinish()
{
    eng::Node::onEnterTransitionDidFinish();
    if (!firstEntry) return;
    firstEntry = false;
    // init has already hidden the node where the feature is unsupported, so visibility stands in
    // for that test here.
    if (isVisible() && autoTrigger) checkAutoTigger(0);
}

void ChargingBoostNode::stopAttention()
{
    // Both a tap and the automatic check come here, so a second call must find nothing left to
    // stop.
    if (attentionAction == nullptr) return;
    iconHolder->stopAction(attentionAction);
    attentionAction->release();
    attentionAction = nullptr;
}

void ChargingBoostNode::showChargingBoostDialog(eng::Ref*, int)
{
    tapped = true;
    stopAttention();
    KRSpread::showChargingBoostAlert();
}

void ChargingBoostNode::checkAutoTigger(float)
{
    if (!autoTrigger || tapped || KRSpread::isChargingBoostOpen()) return;
    const int count = autoTriggerCount();
    if (count < kAutoTriggeringTimes) {
        stopAttention();
        KRSpread::showChargingBoostAlert();
        storeAutoTriggerCount(count + 1);
    } else {
        // Moves a count of 3 on to 4, which is what turns getBoostAutoShow false; later checks
        // write 4 again.
        storeAutoTriggerCount(kAutoTriggeringTimes + 1);
    }
}

bool ChargingBoostNode::getBoostAutoShow()
{
    return boostOffered() && autoTriggerCount() <= kAutoTriggeringTimes;
}

}  // namespace qv
