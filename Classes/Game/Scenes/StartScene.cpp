/*
 * Runs the title screen: it loads the game data, sets up the buttons from the layout and
 * configuration, and opens the other parts of the game. init prepares the tables, sound and
 * analytics, and initWithCSFile dresses the layout and starts its timeline, whose frame events add
 * the glow and the promotion logo. Each onEnter subscribes to link events and may open the mission
 * map at once; onExit drops the subscription. The map is a child named "MissionLayer", and the
 * back key and the link handler find it by that name.
 */
#include "Game/Scenes/StartScene.h"

#include <cctype>
#include <cstdlib>
#include <map>

#include "Game/DataTable/DataManager.h"
#include "Game/DataTable/LanguageDataTable.h"
#include "Game/GameDefine.h"
#include "Game/MiniGameEntry.h"
#include "Game/SceneManager.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Scenes/MissionLayer.h"
#include "Game/UICommon/TransitionsLayer/TransitionsLayer.h"
#include "Game/Utils/GameDataService.h"
#include "engine/Actions.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"
#include "engine/Trace.h"
#include "engine/UserDefault.h"
#include "engine/Widgets.h"
#include "extension/utils/DeviceLanguage.h"
#include "extension/utils/PNUtilities.h"
#include "extension/utils/SoundManager.h"
#include "template/jni/KRJni.h"
#include "template/nodes/PN4488qSprite.h"
#include "template/services/AppConfig.h"
#include "template/services/GameAnalyticsService.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"
#include "template/services/KRSpread.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

QV_DEFINE_READER(StartScene)

namespace {

const char* const kLayoutPath = "Ccs/StartScene/StartScene.csb";
const char* const kTouchSound = "sound/touch.mp3";
const char* const kSourceFile = "jni/../../../Classes/Game/Scenes/StartScene";

eng::ui::Widget* widgetNamed(eng::Node* root, const char* name)
{
    return dynamic_cast<eng::ui::Widget*>(qv::QVUIHelper::getInstance()->seekNodeByName(root, name));
}

// A checkpoint id written in decimal digits only, or -1.
int strictCheckpointId(const std::string& text)
{
    // Nine digits at most keep the value within a 32-bit int: 999999999 fits, while ten digits
    // might not. Signs, spaces and letters are refused too, so "12a" gives -1 and not 12.
    if (text.empty() || text.size() > 9) {
        return -1;
    }
    for (char c : text) {
        // The cast matters because isdigit is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return -1;
        }
    }
    return std::atoi(text.c_str());
}

}  // namespace

eng::Scene* StartScene::scene(bool openMission)
{
    eng::Scene* scene = qv::GameScene::createNamed("StartScene");
    if (scene == nullptr) {
        return nullptr;
    }
    if (auto* layer = dynamic_cast<StartScene*>(qv::QVCSLoader::createNodeWithSafeAreaSize(kLayoutPath))) {
        // Set before the layer joins the scene, because onEnter is where the flag is read.
        layer->openMission = openMission;
        scene->addChild(layer);
    }
    return scene;
}

void StartScene::setMiniGameSceneFactory(std::function<eng::Scene*()> factory)
{
    // The factory is kept in the shared entry and not in a scene, so it can be set before any
    // start scene exists and serves each one built later.
    qv::MiniGameEntry::get().createMenuScene = std::move(factory);
}

bool StartScene::init()
{
    if (!PNIAPScene::init()) {
        return false;
    }
    setName("StartScene");
    qv::LanguageDataTable::getInstance()->loadData();
    qv::DataManager::getInstance()->loadDataTable();
    qv::SoundManager::getInstance()->playBgSound();
    // The getter looks the level up at each call and captures nothing, so it stays usable after
    // this scene is gone.
    KRAnalytics::setLevelGetter([] { return qv::DataManager::getInstance()->getUserInfo()->getCurrentLevel(); });
    KRADManager::setInnerNativeADTokens({
        {0, KRAnalytics::getToken(kTrackInnerNativeFirst, -1)},
        {1, KRAnalytics::getToken(kTrackInnerNativeSecond, -1)},
    });
    return true;
}

// Maps the callback names used in the layout to methods. An unknown name gets a function that does
// nothing, so the result can be called in every case.
std::function<void(eng::Ref*)> StartScene::onLocateClickCallback(const std::string& name)
{
    if (name == "PrivacyPolicyCallback") return [this](eng::Ref* s) { PrivacyPolicyCallback(s); };
    if (name == "4488qCallback") return [this](eng::Ref* s) { t4488qCallback(s); };
    if (name == "MiniGameCallback") return [this](eng::Ref* s) { miniGameCallback(s); };
    if (name == "MusicCallback") return [this](eng::Ref* s) { MusicCallback(s); };
    if (name == "MoreCallback") return [this](eng::Ref* s) { moreCallback(s); };
    if (name == "shortcutCallback") return [this](eng::Ref* s) { shortcutCallback(s); };
    return [](eng::Ref*) {};
}

