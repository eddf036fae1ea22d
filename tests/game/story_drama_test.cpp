// The drama scene played as a player does: the sample chain from the camp to the first task
// intro, taps, skips, the other-app offer, the end of the story, and chains that cannot go on.
#include <gtest/gtest.h>

#include "Game/Scenes/DramaScene.h"
#include "Game/UICommon/TaskIntroLayer/TaskIntroLayer.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "engine/Widgets.h"
#include "engine/spine/SkeletonAnimation.h"
#include "promokit/core/runtime/DeviceInfoManagerHost.h"
#include "support/story_env.h"

namespace {

const char* const kDramaFile = "jni/../../../Classes/Game/Scenes/DramaScene/DramaScene";

class DramaTest : public story_test::StoryScreens {
protected:
    void SetUp() override
    {
        StoryScreens::SetUp();
        tolvane::DeviceInfoManagerHost::host()->reset();
        tolvane::DeviceInfoManagerHost::host()->setPackageName("com.velmora.camp");
    }
    // Opens the drama scene at a step through the scene manager.
    qv::DramaScene* play(int dramaID)
    {
        qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDDrama, dramaID);
        step();
        if (running() == nullptr) {  // the first scene runs directly
            return nullptr;
        }
        wait(0.15f);
        return layerOf<qv::DramaScene>();
    }
    // Rows of a drama table of the test's own, looked up before the sample one.
    void useDramaRows(const std::string& rows)
    {
        chain.write("GameData/DramaScene.csv",
                    "DramaID,DramaGroupID,SpineFileName,AnimationShowTextKeyName,OpenChooseUserLayer,NextDramaID,"
                    "NextGoTaskIntroID,RoleName,Content,otherAppName,NeedFadeIn,AnimationBeforeShowText,"
                    "AnimationAfterShowText\n" +
                        rows);
        eng::FileUtils::getInstance()->addSearchPath(chain.path(), true);
        freshPlayer();
    }
    static std::string text(const char* name)
    {
        auto* label = dynamic_cast<eng::ui::Text*>(find(name));
        return label ? label->getString() : "<none>";
    }
    static bool visible(const char* name) { return find(name) != nullptr && find(name)->isVisible(); }
    int storedDramaID() const { return eng::UserDefault::getInstance()->getIntegerForKey("SavedDramaID", -99); }

    toolkit_test::TempDir chain;
};

