/*
 * Plays the story as a chain of table rows, starting from the id given to scene(). onEnter calls
 * playDrama, which reads dramaID: a positive id loads a row, -1 opens a task intro, -2 ends the
 * story and -3 keeps the current row for a choice. From there spine track listeners and button
 * clicks drive the steps, which meet again in playDrama. They share dramaID, currentDramaData,
 * animationIndex, afterText and nextAllowed, so these must be set before the next animation
 * starts. Once ending is set, playDrama does nothing.
 */
#include "Game/Scenes/DramaScene.h"

#include <cstdio>

#include "Game/DataTable/DataManager.h"
#include "Game/GameDefine.h"
#include "Game/SceneManager.h"
#include "Game/Scenes/GameScene.h"
#include "Game/UICommon/TaskIntroLayer/TaskIntroLayer.h"
#include "engine/Actions.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/Widgets.h"
#include "engine/spine/SkeletonAnimation.h"
#include "extension/utils/DeviceLanguage.h"
#include "extension/utils/SoundManager.h"
#include "promokit/core/runtime/DeviceInfoManager.h"
#include "template/services/AppConfig.h"
#include "template/services/KRAD.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"
#include "template/services/KRSpread.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(DramaScene)

namespace {

const char* const kSourceFile = "jni/../../../Classes/Game/Scenes/DramaScene/DramaScene";
const char* const kTalkSpine = "animation_talk";
// The one promoted app whose store page opens when it is not installed.
const char* const kPromotedAppSetting = "drama_PromotedAppAndroid";
const char* const kPromotedAppDefault = "com.velmora.camp.friend";
const char* const kStoreReferrer = "&referrer=utm_source%253Dinapp%2526utm_medium%253Ddrama";

DramaData* dramaRow(int id)
{
    DramaDataTable* table = DataManager::getInstance()->getDramaDataTable();
    return table != nullptr ? table->getDramaData(id) : nullptr;
}

UserInfo* progress()
{
    return DataManager::getInstance()->getUserInfo();
}

bool showDramaEveryTime()
{
    return AppConfig::getInstance()->getGameFunctionSettingBool(kIsShowDramaLevelEveryTime, true);
}

// Picks the picture by device language: base ui_yes becomes ui_yes_cn.png in Chinese,
// ui_yes_jp.png in Japanese and ui_yes.png otherwise. A null widget, or one that is not a button,
// is left alone.
void loadButtonImages(eng::ui::Widget* widget, const std::string& base)
{
    auto* button = dynamic_cast<eng::ui::Button*>(widget);
    if (button == nullptr) {
        return;
    }
    const eng::LanguageType language = qv::deviceLanguage();
    const std::string file = base + (language == eng::LanguageType::CHINESE    ? "_cn.png"
                                     : language == eng::LanguageType::JAPANESE ? "_jp.png"
                                                                               : ".png");
    button->loadTextureNormal(file);
    button->loadTexturePressed(file);
}

}  // namespace

eng::Scene* DramaScene::scene(int dramaID)
{
    eng::Scene* scene = GameScene::createNamed("DramaScene");
    if (scene == nullptr) {
        return nullptr;
    }
    if (auto* layer =
            dynamic_cast<DramaScene*>(QVCSLoader::createNodeWithVisibleSize("Ccs/DramaScene/DramaScene.csb"))) {
        // The id must be in place before the scene runs, because onEnter plays it.
        layer->dramaID = dramaID;
        scene->addChild(layer);
    }
    return scene;
}

bool DramaScene::init()
{
    if (!PNIAPScene::init()) {
        return false;
    }
    eng::log("init DramaScene!");
    setName("DramaScene");
    currentDramaData = nullptr;
    taskIntroLayer = nullptr;
    animationIndex = 0;
    // Track 0 carries the main animation, so event animations start at track 1.
    eventTrack = 1;
    spinePrefix = "spine/";
    return true;
}