void StartScene::initWithCSFile()
{
    qv::QVUIHelper* ui = qv::QVUIHelper::getInstance();
    AppConfig* config = AppConfig::getInstance();
    if (eng::Node* bg = ui->seekNodeByName(this, "SpriteBG")) {
        ui->fixNodeToFullScreen(bg);
    }
    if (eng::Node* promotion = ui->seekNodeByName(this, "Button4488q")) {
        promotion->setVisible(config->getGameFunctionSettingBool("4488qButton", false));
    }
    if (eng::Node* more = ui->seekNodeByName(this, "ButtonMore")) {
        more->setVisible(KRSpread::isCBHasMoreGames());
    }
    // One setting governs both the mini-game button and the privacy policy button; both are hidden
    // unless it is turned on.
    const bool miniGames = config->getGameFunctionSettingBool("minigameButton", false);
    for (const char* name : {"ButtonMiniGame", "ButtonPrivacyPolicy"}) {
        if (eng::Node* button = ui->seekNodeByName(this, name)) button->setVisible(miniGames);
    }
    if (auto* logo = dynamic_cast<eng::Sprite*>(ui->seekNodeByName(this, "SpriteLogo"))) {
        const eng::LanguageType language = qv::deviceLanguage();
        // Other languages keep the logo that the layout already has.
        if (language == eng::LanguageType::CHINESE) logo->setTexture("Images/ui/sy/ui_sy_ch.png");
        if (language == eng::LanguageType::JAPANESE) logo->setTexture("Images/ui/sy/ui_sy_jp.png");
    }
    if (eng::Node* holder = ui->seekNodeByName(this, "NodeParticle")) {
        if (eng::ParticleSystemQuad* fire = eng::ParticleSystemQuad::create("Particles/duihuo.plist")) {
            fire->setAutoRemoveOnFinish(true);
            holder->addChild(fire);
        }
    }
    if (eng::ui::Widget* story = widgetNamed(this, "ButtonStory")) {
        story->addClickEventListener([this](eng::Ref*) { onClickButtonStory(); });
    }
    // The switch shows the sound manager's flag, which outlives every rebuilt scene.
    if (eng::ui::Widget* music = widgetNamed(this, "ButtonMusic")) {
        music->setBright(qv::SoundManager::getInstance()->enabled);
    }
    if (eng::ActionTimeline* timeline = eng::createTimeline(kLayoutPath)) {
        runAction(timeline);
        // The callback is set before play, so that no frame event of the opening animation can be
        // missed.
        timeline->setFrameEventCallback([this](const std::string& name, int) { onTimelineFrame(name); });
        timeline->play("start", false);
    }
    // Each time the title screen is built the current level goes back to 1, which is also what the
    // analytics getter then reports.
    qv::DataManager::getInstance()->getUserInfo()->setCurrentLevel(1);
    if (eng::Node* shortcut = ui->seekNodeByName(this, "shortcutButton")) {
        // Hidden first, so the button stays away when the setting is off; showShortcutBtn may then
        // bring it back.
        shortcut->setVisible(false);
    }
    if (config->getGameFunctionSettingBool("ShortcutButton", false)) {
        showShortcutBtn(nullptr);
    }
}

// Adds the decorations that have to wait for the opening animation. The event names must match
// those in the layout's timeline, and other names are ignored.
void StartScene::onTimelineFrame(const std::string& name)
{
    if (name == "startActionEnd") {
        eng::Node* story = qv::QVUIHelper::getInstance()->seekNodeByName(this, "ButtonStory");
        eng::Sprite* glow = story ? eng::Sprite::create("Images/ui/sy/ui_start2.png") : nullptr;
        if (glow == nullptr) {
            return;
        }
        const eng::Size& size = story->getContentSize();
        glow->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        glow->setName("StoryGlow");
        // Starts invisible so that the first fade-in does not jump. One cycle takes 3 seconds, 1.5
        // in and 1.5 out, and repeats for as long as the button lives.
        glow->setOpacity(0);
        story->addChild(glow);
        glow->runAction(
            eng::RepeatForever::create(eng::Sequence::create(eng::FadeIn::create(1.5f), eng::FadeOut::create(1.5f))));
    }
    if (name == "4488qActionEnd") {
        eng::Node* promotion = qv::QVUIHelper::getInstance()->seekNodeByName(this, "Button4488q");
        if (promotion == nullptr) {
            return;
        }
        const eng::Size& size = promotion->getContentSize();
        if (PN4488qSprite* logo = PN4488qSprite::create(0, size.width * 0.6f, 0.6f)) {
            logo->setScale(0.7f);
            logo->setPosition(eng::Vec2(size.width / 2, size.height / 2));
            promotion->addChild(logo);
        }
    }
}

