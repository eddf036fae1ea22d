/*
 * Runs a bar with buttons, room for the ad banner and an animation for gained diamonds.
 * createDiamond starts a chain: after 0.3 seconds delayCreateDiamond compares the balance with the
 * number on show, sends off flying diamonds and schedules onRefreshDiamond, whose tween counts the
 * label up through updateTweenAction. shownDiamonds carries the displayed number between these
 * steps. initWithCSFile has to run first, as it finds the buttons, creates the timeline and seeds
 * the random scatter.
 */
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"

#include <cstdlib>

#include "Game/GameDefine.h"
#include "Game/MiniGameEntry.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Timeline.h"
#include "engine/Trace.h"
#include "extension/utils/DeviceLanguage.h"
#include "extension/utils/PNUtilities.h"
#include "extension/utils/UIEffects.h"
#include "template/RandomSeed.h"
#include "template/exports/JSBCommonFunctions.h"
#include "template/screens/DiamondAlertNode.h"
#include "template/services/AppConfig.h"
#include "template/services/GameAnalyticsService.h"
#include "template/services/GameDiamondService.h"
#include "template/services/KRAD.h"
#include "template/services/KRADManager.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(NewCommonUILayer)

namespace {
const char* const kLayout = "Ccs/CommonUI/NewCommonUILayer.csb";
const char* const kMiniGameToTask = "MiniGameToTask";

eng::ui::Button* buttonNamed(eng::Node* root, const char* name)
{
    return dynamic_cast<eng::ui::Button*>(QVUIHelper::getInstance()->seekNodeByName(root, name));
}
}  // namespace

// Connects callback names to the handlers below; a name not listed gets an empty function.
std::function<void(eng::Ref*)> NewCommonUILayer::onLocateClickCallback(const std::string& name)
{
    if (name == "miniGameCallback") return [this](eng::Ref* s) { miniGameCallback(s); };
    if (name == "moreCallback") return [this](eng::Ref* s) { moreCallback(s); };
    if (name == "buyDiamondCallback") return [this](eng::Ref* s) { buyDiamondCallback(s); };
    return {};
}

void NewCommonUILayer::initWithCSFile()
{
    nextButton = buttonNamed(this, "nextButton");
    miniGameButton = buttonNamed(this, "miniButton");
    moreButton = buttonNamed(this, "moreButton");
    closeButton = buttonNamed(this, "closeButton");
    skipButton = buttonNamed(this, "skipButton");
    coinBtn = buttonNamed(this, "addButton");
    if (nextButton != nullptr) {
        const int language = deviceLanguageCode();
        const char* image = language == 1   ? "Images/ui/common/button/ui_xr_done_cn.png"
                            : language == 9 ? "Images/ui/common/button/ui_xr_done_jp.png"
                                            : "Images/ui/common/button/ui_button_done.png";
        nextButton->loadTextures(image, image, "");
    }
    if (moreButton != nullptr) {
        moreButton->setVisible(AppConfig::getInstance()->getIsMoreGame());
    }
    if (miniGameButton != nullptr) {
        miniGameButton->setVisible(AppConfig::getInstance()->getGameFunctionSettingBool("minigameButton", false));
    }
    uiTimeline = eng::createTimeline(kLayout);
    // The timeline has to run on this layer before popAnimation and hide can play its parts.
    if (uiTimeline != nullptr) {
        runAction(uiTimeline);
    }
    auto* value = dynamic_cast<eng::ui::Text*>(QVUIHelper::getInstance()->seekNodeByName(this, "diamondValue"));
    // The count starts from the label's text, and atoi turns text without a leading number into 0.
    shownDiamonds = value != nullptr ? std::atoi(value->getString().c_str()) : 0;
    scatter.seed(static_cast<std::mt19937::result_type>(RandomSeed::next()));
}

void NewCommonUILayer::onEnter()
{
    eng::Layer::onEnter();
    showAD(true);
}

// Gives the three top panels the height of the banner, or zero to close the gap. The width is
// kept, and a panel the layout lacks is skipped.
void NewCommonUILayer::showAD(bool show)
{
    for (const char* name : {"TopPanel", "TopPanel2", "TopPanel3"}) {
        eng::Node* panel = QVUIHelper::getInstance()->seekNodeByName(this, name);
        if (panel != nullptr) {
            panel->setContentSize(eng::Size(panel->getContentSize().width, show ? KRAD::getAdHeight() : 0.0f));
        }
    }
}

// Prepares the location and the banner before the menu scene goes on top of the current one. Both
// entry hooks may be unset; without a menu scene nothing is pushed, though the visit is still
// reported to analytics.
void NewCommonUILayer::miniGameCallback(eng::Ref*)
{
    playTouchSound();
    const qv::MiniGameEntry& entry = qv::MiniGameEntry::get();
    if (entry.setMiniGameLocation) entry.setMiniGameLocation(kMiniGameToTask);
    KRADManager::willShowHBanner(kMiniGameToTask, "");
    JSBCommonFunctions::getInstance()->setMopubBanner(true);
    if (eng::Scene* menu = entry.createMenuScene ? entry.createMenuScene() : nullptr) {
        eng::Director::getInstance()->pushScene(menu);
    }
    GameAnalyticsService::getInstance()->enterMiniGamePage("FromGameScene");
}

void NewCommonUILayer::moreCallback(eng::Ref*)
{
    playTouchSound();
    PNUtilities::showMoreGames();
}

void NewCommonUILayer::buyDiamondCallback(eng::Ref*)
{
    playTouchSound();
    if (qv::PopoverContentNode* alert = DiamondAlertNode::create()) {
        qv::PopoverLayer::createWithContentNode(alert)->show();
    }
}

