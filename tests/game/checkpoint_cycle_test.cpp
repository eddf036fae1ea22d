// The checkpoint cycle with a small level of the usual shape in place of a real one: its
// start and count-down events, a lost game, a second finish, the restart from the
// congratulation screen, the checkpoint that skips the rating screen and a checkpoint
// without a row.
#include "Game/GameDefine.h"
#include "Game/UICommon/RatingLayer/RatingLayer.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "engine/spine/SkeletonAnimation.h"
#include "support/checkpoint_env.h"
#include "template/services/KRAnalytics.h"
#include "template/ui/QVSkeletonAnimation.h"

namespace {

// A count-down level: it starts the count-down on "GameStartEvent" and notes what it hears.
class CountdownLevel : public eng::Layer {
public:
    ENG_CREATE_FUNC(CountdownLevel)
    void initAndOpen(qv::CheckpointBase* owner) { checkpoint = owner; }
    void onEnter() override
    {
        eng::Layer::onEnter();
        auto* d = getEventDispatcher();
        // The handler runs inside the dispatch and reads checkpoint only then. That is why the
        // fixture's opener may add the level to the tree first and call initAndOpen() afterwards,
        // as long as no start event comes in between.
        listeners.push_back(d->addCustomEventListener("GameStartEvent", [this](eng::EventCustom* e) {
            heard.push_back("start");
            EXPECT_EQ(e->getUserData(), checkpoint);
            checkpoint->countdown();
        }));
        listeners.push_back(d->addCustomEventListener(
            "CountDownOverEvent", [this](eng::EventCustom*) { heard.push_back("countdown over"); }));
    }
    void onExit() override
    {
        eng::Layer::onExit();
        // The lambdas capture this level, so they must go when it leaves the tree. A replaced
        // level that a test still retains would otherwise go on answering events meant for its
        // successor.
        for (auto* l : listeners) getEventDispatcher()->removeEventListener(l);
        // The list is emptied because onEnter() appends to it: a level that enters again starts
        // with fresh listeners and does not remove the old ones a second time.
        listeners.clear();
    }
    // A plain pointer without a retain. The level is a child of this checkpoint, so a retain here
    // would tie the two together in a cycle.
    qv::CheckpointBase* checkpoint = nullptr;
    std::vector<eng::EventListenerCustom*> listeners;
    // Events in order of arrival. A new level starts with an empty list, which lets the restart
    // test tell the new level's events from the old one's.
    std::vector<std::string> heard;
};

class CheckpointCycle : public checkpoint_test::CheckpointEnv {
protected:
    void SetUp() override
    {
        CheckpointEnv::SetUp();
        // The node returned here is the one getLevelLayer() hands back, which level() then casts.
        // A restart calls the opener again, so levelsMade grows by one for the first opening and
        // by one for a replay.
        qv::CheckpointBase::setLevelOpener(5, [this](qv::CheckpointBase* cp) -> eng::Node* {
            CountdownLevel* l = CountdownLevel::create();
            cp->addChild(l);
            l->initAndOpen(cp);
            ++levelsMade;
            return l;
        });
    }
    void TearDown() override
    {
        // The opener is set through a static function and its lambda holds this fixture, so it is
        // cleared before the fixture goes away.
        qv::CheckpointBase::setLevelOpener(5, nullptr);
        CheckpointEnv::TearDown();
    }
    // Null when the open level is of another class or there is none, but checkpoint() itself must
    // exist because it is dereferenced first.
    CountdownLevel* level() const { return dynamic_cast<CountdownLevel*>(checkpoint()->getLevelLayer()); }
    // Catch-earthworm checkpoint: no start layer, a count-down "start_catchearthworm".
    void playUntilCountdownOver()
    {
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_NE(open(1005), nullptr);
        leaveIntro();
        ASSERT_NE(level(), nullptr);
        EXPECT_EQ(level()->heard, (std::vector<std::string>{"start"})) << "at once: no start layer";
        wait(3.2f);
    }
    // The tap to continue, then the result buttons.
    static void continueToButtons()
    {
        wait(1.1f);
        ASSERT_TRUE(eng::input::tapNode("Button_next"));
        wait(2.5f);
    }

