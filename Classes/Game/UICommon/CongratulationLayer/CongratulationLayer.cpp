/*
 * Runs the end-of-level screen in two steps that share the result set through setSpineShow and
 * setSpineName. initWithCSFile looks up the layout's nodes, showDisplayLayer then starts a
 * blinking banner and opens the tap after a second, and nextCallback replaces the banner with the
 * result skeleton and its buttons. The result has to be set before showDisplayLayer, which already
 * picks sound and particles by it. Ads are requested in the second step, where a native ad also
 * shifts the skeleton and buttons upwards.
 */
#include "Game/UICommon/CongratulationLayer/CongratulationLayer.h"

#include <cstdio>

#include "Game/DataTable/LanguageDataTable.h"
#include "Game/GameDefine.h"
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
#include "template/ui/QVSkeletonAnimation.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(CongratulationLayer)

namespace {
const char* const kLayout = "Ccs/CommonUI/CongratulationLayer.csb";
const char* const kWinSkeleton = "spine/animation_camping_win/animation_camping_win";

void playEffect(const char* file)
{
    eng::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

// The level is asked for at each call, so a tracking token built later in a delayed action carries
// the level valid at that moment.
int currentLevel()
{
    return KRAnalytics::getLevelGetter()();
}

eng::Node* find(eng::Node* root, const char* name)
{
    return QVUIHelper::getInstance()->seekNodeByName(root, name);
}
}  // namespace

// Touch callbacks receive every phase of a touch, unlike the click callbacks below, so
// clickHideNative has to pick out the phase it wants.
std::function<void(eng::Ref*, eng::ui::TouchEventType)> CongratulationLayer::onLocateTouchCallback(
    const std::string& name)
{
    if (name == "clickHideNative") {
        return [this](eng::Ref* s, eng::ui::TouchEventType t) { clickHideNative(s, t); };
    }
    return {};
}

std::function<void(eng::Ref*)> CongratulationLayer::onLocateClickCallback(const std::string& name)
{
    if (name == "nextCallback") return [this](eng::Ref* s) { nextCallback(s); };
    if (name == "shareCallback") return [this](eng::Ref* s) { shareCallback(s); };
    if (name == "moreCallback") return [this](eng::Ref* s) { moreCallback(s); };
    if (name == "t4488qCallback") return [this](eng::Ref* s) { t4488qCallback(s); };
    return {};
}

// A node that is missing, or of another type than the cast expects, leaves its pointer null. That
// is why the later steps test each pointer before use and carry on with the parts that are there.
void CongratulationLayer::initWithCSFile()
{
    nextButton = dynamic_cast<eng::ui::Button*>(find(this, "spineNext"));
    shareButton = dynamic_cast<eng::ui::Button*>(find(this, "Button_post"));
    restartButton = dynamic_cast<eng::ui::Button*>(find(this, "spineRetry"));
    // nextCallback needs this group to scale and reveal the result buttons together.
    spineButtonNode = find(this, "BtnNode");
    shadowPanel = find(this, "shadowPanel");
    if (eng::Node* box = find(this, "Button_box")) {
        box->setVisible(AppConfig::getInstance()->getIsMoreGame());
    }
    if (eng::Node* brand = find(this, "Button_adplay")) {
        brand->setVisible(AppConfig::getInstance()->getGameFunctionSettingBool("4488qButton", false));
    }
}

// For example, a win with the name "camp" and language code 1 gives "cn_win_camp_in", while a loss
// with code 9 gives "jp_gameover_dad_in". The name plays no part in a loss, and codes other than 1
// and 9 get no prefix. The buffer cuts the unprefixed text at 255 characters.
std::string CongratulationLayer::resultAnimation(bool won, const std::string& name, int languageCode)
{
    char text[256];
    if (won) {
        std::snprintf(text, sizeof text, "win_%s_in", name.c_str());
    } else {
        std::snprintf(text, sizeof text, "gameover_dad_in");
    }
    const char* prefix = languageCode == 1 ? "cn_" : languageCode == 9 ? "jp_" : "";
    return prefix + std::string(text);
}

void CongratulationLayer::showDisplayLayer()
{
    if (spineShow) {
        playEffect("sound/crowd_happy.mp3");
    }
    auto* tap = dynamic_cast<eng::ui::Button*>(find(this, "Button_next"));
    eng::Node* banner = find(this, "greenLight");
    if (banner != nullptr) {
        banner->setVisible(true);
        if (auto* title = dynamic_cast<eng::ui::Text*>(find(banner, "Title"))) {
            title->setString(LanguageDataTable::getInstance()->GetLanguage(std::string("Tap_Continue")));
            if (deviceLanguageCode() == 9) {
                title->setFontName("");
            }
        }
    }
    if (tap != nullptr) {
        // The tap stays closed until the sequence below opens it after 1 s, so a touch left over
        // from play does not skip the banner.
        tap->setTouchEnabled(false);
        tap->setZoomScale(0);
    }
    eng::ui::Button* tapButton = tap;
    // The timeline starts first, and the logo is added after it. The sequence runs on this layer,
    // which also holds the banner and the tap button used by the callbacks.
    runAction(eng::Sequence::create(eng::CallFunc::create([this, banner] {
                                        if (eng::ActionTimeline* timeline = eng::createTimeline(kLayout)) {
                                            runAction(timeline);
                                            timeline->play("DisplayAct", false);
                                        }
                                        if (banner != nullptr) {
                                            // One blink takes 2.5 s: a wait of 1 s, 0.5 s fading
                                            // in, 0.5 s held and 0.5 s fading out. It repeats
                                            // until nextCallback stops it.
                                            banner->runAction(eng::RepeatForever::create(eng::Sequence::create(
                                                eng::DelayTime::create(1.0f), eng::FadeIn::create(0.5f),
                                                eng::DelayTime::create(0.5f), eng::FadeOut::create(0.5f))));
                                        }
                                        addBrandLogo();
                                    }),
                                    eng::DelayTime::create(1.0f), eng::CallFunc::create([tapButton] {
                                        if (tapButton != nullptr) tapButton->setTouchEnabled(true);
                                    })));
    if (spineShow) {
        if (auto* celebrate = dynamic_cast<CelebrateParticlesLayer*>(find(this, "FileNode_celebrate"))) {
            celebrate->setVisible(true);
            celebrate->play();
        }
    }
}

// The tag marks a logo that is already there, so showing the screen again adds no second one. If
// no logo could be made, nothing is tagged and the next showing tries again.
void CongratulationLayer::addBrandLogo()
{
    auto* brand = dynamic_cast<eng::ui::Button*>(find(this, "Button_adplay"));
    if (brand == nullptr || !AppConfig::getInstance()->getGameFunctionSettingBool("4488qButton", false) ||
        brand->getChildByTag(kBrandLogoTag) != nullptr) {
        return;
    }
    if (PN4488qSprite* logo = PN4488qSprite::addToBrandButton(brand)) logo->setTag(kBrandLogoTag);
}

void CongratulationLayer::nextCallback(eng::Ref*)
{
    KRADManager::showMCAdStickee(false, "", 0);
    if (eng::Node* banner = find(this, "greenLight")) {
        // The blink repeats forever and has to be stopped here, as hiding the banner alone would
        // leave its actions in place.
        banner->stopAllActions();
        banner->setVisible(false);
    }
    if (auto* tap = dynamic_cast<eng::ui::Button*>(find(this, "Button_next"))) {
        // Closing the tap keeps a second touch from running this step again while the result comes
        // in.
        tap->setTouchEnabled(false);
    }
    playTouchSound();
    if (shadowPanel != nullptr) {
        shadowPanel->setVisible(true);
    }
    const int language = deviceLanguageCode();
    // The skeleton is built once and its result animation is chosen at that moment; a later call
    // keeps the existing skeleton and does not restart it. It hangs under shadowPanel, so without
    // that panel none is made.
    if (spine == nullptr && shadowPanel != nullptr) {
        spine = QVSkeletonAnimation::createWithFile(std::string(kWinSkeleton) + ".json",
                                                    std::string(kWinSkeleton) + ".atlas", qv::scale);
        if (spine != nullptr) {
            shadowPanel->addChild(spine);
            spine->setVisible(true);
            spine->setAnimation(0, resultAnimation(spineShow, spineName, language), false);
        }
    }
    playEffect("sound/fly.mp3");
    // Only language codes 1 and 9 have their own button images; for other codes the layout's
    // images stay.
    if (language == 1 || language == 9) {
        const std::string suffix = language == 1 ? "_cn.png" : "_jp.png";
        const std::string next = "Images/ui/common/button/win_button_next" + suffix;
        const std::string retry = "Images/ui/common/button/win_button_retry" + suffix;
        if (nextButton != nullptr) nextButton->loadTextures(next, next, "");
        if (restartButton != nullptr) restartButton->loadTextures(retry, retry, "");
    }
    if (nextButton != nullptr) {
        nextButton->setVisible(spineShow);
    }
    if (restartButton != nullptr) {
        // After a win the retry button moves left to leave room for the next button, to -242.6 at
        // a scale of 2. After a loss it stands alone at 0.
        restartButton->setPositionX(spineShow ? -121.3f * qv::scale : 0.0f);
    }
    if (spineButtonNode != nullptr) {
        eng::Node* group = spineButtonNode;
        // Scale 0 hides the group at once, even if it was already visible. After 2 s it is made
        // visible, the interstitial is requested, and the buttons grow to full size in 0.3 s.
        group->setScale(0);
        group->runAction(eng::Sequence::create(
            eng::DelayTime::create(2.0f), eng::CallFunc::create([group] {
                group->setVisible(true);
                KRADManager::loadCB("CDisplayInterface", 0.6f, nullptr,
                                    {{0, KRAnalytics::getToken(kTrackDisplayInterstitial, currentLevel())}});
            }),
            eng::ScaleTo::create(0.3f, 1.0f)));
    }
    // Without a panel both sizes are 0, which keeps the position sums below defined.
    const float panelW = shadowPanel != nullptr ? shadowPanel->getContentSize().width : 0;
    const float panelH = shadowPanel != nullptr ? shadowPanel->getContentSize().height : 0;
    if (KRADManager::hasNativeAd("CongratulationLayer")) {
        // At scale 1 the ad is 626 wide and 0.65 * 626 = 406.9 high, so on a layer 768 wide it
        // starts at x = 71. The safe area is added to the bottom margin to keep the ad above it.
        const float w = 626 * qv::scale;
        const float h = 0.65f * w;
        KRADManager::showNativeAD((getContentSize().width - w) / 2, 20 * qv::scale + KRSpread::getSafeAreaBottom(), w,
                                  h, "CongratulationLayer",
                                  KRAnalytics::getToken(kTrackWellDoneNative, currentLevel()));
        // With an ad below, skeleton and buttons sit a tenth of the panel height higher than in
        // the other branch: 0.6 and 0.45 instead of 0.5 and 0.35.
        if (spine != nullptr) spine->setPosition(eng::Vec2(panelW * 0.5f, panelH * 0.6f));
        if (spineButtonNode != nullptr) spineButtonNode->setPositionY(panelH * 0.45f);
    } else {
        if (spine != nullptr) spine->setPosition(eng::Vec2(panelW * 0.5f, panelH * 0.5f));
        if (spineButtonNode != nullptr) spineButtonNode->setPositionY(panelH * 0.35f);
    }
}

void CongratulationLayer::shareCallback(eng::Ref* sender)
{
    shareScreenPicture(this, sender);
}

void CongratulationLayer::moreCallback(eng::Ref*)
{
    playEffect("sound/sub_button.mp3");
    PNUtilities::showMoreGames();
}

void CongratulationLayer::t4488qCallback(eng::Ref*)
{
    playTouchSound();
    KRSpread::open4488qUrl();
}

void CongratulationLayer::clickHideNative(eng::Ref*, eng::ui::TouchEventType type)
{
    // Acts as the finger goes down; the move and end phases of the same touch are ignored.
    if (type == eng::ui::TouchEventType::BEGAN) {
        KRADManager::hideNativeAD();
    }
}

}  // namespace qv