float NewCommonUILayer::flyingInterval(int difference)
{
    const int n = difference < 30 ? difference : 30;
    return n > 0 ? 0.6f / n : 0.0f;
}

void NewCommonUILayer::createDiamond(eng::EventCustom*)
{
    scheduleOnce([this](float dt) { delayCreateDiamond(dt); }, 0.3f, "delayCreateDiamond");
}

void NewCommonUILayer::delayCreateDiamond(float)
{
    QVUIHelper* ui = QVUIHelper::getInstance();
    auto* value = dynamic_cast<eng::ui::Text*>(ui->seekNodeByName(this, "diamondValue"));
    // The label is read again so that the gain is measured against what the player sees;
    // shownDiamonds serves if there is no label. A balance that has not grown ends the chain here.
    const int shown = value != nullptr ? std::atoi(value->getString().c_str()) : shownDiamonds;
    shownDiamonds = shown;
    const int difference = GameDiamondService::getInstance()->getDiamondCount() - shown;
    if (difference <= 0) {
        return;
    }
    eng::Node* panel = ui->seekNodeByName(this, "TopCenterPanel");
    eng::Node* from = ui->seekNodeByName(this, "creatDiamondPos");
    if (panel != nullptr && from != nullptr) {
        eng::Label* plus =
            eng::Label::createWithTTF("+" + std::to_string(difference), "Fonts/TaiLeb.ttf", sizeScale * 24);
        if (plus != nullptr) {
            plus->enableOutline(eng::Color4B::BLACK, static_cast<int>(sizeScale));
            panel->addChild(plus, 100);
            plus->setPosition(from->getPosition() + eng::Vec2(0, 20));
            plus->setScale(0.01f);
            plus->runAction(eng::Sequence::create(
                eng::ScaleTo::create(0.3f, 1.0f), eng::DelayTime::create(1.0f),
                eng::Spawn::create(eng::MoveBy::create(0.5f, eng::Vec2(0, sizeScale * 50)), eng::FadeOut::create(0.5f)),
                eng::DelayTime::create(0.5f), eng::RemoveSelf::create()));
        }
    }
    const int n = difference < 30 ? difference : 30;
    schedule([this](float dt) { createDiamondCallback(dt); }, flyingInterval(difference), static_cast<unsigned>(n),
             0.0f, "createDiamondCallback");
    // One flight takes 0.3 + 0.7 + 0.5 = 1.5 seconds, so the number begins to climb about when the
    // first diamond lands.
    scheduleOnce([this](float dt) { onRefreshDiamond(dt); }, 1.5f, "onRefreshDiamond");
}

void NewCommonUILayer::createDiamondCallback(float)
{
    QVUIHelper* ui = QVUIHelper::getInstance();
    eng::Node* panel = ui->seekNodeByName(this, "TopCenterPanel");
    eng::Node* from = ui->seekNodeByName(this, "creatDiamondPos");
    eng::Node* to = ui->seekNodeByName(this, "ui_zsd_10");
    eng::Node* diamond = QVCSLoader::createNode("Ccs/Extension/UICommon/NewCommonUILayer/FlyDiamondNode.csb");
    if (panel == nullptr || from == nullptr || diamond == nullptr) {
        return;
    }
    if (eng::ActionTimeline* spin = eng::createTimeline("Ccs/Extension/UICommon/NewCommonUILayer/FlyDiamondNode.csb")) {
        diamond->runAction(spin);
        spin->play("rotate", true);
    }
    diamond->setOpacity(0);
    const float spread = 12.5f * sizeScale;
    // Shifts each start by up to 12.5 scaled units either way on both axes, so the diamonds do not
    // pile up on one point.
    auto jitter = [this, spread] { return std::uniform_real_distribution<float>(-spread, spread)(scatter); };
    panel->addChild(diamond);
    diamond->setPosition(from->getPosition() + eng::Vec2(jitter(), jitter()));
    // The goal may sit under another parent, so its position goes through world space into the
    // panel's. Without a goal the diamond ends at the unscattered start point.
    const eng::Vec2 target = to != nullptr && to->getParent() != nullptr
                                 ? panel->convertToNodeSpace(to->getParent()->convertToWorldSpace(to->getPosition()))
                                 : from->getPosition();
    diamond->runAction(eng::Sequence::create(eng::FadeIn::create(0.3f), eng::DelayTime::create(0.7f),
                                             eng::MoveTo::create(0.5f, target), eng::RemoveSelf::create()));
}

// Reads the balance at this moment, not when the chain began, so diamonds credited in between are
// counted too.
void NewCommonUILayer::onRefreshDiamond(float)
{
    const float balance = static_cast<float>(GameDiamondService::getInstance()->getDiamondCount());
    runAction(eng::ActionTween::create(0.6f, "updateDiamondCount", static_cast<float>(shownDiamonds), balance));
}

// ActionTween calls this on each step with its key. The cast drops the fraction, so 12.9 shows as
// 12, and storing the value in shownDiamonds gives a later tween its start.
void NewCommonUILayer::updateTweenAction(float value, const std::string& key)
{
    if (key != "updateDiamondCount") {
        return;
    }
    auto* text = dynamic_cast<eng::ui::Text*>(QVUIHelper::getInstance()->seekNodeByName(this, "diamondValue"));
    if (text != nullptr) {
        text->setString(std::to_string(static_cast<int>(value)));
    }
    shownDiamonds = static_cast<int>(value);
}

void NewCommonUILayer::popAnimation()
{
    if (uiTimeline != nullptr) uiTimeline->play("showAnimation", false);
}

// Plays another part of the same timeline and does not itself touch the layer's visibility;
// without a timeline nothing happens.
void NewCommonUILayer::hide()
{
    if (uiTimeline != nullptr) uiTimeline->play("hideWithoutAnimation", false);
}

}  // namespace qv
