/*
 * Decides whether today's bonus can be claimed, and offers it as a video for diamonds in a pop-up
 * built from pictures. Availability comes from two stored day strings, the first day seen and the
 * last day claimed, and both the badge and the automatic opening ask for it. Opening builds the
 * content node, wraps it in a pop-up layer and puts that on the overlay scene. From there one of
 * two taps ends the pop-up: closing sets the dismissed flag, while watching requests a reward
 * whose callbacks store the claim and start the video. Both taps go through cancelVideo(), which
 * blocks further taps.
 */
#include "template/screens/DailyBonusOld.h"

#include "engine/Extensions.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/Trace.h"
#include "engine/UserDefault.h"
#include "template/nodes/TemplateNode.h"
#include "template/services/GameAnalyticsService.h"
#include "template/services/GameRewardService.h"
#include "template/services/KRAnalytics.h"
#include "template/services/KRSpread.h"
#include "template/ui/CPPopLayer.h"
#include "template/ui/NotificationScene.h"
#include "template/ui/QVWarningPopLayer.h"

namespace {

const char* const kFirstShown = "DailyBonusIsFistShow";
const char* const kFirstShowTime = "firstShowTime";
const char* const kLastRewardedDay = "lastRewardedDay";
const char* const kBadgeImage = "extensions/commonui/map_szq.png";
const char* const kFrameImage = "extensions/commonui/ui_dbj_1.png";
const char* const kCloseImage = "extensions/commonui/ui_gb_3.png";
const char* const kWatchImage = "extensions/adModule/dailyBonus/ui_getit.png";
const int kTouchUpInside = static_cast<int>(eng::ext::Control::EventType::TOUCH_UP_INSIDE);

eng::UserDefault* store()
{
    return eng::UserDefault::getInstance();
}

void postRefresh()
{
    eng::NotificationCenter::getInstance()->postNotification(kDailyBonusRefreshNotification);
}

// Places a child by fractions of the frame's size, so positions follow the frame picture. On a 400
// by 300 frame, 0.5 and 0.2 give the point (200, 60).
void addAt(eng::Node* frame, eng::Node* child, float fx, float fy)
{
    const eng::Size size = frame->getContentSize();
    child->setPosition(eng::Vec2(size.width * fx, size.height * fy));
    frame->addChild(child);
}

void addPicture(eng::Node* frame, const char* path, float fx, float fy)
{
    eng::Sprite* picture = eng::Sprite::create(path);
    if (picture == nullptr) {
        eng::log("template: daily bonus picture %s is missing", path);
        return;
    }
    addAt(frame, picture, fx, fy);
}

}  // namespace

namespace qv {

bool DailyBonusServiceOld::getShowNotification()
{
    return DailyBonusService::getInstance()->getShowNotification();  // one stored switch
}

void DailyBonusServiceOld::setShowNotification(bool on)
{
    DailyBonusService::getInstance()->setShowNotification(on);
}

DailyBonusTitleIconNodeOld* DailyBonusServiceOld::createTitleIconNode()
{
    return DailyBonusTitleIconNodeOld::create();
}

bool DailyBonusServiceOld::checkAndShowDailyBonus()
{
    // Availability is asked first because that call also records the first day. A pop-up dismissed
    // once no longer opens from here, though the badge can still open it.
    if (!DailyBonusServiceAuxOld::getHaveDailyBonus() ||
        DailyBonusServiceAuxOld::getDailyBonusAlertNodeHasBeenShowed()) {
        return false;
    }
    return showDailyBonusPopUp();
}

bool DailyBonusServiceOld::showDailyBonusPopUp()
{
    DailyBonusPopoverNodeOld* content = DailyBonusPopoverNodeOld::create();
    WendaroDraw::CPPopUpPopLayer* layer = tpl::popUpLayer(content);
    if (layer == nullptr) return false;
    // The content needs its layer before a button can be tapped, since cancelVideo() dismisses
    // through this pointer.
    content->setPopUpLayer(layer);
    NotificationScene::getInstance()->setNode(layer);
    layer->show(true);
    return true;
}

}  // namespace qv

// Compares today with two stored days. If the first call comes on day D, D is stored and the
// answer is false for the rest of D. On D+1 the first-day test no longer matches and the claimed
// day is still the default, so the answer is true. Once D+1 is stored as claimed it is false again
// until D+2. The call writes to the store the first time, so even a badge refresh can start the
// first day.
bool DailyBonusServiceAuxOld::getHaveDailyBonus()
{
    const std::string today = getTodaysString();
    const std::string claimed = store()->getStringForKey(kLastRewardedDay, "firstday");
    if (!store()->getBoolForKey(kFirstShown, false)) {
        store()->setBoolForKey(kFirstShown, true);
        store()->setStringForKey(kFirstShowTime, today);
        // Flushed at once so that the first day is on disk before anything else happens; losing it
        // would make a later day count as the first.
        store()->flush();
        scheduleReminder(86400);
    }
    if (today == store()->getStringForKey(kFirstShowTime, "lastRewardedDay")) return false;
    return today != claimed;
}