// Binds the layout's nodes by name. A node that is absent or of another type stays null, so later
// uses of these pointers test them first.
void DramaScene::initWithCSFile()
{
    QVUIHelper* ui = QVUIHelper::getInstance();
    auto widget = [&](const char* name) { return dynamic_cast<eng::ui::Widget*>(ui->seekNodeByName(this, name)); };
    spriteBG = dynamic_cast<eng::Sprite*>(ui->seekNodeByName(this, "SpriteBG"));
    textRole = dynamic_cast<eng::ui::Text*>(ui->seekNodeByName(this, "TextRole"));
    textContent = dynamic_cast<eng::ui::Text*>(ui->seekNodeByName(this, "TextContent"));
    buttonSkip = widget("ButtonSkip");
    buttonHome = widget("ButtonHome");
    buttonJumpNo = widget("ButtonJumpNo");
    buttonJumpYes = widget("ButtonJumpYes");
    clearLabels();
    for (eng::ui::Text* label : {textRole, textContent}) {
        if (label != nullptr) label->setLocalZOrder(99);
    }
    showJumpButtons(false);
    loadButtonImages(buttonJumpYes, "Images/ui/common/button/ui_yes");
    loadButtonImages(buttonJumpNo, "Images/ui/common/button/ui_no");
    loadButtonImages(buttonSkip, "Images/ui/common/button/ui_xr_skip");
    if (buttonJumpNo) buttonJumpNo->addClickEventListener([this](eng::Ref*) { onClickButtonJumpNo(false); });
    if (buttonJumpYes) buttonJumpYes->addClickEventListener([this](eng::Ref*) { onClickButtonJumpYes(); });
    if (buttonSkip) buttonSkip->addClickEventListener([this](eng::Ref*) { onClickButtonSkip(); });
    if (buttonHome) buttonHome->addClickEventListener([this](eng::Ref*) { onClickButtonHome(); });
    if (eng::ui::Widget* panel = widget("MainPanel")) {
        panel->addClickEventListener([this](eng::Ref*) { onClickButtonNext(true); });
    }
}

void DramaScene::onEnter()
{
    PNIAPScene::onEnter();
    KRADManager::showBanner(false, true, "");
    KRADManager::showMCAdStickee(false, "", 0);
    progress()->setInStory(true);
    openLinkListener =
        keepCustomListener(kOpenLinkerParamEvent, [this](eng::EventCustom* event) { openLinkerByParam(event); });
    // A leftover played mark or ending flag would stop playDrama at once, so both are reset before
    // it.
    played.clear();
    ending = false;
    playDrama(true);
}

void DramaScene::onExit()
{
    PNIAPScene::onExit();
    currentDramaData = nullptr;
    taskIntroLayer = nullptr;
    animationIndex = 0;
    dropListener(openLinkListener);
}

void DramaScene::openLinkerByParam(eng::EventCustom*)
{
    // Clears the offer state that openOtherAppUrl sets to 1 or 2.
    auto* store = eng::UserDefault::getInstance();
    store->setIntegerForKey(kOpenOtherAppType.c_str(), 0);
    store->flush();
}

void DramaScene::clearLabels()
{
    if (textRole) textRole->setString("");
    if (textContent) textContent->setString("");
}

void DramaScene::showJumpButtons(bool visible)
{
    if (buttonJumpNo) buttonJumpNo->setVisible(visible);
    if (buttonJumpYes) buttonJumpYes->setVisible(visible);
}

// Leaves a chain that cannot go on for the start scene. The ending flag lets only the first call
// switch and keeps late callbacks from playing another step.
void DramaScene::endStorySafely(const char* why)
{
    eng::log("DramaScene chain ends at %d: %s", dramaID, why);
    if (ending) {
        return;
    }
    ending = true;
    goHome(0);
}

void DramaScene::goHome(float)
{
    // A switch asked for while this scene's own transition still runs waits for its end.
    if (dynamic_cast<eng::TransitionScene*>(eng::Director::getInstance()->getRunningScene()) != nullptr) {
        // Retries every 0.05 s under one key, so repeated calls do not stack timers.
        if (!isScheduled("goHome")) schedule([this](float dt) { goHome(dt); }, 0.05f, "goHome");
        return;
    }
    unschedule("goHome");
    SceneManager::getInstance()->replaceSceneByID(kSceneIDStart, 0);
}

