/*
 * Holds the two cards shown before a checkpoint starts. On both, setID looks up the checkpoint,
 * makes its level the current one, reports the start of play and fills in the card, so it has to
 * run before the Next button is of use. The first card slides in and then opens the scene derived
 * from the checkpoint id; the second types its description character by character, reveals its
 * buttons and hands over to a completion callback. On both, Next waits for the banner's delay
 * before SwitchTheInterface runs, and Back reports the level as ended without success.
 */
#include "Game/UICommon/TaskIntroLayer/TaskIntroLayer.h"

#include "Game/DataTable/DataManager.h"
#include "Game/GameDefine.h"
#include "Game/SceneManager.h"
#include "engine/Actions.h"
#include "engine/Application.h"
#include "engine/Label.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "extension/utils/DeviceLanguage.h"
#include "extension/utils/SoundManager.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"
#include "template/services/KRSpread.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(TaskIntroLayer)
QV_DEFINE_READER(LabelTaskIntroLayer)

namespace {

const char* const kSourceFile = "jni/../../../Classes/Game/UICommon/TaskIntroLayer/TaskIntroLayer";

std::string token(QelvoTrackConst kind, int level)
{
    return KRAnalytics::getToken(kind, level);
}

// Reads the level that setID stored, so tokens and level reports built before setID refer to the
// previous level. The user record must exist, as it isn't checked here.
int currentLevel()
{
    return DataManager::getInstance()->getUserInfo()->getCurrentLevel();
}

eng::LanguageType language()
{
    return qv::deviceLanguage();
}

// Scene id of a checkpoint id: the remainder after the thousands, less 100 above 100.
int sceneOfCheckpoint(int checkpointID)
{
    // 2105 leaves 105 and so gives scene 5; 2005 also gives scene 5. A remainder of exactly 100
    // stays 100.
    int scene = checkpointID % 1000;
    return scene > 100 ? scene - 100 : scene;
}

// Does nothing when the node is missing or isn't a sprite; an empty image name keeps the picture
// from the layout.
void setSprite(eng::Node* root, const char* name, const std::string& image)
{
    if (auto* sprite = dynamic_cast<eng::Sprite*>(QVUIHelper::getInstance()->seekNodeByName(root, name))) {
        if (!image.empty()) sprite->setTexture(image);
    }
}

}  // namespace

// --- the story's hand-over card

TaskIntroLayer* TaskIntroLayer::layerWithCSLoader()
{
    return dynamic_cast<TaskIntroLayer*>(QVCSLoader::createNodeWithSafeAreaSize("Ccs/CommonUI/TaskIntroLayer.csb"));
}

// Maps the handler names used in the layout to methods. An unknown name gets a callable that does
// nothing, so the result is never an empty function. The callables hold a plain pointer to the
// card and must not outlive it.
std::function<void(eng::Ref*)> TaskIntroLayer::onLocateClickCallback(const std::string& name)
{
    if (name == "NextCallBack") return [this](eng::Ref* s) { NextCallBack(s); };
    if (name == "BackCallBack") return [this](eng::Ref* s) { BackCallBack(s); };
    return [](eng::Ref*) {};
}

void TaskIntroLayer::initWithCSFile()
{
    QVUIHelper* ui = QVUIHelper::getInstance();
    if (eng::Node* bg = ui->seekNodeByName(this, "SpriteBG")) ui->fixNodeToFullScreen(bg);
    if (eng::Node* top = ui->seekNodeByName(this, "SpriteTopPanel")) {
        // Scales the panel evenly to the card's width: a 500 wide panel on a 750 wide card gets
        // 1.5. A zero width is skipped because it would be the divisor.
        if (top->getContentSize().width > 0) top->setScale(getContentSize().width / top->getContentSize().width);
    }
    nativeAd = false;
}

void TaskIntroLayer::onEnter()
{
    eng::Layer::onEnter();
    KRADManager::showBanner(false, true, "");
}

void TaskIntroLayer::onExit()
{
    eng::Layer::onExit();
    KRADManager::hideNativeAD();
}

