/*
 * Carries a checkpoint from its table row to its result. scene() loads the layout and hands the
 * row to setCheckpointData, which opens the level; when the scene transition ends the task intro
 * runs, and after it startCheckpoint posts kGameStartEvent. countdown() plays the count-down and
 * posts kCountDownOverEvent. finishGame records a win and shows the congratulation layer, whose
 * buttons restart the level or leave for the start scene. The finished flag lets a round end once,
 * and the leaving flag lets leaveForStart replace the scene once.
 */
#include "Game/Checkpoint/CheckpointBase.h"

#include <cstdio>
#include <map>

#include "Game/DataTable/DataManager.h"
#include "Game/GameDefine.h"
#include "Game/SceneManager.h"
#include "Game/Scenes/GameScene.h"
#include "Game/UICommon/CongratulationLayer/CongratulationLayer.h"
#include "Game/UICommon/RatingLayer/RatingLayer.h"
#include "Game/UICommon/TaskIntroLayer/TaskIntroLayer.h"
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Timeline.h"
#include "engine/spine/SkeletonAnimation.h"
#include "extension/utils/Registry.h"
#include "extension/utils/SoundManager.h"
#include "template/RandomSeed.h"
#include "template/jni/KRJni.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"
#include "template/services/KRSpread.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVSkeletonAnimation.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(CheckpointBase)

namespace {
const char* const kSourcePath = "jni/../../../Classes/Game/Checkpoint/CheckpointBase";
// Serves twice: as the node tree built in scene() and as the source of the "ShowUI" timeline.
const char* const kLayout = "Ccs/Checkpoint/CheckpointBaseScene.csb";
// Despite its name this is the skeleton countdown() plays, with an animation called "start_" plus
// the checkpoint's spine name.
const char* const kWinSkeleton = "spine/animation_camping_win/animation_camping_win";
const char* const kDisplayInterface = "DisplayInterface";

// The registry is built on first use, so a level may register from a static initialiser in another
// source file, whatever order those run in.
Registry<int, CheckpointBase::LevelOpener>& registeredOpeners()
{
    static Registry<int, CheckpointBase::LevelOpener> openers;
    return openers;
}

const Registry<int, CheckpointBase::LevelOpener>& levels()
{
    return registeredOpeners();
}

// Overrides live apart from the registry, so removing one brings the registered opener back.
std::map<int, CheckpointBase::LevelOpener>& replacedLevels()
{
    static std::map<int, CheckpointBase::LevelOpener> replaced;
    return replaced;
}

// The number comes from the getter held by the analytics, not from checkpointData, so it does not
// depend on a row being set.
int currentLevel()
{
    return KRAnalytics::getLevelGetter()();
}

UserInfo* progress()
{
    return DataManager::getInstance()->getUserInfo();
}

// The checkpoint scenes are built by id through the scene manager, which cannot name them.
const bool checkpointFactoryRegistered = [] {
    // Runs during static initialisation; the bool exists to give this call an initialiser to run
    // in.
    SceneManager::getInstance()->setSceneFactory(kSceneIDCheckpointFirst,
                                                 [](int checkpointId) { return CheckpointBase::scene(checkpointId); });
    return true;
}();
}  // namespace

// The first opener for a level wins. An empty opener or a second one for the same id is logged
// with its source and refused, and the caller gets false.
bool CheckpointBase::registerLevel(int levelId, LevelOpener opener, const char* source)
{
    if (!opener) {
        eng::log("level %d: %s registers no opener", levelId, source);
        return false;
    }
    if (!registeredOpeners().add(levelId, std::move(opener))) {
        eng::log("level %d: %s registers a second opener; the first stays", levelId, source);
        return false;
    }
    return true;
}

// A replacement set through setLevelOpener goes before the registered opener. The result is a
// copy, and an empty one when the level has neither, so callers must test it before the call.
CheckpointBase::LevelOpener CheckpointBase::levelOpener(int levelId)
{
    auto replaced = replacedLevels().find(levelId);
    if (replaced != replacedLevels().end()) {
        return replaced->second;
    }
    const LevelOpener* registered = levels().find(levelId);
    return registered != nullptr ? *registered : LevelOpener();
}

// Lists registered ids; a level that exists only as a replacement is not among them.
std::vector<int> CheckpointBase::registeredLevels()
{
    return levels().keys();
}

// An empty opener removes the replacement instead of storing it, which makes levelOpener fall back
// to the registry.
void CheckpointBase::setLevelOpener(int levelId, LevelOpener opener)
{
    if (opener) {
        replacedLevels()[levelId] = std::move(opener);
    } else {
        replacedLevels().erase(levelId);
    }
}