void DramaScene::moveOnToNextDrama()
{
    if (currentDramaData == nullptr) {
        endStorySafely("no current step");
        return;
    }
    dramaID = currentDramaData->getNextDramaID();
    playDrama(true);
}

// Builds a skeleton from a folder and files of one name, such as
// spine/animation_talk/animation_talk.json with its atlas, and centres it in SpinePanel. It gives
// null when the skeleton or the panel is absent; playDrama then tries again at the next row that
// needs it.
eng::spine::SkeletonAnimation* DramaScene::makeSkeleton(const std::string& file, int z)
{
    eng::Node* panel = QVUIHelper::getInstance()->seekNodeByName(this, "SpinePanel");
    const std::string base = spinePrefix + file + "/" + file;
    eng::spine::SkeletonAnimation* skeleton =
        eng::spine::SkeletonAnimation::createWithJsonFile(base + ".json", base + ".atlas", qv::scale);
    if (skeleton == nullptr || panel == nullptr) {
        return nullptr;
    }
    const eng::Size& panelSize = panel->getContentSize();
    skeleton->setPosition(eng::Vec2(panelSize.width / 2, panelSize.height / 2));
    panel->addChild(skeleton, z);
    // Scales the panel to the window's width: a panel 320 wide in a window 640 wide gets 2. The
    // test keeps a zero width out of the division.
    if (panelSize.width > 0) {
        const float fit = eng::Director::getInstance()->getWinSize().width / panelSize.width;
        if (panel->getScale() != fit) panel->setScale(fit);
    }
    return skeleton;
}