// Fills the card from its table row. A missing row, a row whose checkpoint id is 0 and an unknown
// checkpoint all take the Back path instead; outside the story that removes the card from its
// parent, so a caller shouldn't count on the card still being in place afterwards.
void TaskIntroLayer::setID(int taskIntroID)
{
    DataManager* data = DataManager::getInstance();
    TaskIntroDataTable* intros = data->getTaskIntroDataTable();
    TaskIntroData* row = intros != nullptr ? intros->getTaskIntroData(taskIntroID) : nullptr;
    if (row == nullptr) {
        assertLine(kSourceFile, "setID", __LINE__);
        BackCallBack(nullptr);
        return;
    }
    if (row->getCheckpointID() == 0) {
        BackCallBack(nullptr);
        return;
    }
    CheckpointData* checkpoint = data->findCheckpoint(row->getCheckpointID(), kSourceFile, "setID", __LINE__);
    if (checkpoint == nullptr) {
        BackCallBack(nullptr);
        return;
    }
    // The level has to be stored before any button is handled, because NextCallBack and
    // BackCallBack read it back through currentLevel().
    data->getUserInfo()->setCurrentLevel(checkpoint->getLevelID());
    KRAnalytics::onPlayLevel(KRAnalytics::getLevelGetter()());

    QVUIHelper* ui = QVUIHelper::getInstance();
    eng::Node* role = ui->seekNodeByName(this, "SpriteRole");
    // With a native ad available the card makes room: the role picture moves up here by 120 scaled
    // units, and nativeAd lifts the item panel's target by 200 further down.
    if (KRADManager::hasNativeAd(kNativeADLocationTaskIntro)) {
        nativeAd = true;
        setSprite(this, "SpriteImage", "Images/ui/rwlb/_0039_RWSM_dk.png");
        if (role != nullptr) role->setPositionY(role->getPositionY() + qv::scale * 120);
    }
    // Set only once all lookups have succeeded; SwitchTheInterface takes null to mean there is
    // nothing to open.
    taskIntroData = row;
    setSprite(this, "SpriteRole", row->getRoleImage());
    setSprite(this, "SpriteIcon", row->getTaskImage());
    if (auto* text = dynamic_cast<eng::ui::TextBMFont*>(ui->seekNodeByName(this, "Text"))) {
        // Reads "role - task" when the row names a role, otherwise just the task name, which
        // avoids a dangling dash.
        text->setString(row->getRoleName().empty() ? row->getTaskName()
                                                   : row->getRoleName() + " - " + row->getTaskName());
    }
    if (eng::Node* item = ui->seekNodeByName(this, "SpriteItemBG")) {
        const eng::Size& layerSize = getContentSize();
        eng::Vec2 centre(layerSize.width / 2, layerSize.height / 2);
        if (nativeAd) centre.y += qv::scale * 200;
        // The text and buttons wait for the panel's half-second move to end. Without a panel there
        // is nothing to wait for, so startAction runs directly.
        item->runAction(eng::Sequence::create(eng::EaseBackOut::create(eng::MoveTo::create(0.5f, centre)),
                                              eng::CallFunc::create([this] { startAction(); })));
    } else {
        startAction();
    }
}

// Brings in the text and the buttons one after another by matching delays: the text grows from 0
// to 0.5 s, Back from 0.5 to 0.9 s and Next from 0.9 to 1.3 s. Changing one duration means
// adjusting the delays that follow it.
void TaskIntroLayer::startAction()
{
    QVUIHelper* ui = QVUIHelper::getInstance();
    if (eng::Node* text = ui->seekNodeByName(this, "Text")) {
        text->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, qv::scale * 1.5f)));
    }
    if (eng::Node* back = ui->seekNodeByName(this, "ButtonBack")) {
        back->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                              eng::EaseBackOut::create(eng::ScaleTo::create(0.4f, 1.0f))));
    }
    if (eng::Node* next = ui->seekNodeByName(this, "ButtonNext")) {
        next->runAction(eng::Sequence::create(eng::DelayTime::create(0.9f),
                                              eng::EaseBackOut::create(eng::ScaleTo::create(0.4f, 1.0f))));
    }
}

void TaskIntroLayer::NextCallBack(eng::Ref*)
{
    SoundManager::getInstance()->playButtonSound();
    KRADManager::willShowHBanner(kHbannerLocationTaskIntroToGame, token(kTrackTaskIntroToGameHBanner, currentLevel()));
    // The scene change is put off by the delay the ad manager gives, so the banner requested just
    // above has its time before the card goes.
    scheduleOnce([this](float dt) { SwitchTheInterface(dt); }, KRADManager::getHBannerButtonDelay(),
                 "SwitchTheInterface");
}

