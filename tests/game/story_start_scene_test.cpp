// The title screen: its set-up, the story button through the transitions layer to the
// mission screen, the back key, open-link handling and the music switch.
#include <gtest/gtest.h>

#include "Game/Scenes/StartScene.h"
#include "Game/UICommon/TransitionsLayer/TransitionsLayer.h"
#include "Game/Utils/GameDataService.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/Widgets.h"
#include "engine/spine/SkeletonAnimation.h"
#include "platform/AndroidLog.h"
#include "support/story_env.h"
#include "template/services/KRAnalytics.h"

namespace {

// Runs the title screen and follows what its buttons, keys and events set off. SetUp leaves a live
// title in start, which the tests use both for direct calls of its handlers and as the parent of
// the layers it opens. The longer path goes from the story button through the transitions layer,
// whose next button appears after some five seconds, to the mission screen. Links and the back key
// act differently depending on whether that screen is open, so several tests open it first.
// Results are read from counters of sounds, Java calls and stored values.
class StartSceneTest : public story_test::StoryScreens {
protected:
    void SetUp() override
    {
        StoryScreens::SetUp();
        qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDStart, 0);
        step();
        start = layerOf<StartScene>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use start
        // without checking it.
        ASSERT_NE(start, nullptr);
    }
    static eng::ui::Widget* widget(const char* name) { return dynamic_cast<eng::ui::Widget*>(find(name)); }
    // The event carries a pointer to a local string, so a listener must read it during the
    // dispatch and not keep it. The copy also gives a pointer that is not const.
    void openLink(const std::string& text)
    {
        std::string data = text;
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("kOpenLinkerParamEvent", &data);
    }
    // Waits 5.5 s because the next button cannot be tapped before it has grown. A failed ASSERT
    // leaves just this helper and not the calling test, so a caller that depends on the screen
    // should check for it.
    void openMissionScreenThroughTheStory()
    {
        ASSERT_TRUE(eng::input::tapNode("ButtonStory"));
        wait(5.5f);
        ASSERT_TRUE(eng::input::tapNode("NextButton"));
        wait(0.2f);
    }

    // Points at the title made by SetUp; after a test replaces the scene, the new title must be
    // looked up again.
    StartScene* start = nullptr;
};