// The result may be null, or a scene without a layer when the layout fails to load. With a missing
// table or row the layer is in the scene but gets no row; onEnterTransitionDidFinish handles that
// case by leaving for the start scene.
eng::Scene* CheckpointBase::scene(int checkpointId)
{
    GameScene* scene = GameScene::createNamed("CheckpointBase");
    auto* layer = dynamic_cast<CheckpointBase*>(QVCSLoader::createNodeWithSafeAreaSize(kLayout));
    if (scene == nullptr || layer == nullptr) {
        assertLine(kSourcePath, "scene", 60);
        return scene;
    }
    // The layer joins the scene before it gets its row, so the level opener already works on a
    // layer that has a parent.
    scene->addChild(layer);
    CheckpointDataTable* table = DataManager::getInstance()->getCheckpointDataTable();
    if (table == nullptr) {
        assertLine(kSourcePath, "scene", 66);
        return scene;
    }
    CheckpointData* row = table->getCheckpointData(checkpointId);
    if (row == nullptr) {
        assertLine(kSourcePath, "scene", 70);
        return scene;
    }
    layer->setCheckpointData(row);
    return scene;
}

bool CheckpointBase::init()
{
    if (!PNIAPScene::init()) {
        return false;
    }
    firstEnter = true;
    finished = false;
    leaving = false;
    return true;
}

// Looks up the parts of the layout and stacks them. A missing part is reported but does not stop
// the set-up, which is why later methods test these pointers before use. From back to front the
// order is tools bar 30, common UI and congratulation layer 50, start layer 999, task intro 1000;
// a new overlay has to fit into this.
void CheckpointBase::initWithCSFile()
{
    QVUIHelper* ui = QVUIHelper::getInstance();
    if (eng::Node* black = ui->seekNodeByName(this, "PanelBlack")) {
        // The black panel is moved to the top edge and raised only on screens with a safe area at
        // the top.
        if (KRSpread::getSafeAreaTop() != 0) {
            black->setPositionY(getContentSize().height);
            black->setLocalZOrder(50);
        }
    }
    mainPanel = ui->seekNodeByName(this, "MainPanel");
    commonUILayer = dynamic_cast<NewCommonUILayer*>(ui->seekNodeByName(this, "UICommonNode"));
    congratulationLayer = dynamic_cast<CongratulationLayer*>(ui->seekNodeByName(this, "CongratulationLayer"));
    if (mainPanel == nullptr || commonUILayer == nullptr || congratulationLayer == nullptr) {
        assertLine(kSourcePath, "initWithCSFile", 169);
    }
    startGameLayer = ui->seekNodeByName(this, "StartGameLayer");
    if (startGameLayer != nullptr) {
        if (eng::Node* bg = ui->seekNodeByName(startGameLayer, "BgPanel")) {
            bg->setContentSize(eng::Director::getInstance()->getWinSize());
        }
        startGameLayer->setLocalZOrder(999);
        // Visible from the start, so it covers the screen during the scene transition;
        // onEnterTransitionDidFinish hides it.
        startGameLayer->setVisible(true);
    }
    toolsBarLayer =
        dynamic_cast<ToolsBarLayer*>(QVCSLoader::createNodeWithSafeAreaSize("Ccs/CommonUI/CommonToolsBarLayer.csb"));
    if (toolsBarLayer != nullptr) {
        toolsBarLayer->setPosition(eng::Vec2(0, 0));
        addChild(toolsBarLayer, 30);
    }
    taskIntroLayer = dynamic_cast<LabelTaskIntroLayer*>(ui->seekNodeByName(this, "LabelTask"));
    if (taskIntroLayer != nullptr) {
        taskIntroLayer->setLocalZOrder(1000);
        taskIntroLayer->setVisible(true);
    }
    if (commonUILayer != nullptr) {
        commonUILayer->setLocalZOrder(50);
        commonUILayer->setVisible(false);
    }
    if (congratulationLayer != nullptr) {
        congratulationLayer->setLocalZOrder(50);
        congratulationLayer->setVisible(false);
    }
    if (eng::ActionTimeline* timeline = eng::createTimeline(kLayout)) {
        runAction(timeline);
        timeline->play("ShowUI", false);
    }
}

