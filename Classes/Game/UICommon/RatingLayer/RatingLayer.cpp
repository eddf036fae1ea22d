/*
 * Runs the review prompt from loading to closing. layerWithCSLoader decides whether there is a
 * prompt at all; initAndOpen must follow, since it binds the buttons, picks the pictures for the
 * device language and stores the callback. Star clicks change only the count and the pictures,
 * while the check box is saved at once. onClickButtonClose acts on the last star chosen, then runs
 * the callback and removes the layer.
 */
#include "Game/UICommon/RatingLayer/RatingLayer.h"

#include <cstdio>

#include "Game/DataTable/DataManager.h"
#include "engine/Sprite.h"
#include "engine/Trace.h"
#include "extension/utils/DeviceLanguage.h"
#include "extension/utils/SoundManager.h"
#include "template/services/AppConfig.h"
#include "template/services/KRSpread.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(RatingLayer)

namespace {
const char* const kLitStar = "Images/ui/common/tck/ui_tck_xx_1.png";
const char* const kUnlitStar = "Images/ui/common/tck/ui_tck_xx_2.png";

UserInfo* progress()
{
    return DataManager::getInstance()->getUserInfo();
}
}  // namespace

RatingLayer* RatingLayer::layerWithCSLoader()
{
    UserInfo* user = progress();
    // A missing user record counts as not having opted out, so the configuration alone decides
    // then.
    if ((user != nullptr && !user->getShowRatingLayer()) || !AppConfig::getInstance()->getIsRatingPage()) {
        return nullptr;
    }
    return dynamic_cast<RatingLayer*>(QVCSLoader::createNodeWithSafeAreaSize("Ccs/CommonUI/RatingLayer.csb"));
}

void RatingLayer::initAndOpen(const std::function<void()>& callback)
{
    closeCallback = callback;
    UserInfo* user = progress();
    showAgain = user != nullptr ? user->getShowRatingLayer() : true;
    QVUIHelper* ui = QVUIHelper::getInstance();
    buttonClose = dynamic_cast<eng::ui::Button*>(ui->seekNodeByName(this, "ButtonClose"));
    buttonCheck = dynamic_cast<eng::ui::Button*>(ui->seekNodeByName(this, "ButtonCheck"));
    if (buttonClose != nullptr) {
        buttonClose->addClickEventListener([this](eng::Ref*) { onClickButtonClose(); });
    }
    if (buttonCheck != nullptr) {
        buttonCheck->addClickEventListener([this](eng::Ref*) { onClickButtonCheck(); });
    }
    for (int n = 1; n <= 5; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "ButtonStar%d", n);
        auto* star = dynamic_cast<eng::ui::Button*>(ui->seekNodeByName(this, name));
        if (star == nullptr) {
            continue;
        }
        starButtons[n] = star;
        // n is captured by value, so each button keeps its own number after the loop variable is
        // gone.
        star->addClickEventListener([this, n](eng::Ref*) { onClickButtonStar(n); });
    }
    // Star buttons the layout lacks are skipped above and reported here once; those that were
    // found still work.
    if (starButtons.size() < 5) {
        assertLine("jni/../../../Classes/Game/UICommon/RatingLayer/RatingLayer", "initAndOpen", 77);
    }
    fixLanguageSprite();
    KRSpread::flurryLogEventForApp("RD_ShowReviewDialog", false);
}

void RatingLayer::fixLanguageSprite()
{
    const int language = deviceLanguageCode();
    const char* logo = language == 1   ? "Images/ui/common/tck/ui_tck_ch.png"
                       : language == 9 ? "Images/ui/common/tck/ui_tck_jp.png"
                                       : "Images/ui/common/tck/ui_tck_eng.png";
    // The letter goes into both file names: code 1 gives ui_tck_z_c_1.png and ui_tck_z_c_2.png. A
    // code other than 1 or 9 falls back to the "e" pictures.
    const char* letter = language == 1 ? "c" : language == 9 ? "j" : "e";
    const std::string content = std::string("Images/ui/common/tck/ui_tck_z_") + letter + "_1.png";
    const std::string hint = std::string("Images/ui/common/tck/ui_tck_z_") + letter + "_2.png";
    QVUIHelper* ui = QVUIHelper::getInstance();
    const std::pair<const char*, std::string> images[] = {
        {"SpriteLogo", logo}, {"SpriteContent", content}, {"SpirteHint", hint}};
    for (const auto& entry : images) {
        if (auto* sprite = dynamic_cast<eng::Sprite*>(ui->seekNodeByName(this, entry.first))) {
            sprite->setTexture(entry.second);
        }
    }
}

void RatingLayer::onClickButtonStar(int stars)
{
    starCount = stars;
    for (const auto& entry : starButtons) {
        // With 3 stars, buttons 1 to 3 are lit and 4 and 5 unlit, so a later, lower choice darkens
        // stars again.
        const char* image = entry.first <= stars ? kLitStar : kUnlitStar;
        entry.second->loadTextures(image, image, "");
    }
}

void RatingLayer::onClickButtonCheck()
{
    // Stored on the click, not on closing. The mark is the reverse of showAgain: it shows when the
    // prompt is turned off.
    showAgain = !showAgain;
    if (UserInfo* user = progress()) {
        user->setShowRatingLayer(showAgain);
    }
    if (buttonCheck != nullptr) {
        if (eng::Node* mark = QVUIHelper::getInstance()->seekNodeByName(buttonCheck, "SpriteClick")) {
            mark->setVisible(!showAgain);
        }
    }
}

void RatingLayer::onClickButtonClose()
{
    SoundManager::getInstance()->playButtonSound();
    UserInfo* user = progress();
    // A rating of one star or more turns the prompt off whatever the check box says. With 0 stars
    // neither branch runs, and the saved check-box choice stands.
    if (starCount >= 4) {
        if (user != nullptr) user->setShowRatingLayer(false);
        KRSpread::gotoRateApp();
        KRSpread::flurryLogEventForApp("RD_HighStarGotoAppStore", false);
    } else if (starCount >= 1) {
        if (user != nullptr) user->setShowRatingLayer(false);
        KRSpread::flurryLogEventForApp("RD_ThirdStarsRecived", false);
        char text[256];
        std::snprintf(text, sizeof text, "Thanks for you feedback on %s!", KRSpread::getAppName().c_str());
        eng::messageBox(text, "Thank You!");
    }
    KRSpread::flurryLogEventForApp("RD_VoteBtnClickOnReviewDialog", false);
    retain();  // the callback may leave the scene
    // Calling a copy keeps the running function intact even if the member is reassigned during the
    // call.
    std::function<void()> callback = closeCallback;
    if (callback) {
        callback();
    }
    removeFromParent();
    // This may drop the last reference, so no member may be used after it.
    release();
}

}  // namespace qv
