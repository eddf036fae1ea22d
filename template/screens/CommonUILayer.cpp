/*
 * Lays out the top bar and keeps its diamond counter in step with the balance held by
 * GameDiamondService. initWithCSFile() sets up the panels, buttons, badge and timeline once the
 * layout is loaded. A rise in the balance reaches delayCreateDiamond() from the
 * "onCreateDiamondAnimation" event or from the check in catchUpDiamonds(). That shows a "+n"
 * label, sends diamonds to the icon and later starts a tween that counts the text up. The
 * counter's text itself is the record of what has been shown, so each step compares it with the
 * balance.
 */
#include "template/screens/CommonUILayer.h"

#include <cmath>
#include <cstdlib>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Label.h"
#include "engine/Timeline.h"
#include "engine/Trace.h"
#include "engine/Widgets.h"
#include "template/exports/JSBCommonFunctions.h"
#include "template/nodes/GameHooks.h"
#include "template/nodes/TemplateNode.h"
#include "template/screens/DailyBonus.h"
#include "template/screens/DiamondAlertNode.h"
#include "template/services/AppConfig.h"
#include "template/services/GameAnalyticsService.h"
#include "template/services/GameDiamondService.h"
#include "template/services/KRAD.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"
#include "template/services/KRSpread.h"
#include "template/ui/MoreGames.h"
#include "template/ui/SizeScale.h"

namespace {

const char* const kSource = "template/screens/CommonUILayer";
const int kCountTweenTag = 0x7d1a;  // the counter's tween, while it runs
// How long a balance above the counter waits for an announced fly-in before it gets its own.
const float kCatchUpDelay = 1.0f;
const char* const kPanels[] = {"TopPanel", "TopPanel2", "TopPanel3"};
bool useNewCommonUI = false;

}  // namespace

const char* const CommonUILayer::kLayoutFile = "Ccs/Extension/UICommon/CommonUILayer/CommonUILayer.csb";
const char* const CommonUILayer::kFlyDiamondFile = "Ccs/Extension/UICommon/CommonUILayer/FlyDiamondNode.csb";

CommonUILayer* CommonUILayer::create()
{
    return eng::createObject<CommonUILayer>();
}

void CommonUILayer::setUseNewCommonUISetting(bool on)
{
    useNewCommonUI = on;
}

// Each handler holds a plain pointer to this layer, so it may run only while the layer exists.
// Another name gets an empty function, which leaves the navigation buttons to the owning screen.
std::function<void(eng::Ref*)> CommonUILayer::onLocateClickCallback(const std::string& name)
{
    if (name == "miniGameCallback") return [this](eng::Ref* sender) { miniGameCallback(sender); };
    if (name == "moreCallback") return [this](eng::Ref* sender) { moreCallback(sender); };
    if (name == "buyDiamondCallback") return [this](eng::Ref* sender) { buyDiamondCallback(sender); };
    return {};
}

eng::Node* CommonUILayer::named(const std::string& name, const char* function, int line)
{
    return qv::tpl::seek(this, name, kSource, function, line);
}