// Runs again whenever the scene comes back to the front, for instance after a pushed mini-game
// menu closes, so whatever is set here must bear repeating.
void StartScene::onEnter()
{
    PNIAPScene::onEnter();
    openLinkListener =
        keepCustomListener(kOpenLinkerParamEvent, [this](eng::EventCustom* event) { openLinkerByParam(event); });
    KRADManager::showBanner(false, true, "");
    qv::DataManager::getInstance()->getUserInfo()->setInStory(false);
    // Comes before the map is opened, because MissionLayer::onEnter hides this ad; in the opposite
    // order it would show over the map.
    KRADManager::showMCAdStickee(true, kStikeezLocationStartScene, 2);
    if (openMission) {
        onClickButtonMission();
        // Clearing the flag makes the request count once, so a later return to this scene does not
        // open the map again.
        openMission = false;
    }
}

void StartScene::onExit()
{
    PNIAPScene::onExit();
    dropListener(openLinkListener);
}

// Puts the interlude in front of the map: its next button leads to onClickButtonMission.
void StartScene::onClickButtonStory()
{
    qv::SoundManager::getInstance()->playButtonSound();
    qv::TransitionsLayer* transitions = qv::TransitionsLayer::layerWithCSLoader();
    if (transitions == nullptr) {
        onClickButtonMission();  // without the interlude the story still opens
        return;
    }
    transitions->setName("TransitionsLayer");
    addChild(transitions);
    transitions->setNextButtonFunction([this] { onClickButtonMission(); });
}

// Opens the map on top of the title screen. When its layout does not load, the title screen simply
// stays as it is.
void StartScene::onClickButtonMission()
{
    qv::MissionLayer* mission = qv::MissionLayer::layerWithCSLoader();
    if (mission == nullptr) {
        return;
    }
    // The position is set before initAndOpen, which moves the layer down by the bottom inset;
    // setting it afterwards would undo that shift.
    mission->setPosition(eng::Vec2(0, 0));
    mission->setName("MissionLayer");
    addChild(mission);
    mission->initAndOpen();
}

void StartScene::miniGameCallback(eng::Ref*)
{
    eng::AudioEngine::getInstance()->playEffect(kTouchSound);
    const auto& factory = qv::MiniGameEntry::get().createMenuScene;
    // With no factory set there is no menu to push, yet the page visit is still reported to
    // analytics.
    eng::Scene* menu = factory ? factory() : nullptr;
    GameAnalyticsService::getInstance()->enterMiniGamePage("FromStartScene");
    if (menu != nullptr) {
        // Pushing keeps this scene on the stack, so leaving the menu returns to it without a
        // rebuild.
        eng::Director::getInstance()->pushScene(menu);
    }
}

void StartScene::moreCallback(eng::Ref*)
{
    eng::AudioEngine::getInstance()->playEffect(kTouchSound);
    PNUtilities::showMoreGames();
}

void StartScene::t4488qCallback(eng::Ref*)
{
    eng::AudioEngine::getInstance()->playEffect(kTouchSound);
    KRSpread::open4488qUrl();
}

void StartScene::PrivacyPolicyCallback(eng::Ref*)
{
    qv::SoundManager::getInstance()->playButtonSound();
    KRSpread::showPrivacyPolicy();
}

void StartScene::shortcutCallback(eng::Ref*)
{
    showAddToShortcut(0);
}

// Shows the button unless the shortcut has already been added to the home screen, and leaves it
// alone while a shortcut layer exists. The sender is not used, so null is fine.
void StartScene::showShortcutBtn(eng::Ref*)
{
    if (shortcutLayer != nullptr) {
        return;
    }
    if (eng::Node* shortcut = qv::QVUIHelper::getInstance()->seekNodeByName(this, "shortcutButton")) {
        shortcut->setVisible(!KRSpread::didAddToScreen());
    }
}