// Settles the special ids first, then loads the row and starts a background animation or a talk
// sequence. It does not wait for them: the track listeners move the chain on.
void DramaScene::playDrama(bool first)
{
    if (ending) {
        return;
    }
    // -1 hands over to the task intro named by the current row. The callback brings control back
    // to closeTaskIntroLayer.
    if (dramaID == -1) {
        const int intro = currentDramaData != nullptr ? currentDramaData->getNextTaskIntroID() : 0;
        if (intro == 0) {
            assertLine(kSourceFile, "playDrama", 261);
            return;
        }
        if (taskIntroLayer != nullptr) {
            assertLine(kSourceFile, "playDrama", 264);
            return;  // one intro at a time
        }
        TaskIntroLayer* layer = TaskIntroLayer::layerWithCSLoader();
        if (layer == nullptr) {
            return;
        }
        clearLabels();
        taskIntroLayer = layer;
        addChild(layer, 200);
        layer->setBackToStory([this] { closeTaskIntroLayer(); });
        layer->setID(intro);
        return;
    }
    // -2 finishes the story: the saved id goes back to 1 before the scene is left.
    if (dramaID == -2) {
        progress()->setSavedDramaID(1);
        ending = true;
        goHome(0);
        return;
    }
    if (dramaID == 0 || dramaID < -3) {
        endStorySafely("no next step");
        return;
    }
    if (dramaID > 0) {
        // A row without a playable animation moves on inside the same call, so a looping chain
        // could recurse without end. An id met twice ends the story instead.
        if (!played.insert(dramaID).second) {
            endStorySafely("the chain comes back to a step it played");
            return;
        }
    }
    if (buttonSkip) buttonSkip->setTouchEnabled(true);
    // Only a step with no row loaded, as on entering the scene, saves its id. The test must
    // therefore come before the row is set below.
    if (currentDramaData == nullptr) {
        progress()->saveDramaID(dramaID);
    }
    // -3 keeps the current row, so a talk row that leads to the choice plays again and showText
    // brings up the jump buttons.
    if (dramaID > 0) {
        currentDramaData = dramaRow(dramaID);
    }
    if (spriteBG != nullptr) {
        spriteBG->setTexture("Images/ui/dressup/dressup_bg.jpg");
        spriteBG->setVisible(true);
    }
    // With the setting off, rows up to 43 are skipped on arrival, while row 44 plays. The row must
    // already be loaded, because the skip continues from it.
    if (!showDramaEveryTime() && currentDramaData != nullptr && currentDramaData->getDramaID() <= 43) {
        onClickButtonSkip();
        return;
    }
    if (talkSkeleton != nullptr) talkSkeleton->setVisible(false);
    eng::Node* adPanel = QVUIHelper::getInstance()->seekNodeByName(this, "ADPanel");
    // The hidden panel marks the first pass. Without this test the buttons would move down by the
    // banner height at every step.
    if (adPanel != nullptr && !adPanel->isVisible()) {
        KRADManager::showBanner(true, true, KRAnalytics::getToken(kTrackDramaBanner, -1));
        const float bannerHeight = KRAD::getAdHeight();
        adPanel->setContentSize(eng::Size(adPanel->getContentSize().width, bannerHeight));
        adPanel->setVisible(true);
        for (eng::Node* button : {static_cast<eng::Node*>(buttonSkip), static_cast<eng::Node*>(buttonHome)}) {
            if (button) button->setPositionY(button->getPositionY() - bannerHeight);
        }
    }
    afterText = false;
    if (currentDramaData == nullptr) {
        eng::log("DramaScene setDramaID Over!");
        return;
    }
    const std::string& spine = currentDramaData->getSpineFileName();
    const bool talkRow = spine == kTalkSpine;
    if (!talkRow && backgroundSkeleton == nullptr) backgroundSkeleton = makeSkeleton(spine, 1);
    if (talkRow && talkSkeleton == nullptr) talkSkeleton = makeSkeleton(spine, 2);
    if (backgroundSkeleton != nullptr) backgroundSkeleton->clearTracks();
    if (first && talkSkeleton != nullptr) talkSkeleton->clearTracks();

    if (!talkRow) {
        if (backgroundSkeleton != nullptr) {
            backgroundSkeleton->setVisible(true);
            // The skeleton is reused, so row 6 fades in from 0 and the other rows set full opacity
            // again.
            if (currentDramaData->getDramaID() == 6) {
                backgroundSkeleton->setOpacity(0);
                backgroundSkeleton->runAction(eng::FadeIn::create(0.5f));
            } else {
                backgroundSkeleton->setOpacity(255);
            }
        }
        if (textContent) textContent->setVisible(false);
        playBGSpine();
        return;
    }
    if (talkSkeleton != nullptr) talkSkeleton->setVisible(true);
    // Without a fade the talk starts at once. With one, the text is shown and the first animation
    // set between 0.5 s out and 0.5 s in, while the skeleton is invisible.
    if (currentDramaData->getNeedFadeIn() != 1 || talkSkeleton == nullptr) {
        if (textContent) textContent->setVisible(true);
        animationIndex = 0;
        playNextAnimation(false);
        return;
    }
    talkSkeleton->runAction(eng::Sequence::create(eng::FadeOut::create(0.5f), eng::CallFunc::create([this] {
                                                      if (textContent) textContent->setVisible(true);
                                                      animationIndex = 0;
                                                      playNextAnimation(false);
                                                  }),
                                                  eng::FadeIn::create(0.5f)));
}

// Plays the row's first animation once and moves on at its end. An empty list, or a name that
// gives no track entry, moves on at once, so the story does not hang on it.
void DramaScene::playBGSpine()
{
    const std::vector<std::string>& before = currentDramaData->animationBeforeShowText;
    const std::string name = before.empty() ? std::string() : before.front();
    eng::spine::TrackEntry* entry =
        backgroundSkeleton != nullptr && !name.empty() ? backgroundSkeleton->setAnimation(0, name, false) : nullptr;
    if (entry == nullptr) {
        eng::log("missing animation name: %s", name.c_str());
        moveOnToNextDrama();
        return;
    }
    backgroundSkeleton->setTrackCompleteListener(entry, [this](eng::spine::TrackEntry*) { moveOnToNextDrama(); });
}

