/*
 * Keeps the claimed day and a dismissed flag in the settings store, and drives the badge and the
 * popover from them. The badge shows while the stored day differs from today's string, and a tap
 * on it opens the popover. There the player either dismisses, which sets the flag and leaves the
 * day unclaimed, or asks for a video, where one of two callbacks records the claim or reports that
 * nothing is loaded. State is stored first and the refresh notification posted after it, because
 * badges read the store again when it arrives.
 */
#include "template/screens/DailyBonus.h"

#include <cstdio>
#include <ctime>

#include "engine/Extensions.h"
#include "engine/Label.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/Trace.h"
#include "engine/UserDefault.h"
#include "engine/Widgets.h"
#include "template/nodes/TemplateNode.h"
#include "template/services/GameRewardService.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"
#include "template/services/KRSpread.h"
#include "template/ui/SizeScale.h"

const char* const kDailyBonusRefreshNotification = "DAILYBONUS_STATUS_REFRESH";

namespace {

const char* const kSource = "template/screens/DailyBonus";
const char* const kLastRewardedDay = "lastRewardedDay";
// Carries no date: once set it stays through later days until setGotDailyBonus() clears it.
const char* const kBoxShown = "isShowDailyBonusBoxToday";
const char* const kShowNotification = "DailyBonusShowNotification";
const char* const kBadgeImage = "ImagesExtension/adModule/dailyBonus/map_szq.png";

eng::UserDefault* store()
{
    return eng::UserDefault::getInstance();
}

void postRefresh()
{
    eng::NotificationCenter::getInstance()->postNotification(kDailyBonusRefreshNotification);
}

void showPopover()
{
    qv::tpl::showInPopover(DailyBonusNode::nodeWithCSLoader());
}

}  // namespace

namespace qv {

bool DailyBonusService::getShowNotification()
{
    return store()->getBoolForKey(kShowNotification, true);
}

void DailyBonusService::setShowNotification(bool on)
{
    store()->setBoolForKey(kShowNotification, on);
    store()->flush();
}

DailyBonusTitleIconNode* DailyBonusService::createTitleIconNode()
{
    return DailyBonusTitleIconNode::create();
}

// Needs both an unclaimed day and a clear dismissed flag, whereas a tap on the badge asks only for
// the unclaimed day. After a dismissal the bonus can therefore still be opened by hand.
bool DailyBonusService::checkAndShowDailyBonus()
{
    if (!DailyBonusServiceAux::getHaveDailyBonus() || DailyBonusServiceAux::getDailyBonusAlertNodeHasBeenShowed()) {
        return false;
    }
    DailyBonusNode* node = DailyBonusNode::nodeWithCSLoader();
    if (node == nullptr) return false;
    tpl::showInPopover(node);
    return true;
}

}  // namespace qv

std::string DailyBonusServiceAux::getTodaysString()
{
    char text[64];
    // Whole division by 86400 seconds gives the day number, so the text changes at midnight UTC: a
    // clock at 1000000 gives "DailyBonusAt11".
    std::snprintf(text, sizeof text, "DailyBonusAt%ld", static_cast<long>(std::time(nullptr)) / 86400L);
    return text;
}

bool DailyBonusServiceAux::getHaveDailyBonus()
{
    // The default can never equal a "DailyBonusAt" string, so a player with nothing stored has a
    // bonus waiting.
    return getTodaysString() != store()->getStringForKey(kLastRewardedDay, "firstday");
}

void DailyBonusServiceAux::setGotDailyBonus()
{
    store()->setStringForKey(kLastRewardedDay, getTodaysString());
    // Clearing the flag with the claim lets checkAndShowDailyBonus() open the popover again when
    // the next day begins.
    store()->setBoolForKey(kBoxShown, false);
    store()->flush();
}

void DailyBonusServiceAux::setDailyBonusAlertNodeHasBeenShowed()
{
    store()->setBoolForKey(kBoxShown, true);
    store()->flush();
}

bool DailyBonusServiceAux::getDailyBonusAlertNodeHasBeenShowed()
{
    return store()->getBoolForKey(kBoxShown, false);
}

// Callers pass 3600 for a retry in an hour, after a dismissal or when no video was ready, and
// 86400 after a claim. The setting is read at the moment of scheduling.
void DailyBonusServiceAux::scheduleReminder(long seconds)
{
    if (qv::DailyBonusService::getInstance()->getShowNotification()) {
        KRSpread::setNotification("Time to get your daily bonus!", seconds, "TipsForDailyBonus", 1107);
    }
}

DailyBonusTitleIconNode* DailyBonusTitleIconNode::create()
{
    return eng::createObject<DailyBonusTitleIconNode>();
}

bool DailyBonusTitleIconNode::init()
{
    return initWithImage(kBadgeImage);
}

bool DailyBonusTitleIconNode::initWithImage(const char* image)
{
    if (!eng::Node::init()) return false;
    eng::Sprite* badge = eng::Sprite::create(image);
    if (badge == nullptr) {
        eng::log("template: daily bonus badge %s is missing", image);
        return false;
    }
    addChild(badge);
    eng::Label* number = eng::Label::createWithTTF("1", "NTAILUB.TTF", 12 * sizeScale, eng::Size::ZERO,
                                                   eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP);
    if (number != nullptr) {
        const eng::Size size = badge->getContentSize();
        // The label is a child of the sprite, whose origin is its lower left corner, so half the
        // size is the centre; the last term moves the digit slightly down.
        number->setPosition(eng::Vec2(size.width / 2, size.height / 2 - 1 * sizeScale));
        number->setColor(eng::Color3B(255, 255, 255));
        badge->addChild(number);
    }
    auto* button = eng::ext::ControlButton::create(eng::ext::Scale9Sprite::create(image));
    if (button != nullptr) {
        // The sprite alone is seen while the transparent button above it takes the taps. Its touch
        // area is 65 scaled units a side, whatever the size of the picture.
        button->setOpacity(0);
        button->setPreferredSize(eng::Size(65 * sizeScale, 65 * sizeScale));
        button->addControlEventListener(
            [this](eng::Ref* sender, eng::ext::Control::EventType event) {
                checkAndShowDailyBonus(sender, static_cast<int>(event));
            },
            static_cast<int>(eng::ext::Control::EventType::TOUCH_UP_INSIDE));
        addChild(button);
    }
    // Sets the first state directly, since notifications reach the badge only between onEnter()
    // and onExit().
    refreshShowingStatus(nullptr);
    return true;
}

