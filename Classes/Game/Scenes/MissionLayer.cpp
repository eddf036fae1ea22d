/*
 * Builds the mission map from its layout and fits it to the screen, the language and the player's
 * progress. The caller makes the layer with layerWithCSLoader, adds it to a scene and then calls
 * initAndOpen, which wires the buttons, sets the sizes, locks the missions not yet reached and
 * scrolls to the player's place. A tap on a mission splits its link id into a role and a scene and
 * hands over to the scene manager. Closing removes the layer and brings back the start scene's ad.
 */
#include "Game/Scenes/MissionLayer.h"

#include <string>

#include "Game/DataTable/DataManager.h"
#include "Game/SceneManager.h"
#include "engine/Actions.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "engine/WidgetsMore.h"
#include "extension/utils/DeviceLanguage.h"
#include "extension/utils/QVActionHelper.h"
#include "extension/utils/SoundManager.h"
#include "template/services/KRAD.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"
#include "template/services/KRSpread.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(MissionLayer)

namespace {

const char* const kSourceFile = "jni/../../../Classes/Game/Scenes/MissionLayer/MissionLayer";
const char* const kLocker = "Images/ui/rwlb/rwlb_unlock1.png";

// Names the grey twin of a picture by putting a 0 before the extension: rwlb_cn_3.png becomes
// rwlb_cn_30.png. A name without .png comes back unchanged.
std::string greyed(const std::string& file)
{
    const std::size_t dot = file.rfind(".png");
    return dot == std::string::npos ? file : file.substr(0, dot) + "0" + file.substr(dot);
}

// Undoes greyed by dropping the 0 before .png. It belongs on greyed names only: a normal picture
// such as rwlb_10.png would lose a digit of its own number.
std::string ungreyed(const std::string& file)
{
    const std::size_t dot = file.rfind("0.png");
    return dot == std::string::npos ? file : file.substr(0, dot) + file.substr(dot + 1);
}

}  // namespace

// Null when the loader yields nothing or a node of another type, so callers check the result.
MissionLayer* MissionLayer::layerWithCSLoader()
{
    return dynamic_cast<MissionLayer*>(QVCSLoader::createNodeWithSafeAreaSize("Ccs/MissionLayer/MissionLayer.csb"));
}

void MissionLayer::onEnter()
{
    eng::Layer::onEnter();
    KRADManager::showMCAdStickee(false, "", 0);
}

std::vector<eng::ui::ImageView*> MissionLayer::missionImages() const
{
    std::vector<eng::ui::ImageView*> images;
    if (scrollView == nullptr) {
        return images;
    }
    // The order of the children is taken as the mission order, so index 0 stands for mission 1.
    // Children that are not images are passed over and do not shift the count.
    for (eng::Node* child : scrollView->getChildren()) {
        if (auto* image = dynamic_cast<eng::ui::ImageView*>(child)) images.push_back(image);
    }
    return images;
}

// Meant to run once per layer: a second run would grow the layer again and put the language prefix
// into the file names twice.
void MissionLayer::initAndOpen()
{
    QVUIHelper* ui = QVUIHelper::getInstance();
    KRADManager::showBanner(true, true, KRAnalytics::getToken(static_cast<QelvoTrackConst>(1), -1));

    const float bottom = KRSpread::getSafeAreaBottom();
    eng::Size size = getContentSize();
    size.height += bottom;
    setContentSize(size);
    // Growing by the bottom inset and moving down by the same amount keeps the top edge in place:
    // with an inset of 34, a height of 1136 at y 0 becomes 1170 at y -34.
    setPositionY(getPositionY() - bottom);
    eng::Node* panel = ui->seekNodeByName(this, "BGPanel");
    if (panel != nullptr) panel->setContentSize(getContentSize());

    for (int k = 1; k <= kMissionCount; ++k) {
        auto* button = dynamic_cast<eng::ui::Widget*>(ui->seekNodeByName(this, "ButtonClick" + std::to_string(k)));
        if (button != nullptr) {
            // The number is captured by value, because the loop variable is gone by the time of
            // the tap.
            button->addClickEventListener([this, k](eng::Ref*) { onClickItemButton(k); });
        }
    }
    closeButton = dynamic_cast<eng::ui::Button*>(ui->seekNodeByName(this, "ButtonClose"));
    if (closeButton != nullptr) {
        closeButton->addClickEventListener([this](eng::Ref*) { onClickButtonClose(); });
    }

    scrollView = dynamic_cast<eng::ui::ScrollView*>(ui->seekNodeByName(this, "ScrollViewMission"));
    if (scrollView == nullptr) {
        return;
    }
    scrollView->setContentSize(getContentSize());
    scrollView->setPosition(eng::Vec2(getContentSize().width * 0.5f, 0));
    scrollView->setScrollBarEnabled(false);

    // Languages other than these two keep the pictures named in the layout.
    const eng::LanguageType language = qv::deviceLanguage();
    const char* prefix = language == eng::LanguageType::CHINESE    ? "cn_"
                         : language == eng::LanguageType::JAPANESE ? "jp_"
                                                                   : nullptr;
    if (prefix != nullptr) {
        for (eng::ui::ImageView* image : missionImages()) {
            std::string file = image->getRenderFile();
            const std::size_t at = file.find("rwlb_");
            if (at != std::string::npos) {
                // The prefix goes right after the five characters of "rwlb_", so rwlb_3.png
                // becomes rwlb_cn_3.png. This has to come before lockFrom, which builds the grey
                // names from the file set here.
                file.insert(at + 5, prefix);
                image->loadTexture(file);
            }
        }
    }

    adImage = dynamic_cast<eng::ui::ImageView*>(ui->seekNodeByName(this, "adImage"));
    if (adImage != nullptr) {
        const float adHeight = KRAD::getAdHeight();
        adImage->setContentSize(eng::Size(adImage->getContentSize().width, adHeight));
        adImage->setVisible(true);
        // The ad takes a strip at the top, so the close button moves below it and the scroll view
        // gives up the same height.
        if (closeButton != nullptr) closeButton->setPositionY(getContentSize().height - adHeight);
        eng::Size viewSize = scrollView->getContentSize();
        viewSize.height -= adHeight;
        scrollView->setContentSize(viewSize);
    }

    UserInfo* progress = DataManager::getInstance()->getUserInfo();
    const int finished = progress->getPassedCheckpointCount();
    // The count of passed checkpoints doubles as the index of the next mission: with 5 passed,
    // images 0 to 4 stay open and index 5, mission 6, is unlocked. With all 17 passed nothing is
    // locked.
    if (finished < kMissionCount) {
        lockFrom(finished);
    }
    const int reached = finished < kMissionCount ? finished : progress->getCurrentMissionID();
    // Scrolls in proportion to progress, so 5 of 17 gives about 29 percent. From 13 on the list
    // goes straight to its end.
    if (reached < 13) {
        scrollView->scrollToPercentVertical(static_cast<float>(reached) / kMissionCount * 100.0f, 0.5f, true);
    } else {
        scrollView->scrollToBottom(0.5f, true);
    }

    // The top inset is added last, so the scroll view and the close button keep the places worked
    // out without it, while the panel behind them covers the inset too.
    size = getContentSize();
    size.height += KRSpread::getSafeAreaTop();
    setContentSize(size);
    if (panel != nullptr) panel->setContentSize(getContentSize());
}