TEST_F(DramaTest, SampleStoryRunsFromTheCampToTheFirstTaskIntro)
{
    qv::DramaScene* drama = play(1);
    ASSERT_NE(drama, nullptr);
    EXPECT_TRUE(progress()->getInStory());
    EXPECT_EQ(storedDramaID(), 1);
    ASSERT_NE(drama->getBackgroundSkeleton(), nullptr);
    EXPECT_EQ(drama->getBackgroundSkeleton()->getCurrent(0)->animationName(), "camp_day");
    EXPECT_EQ(drama->getTalkSkeleton(), nullptr);
    wait(1.5f);  // the camp plays once, then the role-choice talk
    ASSERT_NE(drama->getCurrentDramaData(), nullptr);
    EXPECT_EQ(drama->getCurrentDramaData()->getDramaID(), 2);
    ASSERT_NE(drama->getTalkSkeleton(), nullptr);
    EXPECT_EQ(text("TextContent"), "");
    wait(0.6f);  // "talk_in" is done; the last before-text animation shows the line
    EXPECT_EQ(text("TextContent"), "Story line 2");
    EXPECT_EQ(text("TextRole"), "Ranger");
    EXPECT_TRUE(drama->getNextAllowed());
    ASSERT_TRUE(eng::input::tapNode("MainPanel"));
    EXPECT_EQ(text("TextContent"), "");  // the after-text animation clears the line
    wait(0.5f);
    EXPECT_EQ(drama->getCurrentDramaData()->getDramaID(), 3);
    // Without a tap, one full loop of the talk animation moves on.
    wait(1.2f + 1.2f + 0.6f);
    ASSERT_NE(drama->getTaskIntroLayer(), nullptr);
    auto* title = dynamic_cast<eng::ui::TextBMFont*>(find("Text"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Ranger - Help the frog cross the river");
    EXPECT_EQ(progress()->getCurrentLevel(), 1);
}

TEST_F(DramaTest, SkipPlaysTheLastAfterTextAnimationThenOpensTheNextTaskIntro)
{
    qv::DramaScene* drama = play(2);
    wait(0.7f);
    ASSERT_TRUE(eng::input::tapNode("ButtonSkip"));
    EXPECT_EQ(text("TextContent"), "");
    ASSERT_NE(drama->getTalkSkeleton()->getCurrent(0), nullptr);
    EXPECT_EQ(drama->getTalkSkeleton()->getCurrent(0)->animationName(), "talk_out");
    wait(0.5f);
    ASSERT_NE(drama->getTaskIntroLayer(), nullptr);
    EXPECT_EQ(drama->getCurrentDramaData()->getDramaID(), 3);
    EXPECT_EQ(drama->getTaskIntroLayer()->getTaskIntroData()->getTaskIntroID(), 1);
}

TEST_F(DramaTest, TaskIntroNextRequestsTheCheckpointSceneOfItsRow)
{
    qv::DramaScene* drama = play(3);
    ASSERT_TRUE(eng::input::tapNode("ButtonSkip"));
    wait(0.6f);
    ASSERT_NE(drama->getTaskIntroLayer(), nullptr);
    wait(1.5f);  // the card slides in and the buttons pop
    ASSERT_TRUE(eng::input::tapNode("ButtonNext"));
    wait(0.5f);
    EXPECT_TRUE(checkpointRequests.empty());  // it waits for the banner's button delay
    wait(0.2f);
    EXPECT_EQ(checkpointRequests, std::vector<int>{1003});
    EXPECT_EQ(progress()->getRoleType(), 1);
    settle();
    EXPECT_EQ(running()->getDescription(), "CheckpointScene");
}

TEST_F(DramaTest, TaskIntroBackReplaysTheDramaGroupFromItsFirstStep)
{
    useDramaRows(
        "30,7,animation_talk,,0,31,0,R,First,,0,\"talk_in\",\n"
        "31,7,animation_talk,,0,-1,3,R,Second,,0,\"talk_in\",\n");
    qv::DramaScene* drama = play(30);
    wait(1.5f);
    ASSERT_NE(drama->getTaskIntroLayer(), nullptr);
    wait(1.5f);
    ASSERT_TRUE(eng::input::tapNode("ButtonBack"));
    EXPECT_EQ(drama->getTaskIntroLayer(), nullptr);
    EXPECT_EQ(drama->getCurrentDramaData()->getDramaID(), 30);  // 29 is absent: the walk stops at 30
    EXPECT_TRUE(eng::logContains("m_pCurrentDramaData is NULL id:29"));
    step(2);
    EXPECT_EQ(find("TaskIntroLayer"), nullptr);
    wait(1.5f);  // the group plays again up to its intro
    EXPECT_NE(drama->getTaskIntroLayer(), nullptr);
}

TEST_F(DramaTest, SecondTaskIntroIsNotStacked)
{
    qv::DramaScene* drama = play(3);
    ASSERT_TRUE(eng::input::tapNode("ButtonSkip"));
    wait(0.6f);
    ASSERT_NE(drama->getTaskIntroLayer(), nullptr);
    drama->setDramaID(-1);
    drama->playDrama(true);
    EXPECT_TRUE(assertLogged(kDramaFile, "playDrama", 264));
    int intros = 0;
    for (eng::Node* child : drama->getChildren()) intros += dynamic_cast<qv::TaskIntroLayer*>(child) != nullptr;
    EXPECT_EQ(intros, 1);
}

TEST_F(DramaTest, ClosingTheTaskIntroWithoutACurrentStepGoesHome)
{
    qv::DramaScene* drama = play(3);
    ASSERT_TRUE(eng::input::tapNode("ButtonSkip"));
    wait(0.6f);
    ASSERT_NE(drama->getTaskIntroLayer(), nullptr);
    drama->onExit();  // forgets the current step, as a scene switch does
    drama->onEnter();
    ASSERT_NE(find("TaskIntroLayer"), nullptr);
    drama->closeTaskIntroLayer();
    EXPECT_TRUE(assertLogged(kDramaFile, "closeTaskIntroLayer", 613));
    EXPECT_EQ(find("TaskIntroLayer"), nullptr);
    settle();
    EXPECT_EQ(running()->getDescription(), "StartScene");
}

TEST_F(DramaTest, OtherAppOfferOpensTheStorePageAndSkipsOn)
{
    qv::DramaScene* drama = play(20);
    wait(1.1f);
    EXPECT_TRUE(visible("ButtonJumpYes"));
    EXPECT_TRUE(visible("ButtonJumpNo"));
    EXPECT_FALSE(drama->getNextAllowed());
    ASSERT_TRUE(eng::input::tapNode("ButtonJumpYes"));
    const auto pages = tolvane::DeviceInfoManagerHost::host()->openedStorePages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].package, "com.velmora.camp.friend");
    EXPECT_EQ(pages[0].storeURL,
              "market://details?id=com.velmora.camp.friend"
              "&referrer=utm_source%253Dinapp%2526utm_medium%253Ddrama");
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("OpenOtherAppType", -1), 1);
    EXPECT_FALSE(visible("ButtonJumpYes"));
    wait(0.5f);  // the last after-text animation, then the step after the offer
    EXPECT_EQ(drama->getCurrentDramaData()->getDramaID(), 21);
    EXPECT_EQ(storedDramaID(), 21);
}