TEST_F(StartSceneTest, TitleScreenSetsItselfUpFromTheDefaults)
{
    EXPECT_EQ(running()->getDescription(), "StartScene");
    EXPECT_TRUE(qv::DataManager::getInstance()->isLoaded());
    EXPECT_EQ(eng::AudioEngine::getInstance()->countCalls("playBackgroundMusic"), 1u);
    // getLevelGetter() returns a callable, and the second pair of brackets runs it; a fresh player
    // is reported at level 1.
    EXPECT_EQ(KRAnalytics::getLevelGetter()(), 1);
    for (const char* hidden :
         {"Button4488q", "ButtonMore", "ButtonMiniGame", "ButtonPrivacyPolicy", "shortcutButton"}) {
        SCOPED_TRACE(hidden);
        // These nodes exist in the title's layout and are just switched invisible, so the lookup
        // succeeds and the flag is what gets tested.
        EXPECT_FALSE(find(hidden)->isVisible());
    }
    EXPECT_TRUE(widget("ButtonMusic")->isBright());
    // The glow is not part of the title at first: it is added under the story button when the
    // timeline reaches its event.
    EXPECT_EQ(find("StoryGlow"), nullptr);
    wait(0.6f);  // the "start" timeline reaches its event frame
    eng::Node* glow = find("StoryGlow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getParent(), find("ButtonStory"));
    EXPECT_FALSE(progress()->getInStory());
}

TEST_F(StartSceneTest, StoryButtonOpensTheTransitionsThenTheMissionScreen)
{
    ASSERT_TRUE(eng::input::tapNode("ButtonStory"));
    auto* transitions = dynamic_cast<qv::TransitionsLayer*>(find("TransitionsLayer"));
    ASSERT_NE(transitions, nullptr);
    // The title's stickee waits for its configured delay (a frame at the default 0 s); the
    // interlude cancels it and hides the stickee.
    EXPECT_EQ(javaCalls("showMCAdStickee"), 1u);
    ASSERT_NE(transitions->getVehicleSkeleton(), nullptr);
    ASSERT_NE(transitions->getBackgroundSkeleton(), nullptr);
    // Gives the skeletons two frames before the current animation is read from track 0.
    step(2);
    EXPECT_EQ(transitions->getVehicleSkeleton()->getCurrent(0)->animationName(), "che");
    EXPECT_EQ(transitions->getBackgroundSkeleton()->getCurrent(0)->animationName(), "animation_che2");

    wait(4.8f);
    // The result is ignored on purpose, as a button of zero size cannot be hit. At about 5 s there
    // is still no mission screen; by about 5.6 s the button has its full size.
    eng::input::tapNode("NextButton");  // still scale 0: nothing
    wait(0.2f);
    EXPECT_EQ(find("MissionLayer"), nullptr);
    wait(0.6f);
    EXPECT_FLOAT_EQ(transitions->getNextButton()->getScale(), 1.0f);
    // The press removes the layer from the title, and this reference lets the test ask for its
    // parent afterwards.
    transitions->retain();
    ASSERT_TRUE(eng::input::tapNode("NextButton"));
    // Both presses land before a frame runs, which is the case where a mission screen could be
    // opened twice.
    ASSERT_TRUE(eng::input::tapNode("NextButton"));  // a second press before the step
    EXPECT_EQ(find("MissionLayer"), nullptr);
    wait(0.1f);
    EXPECT_NE(find("MissionLayer"), nullptr);
    EXPECT_EQ(transitions->getParent(), nullptr);
    wait(0.2f);
    int missionScreens = 0;
    // Counts the title's children because find() returns a single node and would not reveal a
    // second mission screen.
    for (eng::Node* child : start->getChildren()) missionScreens += child->getName() == "MissionLayer";
    EXPECT_EQ(missionScreens, 1);  // the layer left with the first press; the second did nothing
    transitions->release();
}

TEST_F(StartSceneTest, BackClosesTheMissionScreenFirstThenAsksToExit)
{
    openMissionScreenThroughTheStory();
    ASSERT_NE(find("MissionLayer"), nullptr);
    // The key acts at once, with no frame in between. It is used up by closing the mission screen,
    // so the exit question has to wait for the next press.
    eng::input::key(eng::KeyCode::KEY_BACK);
    EXPECT_EQ(find("MissionLayer"), nullptr);
    EXPECT_EQ(javaCalls("showExitConfirmDlg"), 0u);
    eng::input::key(eng::KeyCode::KEY_BACKSPACE);  // only back acts on the title
    EXPECT_EQ(javaCalls("showExitConfirmDlg"), 0u);
    eng::input::key(eng::KeyCode::KEY_BACK);
    EXPECT_EQ(javaCalls("showExitConfirmDlg"), 1u);
}

TEST_F(StartSceneTest, OpenLinkRecordsOnlyAKnownCheckpointWhileTheMissionScreenIsOpen)
{
    auto* store = eng::UserDefault::getInstance();
    store->setIntegerForKey("OpenOtherAppType", 2);
    openLink("1005?com.other");
    // A link resets the stored type from 2 to 0 even when its checkpoint is not recorded.
    EXPECT_EQ(store->getIntegerForKey("OpenOtherAppType", -1), 0);
    EXPECT_FALSE(progress()->isPassedCheckpointID(1005));  // the mission screen is closed

    openMissionScreenThroughTheStory();
    // Each entry breaks the id in its own way: zero, a negative, an unknown number, letters,
    // trailing letters, no id, a trailing space. The last is 2^32 + 1005, which would pass for
    // 1005 if it were cut to 32 bits.
    for (const char* bad : {"0?x", "-1003?x", "99999?x", "abc?x", "1005abc?x", "?1005", "1005 ?x", "4294968301?x"}) {
        SCOPED_TRACE(bad);
        openLink(bad);
        EXPECT_EQ(progress()->getPassedCheckpointCount(), 0);
        EXPECT_EQ(store->getStringForKey("FinishedCheckpoint"), "");
    }
    // Set to 2 again so that an untouched value can be told from the 0 that a handled link writes.
    store->setIntegerForKey("OpenOtherAppType", 2);
    openLink("");  // nothing at all
    EXPECT_EQ(store->getIntegerForKey("OpenOtherAppType", -1), 2);
    // The id is the text before the question mark, or the whole text when there is none. Each
    // recorded id is appended to the store behind a comma, which is why the stored text begins
    // with one.
    openLink("1005?com.other");
    openLink("1007");
    EXPECT_TRUE(progress()->isPassedCheckpointID(1005));
    EXPECT_TRUE(progress()->isPassedCheckpointID(1007));
    EXPECT_EQ(store->getStringForKey("FinishedCheckpoint"), ",1005,1007");
}

TEST_F(StartSceneTest, MusicSwitchSilencesClicksAndSurvivesARebuiltTitle)
{
    ASSERT_TRUE(eng::input::tapNode("ButtonMusic"));
    EXPECT_FALSE(qv::SoundManager::getInstance()->enabled);
    EXPECT_FALSE(widget("ButtonMusic")->isBright());
    EXPECT_EQ(eng::AudioEngine::getInstance()->countCalls("stopBackgroundMusic"), 1u);
    // Taken after the switch was turned off, so the story click must leave this number as it is.
    const size_t touches = effects("sound/touch.mp3");
    ASSERT_TRUE(eng::input::tapNode("ButtonStory"));
    EXPECT_EQ(effects("sound/touch.mp3"), touches);  // the click obeys the switch
    start->moreCallback(nullptr);
    EXPECT_EQ(effects("sound/touch.mp3"), touches + 1);  // the more button plays it directly
    ASSERT_EQ(eng::messageBoxRecords().size(), 1u);
    EXPECT_EQ(eng::messageBoxRecords()[0].title, "Loading...");

    // A new title (after a checkpoint) shows the switch as it is.
    qv::LanguageDataTable::getInstance()->clear();
    eng::Director::getInstance()->replaceScene(StartScene::scene(false));
    step(2);
    EXPECT_GT(qv::LanguageDataTable::getInstance()->size(), 0u);  // reloaded with every title
    EXPECT_FALSE(widget("ButtonMusic")->isBright());
    // Looks the button up by name again, because start and its widgets belong to the replaced
    // title.
    ASSERT_TRUE(eng::input::tapNode("ButtonMusic"));
    EXPECT_TRUE(qv::SoundManager::getInstance()->enabled);
    EXPECT_TRUE(widget("ButtonMusic")->isBright());
}

// A state of 1 turns the music off and stores false; 0 turns it on and stores true. The stored
// setting and the audio engine are checked together so that they cannot drift apart.
TEST_F(StartSceneTest, CheckBoxMusicSwitchStoresTheInverseOfItsState)
{
    auto* audio = eng::AudioEngine::getInstance();
    start->musicCallback(nullptr, 1);
    EXPECT_FALSE(GameDataService::getInstance()->isPlayMusic());
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    start->musicCallback(nullptr, 0);
    EXPECT_TRUE(GameDataService::getInstance()->isPlayMusic());
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->countCalls("playBackgroundMusic", "sound/game.mp3"), 1u);
    start->musicCallback(nullptr, 0);  // already playing: not started again
    EXPECT_EQ(audio->countCalls("playBackgroundMusic", "sound/game.mp3"), 1u);
}