    int levelsMade = 0;
};

TEST_F(CheckpointCycle, CountdownEndsWithItsEventAndHidesTheStartLayer)
{
    playUntilCountdownOver();
    qv::CheckpointBase* cp = checkpoint();
    EXPECT_EQ(level()->heard, (std::vector<std::string>{"start", "countdown over"}));
    EXPECT_FALSE(cp->getStartGameLayer()->isVisible());
    ASSERT_NE(cp->getCountdownSkeleton(), nullptr);
    EXPECT_EQ(cp->getCountdownSkeleton()->getCurrent(0), nullptr) << "tracks cleared";

    eng::spine::SkeletonAnimation* first = cp->getCountdownSkeleton();
    // The retain keeps the first skeleton alive after it is replaced. Its address therefore cannot
    // be reused by the new one, which makes the pointer comparison meaningful, and getParent() can
    // still be called on it.
    first->retain();
    cp->countdown();
    EXPECT_NE(cp->getCountdownSkeleton(), first) << "each count-down makes a new skeleton";
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();
    // The end of the first count-down hid this layer, so a second one has to bring it back, fully
    // opaque.
    EXPECT_TRUE(cp->getStartGameLayer()->isVisible());
    EXPECT_EQ(cp->getStartGameLayer()->getOpacity(), 255);
}

TEST_F(CheckpointCycle, MissingCountdownAnimationStillStartsPlay)
{
    ASSERT_NE(open(1005), nullptr);
    // The name must change before leaveIntro(), because the start event sent there makes the level
    // call countdown(), which looks for "start_" plus this name.
    checkpoint()->getCheckpointData()->setSpineName("nothing");
    leaveIntro();
    // One frame is enough here, against the 3.2 s of a real count-down: with no animation to wait
    // for, the end event follows almost at once.
    step(1);
    EXPECT_EQ(level()->heard, (std::vector<std::string>{"start", "countdown over"}));
    EXPECT_FALSE(checkpoint()->getStartGameLayer()->isVisible());
    EXPECT_TRUE(eng::logContains("start_nothing"));
    checkpoint()->getCheckpointData()->setSpineName("catchearthworm");
}

TEST_F(CheckpointCycle, LostGameRecordsNothingAndOffersOnlyTheReplay)
{
    rating(true);
    playUntilCountdownOver();
    qv::CheckpointBase* cp = checkpoint();
    // The first result stands until a restart: the win reported next leaves no pass, no cheer and
    // no celebration behind.
    cp->finishGame(false);
    cp->finishGame(true);  // a win after the loss changes nothing
    EXPECT_FALSE(progress()->isPassedCheckpointID(1005));
    EXPECT_EQ(effects("sound/crowd_happy.mp3"), 0u);
    EXPECT_FALSE(find("FileNode_celebrate")->isVisible());
    continueToButtons();
    qv::CongratulationLayer* result = cp->getCongratulationLayer();
    EXPECT_EQ(result->getSpine()->getCurrent(0)->animationName(), "gameover_dad_in");
    EXPECT_FALSE(result->getNextButton()->isVisible());
    // With the next button hidden, the restart button stands at x 0. After a win it stands at
    // -121.3 * qv::scale, beside the visible next button.
    EXPECT_FLOAT_EQ(result->getRestartButton()->getPositionX(), 0.0f);
    EXPECT_EQ(javaCalls("onLevelEnd"), 0u);
}

TEST_F(CheckpointCycle, WinIsRecordedOnceAndTheResultAsksForTheRatingScreen)
{
    rating(true);
    playUntilCountdownOver();
    qv::CheckpointBase* cp = checkpoint();
    cp->finishGame(true);
    cp->finishGame(true);
    EXPECT_EQ(progress()->getPassCount(1005), 1);
    EXPECT_EQ(effects("sound/crowd_happy.mp3"), 1u);
    continueToButtons();
    EXPECT_EQ(cp->getCongratulationLayer()->getSpine()->getCurrent(0)->animationName(), "win_catchearthworm_in");
    EXPECT_FLOAT_EQ(cp->getCongratulationLayer()->getRestartButton()->getPositionX(), -121.3f * qv::scale);
    ASSERT_TRUE(eng::input::tapNode("spineNext"));
    step();
    qv::RatingLayer* prompt = layerOf<qv::RatingLayer>();
    ASSERT_NE(prompt, nullptr);
    // The prompt lies over the checkpoint scene. The way home begins only once the prompt is
    // closed.
    EXPECT_EQ(running()->getDescription(), "CheckpointBase");
    ASSERT_TRUE(eng::input::tapNode("ButtonClose"));  // no star chosen
    // Closing without a star leaves the flag set, so the prompt has not been used up, yet the
    // level end is still reported to Java once.
    EXPECT_TRUE(progress()->getShowRatingLayer());
    EXPECT_EQ(javaCalls("onLevelEnd"), 1u);
    wait(0.5f);
    EXPECT_EQ(running()->getDescription(), "StartScene");
}

TEST_F(CheckpointCycle, RestartFromTheCongratulationScreen)
{
    playUntilCountdownOver();
    qv::CheckpointBase* cp = checkpoint();
    CountdownLevel* old = level();
    // Keeps the old level alive through the restart so that its missing parent can be checked
    // afterwards.
    old->retain();
    cp->finishGame(false);
    continueToButtons();
    // Emptied before the retry so that the reports compared below come from the replay alone.
    KRJavaCallLog::clear();
    ASSERT_TRUE(eng::input::tapNode("spineRetry"));
    // Checked without a step in between: the tap itself replaces the level.
    EXPECT_EQ(levelsMade, 2);
    EXPECT_EQ(old->getParent(), nullptr) << "the old level left before the new one came";
    EXPECT_NE(level()->getParent(), nullptr);
    old->release();
    EXPECT_FALSE(cp->getCongratulationLayer()->isVisible());
    EXPECT_EQ(cp->getCongratulationLayer()->getSpine(), nullptr);
    EXPECT_TRUE(find("LabelTask")->isVisible());
    EXPECT_TRUE(cp->toolsBarLayer->isVisible());
    // The finished mark has to be cleared here, or the finishGame(true) further down would be
    // ignored like the second call in the lost-game test.
    EXPECT_FALSE(cp->isFinished());

    leaveIntro();
    EXPECT_EQ(level()->heard, (std::vector<std::string>{"start"}));
    const std::string start = "begin GamePlay-Level-L_IN-" + std::to_string(KRAnalytics::getLevelGetter()()) + "-start";
    EXPECT_EQ(missionReports(), (std::vector<std::string>{start})) << "no intro events on a replay";
    wait(3.2f);
    cp->finishGame(true);
    EXPECT_TRUE(progress()->isPassedCheckpointID(1005)) << "the new level can finish again";
    continueToButtons();
    EXPECT_EQ(cp->getCongratulationLayer()->getSpine()->getCurrent(0)->animationName(), "win_catchearthworm_in");
}

TEST_F(CheckpointCycle, StargazingNightOfTheSecondRoleSkipsTheRatingScreen)
{
    // Rating is switched on, so the missing prompt is due to the checkpoint and not to the switch.
    rating(true);
    qv::CheckpointBase* cp = open(2008);
    ASSERT_NE(cp, nullptr);
    leaveIntro();
    cp->finishGame(true);
    continueToButtons();
    ASSERT_TRUE(eng::input::tapNode("spineNext"));
    step();
    EXPECT_EQ(layerOf<qv::RatingLayer>(), nullptr);
    EXPECT_EQ(javaCalls("onLevelEnd"), 1u);
    wait(0.5f);
    EXPECT_EQ(running()->getDescription(), "StartScene");
}

TEST_F(CheckpointCycle, RatingSwitchedOffGoesStraightHome)
{
    // Unlike the tests above, this one never calls rating(true) and relies on the environment
    // starting with rating off.
    playUntilCountdownOver();
    checkpoint()->finishGame(true);
    continueToButtons();
    ASSERT_TRUE(eng::input::tapNode("spineNext"));
    step();
    EXPECT_EQ(layerOf<qv::RatingLayer>(), nullptr);
    wait(0.5f);
    EXPECT_EQ(running()->getDescription(), "StartScene");
}

TEST_F(CheckpointCycle, CheckpointWithoutARowReturnsToTheStartScene)
{
    eng::Scene* scene = qv::CheckpointBase::scene(1099);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* cp = dynamic_cast<qv::CheckpointBase*>(scene->getChildren()[0]);
    ASSERT_NE(cp, nullptr);
    // Held because the checkpoint is still used after frames in which the scene may change. The
    // release comes before the last wait, after its last use.
    cp->retain();
    eng::Director::getInstance()->runWithScene(scene);
    step(2);
    EXPECT_TRUE(assertLogged("jni/../../../Classes/Game/Checkpoint/CheckpointBase", "scene", 70));
    cp->restartGame();
    EXPECT_TRUE(assertLogged("jni/../../../Classes/Game/Checkpoint/CheckpointBase", "restartGame", 685));
    EXPECT_EQ(cp->getLevelLayer(), nullptr);
    cp->release();
    wait(0.5f);
    EXPECT_EQ(running()->getDescription(), "StartScene");
    EXPECT_EQ(eventCount("GameStartEvent"), 0u);
}

TEST_F(CheckpointCycle, TheFrameworkHidesAndShowsItsOverlaysAroundTheIntro)
{
    qv::CheckpointBase* cp = open(1005);
    // The three orders stack the tool bar (30) under the start layer (999) and the task label
    // (1000) on top.
    EXPECT_EQ(cp->toolsBarLayer->getLocalZOrder(), 30);
    EXPECT_EQ(cp->getStartGameLayer()->getLocalZOrder(), 999);
    EXPECT_EQ(find("LabelTask")->getLocalZOrder(), 1000);
    EXPECT_FALSE(cp->commonUILayer->isVisible());
    EXPECT_FALSE(cp->getCongratulationLayer()->isVisible());
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.3f);
    leaveIntro();
    EXPECT_TRUE(cp->commonUILayer->isVisible());
    EXPECT_FALSE(cp->commonUILayer->getMiniGameButton()->isVisible()) << "mini-game switch absent";
}