void DramaScene::showText(const std::string& animationName)
{
    if (textRole != nullptr && textContent != nullptr) {
        // The role name stands to one side of the content's x: with x at 320 it goes to 224 when
        // the animation name contains "left", and to 416 otherwise.
        const float factor = animationName.find("left") != std::string::npos ? 0.7f : 1.3f;
        textRole->setPositionX(textContent->getPositionX() * factor);
        textRole->setString(currentDramaData->getRoleName());
        textContent->setString(currentDramaData->getContent());
    }
    eng::log("dramaScene::%s", currentDramaData->getContent().c_str());
    // A row that leads to a choice shows the jump buttons and does not enable the panel tap; other
    // rows enable it from here on.
    if (currentDramaData->getNextDramaID() == -3) {
        showJumpButtons(true);
    } else if (dramaID > 0) {
        nextAllowed = true;
    }
}

// Advances the talk through the animations before the text, one round of the talk loop, then the
// animations after the text. Listeners call it again as each animation ends. When the list has
// nothing at the index, or the name gives no track entry, the next row follows.
void DramaScene::playNextAnimation(bool talkLoop)
{
    if (currentDramaData == nullptr || talkSkeleton == nullptr || ending) {
        moveOnToNextDrama();
        return;
    }
    eventTrack = 1;
    std::string name;
    if (talkLoop) {
        name = currentDramaData->getAnimationShowTextKeyName();
        if (name.empty()) {
            moveOnToNextDrama();
            return;
        }
    } else {
        const std::vector<std::string>& list =
            afterText ? currentDramaData->animationAfterShowText : currentDramaData->animationBeforeShowText;
        const int index = animationIndex++;
        if (index < static_cast<int>(list.size())) {
            name = list[index];
            const bool last = index + 1 == static_cast<int>(list.size());
            // The text appears with the last animation before it and is cleared with the last one
            // after it.
            if (last && afterText) clearLabels();
            if (last && !afterText) showText(name);
        }
    }
    eng::spine::TrackEntry* entry = name.empty() ? nullptr : talkSkeleton->setAnimation(0, name, talkLoop);
    if (entry == nullptr) {
        eng::log("missing animation name: %s", name.c_str());
        moveOnToNextDrama();
        return;
    }
    if (talkLoop) {
        // A looping animation reports completion after each round. The shared flag lets only the
        // first round ask for the next line, as a tap would.
        auto done = std::make_shared<bool>(false);
        talkSkeleton->setTrackCompleteListener(entry, [this, done](eng::spine::TrackEntry*) {
            if (*done) return;
            *done = true;
            onClickButtonNext(false);
        });
        return;
    }
    talkSkeleton->setTrackEventListener(entry, [this](eng::spine::TrackEntry* e, eng::spine::SpineEvent* event) {
        playAnimationEventCallBack(e->trackIndex, event, false);
    });
    // With two animations before the text and one after: the first ends at index 1, so the second
    // plays; that ends at index 2 and the talk loop starts. The one after the text ends at index
    // 1, the size of its list, and the next row follows.
    talkSkeleton->setTrackCompleteListener(entry, [this](eng::spine::TrackEntry*) {
        if (currentDramaData == nullptr) return;
        const int befores = static_cast<int>(currentDramaData->animationBeforeShowText.size());
        if (afterText || animationIndex < befores) {
            const int afters = static_cast<int>(currentDramaData->animationAfterShowText.size());
            if (afterText && animationIndex >= afters) {
                moveOnToNextDrama();
            } else {
                playNextAnimation(false);
            }
        } else if (talkSkeleton != nullptr && dramaID > 0) {
            playNextAnimation(true);
        }
    });
}

// Serves both the panel tap and the end of the talk loop. Whichever comes first clears
// nextAllowed, so the other does nothing until a new text enables it.
void DramaScene::onClickButtonNext(bool)
{
    if (!nextAllowed || currentDramaData == nullptr) {
        return;
    }
    afterText = true;
    animationIndex = 0;
    nextAllowed = false;
    if (currentDramaData->getNextDramaID() != -3) {
        playNextAnimation(false);
    } else {
        dramaID = -3;
        showJumpButtons(true);
    }
}