TEST_F(StartSceneTest, OpenMissionFlagOpensTheMissionScreenOnEntry)
{
    // The second argument, 1, is what sets the flag for the new title; SetUp passed 0.
    qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDStart, 1);
    settle();
    EXPECT_NE(find("MissionLayer"), nullptr);
    auto* again = layerOf<StartScene>();
    ASSERT_NE(again, nullptr);
    // The flag is cleared once it has been used, so it does not ask for the mission screen a
    // second time.
    EXPECT_FALSE(again->getOpenMission());
}

TEST_F(StartSceneTest, TestButtonGlidesTheTestNodesAndSkipsAMissingOne)
{
    // The sample title has no test nodes; give it two of the three.
    eng::Node* first = eng::Node::create();
    first->setName("TestNode1");
    first->setPosition(eng::Vec2(100, 200));
    start->addChild(first);
    eng::Node* second = eng::Node::create();
    second->setName("TestNode2");
    second->setPosition(eng::Vec2(300, 50));
    start->addChild(second);
    // Emptied so that the assertion found at the end comes from the call below.
    platform::clearAndroidLog();

    // The argument is a shift along x: 100 - 80 = 20 and 300 - 80 = 220, with y unchanged. The
    // third node is missing, which writes an assertion but does not stop the other two.
    start->onClickTestButton(-80);
    wait(0.6f);
    // Halfway through, the node is strictly between start and end, so it glides and does not jump.
    EXPECT_GT(first->getPosition().x, 20.0f);
    EXPECT_LT(first->getPosition().x, 100.0f);
    wait(0.7f);
    EXPECT_FLOAT_EQ(first->getPosition().x, 20.0f);
    EXPECT_FLOAT_EQ(first->getPosition().y, 200.0f);
    EXPECT_FLOAT_EQ(second->getPosition().x, 220.0f);
    EXPECT_TRUE(platform::androidLogContains(eng::kAssertLogTag, "StartScene function:onClickTestButton"));
}

}  // namespace