// Flips music and effects together. The button's brightness is read as the current state, which
// works because initWithCSFile sets it from the sound manager's flag; without a button the flag
// itself decides. Both are written on every flip so that they stay equal.
void StartScene::MusicCallback(eng::Ref*)
{
    eng::ui::Widget* music = widgetNamed(this, "ButtonMusic");
    qv::SoundManager* sound = qv::SoundManager::getInstance();
    auto* audio = eng::AudioEngine::getInstance();
    const bool on = music != nullptr ? music->isBright() : sound->enabled;
    if (on) {
        if (music) music->setBright(false);
        sound->enabled = false;
        sound->stopBgSound();
        audio->setEffectsVolume(0);
    } else {
        if (music) music->setBright(true);
        sound->enabled = true;
        sound->playBgSound();
        audio->setEffectsVolume(1.0f);
    }
}

// Unlike MusicCallback, this one stores the choice through GameDataService and drives the audio
// engine directly. It touches neither the sound manager's flag nor the music button.
void StartScene::musicCallback(eng::Ref*, int state)
{
    auto* audio = eng::AudioEngine::getInstance();
    audio->playEffect(kTouchSound);
    const bool on = state == 0;
    GameDataService::getInstance()->setIsPlayMusic(on);
    if (on) {
        // Music that is already playing is left to run on, where a new start would take it back to
        // the beginning.
        if (!audio->isBackgroundMusicPlaying()) audio->playBackgroundMusic("sound/game.mp3", true);
        audio->setEffectsVolume(1.0f);
    } else {
        audio->stopBackgroundMusic(false);
        audio->setEffectsVolume(0);
    }
}

void StartScene::onClickTestButton(int distance)
{
    for (const char* name : {"TestNode1", "TestNode2", "TestNode3"}) {
        eng::Node* node = qv::QVUIHelper::getInstance()->seekNodeByName(this, name);
        if (node == nullptr) {
            qv::assertLine(kSourceFile, "onClickTestButton", __LINE__);
            // A missing node is reported, but the loop goes on so that the others still move.
            continue;
        }
        // The move is relative, so two calls with 100 carry a node 200 points in all.
        node->runAction(eng::MoveBy::create(1.2f, eng::Vec2(static_cast<float>(distance), 0)));
    }
}

// Handles a link handed over by event; the event's user data must point to a std::string. A valid
// link marks a checkpoint as passed, but only while the mission map is open.
void StartScene::openLinkerByParam(eng::EventCustom* event)
{
    const auto* text = event != nullptr ? static_cast<const std::string*>(event->getUserData()) : nullptr;
    if (text == nullptr || text->empty()) {
        return;
    }
    auto* store = eng::UserDefault::getInstance();
    // The stored request is cleared as soon as a link text arrives, even if the checks below
    // refuse it, so it does not stay pending.
    store->setIntegerForKey(kOpenOtherAppType.c_str(), 0);
    store->flush();
    if (getChildByName("MissionLayer") == nullptr) {
        return;
    }
    // The link comes from outside the app: only a known checkpoint counts as passed.
    const int id = strictCheckpointId(text->substr(0, text->find('?')));
    qv::CheckpointDataTable* checkpoints = qv::DataManager::getInstance()->getCheckpointDataTable();
    // The first test catches both 0 and the -1 of a malformed id; the last one refuses numbers
    // that have no row in the table.
    if (id <= 0 || checkpoints == nullptr || checkpoints->getCheckpointData(id) == nullptr) {
        return;
    }
    qv::DataManager::getInstance()->getUserInfo()->passCheckpoint(id);
}

// The back key undoes one step at a time: with the map open it closes the map, and the next press
// asks whether to leave the game.
void StartScene::onKeyReleased(eng::KeyCode code, eng::Event*)
{
    if (code != eng::KeyCode::KEY_BACK) {
        return;
    }
    if (eng::Node* mission = getChildByName("MissionLayer")) {
        mission->removeFromParentAndCleanup(true);
        return;
    }
    showExitConfirmDlgJNI();
}

// Logs on every call while the flag is set, as nothing here resets it.
void StartScene::updateScene(float)
{
    if (getResourceLoadIndicator()) {
        eng::log("Res Load Over!");
    }
}

// The getter and the setter take the same mutex, so the flag may be set on a loading thread and
// read on another. Code that uses resourceLoaded directly would lose that guarantee.
bool StartScene::getResourceLoadIndicator()
{
    std::lock_guard<std::mutex> lock(resourceMutex);
    return resourceLoaded;
}

void StartScene::setResourceLoadIndicator(bool on)
{
    std::lock_guard<std::mutex> lock(resourceMutex);
    resourceLoaded = on;
}