void DailyBonusTitleIconNode::onEnter()
{
    eng::Node::onEnter();
    eng::NotificationCenter::getInstance()->addObserver(
        this, [this](eng::Ref* object) { refreshShowingStatus(object); }, kDailyBonusRefreshNotification);
}

void DailyBonusTitleIconNode::onExit()
{
    eng::Node::onExit();
    eng::NotificationCenter::getInstance()->removeObserver(this, kDailyBonusRefreshNotification);
}

void DailyBonusTitleIconNode::refreshShowingStatus(eng::Ref*)
{
    setVisible(DailyBonusServiceAux::getHaveDailyBonus());
}

void DailyBonusTitleIconNode::checkAndShowDailyBonus(eng::Ref*, int)
{
    // The store is asked again at the tap, so a badge still on screen opens nothing once the day
    // is claimed.
    if (DailyBonusServiceAux::getHaveDailyBonus()) showPopover();
}

const char* const DailyBonusNode::kLayoutFile = "Ccs/Extension/UICommon/DailyBonusNode/DailyBonusNode.csb";

DailyBonusNode* DailyBonusNode::create()
{
    return eng::createObject<DailyBonusNode>();
}

DailyBonusNode* DailyBonusNode::nodeWithCSLoader()
{
    auto* node = qv::tpl::loadLayoutRoot<DailyBonusNode>(kLayoutFile);
    if (node == nullptr) return nullptr;
    node->setCanceButton(qv::tpl::seekAs<eng::ui::Button>(node, "closeButton", kSource, "nodeWithCSLoader", __LINE__));
    node->setWatchButton(qv::tpl::seekAs<eng::ui::Button>(node, "videoButton", kSource, "nodeWithCSLoader", __LINE__));
    return node;
}

std::function<void(eng::Ref*)> DailyBonusNode::onLocateClickCallback(const std::string& name)
{
    // These names are compared letter by letter with the one passed in, so their spelling has to
    // stay equal to the layout's.
    if (name == "canceVideo") return [this](eng::Ref* sender) { canceVideo(sender); };
    if (name == "wathcVideo") return [this](eng::Ref* sender) { wathcVideo(sender); };
    return {};
}

void DailyBonusNode::onEnter()
{
    qv::PopoverContentNode::onEnter();
    if (getOnEnterFirstLoad()) setOnEnterFirstLoad(false);
}

void DailyBonusNode::show()
{
    leaving = false;  // shown again after it hid: its buttons act again
    qv::tpl::play(this, kLayoutFile, "animation1", false);
}

void DailyBonusNode::hide()
{
    leaving = true;
    qv::tpl::playHiding(this, kLayoutFile, "animation2");
}

// The day is not marked as claimed, so the badge stays after the refresh; only the popover's
// opening by itself is stopped.
void DailyBonusNode::canceVideo(eng::Ref*)
{
    if (leaving) return;
    DailyBonusServiceAux::scheduleReminder(3600);
    DailyBonusServiceAux::setDailyBonusAlertNodeHasBeenShowed();
    postRefresh();
    qv::tpl::playDismissSound();
    hide();
}

void DailyBonusNode::wathcVideo(eng::Ref*)
{
    if (leaving) return;
    // Hiding first sets leaving, so a second tap cannot send another request.
    hide();
    std::map<GameRewardService::AdType, std::function<void()>> fallbacks;
    // The callbacks capture nothing from this node, so they can still run after the popover has
    // closed and the node is gone.
    fallbacks[static_cast<GameRewardService::AdType>(2)] = [] {
        DailyBonusServiceAux::setDailyBonusAlertNodeHasBeenShowed();
        // Has to follow the line above, because it clears the flag set there. In the other order
        // the flag would stay set and the popover would not open by itself the next day.
        DailyBonusServiceAux::setGotDailyBonus();  // counts as claimed before the video is seen
        postRefresh();
        const std::string video = KRAnalytics::getToken(static_cast<QelvoTrackConst>(26), -1);
        const std::string bonus = KRAnalytics::getToken(static_cast<QelvoTrackConst>(25), -1);
        KRADManager::showCBVideo({{0, video}, {1, bonus}});
        // A claim at 15:00 UTC sets the reminder for 15:00 the next day, when a new bonus is
        // already available.
        DailyBonusServiceAux::scheduleReminder(86400);
    };
    // Stores nothing, so the day stays unclaimed and the player can try again from the badge.
    fallbacks[static_cast<GameRewardService::AdType>(0)] = [] {
        eng::messageBox("The Bonus have not been loaded. Please try again later!", "Please Wait...");
        DailyBonusServiceAux::scheduleReminder(3600);
    };
    GameRewardService::getInstance()->requestReward(static_cast<GameRewardService::RewardType>(999),
                                                    static_cast<GameRewardService::ChannelType>(2), "DailyBonus",
                                                    fallbacks);
}

QV_DEFINE_READER(DailyBonusNode)