void CommonUILayer::initWithCSFile()
{
    // The shift is added to the current position, so a second run would add the inset twice. With
    // an inset of 40 and an ad height of 50, a panel at y 900 moves to 940 and showAD(true) then
    // makes it 90 high.
    for (const char* name : kPanels) {
        if (eng::Node* panel = named(name, "initWithCSFile", __LINE__)) {
            panel->setPosition(eng::Vec2(panel->getPositionX(), panel->getPositionY() + KRSpread::getSafeAreaTop()));
        }
    }
    showAD(true);
    auto button = [this](const char* name) {
        return qv::tpl::seekAs<eng::ui::Button>(this, name, kSource, "initWithCSFile", __LINE__);
    };
    setBackButton(button("backButton"));
    setNextButton(button("nextButton"));
    setMiniGameButton(button("miniButton"));
    setMoreButton(button("moreButton"));
    setCloseButton(button("closeButton"));
    setSkipButton(button("skipButton"));
    setCoinBtn(button("addButton"));
    if (moreButton != nullptr) moreButton->setVisible(AppConfig::getInstance()->getIsMoreGame());
    // Has to follow setCoinBtn(): the badge is placed from the coin button and is skipped when
    // there is none.
    loadRewardBonusTody();

    eng::Node* icon = named("ui_zsd_10", "initWithCSFile", __LINE__);
    eng::ActionTimeline* spin = qv::tpl::play(icon, kFlyDiamondFile, "rotate", true);
    layoutTimeline = eng::createTimeline(kLayoutFile);
    // popAnimation() and hide() play their clips on this one timeline, which is attached to the
    // layer here. If it could not be created, both do nothing.
    if (layoutTimeline != nullptr) runAction(layoutTimeline);

    // This look keeps the icon still and replaces the layout's positions for the icon, the value
    // and the coin button. With a sizeScale of 2 they go to (31, 50), (115, 33) and (46, 23).
    if (useNewCommonUI) {
        if (spin != nullptr && icon != nullptr) icon->stopAction(spin);
        if (icon != nullptr) {
            icon->setPosition(eng::Vec2(sizeScale * 31 * 0.5f, sizeScale * 50 * 0.5f));
            icon->setScale(1.5f);
        }
        if (eng::Node* value = named("diamondValue", "initWithCSFile", __LINE__)) {
            value->setPosition(eng::Vec2(sizeScale * 115 * 0.5f, sizeScale * 33 * 0.5f));
        }
        if (coinButton != nullptr) coinButton->setPosition(eng::Vec2(sizeScale * 46 * 0.5f, sizeScale * 23 * 0.5f));
    }
}

void CommonUILayer::showAD(bool show)
{
    float height = show ? KRAD::getAdHeight() + KRSpread::getSafeAreaTop() : 0.0f;
    if (!std::isfinite(height)) height = 0.0f;  // a broken ad height reserves nothing
    for (const char* name : kPanels) {
        eng::Node* panel = named(name, "showAD", __LINE__);
        if (panel == nullptr) continue;
        panel->setContentSize(eng::Size(panel->getContentSize().width, height));
        // The panel's height has just changed, so its children are arranged again for the new
        // size.
        eng::ui::Helper::doLayout(panel);
    }
}

void CommonUILayer::loadRewardBonusTody()
{
    DailyBonusTitleIconNode* badge = qv::DailyBonusService::getInstance()->createTitleIconNode();
    if (badge == nullptr || coinButton == nullptr || coinButton->getParent() == nullptr) {
        eng::log("template: no daily bonus badge beside the coin button");
        return;
    }
    // The badge becomes a sibling of the coin button, so the button's position can be used without
    // conversion. One step higher in z-order draws it over the button.
    badge->setPosition(coinButton->getPosition() + eng::Vec2(sizeScale * 12, sizeScale * 14));
    badge->setName("DailyBonus");
    coinButton->getParent()->addChild(badge, coinButton->getLocalZOrder() + 1);
}

void CommonUILayer::popAnimation()
{
    if (layoutTimeline != nullptr) layoutTimeline->play("showAnimation", false);
}

void CommonUILayer::hide()
{
    if (layoutTimeline != nullptr) layoutTimeline->play("hideWithoutAnimation", false);
}

void CommonUILayer::onEnter()
{
    eng::Layer::onEnter();
    // The balance is written straight into the counter, so diamonds earned while the layer was off
    // screen appear without a fly-in.
    if (auto* value = qv::tpl::seekAs<eng::ui::Text>(this, "diamondValue", kSource, "onEnter", __LINE__)) {
        value->setString(std::to_string(GameDiamondService::getInstance()->getDiamondCount()));
    }
    // The listener calls back into this layer, so onExit() removes it and clears the pointer. The
    // null check keeps it to one registration, and the cleared pointer lets the next onEnter()
    // register again.
    if (diamondListener == nullptr) {
        diamondListener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            "onCreateDiamondAnimation", [this](eng::EventCustom* event) { createDiamond(event); });
    }
    unmatched = 0;
    // An interval of 0 runs the check every frame.
    schedule([this](float dt) { catchUpDiamonds(dt); }, 0.0f, "catchUpDiamonds");
}