// Greys and padlocks the images from index next onward. The one at next then plays its unlock
// animation, and the later ones lose their touch.
void MissionLayer::lockFrom(int next)
{
    const std::vector<eng::ui::ImageView*> images = missionImages();
    for (int i = next; i < static_cast<int>(images.size()); ++i) {
        eng::ui::ImageView* image = images[i];
        const std::string normal = image->getRenderFile();
        image->loadTexture(greyed(normal));
        eng::Sprite* locker = eng::Sprite::create(kLocker);
        if (locker != nullptr) {
            const eng::Size& size = image->getContentSize();
            locker->setName("locker");
            // Padlocks switch sides from row to row: on a width of 500 an odd index puts its lock
            // at x 100, an even one at x 400.
            locker->setPosition(eng::Vec2(size.width * (i % 2 == 1 ? 0.2f : 0.8f), size.height * 0.5f));
            image->addChild(locker);
        }
        if (i > next) {
            // Indexes start at 0 and button names at 1, hence i + 1. Turning touch off is what
            // closes a mission, since onClickItemButton does not look at progress.
            auto* button = dynamic_cast<eng::ui::Widget*>(
                QVUIHelper::getInstance()->seekNodeByName(image, "ButtonClick" + std::to_string(i + 1)));
            if (button != nullptr) button->setTouchEnabled(false);
            continue;
        }
        // Without a padlock there is no animation to bring the colours back, so the normal picture
        // is restored at once.
        if (locker == nullptr) {
            image->loadTexture(normal);
            continue;
        }
        QVActionHelper::getInstance()->playSpriteAnimationAction(
            locker, 1.2f, "Images/ui/rwlb/rwlb_unlock", 3, 1,
            [image, locker] {
                locker->removeFromParentAndCleanup(true);
                // The grey name is still set on the image, so the normal one is worked back from
                // it.
                image->loadTexture(ungreyed(image->getRenderFile()));
                if (eng::Node* hint = QVUIHelper::getInstance()->seekNodeByName(image, "ImageHint")) {
                    hint->setVisible(true);
                    hint->runAction(eng::RepeatForever::create(eng::Blink::create(4.0f, 8)));
                }
            },
            1, ".png");
    }
}

// Stores the role and the mission before changing scene. A mission without a data row stops before
// anything is stored.
void MissionLayer::onClickItemButton(int missionID)
{
    eng::log("M click:%d", missionID);
    MissionDataTable* table = DataManager::getInstance()->getMissionDataTable();
    MissionData* mission = table != nullptr ? table->getMissionData(missionID) : nullptr;
    if (mission == nullptr) {
        assertLine(kSourceFile, "onClickItemButton", __LINE__);
        return;
    }
    SoundManager::getInstance()->playButtonSound();
    const int link = mission->getLinkTaskID();
    UserInfo* progress = DataManager::getInstance()->getUserInfo();
    progress->setRoleType(static_cast<UserInfo::eRoleType>(link / 1000));
    progress->setCurrentMissionID(missionID);
    // A link of 2105 gives role 2 and remainder 105, which becomes scene 5; a remainder of up to
    // 100 is used as it is. The whole link goes along as the scene's argument.
    int sceneID = link % 1000;
    if (sceneID > 100) sceneID -= 100;
    SceneManager::getInstance()->replaceSceneByID(static_cast<eSceneID>(sceneID), link);
}

void MissionLayer::onClickButtonClose()
{
    KRADManager::showBanner(false, true, "");
    eng::log("Mission Layer onClickButtonClose!");
    SoundManager::getInstance()->playButtonSound();
    // The extra reference must be taken before the removal, which could otherwise free the layer
    // while its own click handler is still running.
    retain();
    autorelease();  // the tapped button returns through this layer after the click
    removeFromParentAndCleanup(true);
    KRADManager::showMCAdStickee(true, kStikeezLocationStartScene, 2);
}

}  // namespace qv