// Opens the level that belongs to the row and clears finished, so a new round can end again. It
// does not remove an earlier level layer: restartGame does that first, because levelLayer is
// overwritten here.
void CheckpointBase::setCheckpointData(CheckpointData* row)
{
    checkpointData = row;
    finished = false;
    if (row == nullptr) {
        return;
    }
    // Only the last three digits choose the level: checkpoint 2008 gives level 8. Ids that differ
    // in the thousands share one opener.
    const int levelId = row->getCheckpointID() % 1000;
    if (levelId < kSceneIDCheckpointFirst || levelId > kSceneIDCheckpointLast) {
        return;
    }
    const LevelOpener opener = levelOpener(levelId);
    if (opener) {
        // Each open deals anew; the level's own reseeds then follow from this seed, so a run
        // seed replays the whole round whatever was drawn before.
        RandomSeed::seedDraws();
        levelLayer = opener(this);
    }
    // These levels need the whole screen: no stickee, with or without their level.
    if (levelId == 11 || levelId == 13 || levelId == 14) {
        KRADManager::showMCAdStickee(false, "", 0);
    }
}

void CheckpointBase::onEnter()
{
    PNIAPScene::onEnter();
    // The background music is lowered while the checkpoint is on screen; onExit sets it to full
    // volume, not to whatever it was before.
    SoundManager::getInstance()->setBgVolume(0.3f);
    KRADManager::showBanner(true, true, KRAnalytics::getToken(kTrackCheckpointBanner, currentLevel()));
}

void CheckpointBase::onExit()
{
    PNIAPScene::onExit();
    SoundManager::getInstance()->setBgVolume(1.0f);
}

// Several paths can end here, such as a missing row and the closed rating layer. The flag makes
// each call after the first do nothing.
void CheckpointBase::leaveForStart()
{
    if (leaving) {
        return;
    }
    leaving = true;
    SceneManager::getInstance()->replaceSceneByID(kSceneIDStart, 1);
}

void CheckpointBase::onEnterTransitionDidFinish()
{
    PNIAPScene::onEnterTransitionDidFinish();
    // A scene can be entered more than once; the intro and the start of play belong to the first
    // time only.
    if (!firstEnter) {
        return;
    }
    firstEnter = false;
    if (startGameLayer != nullptr) {
        startGameLayer->setVisible(false);
    }
    if (checkpointData == nullptr) {
        // Nothing to play: the task intro and the level would read the missing row.
        leaveForStart();
        return;
    }
    onDDMissionAnalytics(true, kStageIntro);
    if (taskIntroLayer != nullptr) {
        // The callback ends the intro stage, swaps the intro for the common UI and only then
        // starts play, so the stages are reported in order.
        taskIntroLayer->setID(checkpointData->getCheckpointID(), [this] {
            onDDMissionAnalytics(false, kStageIntro);
            if (taskIntroLayer != nullptr) taskIntroLayer->setVisible(false);
            if (commonUILayer != nullptr) commonUILayer->setVisible(true);
            if (checkpointData != nullptr) startCheckpoint();
        });
    }
}

// Passes this layer as the event's data. The extra reference spans the whole dispatch, so the
// layer is still alive when control returns from the handlers.
void CheckpointBase::post(const char* event)
{
    retain();  // a handler may finish the level and leave the scene
    getEventDispatcher()->dispatchCustomEvent(event, this);
    release();
}

// Posts the start event at once when the row asks for no start layer or the layer is missing.
// Otherwise the event waits for the 2.5 s fade, and play does not begin under a covered screen.
void CheckpointBase::startCheckpoint()
{
    onDDMissionAnalytics(true, kStageStart);
    if (checkpointData == nullptr || checkpointData->getOpenStartLayer() == 0 || startGameLayer == nullptr) {
        post(kGameStartEvent.c_str());
        return;
    }
    startGameLayer->setVisible(true);
    // An earlier fade leaves the opacity at 0, so it has to be reset or the layer would stay
    // invisible on a restart.
    startGameLayer->setOpacity(255);
    eng::Node* start = startGameLayer;
    startGameLayer->runAction(eng::Sequence::create(eng::FadeOut::create(2.5f), eng::CallFunc::create([this, start] {
                                                        start->setVisible(false);
                                                        post(kGameStartEvent.c_str());
                                                    })));
}