DailyBonusTitleIconNodeOld* DailyBonusTitleIconNodeOld::create()
{
    return eng::createObject<DailyBonusTitleIconNodeOld>();
}

bool DailyBonusTitleIconNodeOld::init()
{
    return initWithImage(kBadgeImage);
}

void DailyBonusTitleIconNodeOld::refreshShowingStatus(eng::Ref*)
{
    setVisible(DailyBonusServiceAuxOld::getHaveDailyBonus());
}

void DailyBonusTitleIconNodeOld::checkAndShowDailyBonus(eng::Ref*, int)
{
    // The dismissed flag is not consulted here: a player who closed the pop-up can still open it
    // from the badge on the same day.
    if (DailyBonusServiceAuxOld::getHaveDailyBonus()) qv::DailyBonusServiceOld::showDailyBonusPopUp();
}

DailyBonusPopoverNodeOld* DailyBonusPopoverNodeOld::create()
{
    return eng::createObject<DailyBonusPopoverNodeOld>();
}

// The frame is essential, so init fails without it. A missing button or picture is logged and the
// rest is still built.
bool DailyBonusPopoverNodeOld::init()
{
    if (!eng::Node::init()) return false;
    eng::Sprite* frame = eng::Sprite::create(kFrameImage);
    if (frame == nullptr) {
        eng::log("template: daily bonus frame %s is missing", kFrameImage);
        return false;
    }
    const eng::Size size = frame->getContentSize();
    setContentSize(size);
    frame->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    addChild(frame);
    if (eng::ext::ControlButton* close = imageButton(kCloseImage, nullptr)) {
        close->addControlEventListener(
            [this](eng::Ref* sender, eng::ext::Control::EventType event) {
                closeDailyBox(sender, static_cast<int>(event));
            },
            kTouchUpInside);
        addAt(frame, close, 0.93f, 0.93f);
    } else {
        eng::log("template: daily bonus button %s is missing", kCloseImage);
    }
    if (eng::ext::ControlButton* watch = imageButton(kWatchImage, nullptr)) {
        watch->addControlEventListener(
            [this](eng::Ref* sender, eng::ext::Control::EventType event) {
                wathcVideo(sender, static_cast<int>(event));
            },
            kTouchUpInside);
        addAt(frame, watch, 0.5f, 0.2f);
    } else {
        eng::log("template: daily bonus button %s is missing", kWatchImage);
    }
    addPicture(frame, "extensions/adModule/dailyBonus/ui_fsg.png", 0.5f, 0.6f);
    addPicture(frame, "extensions/adModule/dailyBonus/ui_jbzs.png", 0.5f, 0.6f);
    addPicture(frame, "extensions/adModule/dailyBonus/ui_everyday.png", 0.5f, 0.9f);
    return true;
}

// Closing stores no claim, so the bonus stays available today and a reminder is set an hour ahead
// (3600 seconds). The flag is set before the refresh is posted, so observers already see it.
void DailyBonusPopoverNodeOld::closeDailyBox(eng::Ref*, int)
{
    if (leaving) return;
    DailyBonusServiceAuxOld::scheduleReminder(3600);
    DailyBonusServiceAuxOld::setDailyBonusAlertNodeHasBeenShowed();
    postRefresh();
    cancelVideo();
}

void DailyBonusPopoverNodeOld::cancelVideo()
{
    // Set before the dismissal starts, so a tap that lands while the layer is hiding finds it
    // true.
    leaving = true;
    qv::tpl::dismissPopUp(popUpLayer);
}

void DailyBonusPopoverNodeOld::wathcVideo(eng::Ref*, int)
{
    if (leaving) return;  // a second tap would ask for a second video
    cancelVideo();
    std::map<GameRewardService::AdType, std::function<void()>> fallbacks;
    // No claim and no dismissed flag is stored here, so the day's bonus can still be taken later.
    // The callbacks capture nothing from this node, whose pop-up is already being dismissed.
    fallbacks[GameRewardService::kAdNothingReady] = [] {
        eng::messageBox("The Bonus have not been loaded. Please try again later!", "Please Wait...");
        DailyBonusServiceAuxOld::scheduleReminder(3600);
    };
    fallbacks[GameRewardService::kAdRewardedVideo] = [] {
        DailyBonusServiceAuxOld::setDailyBonusAlertNodeHasBeenShowed();
        // The claim is stored before the refresh goes out, so a badge that reacts by asking for
        // availability gets the new answer.
        DailyBonusServiceAuxOld::setGotDailyBonus();
        postRefresh();
        GameAnalyticsService::getInstance()->showVideo("DailyBonus");
        // The dismissal pays nothing for this type: the pop-up's shown amount is credited here.
        qv::tpl::creditOnDismissal(qv::tpl::kShownVideoDiamonds);
        KRSpread::showCBVideo("", "");
        KRAnalytics::onEvent("cb_Bounce", {}, 3);
        DailyBonusServiceAuxOld::scheduleReminder(86400);
    };
    GameRewardService::getInstance()->requestReward(GameRewardService::kRewardPaidByScreen,
                                                    GameRewardService::kChannelRewardedVideo, "DailyBonus", fallbacks);
}
