/*
 * Plays the celebration after a task and holds back the next and restart buttons while it begins.
 * showDisplayLayer() disables both buttons and runs a sequence that starts the layout animation,
 * waits a second, then requests the interstitial and enables the buttons again. The button
 * pointers come from a search by name on entry and may be null, so they are tested before use.
 * Optional extras, the brand logo and the charging button, depend on configuration and on what
 * KRSpread reports.
 */
#include "template/screens/DisplayUILayer.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Widgets.h"
#include "template/nodes/CelebrateParticlesLayer.h"
#include "template/nodes/PN4488qSprite.h"
#include "template/nodes/TemplateNode.h"
#include "template/services/AppConfig.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"
#include "template/services/KRSpread.h"
#include "template/ui/MoreGames.h"
#include "template/ui/QVUIHelper.h"

namespace {
const char* const kSource = "template/screens/DisplayUILayer";
}

const char* const DisplayUILayer::kLayoutFile = "Ccs/Extension/UICommon/DisplayUILayer/DisplayUILayer.csb";

DisplayUILayer* DisplayUILayer::create()
{
    return eng::createObject<DisplayUILayer>();
}

// Next and restart are not among these names, so a tap on them does nothing until a listener is
// set on the buttons themselves.
std::function<void(eng::Ref*)> DisplayUILayer::onLocateClickCallback(const std::string& name)
{
    if (name == "moreCallback") return [this](eng::Ref* sender) { moreCallback(sender); };
    if (name == "t4488qCallback") return [this](eng::Ref* sender) { t4488qCallback(sender); };
    if (name == "shareCallback") return [this](eng::Ref* sender) { shareCallback(sender); };
    return {};
}

void DisplayUILayer::onEnter()
{
    eng::Layer::onEnter();
    // The search is repeated on every entry, so the stored pointers follow the current children;
    // the layer does not retain them.
    storeButtons();
}

void DisplayUILayer::storeButtons()
{
    setNextButton(qv::tpl::seekAs<eng::ui::Button>(this, "Button_next", kSource, "storeButtons", __LINE__));
    setShareButton(qv::tpl::seekAs<eng::ui::Button>(this, "Button_post", kSource, "storeButtons", __LINE__));
    setRestartButton(qv::tpl::seekAs<eng::ui::Button>(this, "Button_restart", kSource, "storeButtons", __LINE__));
}

void DisplayUILayer::showDisplayLayer()
{
    eng::AudioEngine::getInstance()->playEffect("sound/crowd_happy.mp3", false, 1.0f, 0.0f, 1.0f);
    if (nextButton == nullptr && restartButton == nullptr) storeButtons();  // shown before it entered
    // Touches stay off until planInterstitial() runs, so the player cannot leave the screen before
    // the interstitial has been requested.
    if (nextButton != nullptr) nextButton->setTouchEnabled(false);
    if (restartButton != nullptr) restartButton->setTouchEnabled(false);
    // The animation step runs first and planInterstitial() follows 1.0 second later. The sequence
    // belongs to this layer, so stopping its actions early would leave both buttons disabled.
    runAction(eng::Sequence::create(eng::CallFunc::create([this] { startDisplayAnimation(); }),
                                    eng::DelayTime::create(1.0f),
                                    eng::CallFunc::create([this] { planInterstitial(); })));

    if (eng::Node* celebrate = qv::tpl::seek(this, "FileNode_celebrate", kSource, "showDisplayLayer", __LINE__)) {
        celebrate->setVisible(true);
        if (auto* particles = dynamic_cast<CelebrateParticlesLayer*>(celebrate)) {
            particles->play();
        } else {
            qv::tpl::seek(nullptr, "FileNode_celebrate", kSource, "showDisplayLayer", __LINE__);
        }
    }
    // A charging button that is missing or not a button is no error.
    auto* charging =
        dynamic_cast<eng::ui::Button*>(qv::QVUIHelper::getInstance()->seekNodeByName(this, "ChargingButton"));
    if (charging != nullptr) {
        // The button stays when charging boost is supported and not yet open. Unsupported, or
        // supported but already open, both hide it.
        if (KRSpread::isSupportChargingBoost() && !KRSpread::isChargingBoostOpen()) {
            charging->addClickEventListener([this](eng::Ref* sender) { chargeButtonClick(sender); });
        } else {
            charging->setVisible(false);
        }
    }
}

void DisplayUILayer::startDisplayAnimation()
{
    qv::tpl::play(this, kLayoutFile, "DisplayAct", false);
    // The brand logo is opt-in: without the setting the default is false and the method ends after
    // starting the animation.
    if (!AppConfig::getInstance()->getGameFunctionSettingBool("4488qButton", false)) return;
    if (auto* brand =
            qv::tpl::seekAs<eng::ui::Button>(this, "Button_adplay", kSource, "startDisplayAnimation", __LINE__)) {
        PN4488qSprite::addToBrandButton(brand);
    }
}

void DisplayUILayer::planInterstitial()
{
    const std::string token = KRAnalytics::getToken(kTrackDisplayInterstitial, -1);
    // The request is made before the buttons are enabled below, so a quick tap on next cannot
    // overtake it.
    KRADManager::loadCB(kCBLocationDisplayScene, 0.6f, nullptr, {{0, token}});
    if (nextButton != nullptr) nextButton->setTouchEnabled(true);
    if (restartButton != nullptr) restartButton->setTouchEnabled(true);
}

void DisplayUILayer::chargeButtonClick(eng::Ref*)
{
    KRSpread::openChargingBoostDirectly();
    // No member keeps this button, so it is searched for again. Hiding it after the tap matches
    // showDisplayLayer(), which hides it once the boost is open.
    if (eng::Node* charging = qv::QVUIHelper::getInstance()->seekNodeByName(this, "ChargingButton")) {
        charging->setVisible(false);
    }
}

void DisplayUILayer::moreCallback(eng::Ref*)
{
    qv::tpl::playTouchSound();
    qv::tpl::showMoreGames();
}

void DisplayUILayer::t4488qCallback(eng::Ref*)
{
    qv::tpl::playTouchSound();
    KRSpread::open4488qUrl();
}

void DisplayUILayer::shareCallback(eng::Ref*)
{
    // The owning screen shares through its own handler on the share button.
    qv::tpl::playTouchSound();
}

QV_DEFINE_READER(DisplayUILayer)