// Each path through here leads to kCountDownOverEvent: at once when the layer, the skeleton or its
// animation is missing, otherwise after the animation's end. A second call while one is running
// drops the old skeleton, and only the new one may post.
void CheckpointBase::countdown()
{
    if (startGameLayer == nullptr) {
        post(kCountDownOverEvent.c_str());
        return;
    }
    startGameLayer->setOpacity(255);
    startGameLayer->setVisible(true);
    if (countdownSkeleton != nullptr) {
        countdownSkeleton->removeFromParent();
        countdownSkeleton = nullptr;
    }
    QVSkeletonAnimation* skeleton = QVSkeletonAnimation::createWithFile(
        std::string(kWinSkeleton) + ".json", std::string(kWinSkeleton) + ".atlas", qv::scale);
    // Without a row the name is just "start_", which hasAnimation then has to confirm like any
    // other.
    const std::string animation =
        "start_" + (checkpointData != nullptr ? checkpointData->getSpineName() : std::string());
    if (skeleton == nullptr || !skeleton->hasAnimation(animation)) {
        // Without its animation the count-down would never end: play starts at once.
        eng::log("count-down animation %s is missing", animation.c_str());
        startGameLayer->setVisible(false);
        post(kCountDownOverEvent.c_str());
        return;
    }
    // Stored only after the checks, so the field is null whenever no animation could be started.
    countdownSkeleton = skeleton;
    const eng::Size layerSize = startGameLayer->getContentSize();
    skeleton->setPosition(eng::Vec2(layerSize.width / 2, layerSize.height / 2));
    skeleton->setScaleX(startGameLayer->getScaleX());
    skeleton->setScaleY(startGameLayer->getScaleY());
    startGameLayer->addChild(skeleton);
    skeleton->setVisible(true);
    eng::spine::TrackEntry* entry = skeleton->setAnimation(0, animation, false);
    // This retain is paired with the release at the end of the deferred function, which keeps the
    // layer alive until that function has run. An early return in there must not skip the release.
    skeleton->setTrackCompleteListener(entry, [this, skeleton](eng::spine::TrackEntry*) {
        // Cleared after the skeleton's update: the entry is still being played now.
        retain();
        eng::Director::getInstance()->getScheduler()->runOnEngineThread([this, skeleton] {
            // False when countdown() was called again in the meantime; the outdated skeleton then
            // posts nothing.
            if (countdownSkeleton == skeleton) {
                startGameLayer->setVisible(false);
                skeleton->stopAllActions();
                skeleton->clearTracks();
                post(kCountDownOverEvent.c_str());
            }
            release();
        });
    });
}

void CheckpointBase::countdownCallBack(eng::Node* sprite)
{
    if (sprite != nullptr) sprite->setVisible(false);
    if (startGameLayer != nullptr) startGameLayer->setVisible(false);
    post(kCountDownOverEvent.c_str());
}

// The first result of a round stands and later calls return at once. The flag is set before
// anything else, so a call made from within the steps below is ignored too. Progress is saved only
// for a win.
void CheckpointBase::finishGame(bool win)
{
    if (finished) {
        return;
    }
    finished = true;
    if (toolsBarLayer != nullptr) {
        toolsBarLayer->removeFunctions(nullptr);
        toolsBarLayer->setToolsBarBG("", false);
    }
    if (win && checkpointData != nullptr && progress() != nullptr) {
        progress()->passCheckpoint(checkpointData->getCheckpointID());
    }
    doneBtnCallBack(win);
}

// Turns the screen from play to result: tools and common UI go, the congratulation layer comes.
// The display stage is begun here and completed in closeRatingLayerCallBack.
void CheckpointBase::doneBtnCallBack(bool win)
{
    if (toolsBarLayer != nullptr) toolsBarLayer->setVisible(false);
    onDDMissionAnalytics(true, kStageDisplay);
    onDDMissionAnalytics(false, kStageStart);
    KRADManager::showBanner(false, true, "");
    if (commonUILayer != nullptr) commonUILayer->setVisible(false);
    if (congratulationLayer != nullptr) congratulationLayer->setVisible(true);
    KRADManager::showMCAdStickee(true, kDisplayInterface, KRSpread::getSafeAreaTop() == 0 ? 4 : 2);
    if (congratulationLayer == nullptr) {
        return;
    }
    congratulationLayer->setSpineShow(win);
    congratulationLayer->showDisplayLayer();
    congratulationLayer->setSpineName(checkpointData != nullptr ? checkpointData->getSpineName() : std::string());
    if (eng::ui::Button* next = congratulationLayer->getNextButton()) {
        next->addClickEventListener([this](eng::Ref*) { displayNextCallBack(); });
    }
    if (eng::ui::Button* restart = congratulationLayer->getRestartButton()) {
        restart->addClickEventListener([this](eng::Ref*) { onRestartButton(); });
    }
}

