/*
 * Builds the interlude from its loaded layout and runs it to the end. initWithCSFile looks up the
 * nodes by name, places the native ad, hides the next button by scaling it to zero and adds the
 * two looping skeletons to the background panel. A timer then lets showButton grow the button. A
 * click goes through onLocateClickCallback to ClickNextButton, which plays the sound and, a tenth
 * of a second later, has NextButtonSchedule run the stored function and remove the layer.
 */
#include "Game/UICommon/TransitionsLayer/TransitionsLayer.h"

#include "Game/GameDefine.h"
#include "engine/Actions.h"
#include "engine/Application.h"
#include "engine/Scheduler.h"
#include "engine/Widgets.h"
#include "engine/spine/SkeletonAnimation.h"
#include "extension/utils/DeviceLanguage.h"
#include "extension/utils/SoundManager.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"
#include "template/services/KRSpread.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(TransitionsLayer)

TransitionsLayer* TransitionsLayer::layerWithCSLoader()
{
    return dynamic_cast<TransitionsLayer*>(QVCSLoader::createNodeWithSafeAreaSize("Ccs/CommonUI/TransitionsLayer.csb"));
}

std::function<void(eng::Ref*)> TransitionsLayer::onLocateClickCallback(const std::string& name)
{
    if (name == "ClickNextButton") {
        return [this](eng::Ref* sender) { ClickNextButton(sender); };
    }
    // Any other name gets an empty function.
    return {};
}

void TransitionsLayer::initWithCSFile()
{
    QVUIHelper* ui = QVUIHelper::getInstance();
    eng::Node* panel = ui->seekNodeByName(this, "BGPanle");
    if (panel != nullptr) {
        ui->fixNodeToFullScreen(panel);
    }
    // The ad takes its horizontal place and size from the layout's placeholder node; without that
    // node no ad is shown, even if one is ready.
    if (KRADManager::hasNativeAd(kNativeADLocationStartAnimation)) {
        if (eng::Node* native = ui->seekNodeByName(this, "Native")) {
            // Half the width is taken off to turn a centre into a left edge: a node at x 320 that
            // is 600 wide gives 20.
            const eng::Size& nativeSize = native->getContentSize();
            KRADManager::showNativeAD(native->getPositionX() - nativeSize.width / 2,
                                      qv::scale * 20 + KRSpread::getSafeAreaBottom(), nativeSize.width,
                                      nativeSize.height, kNativeADLocationStartAnimation,
                                      KRAnalytics::getToken(static_cast<QelvoTrackConst>(10), -1));
        }
    }
    nextButton = dynamic_cast<eng::ui::Button*>(ui->seekNodeByName(this, "NextButton"));
    if (nextButton != nullptr) {
        const eng::LanguageType language = qv::deviceLanguage();
        // Stays null for other languages, which keep the image set in the layout.
        const char* image = nullptr;
        if (language == eng::LanguageType::CHINESE) image = "Images/ui/common/button/ui_xr_next_cn.png";
        if (language == eng::LanguageType::JAPANESE) image = "Images/ui/common/button/ui_xr_next_jp.png";
        if (image != nullptr) {
            nextButton->loadTextureNormal(image);
            nextButton->loadTexturePressed(image);
            nextButton->loadTextureDisabled("");
        }
        nextButton->setScale(0);
        const float top = KRSpread::getSafeAreaTop();
        // With a top inset of 44 and a scale of 1 the button moves down by 20; without an inset it
        // keeps its layout position.
        if (top != 0) {
            nextButton->setPositionY(nextButton->getPositionY() - top + qv::scale * 24);
        }
        nextButton->setLocalZOrder(30);
    }
    if (panel != nullptr) {
        const eng::Size& panelSize = panel->getContentSize();
        const float bottom = KRSpread::getSafeAreaBottom();
        backgroundSkeleton = eng::spine::SkeletonAnimation::createWithJsonFile(
            "spine/animation_che_bg/animation_che_bg.json", "spine/animation_che_bg/animation_che_bg.atlas", qv::scale);
        if (backgroundSkeleton != nullptr) {
            backgroundSkeleton->setPosition(eng::Vec2(panelSize.width / 2, -bottom));
            panel->addChild(backgroundSkeleton);
            backgroundSkeleton->addAnimation(0, "animation_che2", true);
        }
        vehicleSkeleton = eng::spine::SkeletonAnimation::createWithJsonFile(
            "spine/animation_che/animation_che.json", "spine/animation_che/animation_che.atlas", qv::scale);
        if (vehicleSkeleton != nullptr) {
            vehicleSkeleton->setPosition(eng::Vec2(panelSize.width / 2, panelSize.height / 2 - bottom));
            // The order of 40 keeps the vehicle above the background skeleton, which is added with
            // the default order.
            panel->addChild(vehicleSkeleton, 40);
            vehicleSkeleton->setAnimation(0, "che", true);
        }
    }
    scheduleOnce([this](float dt) { showButton(dt); }, 5.0f, "showButton");
}

void TransitionsLayer::onEnter()
{
    eng::Layer::onEnter();
    KRADManager::showBanner(false, true, "");
    KRADManager::showMCAdStickee(false, "", 0);
}

void TransitionsLayer::showButton(float)
{
    if (nextButton != nullptr) {
        // Overshoots to 1.2 and settles at 1.0, 0.4 s in all, starting from the zero scale set at
        // loading.
        nextButton->runAction(
            eng::Sequence::create(eng::ScaleTo::create(0.3f, 1.2f), eng::ScaleTo::create(0.1f, 1.0f)));
    }
}

void TransitionsLayer::ClickNextButton(eng::Ref*)
{
    SoundManager::getInstance()->playButtonSound();
    scheduleOnce([this](float dt) { NextButtonSchedule(dt); }, 0.1f, "NextButtonSchedule");
}

void TransitionsLayer::NextButtonSchedule(float)
{
    // This reference keeps the object alive through the calls below, even if the function itself
    // takes the layer off its parent.
    retain();  // the function may add screens to the parent; the layer leaves afterwards
    if (nextFunction) {
        nextFunction();
    }
    KRADManager::hideNativeAD();
    removeFromParentAndCleanup(true);
    release();
}

}  // namespace qv
