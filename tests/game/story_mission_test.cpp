// The mission screen: locks from the player's progress, the unlock animation, scrolling,
// and the scenes that each mission's link id opens.
#include <gtest/gtest.h>

#include "Game/Scenes/MissionLayer.h"
#include "Game/Scenes/StartScene.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "engine/WidgetsMore.h"
#include "support/story_env.h"

namespace {

// Opens the mission screen from the title and checks it at set moments of its animation. A test
// first puts the player's progress in place, then calls open(), which presses the title's mission
// button and returns the new layer. The locks, buttons and scroll position are read from that
// layer, while taps and direct calls of its click handler show which scene, role and mission id
// follow. Time moves through step(), wait() and settle(), so the order of checks and waits
// matters.
class MissionTest : public story_test::StoryScreens {
protected:
    void SetUp() override
    {
        StoryScreens::SetUp();
        qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDStart, 0);
        step();
    }
    // Needs the title to be running, since the result of layerOf is used unchecked. A frame passes
    // between the press and the lookup by name, and the result is null when no such layer is
    // found.
    qv::MissionLayer* open()
    {
        auto* start = layerOf<StartScene>();
        start->onClickButtonMission();
        step();
        return dynamic_cast<qv::MissionLayer*>(find("MissionLayer"));
    }
    static bool locked(eng::Node* image) { return image->getChildByName("locker") != nullptr; }
    // Tells the grey picture by its last five characters: "rwlb_m01.png" ends in "1.png" and
    // counts as coloured. The size test comes first because the unsigned subtraction would wrap on
    // a shorter name and make compare throw.
    static bool greyed(eng::ui::ImageView* image)
    {
        const std::string& file = image->getRenderFile();
        return file.size() > 5 && file.compare(file.size() - 5, 5, "0.png") == 0;
    }
    // Button names count from 1 while the image list counts from 0, so images[i] belongs to
    // missionButton(i + 1).
    static eng::ui::Widget* missionButton(int k)
    {
        return dynamic_cast<eng::ui::Widget*>(find("ButtonClick" + std::to_string(k)));
    }
};

TEST_F(MissionTest, FreshPlayerGetsTheFirstMissionUnlockingAndTheRestLocked)
{
    qv::MissionLayer* missions = open();
    ASSERT_NE(missions, nullptr);
    const auto images = missions->missionImages();
    ASSERT_EQ(images.size(), 17u);
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE(i + 1);
        // Right after opening, even mission 1 still has its padlock and grey picture. Its enabled
        // button is what sets it apart from the other sixteen.
        EXPECT_TRUE(locked(images[i]));
        EXPECT_TRUE(greyed(images[i]));
        EXPECT_EQ(missionButton(i + 1)->isTouchEnabled(), i == 0);
    }
    // The padlock's place also differs: at 80% of the picture's width on the mission being
    // unlocked, at 20% on one that stays locked.
    EXPECT_FLOAT_EQ(images[0]->getChildByName("locker")->getPositionX(), images[0]->getContentSize().width * 0.8f);
    EXPECT_FLOAT_EQ(images[1]->getChildByName("locker")->getPositionX(), images[1]->getContentSize().width * 0.2f);

    wait(1.3f);  // three padlock frames over 1.2 s
    EXPECT_FALSE(locked(images[0]));
    EXPECT_FALSE(greyed(images[0]));
    EXPECT_EQ(images[0]->getRenderFile(), "Images/ui/rwlb/rwlb_m01.png");
    eng::Node* hint = images[0]->getChildByName("ImageHint");
    EXPECT_GT(hint->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(locked(images[1]));

    // Locked missions do not react; the open one starts the story.
    eng::Node* title = running();
    // The tap itself is expected to succeed on the disabled button, so the proof that nothing
    // reacted is the unchanged scene and the mission id still at 0.
    ASSERT_TRUE(eng::input::tapNode("ButtonClick2"));
    settle();
    EXPECT_EQ(running(), title);
    EXPECT_EQ(progress()->getCurrentMissionID(), 0);
}