// An event's name is itself the name of an animation, laid over the main one. eventTrack rises
// each time, so a later event does not replace an earlier one.
void DramaScene::playAnimationEventCallBack(int, eng::spine::SpineEvent* event, bool fromSkip)
{
    if (event == nullptr) {
        return;
    }
    const std::string& name = event->name;
    eng::log("Spine Event Name:%s", name.c_str());
    // The first all_heikuang_in is only noted. From then on both names are dropped in normal play,
    // but still run when they come from the skip animation.
    if (!blackFrame && name == "all_heikuang_in") {
        blackFrame = true;
        return;
    }
    if (!fromSkip && blackFrame && (name == "all_heikuang_out" || name == "all_heikuang_in")) {
        return;
    }
    if (talkSkeleton != nullptr) {
        talkSkeleton->setAnimation(eventTrack, name, false);
    }
    ++eventTrack;
}

// Stops the current row and passes over what follows. The button stays disabled until playDrama
// enables it, so a second press cannot start another skip meanwhile.
void DramaScene::onClickButtonSkip()
{
    if (buttonSkip) buttonSkip->setTouchEnabled(false);
    SoundManager::getInstance()->playButtonSound();
    for (eng::spine::SkeletonAnimation* skeleton : {talkSkeleton, backgroundSkeleton}) {
        if (skeleton == nullptr) continue;
        // A pending fade would otherwise still run its callback and start the talk again.
        skeleton->stopAllActions();
        skeleton->clearTracks();
    }
    clearLabels();
    showJumpButtons(false);
    nextAllowed = false;
    if (currentDramaData != nullptr && talkSkeleton != nullptr && !currentDramaData->animationAfterShowText.empty()) {
        runAfterSkipAnimation();
        return;
    }
    skipWalk();
}

void DramaScene::runAfterSkipAnimation()
{
    eventTrack = 1;
    auto finish = [this] {
        if (talkSkeleton != nullptr) talkSkeleton->clearTracks();
        if (currentDramaData == nullptr) return;
        // A skipped choice counts as declined: -3 names no row to walk to, so onClickButtonJumpNo
        // goes on from the current row.
        if (dramaID != -3 && currentDramaData->getNextDramaID() != -3) {
            skipWalk();
        } else {
            onClickButtonJumpNo(true);
        }
    };
    const std::string& name = currentDramaData->animationAfterShowText.back();
    eng::spine::TrackEntry* entry = talkSkeleton->setAnimation(0, name, false);
    if (entry == nullptr) {
        eng::log("missing animation name: %s", name.c_str());
        finish();
        return;
    }
    talkSkeleton->setTrackEventListener(entry, [this](eng::spine::TrackEntry* e, eng::spine::SpineEvent* event) {
        playAnimationEventCallBack(e->trackIndex, event, true);
    });
    talkSkeleton->setTrackCompleteListener(entry, [finish](eng::spine::TrackEntry*) { finish(); });
}

// Follows the next ids without playing them, until a special id or a missing row. Passed rows are
// not marked in played, so walked catches loops here: from row 5, a chain 6, 5, 6 ends at the
// second 6.
void DramaScene::skipWalk()
{
    std::set<int> walked;
    while (currentDramaData != nullptr) {
        dramaID = currentDramaData->getNextDramaID();
        if (dramaID == -1 || dramaID == -2 || dramaID == -3) {
            playDrama(true);
            return;
        }
        if (dramaID <= 0 || dramaID < -3) {
            endStorySafely("no next step");
            return;
        }
        if (!walked.insert(dramaID).second) {
            endStorySafely("the chain comes back to a step it passed");
            return;
        }
        DramaData* next = dramaRow(dramaID);
        if (next == nullptr) {
            // playDrama ends the story on an id it has marked, so the mark is removed to let it
            // handle the missing row.
            played.erase(dramaID);
            playDrama(true);
            return;
        }
        currentDramaData = next;
    }
    endStorySafely("no current step");
}

// A press first runs the skip, which can come back here with fromAnimation true. Only a call with
// true moves on: from row 20 it saves 21 and plays it.
void DramaScene::onClickButtonJumpNo(bool fromAnimation)
{
    if (!fromAnimation) {
        onClickButtonSkip();
        return;
    }
    if (currentDramaData == nullptr) {
        endStorySafely("no current step");
        return;
    }
    dramaID = currentDramaData->getDramaID() + 1;
    progress()->saveDramaID(dramaID);
    playDrama(true);
}