// Clears the result screen before the new round.
void CheckpointBase::onRestartButton()
{
    if (congratulationLayer == nullptr) {
        return;
    }
    if (QVSkeletonAnimation* spine = congratulationLayer->getSpine()) {
        spine->setVisible(false);
        spine->stopAllActions();
        spine->clearTracks();
        spine->removeFromParent();
        // The spine has just left its parent, so the layer's pointer to it is dropped as well and
        // cannot be used after the node is gone.
        congratulationLayer->setSpine(nullptr);
    }
    if (eng::Node* shadow = congratulationLayer->getShadowPanel()) shadow->setVisible(false);
    if (eng::Node* buttons = congratulationLayer->getSpineBtn()) buttons->setVisible(false);
    congratulationLayer->setVisible(false);
    restartGame();
}

// Rebuilds the level instead of resetting it: the old layer is removed, setCheckpointData opens a
// fresh one, and the task intro leads to startCheckpoint again.
void CheckpointBase::restartGame()
{
    KRADManager::showBanner(false, true, "");
    KRADManager::showMCAdStickee(false, "", 0);
    if (levelLayer != nullptr) {
        levelLayer->removeFromParent();
        levelLayer = nullptr;
    }
    if (toolsBarLayer != nullptr) toolsBarLayer->setVisible(true);
    if (eng::ActionTimeline* timeline = eng::createTimeline(kLayout)) {
        runAction(timeline);
        timeline->play("ShowUI", false);
    }
    if (checkpointData == nullptr) {
        assertLine(kSourcePath, "restartGame", 685);
        leaveForStart();
        return;
    }
    setCheckpointData(checkpointData);
    if (taskIntroLayer != nullptr) {
        taskIntroLayer->setVisible(true);
        taskIntroLayer->setID(checkpointData->getCheckpointID(), [this] {
            if (taskIntroLayer != nullptr) taskIntroLayer->setVisible(false);
            if (commonUILayer != nullptr) commonUILayer->setVisible(true);
            startCheckpoint();
        });
    }
}

// Shows the rating layer before leaving and goes on when it closes. Checkpoint 2008, or a rating
// layer that fails to load, goes straight to the end.
void CheckpointBase::displayNextCallBack()
{
    if (leaving) {
        return;
    }
    KRADManager::showMCAdStickee(false, kDisplayInterface, 4);
    RatingLayer* rating = RatingLayer::layerWithCSLoader();
    if (rating != nullptr && (checkpointData == nullptr || checkpointData->getCheckpointID() != 2008)) {
        rating->setPosition(eng::Vec2(0, 0));
        addChild(rating, 99);
        rating->initAndOpen([this] { closeRatingLayerCallBack(true); });
        return;
    }
    closeRatingLayerCallBack(false);
}

void CheckpointBase::closeRatingLayerCallBack(bool)
{
    KRAnalytics::onLevelEnd(currentLevel(), true);
    onDDMissionAnalytics(false, kStageDisplay);
    leaveForStart();
}

// The stage name is built from the story flag, the current level and the phase. Begin and
// completion match only if all three are the same at both calls. Names longer than 255 characters
// are cut by snprintf.
void CheckpointBase::onDDMissionAnalytics(bool begin, std::string phase)
{
    UserInfo* user = progress();
    char name[256];
    std::snprintf(name, sizeof name, kGamePlayLevelFormat.c_str(),
                  user != nullptr && user->getInStory() ? "D_IN" : "L_IN", currentLevel(), phase.c_str());
    if (begin) {
        KRAnalytics::onMissionBegin(name);
    } else {
        KRAnalytics::onMissionCompleted(name);
    }
}

// Reacts to the back key alone: it either returns to the start scene directly or leaves the
// decision to the native exit dialog, depending on the KRSpread setting.
void CheckpointBase::onKeyReleased(eng::KeyCode code, eng::Event*)
{
    if (code != eng::KeyCode::KEY_BACK) {
        return;
    }
    if (KRSpread::isClickBackToStart()) {
        SceneManager::getInstance()->replaceSceneByID(kSceneIDStart, 0);
    } else {
        showExitConfirmDlgJNI();
    }
}

void CheckpointBase::showCommonUI()
{
    if (toolsBarLayer != nullptr) toolsBarLayer->setVisible(false);
    if (commonUILayer == nullptr) {
        return;
    }
    if (eng::Node* next = QVUIHelper::getInstance()->seekNodeByName(commonUILayer, "nextButton")) {
        next->setVisible(true);
        // Starts at a fifth of its size so the button springs up to full scale within 0.7 s. The
        // common UI layer itself is not made visible here.
        next->setScale(0.2f);
        next->runAction(eng::ActionEase::create("EaseElasticOut", eng::ScaleTo::create(0.7f, 1.0f), 5.0f));
    }
}

}  // namespace qv