void CommonUILayer::catchUpDiamonds(float dt)
{
    // Credits that announce themselves get their fly-in from "onCreateDiamondAnimation"; one
    // that did not (a screen's own credit) gets it here, once the announced one had its time.
    const bool flying = isScheduled("delayCreateDiamond") || isScheduled("onRefreshDiamond") ||
                        getActionByTag(kCountTweenTag) != nullptr;
    if (flying || GameDiamondService::getInstance()->getDiamondCount() <= shownDiamonds()) {
        unmatched = 0;
        return;
    }
    unmatched += dt;
    if (unmatched < kCatchUpDelay) return;
    // Starts the wait afresh; the fly-in begun on the next line schedules "onRefreshDiamond",
    // which holds this check off from then on.
    unmatched = 0;
    delayCreateDiamond(0);
}

void CommonUILayer::onExit()
{
    eng::Layer::onExit();
    if (diamondListener != nullptr) {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(diamondListener);
        diamondListener = nullptr;
    }
}

// Reads the number back from the label. Text that does not start with a number, or a missing
// label, counts as 0.
int CommonUILayer::shownDiamonds()
{
    auto* value = qv::tpl::seekAs<eng::ui::Text>(this, "diamondValue", kSource, "shownDiamonds", __LINE__);
    return value != nullptr ? std::atoi(value->getString().c_str()) : 0;
}

void CommonUILayer::createDiamond(eng::EventCustom*)
{
    scheduleOnce([this](float dt) { delayCreateDiamond(dt); }, 0.3f, "delayCreateDiamond");
}

void CommonUILayer::delayCreateDiamond(float)
{
    // The amount comes from the gap and not from the event: a balance of 130 over a counter of 100
    // gives "+30". Credits that arrive close together therefore merge into one fly-in, and an
    // event with no gap left does nothing.
    const int diff = GameDiamondService::getInstance()->getDiamondCount() - shownDiamonds();
    if (diff <= 0) return;
    eng::Node* panel = named("TopCenterPanel", "delayCreateDiamond", __LINE__);
    eng::Node* start = panel != nullptr ? panel->getChildByName("creatDiamondPos") : nullptr;
    eng::Label* plus = eng::Label::createWithTTF("+" + std::to_string(diff), "Fonts/TaiLeb.ttf", sizeScale * 24);
    if (panel != nullptr && start != nullptr && plus != nullptr) {
        plus->setScale(0.01f);
        panel->addChild(plus, 100);
        plus->setPosition(start->getPosition() + eng::Vec2(0, 20));
        plus->runAction(eng::ScaleTo::create(0.3f, 1.0f));
        plus->setTextColor(eng::Color4B(255, 255, 255, 255));
        plus->enableOutline(eng::Color4B(0, 0, 0, 255), static_cast<int>(sizeScale));
        // Runs beside the 0.3 s growth above: the label stays for 1 s, rises and fades for 0.5 s,
        // waits 0.5 s more and removes itself.
        plus->runAction(eng::Sequence::create(
            eng::DelayTime::create(1.0f),
            eng::Spawn::create(eng::MoveBy::create(0.5f, eng::Vec2(0, sizeScale * 50)), eng::FadeOut::create(0.5f)),
            eng::DelayTime::create(0.5f), eng::RemoveSelf::create()));
    } else {
        qv::tpl::seek(nullptr, "creatDiamondPos", kSource, "delayCreateDiamond", __LINE__);
    }
    // The interval shrinks as n grows, so n intervals fill 0.6 s: a gap of 3 uses 0.2 s, while a
    // gap of 500 is capped at 30 and uses 0.02 s. The early return above keeps n at 1 or more, so
    // the division is valid. This runs even when the label could not be placed.
    const int n = diff < 30 ? diff : 30;
    schedule([this](float dt) { createDiamondCallback(dt); }, 0.6f / static_cast<float>(n), static_cast<unsigned>(n),
             0.0f, "createDiamondCallback");
    // A diamond takes 1.5 s from creation to landing. Counting from 1.5 s to 2.1 s thus ends as a
    // diamond created at 0.6 s lands.
    scheduleOnce([this](float dt) { onRefreshDiamond(dt); }, 1.5f, "onRefreshDiamond");
}