TEST_F(CheckpointCycle, BackKeyAsksForTheExitDialogUnlessJavaSendsItHome)
{
    open(1005);
    eng::input::key(eng::KeyCode::KEY_MENU);
    EXPECT_EQ(javaCalls("showExitConfirmDlg"), 0u);
    eng::input::key(eng::KeyCode::KEY_BACK);
    EXPECT_EQ(javaCalls("showExitConfirmDlg"), 1u);
    // Other tests reach the start scene within the same half second, so still being in the
    // checkpoint shows that the key alone does not leave it.
    wait(0.5f);
    EXPECT_EQ(running()->getDescription(), "CheckpointBase");
}

TEST_F(CheckpointCycle, ALevelThatLeftBeforeTheStartHearsNothing)
{
    open(1004);
    eng::Node* tent = checkpoint()->getLevelLayer();
    ASSERT_NE(tent, nullptr);
    // With the layer kept alive, a listener it had left behind would run and set up its tools,
    // which the check below would notice.
    tent->retain();
    tent->removeFromParent();
    // Sent by hand with the checkpoint as user data, in the form CountdownLevel expects, so that
    // only the layer's absence can explain the silence.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("GameStartEvent", checkpoint());
    wait(1.0f);
    EXPECT_TRUE(checkpoint()->toolsBarLayer->getTools().empty()) << "no step was set up";
    tent->release();
}

}  // namespace