TEST_F(MissionTest, ProgressDecidesWhichMissionUnlocksAndWhereTheListScrolls)
{
    struct Case {
        int finished;
        float percent;  // -1: the bottom
    };
    // The expected percent is the number of finished missions over 17: 5 gives about 29.4 and 12
    // about 70.6. With 14 the same sum would give about 82.4, but the list is expected at its very
    // end.
    for (const Case& c : {Case{0, 0}, Case{5, 5 / 17.0f * 100}, Case{12, 12 / 17.0f * 100}, Case{14, -1}}) {
        SCOPED_TRACE(c.finished);
        freshPlayer();
        passCheckpoints(c.finished);
        // The rounds share one title, so the layer of the round before must go first, or the
        // lookup by name in open() could return that one.
        if (eng::Node* old = find("MissionLayer")) old->removeFromParent();
        qv::MissionLayer* missions = open();
        const auto images = missions->missionImages();
        for (int i = 0; i < 17; ++i) {
            // With 5 finished, missions 1 to 5 have no padlock, mission 6 has one but can be
            // tapped, and 7 to 17 are locked and disabled. This is read before the wait, while the
            // padlock of the next mission is still there.
            EXPECT_EQ(locked(images[i]), i >= c.finished) << "mission " << i + 1;
            EXPECT_EQ(missionButton(i + 1)->isTouchEnabled(), i <= c.finished) << "mission " << i + 1;
        }
        wait(0.6f);
        eng::ui::ScrollView* scroll = missions->getScrollView();
        if (c.percent < 0) {
            EXPECT_NEAR(scroll->getScrolledPercentVertical(), 100, 0.01);
        } else {
            EXPECT_NEAR(scroll->getScrolledPercentVertical(), c.percent, 0.01);
        }
    }
}

// With all 17 finished there is no next mission to scroll to, so the current mission id decides: 3
// / 17 gives about 17.6 percent.
TEST_F(MissionTest, AllFinishedScrollsByTheCurrentMission)
{
    passCheckpoints(17);
    progress()->setCurrentMissionID(3);
    qv::MissionLayer* missions = open();
    for (auto* image : missions->missionImages()) EXPECT_FALSE(locked(image));
    wait(0.6f);
    EXPECT_NEAR(missions->getScrollView()->getScrolledPercentVertical(), 3 / 17.0f * 100, 0.01);
}

TEST_F(MissionTest, LinkIdsPickRoleSceneAndArgument)
{
    struct Case {
        int mission, role;
        const char* scene;
        int checkpoint;  // the argument a checkpoint scene got, or 0
    };
    for (const Case& c :
         {Case{3, 1, "CheckpointScene", 1005}, Case{6, 2, "CheckpointScene", 2008}, Case{1, 0, "DramaScene", 0}}) {
        SCOPED_TRACE(c.mission);
        // Emptied in each round so that the comparison below sees just the request of this
        // mission.
        checkpointRequests.clear();
        qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDStart, 0);
        settle();
        passCheckpoints(17);
        qv::MissionLayer* missions = open();
        wait(1.3f);
        // Calls the handler directly, without a tap. The role and the mission id are expected as
        // soon as it returns, the new scene after settle().
        missions->onClickItemButton(c.mission);
        EXPECT_EQ(progress()->getRoleType(), c.role);
        EXPECT_EQ(progress()->getCurrentMissionID(), c.mission);
        settle();
        EXPECT_EQ(running()->getDescription(), c.scene);
        if (c.checkpoint != 0) {
            EXPECT_EQ(checkpointRequests, std::vector<int>{c.checkpoint});
        }
    }
}

// Goes through a real tap, unlike the link id test, and checks that the drama step is saved as 2
// for a fresh player.
TEST_F(MissionTest, FirstMissionTappedOpensTheDramaAtItsStep)
{
    qv::MissionLayer* missions = open();
    ASSERT_NE(missions, nullptr);
    wait(1.3f);
    ASSERT_TRUE(eng::input::tapNode("ButtonClick1"));
    settle();
    EXPECT_EQ(running()->getDescription(), "DramaScene");
    EXPECT_EQ(progress()->getSavedDramaID(), 2);
}

TEST_F(MissionTest, MissingMissionRowWritesTheAssertionAndStays)
{
    qv::MissionLayer* missions = open();
    eng::Node* before = running();
    // The screen has 17 missions, so 18 has no row; the click must leave the running scene as it
    // was.
    missions->onClickItemButton(18);
    settle();
    EXPECT_EQ(running(), before);
    // The expected line number is taken from the log entry itself, so the check holds wherever the
    // assertion stands in its function. The offset 5 skips the text "line:", atoi stops at the
    // first character that is not a digit, and -1 stands for no matching entry.
    EXPECT_TRUE(assertLogged("jni/../../../Classes/Game/Scenes/MissionLayer/MissionLayer", "onClickItemButton", [] {
        for (const auto& e : platform::capturedAndroidLog()) {
            const std::size_t at = e.text.rfind("line:");
            if (e.text.find("onClickItemButton") != std::string::npos && at != std::string::npos)
                return std::atoi(e.text.c_str() + at + 5);
        }
        return -1;
    }()));
}

TEST_F(MissionTest, CloseButtonLeavesTheTitleAndBringsBackTheStickee)
{
    open();
    // Counted before the close because the title may already have shown the stickee; what matters
    // is that the number grows.
    const size_t stickees = javaCalls("showMCAdStickee");
    ASSERT_TRUE(eng::input::tapNode("ButtonClose"));
    step();
    EXPECT_EQ(find("MissionLayer"), nullptr);
    EXPECT_GT(javaCalls("showMCAdStickee"), stickees);
    EXPECT_EQ(running()->getDescription(), "StartScene");
}

}  // namespace