void TaskIntroLayer::SwitchTheInterface(float)
{
    KRADManager::hideNativeAD();
    if (taskIntroData == nullptr) {
        return;
    }
    const int checkpointID = taskIntroData->getCheckpointID();
    // The thousands of the checkpoint id are the role and the remainder gives the scene: 2105
    // means role 2 and scene 5. The role is stored before the scene is replaced, so the new scene
    // can already read it.
    DataManager::getInstance()->getUserInfo()->setRoleType(static_cast<UserInfo::eRoleType>(checkpointID / 1000));
    SceneManager::getInstance()->replaceSceneByID(static_cast<eSceneID>(sceneOfCheckpoint(checkpointID)), checkpointID);
}

void TaskIntroLayer::BackCallBack(eng::Ref*)
{
    KRAnalytics::onLevelEnd(currentLevel(), false);
    SoundManager::getInstance()->playButtonSound();
    // Outside the story the card just removes itself. Inside it, the story decides through
    // backToStory, and with no callback set the card stays where it is.
    if (!DataManager::getInstance()->getUserInfo()->getInStory()) {
        removeFromParentAndCleanup(true);
        return;
    }
    if (backToStory) {
        const std::function<void()> back = backToStory;  // the story may free the card
        back();
    }
}

// --- the checkpoint's typed intro

LabelTaskIntroLayer* LabelTaskIntroLayer::layerWithCSLoader()
{
    return dynamic_cast<LabelTaskIntroLayer*>(
        QVCSLoader::createNodeWithVisibleSize("Ccs/CommonUI/LabelTaskIntroLayer.csb"));
}

bool LabelTaskIntroLayer::init()
{
    if (!eng::Layer::init()) {
        return false;
    }
    KRADManager::showBanner(false, true, "");
    return true;
}

std::function<void(eng::Ref*)> LabelTaskIntroLayer::onLocateClickCallback(const std::string& name)
{
    if (name == "ClickNextButton") return [this](eng::Ref* s) { NextCallBack(s); };
    if (name == "ClickBackButton") return [this](eng::Ref* s) { BackCallBack(s); };
    return [](eng::Ref*) {};
}

void LabelTaskIntroLayer::initWithCSFile()
{
    QVUIHelper* ui = QVUIHelper::getInstance();
    const float top = KRSpread::getSafeAreaTop();
    // Only a screen with a top inset gets the taller panel. With insets of 44 and 34 and a scale
    // of 1, the height grows by 44 + 34 + 40 = 118.
    if (top != 0) {
        if (eng::Node* panel = ui->seekNodeByName(this, "BGPanel")) {
            eng::Size panelSize = panel->getContentSize();
            panelSize.height += top + KRSpread::getSafeAreaBottom() + qv::scale * 40;
            panel->setContentSize(panelSize);
        }
    }
    backButton = ui->seekNodeByName(this, "BackButton");
    nextButton = ui->seekNodeByName(this, "NextButton");
}

void LabelTaskIntroLayer::onExit()
{
    stopTyping();
    eng::Layer::onExit();
    KRADManager::hideNativeAD();
}

// Ends typing at whatever stage it is in and can be called when nothing is running; setID,
// BackCallBack and onExit all rely on that. The title's actions must be stopped too, because their
// sequence ends by scheduling DisplayCharacter, which would start the typing again after it was
// cancelled.
void LabelTaskIntroLayer::stopTyping()
{
    unschedule("startTypingSound");
    unschedule("DisplayCharacter");
    if (titleLabel != nullptr) titleLabel->stopAllActions();
    // The flag keeps this from stopping some other sound when the typing sound was never started.
    if (typingSound) {
        SoundManager::getInstance()->stopCurSound();
        typingSound = false;
    }
    typing = false;
}

// Gives the byte length of a UTF-8 character from its first byte, so the text is never cut inside
// a character. The tests run from the highest range down and depend on that order: 228 passes the
// first three and returns 3, 195 falls through to 2, and 65 returns 1. A stray continuation byte
// (128 to 191) counts as 1, so typing still moves forward.
int LabelTaskIntroLayer::sequenceLength(unsigned char lead)
{
    if (lead > 251) return 6;
    if (lead > 247) return 5;
    if (lead > 239) return 4;
    if (lead > 223) return 3;
    if (lead < 192) return 1;
    return 2;
}