void CommonUILayer::createDiamondCallback(float)
{
    eng::Node* panel = named("TopCenterPanel", "createDiamondCallback", __LINE__);
    eng::Node* start = panel != nullptr ? panel->getChildByName("creatDiamondPos") : nullptr;
    eng::Node* holder = panel != nullptr ? panel->getChildByName("diamondBg") : nullptr;
    eng::Node* target = holder != nullptr ? holder->getChildByName("ui_zsd_10") : nullptr;
    if (start == nullptr || target == nullptr) {
        qv::tpl::seek(nullptr, "diamondBg", kSource, "createDiamondCallback", __LINE__);
        return;
    }
    eng::Node* diamond = qv::QVCSLoader::createNode(kFlyDiamondFile);
    if (diamond == nullptr) return;
    qv::tpl::play(diamond, kFlyDiamondFile, "rotate", true);
    diamond->setOpacity(0);
    // Two separate statements fix which draw goes to x and which to y; inside one call the order
    // of evaluation would be open. With a sizeScale of 2 the spread is 50, so a draw of 0.9 moves
    // the diamond by 20 and one of 0.5 not at all.
    const float rx = static_cast<float>(draws.next());
    const float ry = static_cast<float>(draws.next());
    const float spread = 50 * 0.5f * sizeScale;
    diamond->setPosition(start->getPosition() + eng::Vec2((rx - 0.5f) * spread, (ry - 0.5f) * spread));
    panel->addChild(diamond);
    // The icon's position is relative to its holder while the diamond is a child of the panel, so
    // the point goes through world space into the panel's space.
    const eng::Vec2 to = panel->convertToNodeSpace(holder->convertToWorldSpace(target->getPosition()));
    diamond->runAction(eng::Sequence::create(eng::FadeIn::create(0.3f), eng::DelayTime::create(0.7f),
                                             eng::MoveTo::create(0.5f, to), eng::RemoveSelf::create()));
}

// Reads the balance anew, so a credit that came in during the flight is counted too. The tag is
// how catchUpDiamonds() sees the tween running.
void CommonUILayer::onRefreshDiamond(float)
{
    const float shown = static_cast<float>(shownDiamonds());
    const float balance = static_cast<float>(GameDiamondService::getInstance()->getDiamondCount());
    eng::Action* tween = eng::ActionTween::create(0.6f, "updateDiamondCount", shown, balance);
    tween->setTag(kCountTweenTag);
    runAction(tween);
}

void CommonUILayer::updateTweenAction(float value, const std::string& key)
{
    // The tween passes its key with every step, and only the counter's key may change the text.
    // The cast drops fractions, so a step at 104.7 shows 104.
    if (key != "updateDiamondCount") return;
    if (auto* text = qv::tpl::seekAs<eng::ui::Text>(this, "diamondValue", kSource, "updateTweenAction", __LINE__)) {
        text->setString(std::to_string(static_cast<int>(value)));
    }
}

void CommonUILayer::miniGameCallback(eng::Ref*)
{
    qv::tpl::playTouchSound();
    JSBCommonFunctions::getInstance()->setMopubBanner(true);
    qv::tpl::openMiniGameMenu(kHbannerLocationMiniGameToTask);
    GameAnalyticsService::getInstance()->enterMiniGamePage("FromGameScene");
    KRAnalytics::onClickUI(static_cast<QelvoTrackConst>(100), -1);
}

void CommonUILayer::moreCallback(eng::Ref*)
{
    qv::tpl::playTouchSound();
    qv::tpl::showMoreGames();
}

void CommonUILayer::buyDiamondCallback(eng::Ref*)
{
    qv::tpl::playTouchSound();
    qv::tpl::showInPopover(DiamondAlertNode::create());
}

QV_DEFINE_READER(CommonUILayer)