void DramaScene::onClickButtonJumpYes()
{
    // This reads the current row, which the skip may replace, so it comes first.
    openOtherAppUrl();
    onClickButtonJumpNo(false);
}

void DramaScene::onClickButtonHome()
{
    SoundManager::getInstance()->playButtonSound();
    SceneManager::getInstance()->replaceSceneByID(kSceneIDStart, 0);
}

// Opens the installed app through a link or, for the promoted app alone, its store page, and
// stores 2 or 1 for the path taken. In other cases the stored state stays as it was.
void DramaScene::openOtherAppUrl()
{
    if (currentDramaData == nullptr) {
        return;
    }
    const std::string app = currentDramaData->getOtherAppNameAndroid();
    auto* store = eng::UserDefault::getInstance();
    tolvane::DeviceInfoManager* device = tolvane::DeviceInfoManager::getInstance();
    if (!app.empty() && KRSpread::isAppInstalled(app.c_str())) {
        // For intro id 12 the link is //12? followed by this app's package name, cut at 255
        // characters.
        char link[256];
        std::snprintf(link, sizeof link, "//%d?%s", currentDramaData->getNextTaskIntroID(),
                      device->getPackageName().c_str());
        KRSpread::openOtherAppUrl(app.c_str(), link);
        store->setIntegerForKey(kOpenOtherAppType.c_str(), 2);
        store->flush();
        return;
    }
    const std::string promoted =
        AppConfig::getInstance()->getGameFunctionSettingString(kPromotedAppSetting, kPromotedAppDefault);
    if (app.empty() || app != promoted) {
        return;
    }
    device->openStoreURL(app, "market://details?id=" + app + kStoreReferrer, false);
    store->setIntegerForKey(kOpenOtherAppType.c_str(), 1);
    store->flush();
}

// Returns from the intro to the first row of the current group, then replays the group or goes to
// the start scene, as the setting says.
void DramaScene::closeTaskIntroLayer()
{
    if (currentDramaData == nullptr) {
        assertLine(kSourceFile, "closeTaskIntroLayer", 613);
        taskIntroLayer = nullptr;
        // Removing a child changes the list being walked, so the intros are collected first.
        std::vector<eng::Node*> intros;
        for (eng::Node* child : getChildren()) {
            if (dynamic_cast<TaskIntroLayer*>(child) != nullptr) intros.push_back(child);
        }
        for (eng::Node* intro : intros) {
            intro->retain();
            intro->autorelease();
            intro->removeFromParentAndCleanup(true);
        }
        endStorySafely("no current step behind the task intro");
        return;
    }
    // Steps back one id at a time while the group stays the same, which relies on a group's ids
    // being consecutive. If rows 7 to 9 share a group and 6 does not, the walk from 9 stops at 7.
    while (currentDramaData->getDramaID() != 1) {
        const int previous = currentDramaData->getDramaID() - 1;
        DramaData* row = dramaRow(previous);
        if (row == nullptr) {
            eng::log("m_pCurrentDramaData is NULL id:%d", previous);
            break;
        }
        if (row->getDramaGroupID() != currentDramaData->getDramaGroupID()) {
            break;
        }
        currentDramaData = row;
    }
    KRADManager::showBanner(true, true, KRAnalytics::getToken(kTrackDramaBanner, -1));
    if (taskIntroLayer != nullptr) {
        TaskIntroLayer* layer = taskIntroLayer;
        // While this pointer is set, playDrama refuses to open an intro, so it is cleared for the
        // replay.
        taskIntroLayer = nullptr;
        layer->retain();
        layer->autorelease();  // its back button returns through it after the click
        layer->removeFromParentAndCleanup(true);
    }
    dramaID = currentDramaData->getDramaID();
    played.clear();  // the group plays again
    if (showDramaEveryTime()) {
        playDrama(true);
    } else {
        SceneManager::getInstance()->replaceSceneByID(kSceneIDStart, 0);
    }
}

}  // namespace qv