// Prepares the card for a checkpoint and starts the typing. It may be called again on the same
// card: a run in progress is stopped first, and the labels are created once and then reused. An id
// of 0 or an unknown checkpoint leads to BackCallBack, which goes to the start scene without
// running the completion.
void LabelTaskIntroLayer::setID(int checkpointID, std::function<void()> done)
{
    KRADManager::showBanner(false, true, "");
    completion = std::move(done);
    stopTyping();
    if (checkpointID == 0) {
        BackCallBack(nullptr);
        return;
    }
    DataManager* data = DataManager::getInstance();
    CheckpointData* checkpoint = data->findCheckpoint(checkpointID, kSourceFile, "setID", __LINE__);
    if (checkpoint == nullptr) {
        BackCallBack(nullptr);
        return;
    }
    data->getUserInfo()->setCurrentLevel(checkpoint->getLevelID());
    KRAnalytics::onPlayLevel(KRAnalytics::getLevelGetter()());

    if (KRADManager::hasNativeAd(kNativeADLocationTaskIntro)) {
        if (eng::Node* native = QVUIHelper::getInstance()->seekNodeByName(this, "Native")) {
            const eng::Size& nativeSize = native->getContentSize();
            // The ad is placed by its left edge, while the node's position is taken as its
            // horizontal middle: a node at 540 that is 600 wide gives 240.
            KRADManager::showNativeAD(native->getPositionX() - nativeSize.width / 2,
                                      qv::scale * 20 + KRSpread::getSafeAreaBottom(), nativeSize.width,
                                      nativeSize.height, kNativeADLocationTaskIntro,
                                      token(kTrackTaskIntroNative, currentLevel()));
        }
    }

    const eng::Size& layerSize = getContentSize();
    const eng::LanguageType lang = language();
    if (titleLabel == nullptr) {
        titleLabel = eng::Label::createWithTTF("", "Fonts/cn.ttf", qv::scale * 55);
        titleLabel->setName("TaskTitle");
        addChild(titleLabel);
    } else if (!titleLabel->getString().empty()) {
        titleLabel->setString("");
        titleLabel->setScale(0.01f);
    }
    titleLabel->setString(checkpoint->getTaskName());
    titleLabel->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    // Starts from nothing so that the action at the end of this method can grow the title to full
    // size.
    titleLabel->setScale(0);
    titleLabel->setTextColor(eng::Color4B(150, 255, 251, 255));
    titleLabel->enableOutline(eng::Color4B(0, 0, 0, 255), 5);
    titleLabel->setPosition(eng::Vec2(layerSize.width * 0.5f, layerSize.height * 0.9f));
    if (lang == eng::LanguageType::JAPANESE) titleLabel->setSystemFontSize(qv::scale * 55);

    description = checkpoint->getTaskBewrite();
    // Counts bytes of description, not characters; it has to go back to 0 together with each new
    // text.
    shown = 0;

    if (descriptionLabel == nullptr) {
        // The font is chosen when the label is first made and is kept on later calls. Languages
        // other than Chinese and English use a system font instead of the bundled one.
        if (lang == eng::LanguageType::CHINESE) {
            descriptionLabel = eng::Label::createWithTTF("", "Fonts/cn.ttf", qv::scale * 40);
        } else if (lang == eng::LanguageType::ENGLISH) {
            descriptionLabel = eng::Label::createWithTTF("", "Fonts/cn.ttf", qv::scale * 35);
        } else {
            descriptionLabel = eng::Label::createWithSystemFont("", "", qv::scale * 35);
        }
        descriptionLabel->setName("TaskDescription");
        addChild(descriptionLabel);
    } else if (!descriptionLabel->getString().empty()) {
        descriptionLabel->setString("");
    }
    descriptionLabel->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    descriptionLabel->enableOutline(eng::Color4B(0, 0, 0, 255), 4);
    descriptionLabel->setLineBreakWithoutSpace(true);
    descriptionLabel->setDimensions(layerSize.width - qv::scale * 120, 500);
    descriptionLabel->setPosition(eng::Vec2(layerSize.width * 0.5f, titleLabel->getPositionY() - qv::scale * 150));

    // Shrinks the buttons to almost nothing until the text is complete; DisplayCharacter grows
    // them back to 0.9. The scale test leaves buttons alone that are already that small.
    for (eng::Node* button : {backButton, nextButton}) {
        if (button != nullptr && button->getScale() > 0.01f) button->setScale(0.01f);
    }
    typing = true;
    // Half a second matches the title's growth, so the sound begins about when the first
    // characters are due.
    scheduleOnce([this](float dt) { startTypingSound(dt); }, 0.5f, "startTypingSound");
    // Typing is scheduled from the end of the title's action, one step every 0.05 s, which makes
    // 40 characters take about two seconds.
    titleLabel->runAction(
        eng::Sequence::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1.0f)), eng::CallFunc::create([this] {
                                  schedule([this](float dt) { DisplayCharacter(dt); }, 0.05f, "DisplayCharacter");
                              })));
}

