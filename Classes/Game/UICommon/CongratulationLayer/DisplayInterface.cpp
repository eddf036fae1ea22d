/*
 * Shows a result screen with one of two next buttons, one at the top and one at the bottom.
 * onEnter finds the buttons, so the layer has to be entered before showDisplayLayer is called;
 * that call then picks a button, hides the other and starts the matching animation. The chosen
 * button opens after a second, at the same moment as the interstitial is requested. The remaining
 * callbacks pass taps on to the sharing, more-games and brand helpers.
 */
#include "Game/UICommon/CongratulationLayer/DisplayInterface.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Timeline.h"
#include "engine/Trace.h"
#include "extension/utils/DeviceLanguage.h"
#include "extension/utils/PNUtilities.h"
#include "extension/utils/UIEffects.h"
#include "template/nodes/CelebrateParticlesLayer.h"
#include "template/nodes/PN4488qSprite.h"
#include "template/services/AppConfig.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"
#include "template/services/KRSpread.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(DisplayInterface)

namespace {
const char* const kLayout = "Ccs/CommonUI/DisplayInterface.csb";

eng::Node* find(eng::Node* root, const char* name)
{
    return QVUIHelper::getInstance()->seekNodeByName(root, name);
}

// The token is built when the request is made, so it carries the level that is current then.
void requestInterstitial()
{
    KRADManager::loadCB("CDisplayInterface", 0, nullptr,
                        {{0, KRAnalytics::getToken(kTrackDisplayInterstitial, KRAnalytics::getLevelGetter()())}});
}
}  // namespace

std::function<void(eng::Ref*)> DisplayInterface::onLocateClickCallback(const std::string& name)
{
    if (name == "moreCallback") return [this](eng::Ref* s) { moreCallback(s); };
    if (name == "t4488qCallback") return [this](eng::Ref* s) { t4488qCallback(s); };
    if (name == "shareCallback") return [this](eng::Ref* s) { shareCallback(s); };
    return {};
}

// The lookup runs on every entry and overwrites buttons given through the setters before it. A
// missing node or a different type gives null, which showDisplayLayer tests for.
void DisplayInterface::onEnter()
{
    eng::Layer::onEnter();
    nextButton = dynamic_cast<eng::ui::Button*>(find(this, "Button_next"));
    shareButton = dynamic_cast<eng::ui::Button*>(find(this, "Button_post"));
    topNextButton = dynamic_cast<eng::ui::Button*>(find(this, "Button_next_top"));
    if (eng::Node* brand = find(this, "Button_adplay")) {
        brand->setVisible(AppConfig::getInstance()->getGameFunctionSettingBool("4488qButton", false));
    }
    if (eng::Node* box = find(this, "Button_box")) {
        box->setVisible(KRSpread::isCBHasMoreGames());
    }
}

void DisplayInterface::showDisplayLayer(bool top)
{
    const int language = deviceLanguageCode();
    eng::AudioEngine::getInstance()->playEffect("sound/crowd_happy.mp3", false, 1.0f, 0.0f, 1.0f);
    // Both pointers are fixed here for the whole call, including the delayed step, so a later
    // change of the members does not alter which button is opened.
    eng::ui::Button* shown = top ? topNextButton : nextButton;
    eng::ui::Button* other = top ? nextButton : topNextButton;
    if (language == 1 || language == 9) {
        // Only the button that will be seen gets a localised image. With top set and language code
        // 9 it is "ui_xr_next_jp.png"; codes other than 1 and 9 keep the layout's image.
        const std::string image = top ? (language == 1 ? "Images/ui/common/button/ui_xr_next_cn.png"
                                                       : "Images/ui/common/button/ui_xr_next_jp.png")
                                      : (language == 1 ? "Images/ui/common/button/ui_nextbtn_cn.png"
                                                       : "Images/ui/common/button/ui_nextbtn_jp.png");
        if (shown != nullptr) shown->loadTextures(image, image, "");
    }
    if (other != nullptr) other->setVisible(false);
    if (top) {
        if (eng::Node* ad = find(this, "AdPanel")) ad->setVisible(false);
    }
    // Taps are refused until the sequence below has waited 1 s, so the screen cannot be left
    // before the interstitial has been requested.
    if (shown != nullptr) shown->setTouchEnabled(false);
    runAction(eng::Sequence::create(eng::CallFunc::create([this, top] {
                                        if (eng::ActionTimeline* timeline = eng::createTimeline(kLayout)) {
                                            runAction(timeline);
                                            timeline->play(top ? "next_top" : "DisplayAct", false);
                                        }
                                        // The brand logo belongs to the bottom placement only;
                                        // with the button at the top it is left out.
                                        if (!top) addBrandLogo();
                                    }),
                                    eng::DelayTime::create(1.0f), eng::CallFunc::create([shown] {
                                        requestInterstitial();
                                        if (shown != nullptr) shown->setTouchEnabled(true);
                                    })));
    if (auto* celebrate = dynamic_cast<CelebrateParticlesLayer*>(find(this, "FileNode_celebrate"))) {
        celebrate->setVisible(true);
        celebrate->play();
    }
}

// Depends on the same setting that onEnter uses for the button's visibility, so a hidden button
// gets no logo.
void DisplayInterface::addBrandLogo()
{
    if (AppConfig::getInstance()->getGameFunctionSettingBool("4488qButton", false)) {
        PN4488qSprite::addToBrandButton(dynamic_cast<eng::ui::Button*>(find(this, "Button_adplay")));
    }
}

void DisplayInterface::shareCallback(eng::Ref* sender)
{
    shareScreenPicture(this, sender);
}

void DisplayInterface::moreCallback(eng::Ref*)
{
    playTouchSound();
    PNUtilities::showMoreGames();
}

void DisplayInterface::t4488qCallback(eng::Ref*)
{
    playTouchSound();
    KRSpread::open4488qUrl();
}

}  // namespace qv