TEST_F(DramaTest, EndOfTheStoryResetsTheStepInMemoryOnlyAndGoesHome)
{
    qv::DramaScene* drama = play(21);
    ASSERT_NE(drama, nullptr);
    EXPECT_EQ(storedDramaID(), 21);
    ASSERT_TRUE(eng::input::tapNode("ButtonSkip"));
    wait(0.5f);
    EXPECT_EQ(progress()->getSavedDramaID(), 1);
    EXPECT_EQ(storedDramaID(), 21);
    settle();
    EXPECT_EQ(running()->getDescription(), "StartScene");
}

TEST_F(DramaTest, ChainsThatCannotGoOnEndTheStory)
{
    struct Case {
        const char* what;
        const char* rows;
        int start;
        bool skip;
    };
    const Case cases[] = {
        {"next id 0", "40,1,animation_camp,,0,0,0,,,,0,camp_day,\n", 40, false},
        {"next id below -3", "41,1,animation_camp,,0,-7,0,,,,0,camp_day,\n", 41, false},
        {"a loop", "42,1,animation_camp,,0,43,0,,,,0,camp_day,\n43,1,animation_camp,,0,42,0,,,,0,camp_day,\n", 42,
         false},
        {"a loop walked by skip",
         "44,1,animation_talk,,0,45,0,R,A,,0,talk_in,\n45,1,animation_talk,,0,44,0,R,B,,0,talk_in,\n", 44, true},
        {"a missing animation into a loop", "46,1,animation_camp,,0,46,0,,,,0,nope,\n", 46, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useDramaRows(c.rows);
        play(c.start);
        if (c.skip) eng::input::tapNode("ButtonSkip");
        wait(4.0f);
        EXPECT_EQ(running()->getDescription(), "StartScene");
    }
}

TEST_F(DramaTest, ChainReachingAnAbsentStepStopsThere)
{
    useDramaRows("50,1,animation_camp,,0,77,0,,,,0,camp_day,\n");
    qv::DramaScene* drama = play(50);
    wait(1.7f);
    EXPECT_TRUE(eng::logContains("DramaScene setDramaID Over!"));
    EXPECT_EQ(drama->getCurrentDramaData(), nullptr);
    EXPECT_EQ(running()->getDescription(), "DramaScene");
}

TEST_F(DramaTest, BlackFrameEventsPlayOnlyWhileSkipping)
{
    qv::DramaScene* drama = play(2);
    eng::spine::SpineEvent in;
    in.name = "all_heikuang_in";
    drama->playAnimationEventCallBack(0, &in, false);  // the first one only sets the flag
    EXPECT_EQ(drama->getEventTrack(), 1);
    drama->playAnimationEventCallBack(0, &in, false);  // ignored during normal play
    EXPECT_EQ(drama->getEventTrack(), 1);
    drama->playAnimationEventCallBack(0, &in, true);  // plays during a skip
    EXPECT_EQ(drama->getEventTrack(), 2);
    step();
    ASSERT_NE(drama->getTalkSkeleton()->getCurrent(1), nullptr);
    EXPECT_EQ(drama->getTalkSkeleton()->getCurrent(1)->animationName(), "all_heikuang_in");
    eng::spine::SpineEvent blink;
    blink.name = "blink";
    drama->playAnimationEventCallBack(0, &blink, false);
    EXPECT_EQ(drama->getEventTrack(), 3);
}

TEST_F(DramaTest, HomeButtonGoesToTheTitle)
{
    play(2);
    ASSERT_TRUE(eng::input::tapNode("ButtonHome"));
    settle();
    EXPECT_EQ(running()->getDescription(), "StartScene");
    EXPECT_FALSE(progress()->getInStory());
}

}  // namespace