void LabelTaskIntroLayer::startTypingSound(float)
{
    if (!typing) {
        return;
    }
    // Remembers whether sound was on at the start, so that stopTyping knows if there is a typing
    // sound to stop.
    typingSound = SoundManager::getInstance()->enabled;
    SoundManager::getInstance()->playSound("sound/Typing.mp3", 1);
}

// Shows the text up to shown, then moves shown past the next character. With the three bytes of
// "Aé" the steps show "", "A" and "Aé", and shown goes 0, 1, 3, 4. The last step exceeds the size
// and ends the typing; an empty description ends on the first step.
void LabelTaskIntroLayer::DisplayCharacter(float)
{
    const std::string part = description.substr(0, static_cast<std::size_t>(shown));
    // Past the end the lead byte is taken as 0, which counts as length 1. That pushes shown beyond
    // the size once the full text is on display, and this is what ends the run.
    const unsigned char lead =
        shown < static_cast<int>(description.size()) ? static_cast<unsigned char>(description[shown]) : 0;
    shown += sequenceLength(lead);
    if (language() == eng::LanguageType::JAPANESE) descriptionLabel->setSystemFontSize(qv::scale * 35);
    descriptionLabel->setString(part);
    // Equality has to go on: shown then covers the whole text, but the label still lacks the last
    // character. It also keeps shown within the size at the start of each step, as substr
    // requires.
    if (shown <= static_cast<int>(description.size())) {
        return;
    }
    SoundManager::getInstance()->stopCurSound();
    typingSound = false;
    typing = false;
    unschedule("startTypingSound");
    // Without this the next step would call substr with a start count beyond the text and run the
    // button animations again.
    unschedule("DisplayCharacter");
    if (backButton != nullptr) {
        backButton->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(0.4f, 0.9f)));
    }
    if (nextButton != nullptr) {
        // Next follows when Back has finished growing, and the interstitial is requested only
        // after both are in place, so loading doesn't coincide with the typing or the button
        // animations.
        nextButton->runAction(
            eng::Sequence::create(eng::DelayTime::create(0.4f),
                                  eng::EaseBackOut::create(eng::ScaleTo::create(0.4f, 0.9f)), eng::CallFunc::create([] {
                                      KRADManager::loadCB(kCBLocationTaskIntro, 0, nullptr,
                                                          {{0, token(kTrackTaskIntroInterstitial, currentLevel())}});
                                  })));
    }
}

void LabelTaskIntroLayer::NextCallBack(eng::Ref*)
{
    SoundManager::getInstance()->playButtonSound();
    KRADManager::willShowHBanner(kHbannerLocationTaskIntroToGame, token(kTrackTaskIntroToGameHBanner, currentLevel()));
    scheduleOnce([this](float dt) { SwitchTheInterface(dt); }, KRADManager::getHBannerButtonDelay(),
                 "SwitchTheInterface");
}

void LabelTaskIntroLayer::SwitchTheInterface(float)
{
    KRADManager::hideNativeAD();
    // The completion is optional. The banner is requested after it, and its token uses the level
    // that is current once the completion has returned.
    if (completion) {
        completion();
    }
    KRADManager::showBanner(true, true, token(kTrackCheckpointBanner, currentLevel()));
}

// Leaves for the start scene and drops the completion unused. Typing is stopped before the scene
// is replaced, so its sound doesn't carry on into the change.
void LabelTaskIntroLayer::BackCallBack(eng::Ref*)
{
    KRAnalytics::onLevelEnd(currentLevel(), false);
    stopTyping();
    SceneManager::getInstance()->replaceSceneByID(kSceneIDStart, 1);
}

}  // namespace qv
