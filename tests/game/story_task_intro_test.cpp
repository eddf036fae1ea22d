// The two task intro cards: the story's hand-over card and the checkpoint's typed intro.
#include <gtest/gtest.h>

#include <set>

#include "Game/Scenes/StartScene.h"
#include "Game/UICommon/TaskIntroLayer/TaskIntroLayer.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Widgets.h"
#include "support/story_env.h"

namespace {

// Prefix a captured log line must start with to count as an assertion report from the task intro
// source. It is matched at position 0, so a line that only mentions the path further on does not
// count.
const char* const kIntroFile = "jni/../../../Classes/Game/UICommon/TaskIntroLayer/TaskIntroLayer";

// Puts small checkpoint, intro and language tables on the search path, then lets each test pick a
// row by its ID. A card is created, attached to the blank scene and filled by setID, in that
// order, because setID may already detach it or change the scene. After that the tests drive it
// with taps and simulated time and read the labels, buttons, sounds and requests it leaves behind.
class TaskIntroTest : public story_test::StoryScreens {
protected:
    void SetUp() override
    {
        StoryScreens::SetUp();
        // Row 1005 has a description of mixed character widths, 1006 an empty description cell,
        // and 1007 a text long enough to be still typing after a second.
        tables.write("GameData/Checkpoint.csv",
                     "ID,GoToDramaID,PreviewDramaID,LevelID,StartLayer,TaskName,TaskBewrite,SpineName\n"
                     "1005,4,3,3,0,T1005,D1005,x\n"
                     "1006,4,3,4,0,T1006,,x\n"
                     "1007,4,3,5,0,T1006,DLONG,x\n");
        // Row 1 is complete. Row 2 has checkpoint 0, and row 3 points to 1777, which the
        // checkpoint table above does not hold.
        tables.write("GameData/TaskIntro.csv",
                     "ID,RoleImage,TaskImage,RoleName,TaskName,CheckpointID\n"
                     "1,Images/ui/task/role_1.png,Images/ui/task/task_5.png,R1,T1005,1005\n"
                     "2,Images/ui/task/role_1.png,Images/ui/task/task_5.png,,T1005,0\n"
                     "3,Images/ui/task/role_2.png,Images/ui/task/task_5.png,,T1005,1777\n");
        // D1005 is seven bytes for four characters: A (1), a two-byte character, a three-byte
        // character and x (1). Cutting it at a fixed byte step would split the middle two.
        tables.write("GameData/Language.csv",
                     "LanguageKey,languageType0,languageType1,languageType9\n"
                     "T1005,Catch earthworms,a,b\nT1006,Make a hammock,a,b\nR1,Ranger,a,b\n"
                     "D1005,A\xC3\xBC\xE6\x97\xA5x,a,b\n"
                     "DLONG," +
                         std::string(200, 'w') + ",a,b\n");
        eng::FileUtils::getInstance()->addSearchPath(tables.path(), true);
        freshPlayer();
        scene = runBlankScene();
    }
    qv::TaskIntroLayer* card()
    {
        qv::TaskIntroLayer* layer = qv::TaskIntroLayer::layerWithCSLoader();
        scene->addChild(layer);
        return layer;
    }
    qv::LabelTaskIntroLayer* typed()
    {
        qv::LabelTaskIntroLayer* layer = qv::LabelTaskIntroLayer::layerWithCSLoader();
        scene->addChild(layer);
        return layer;
    }
    static size_t typingSounds()
    {
        return eng::AudioEngine::getInstance()->countCalls("playEffect", "sound/Typing.mp3");
    }

    toolkit_test::TempDir tables;
    eng::Scene* scene = nullptr;
};

TEST_F(TaskIntroTest, CardShowsItsRowAndNextOpensTheCheckpointScene)
{
    qv::TaskIntroLayer* layer = card();
    ASSERT_NE(layer, nullptr);
    layer->setID(1);
    EXPECT_EQ(progress()->getCurrentLevel(), 3);
    auto* text = dynamic_cast<eng::ui::TextBMFont*>(find("Text"));
    // R1 and T1005 are language keys. The card shows their texts from Language.csv, joined by a
    // dash, and not the raw cells.
    EXPECT_EQ(text->getString(), "Ranger - Catch earthworms");
    EXPECT_FLOAT_EQ(find("ButtonNext")->getScale(), 0);
    wait(1.9f);  // slide in, then the buttons pop
    EXPECT_FLOAT_EQ(find("ButtonNext")->getScale(), 1);
    ASSERT_TRUE(eng::input::tapNode("ButtonNext"));
    wait(0.7f);
    EXPECT_EQ(checkpointRequests, std::vector<int>{1005});
    EXPECT_EQ(progress()->getRoleType(), 1);
}

TEST_F(TaskIntroTest, CardWithoutAUsableRowLeavesOutsideTheStory)
{
    struct Case {
        int id;
        bool asserts;
    };
    // Id 99 has no intro row, 2 has checkpoint 0 and 3 names an absent checkpoint. All three cards
    // leave, but checkpoint 0 must do so without a log line.
    for (const Case& c : {Case{99, true}, Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.id);
        // Cleared for each case, otherwise the line logged for 99 would still be there when 2
        // expects none.
        platform::clearAndroidLog();
        qv::TaskIntroLayer* layer = card();
        // setID takes the card off its parent, which could drop the last reference. This retain
        // keeps the card readable until the release at the end of the loop.
        layer->retain();
        layer->setID(c.id);
        EXPECT_EQ(layer->getParent(), nullptr);
        EXPECT_EQ(layer->getTaskIntroData(), nullptr);
        bool logged = false;
        for (const auto& e : platform::capturedAndroidLog()) logged |= e.text.find(kIntroFile) == 0;
        EXPECT_EQ(logged, c.asserts);
        layer->release();
    }
    EXPECT_TRUE(checkpointRequests.empty());
}

TEST_F(TaskIntroTest, TypewriterGrowsByWholeCharactersThenPopsTheButtons)
{
    qv::LabelTaskIntroLayer* layer = typed();
    ASSERT_NE(layer, nullptr);
    int completed = 0;
    layer->setID(1005, [&] { ++completed; });
    EXPECT_EQ(layer->getTitleLabel()->getString(), "Catch earthworms");
    std::vector<std::string> shown;
    // Looks at the label after every frame and records changes only, so a half-written character
    // would show up as an extra entry in the list.
    for (int i = 0; i < 90; ++i) {
        step();
        const std::string& now = layer->getDescriptionLabel()->getString();
        if (shown.empty() || shown.back() != now) shown.push_back(now);
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"", "A", "A\xC3\xBC", "A\xC3\xBC\xE6\x97\xA5", "A\xC3\xBC\xE6\x97\xA5x"}));
    EXPECT_FALSE(layer->isTyping());
    // Four characters were typed but the sound was started once, so it belongs to the whole run
    // and has to be stopped when the run ends.
    EXPECT_EQ(typingSounds(), 1u);
    EXPECT_GE(eng::AudioEngine::getInstance()->countCalls("stopAllEffects"), 1u);
    wait(0.2f);
    EXPECT_FLOAT_EQ(find("BackButton")->getScale(), 0.9f);
    EXPECT_FLOAT_EQ(find("NextButton")->getScale(), 0.9f);
    ASSERT_TRUE(eng::input::tapNode("NextButton"));
    wait(0.7f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TaskIntroTest, UtfLeadBytesGiveTheirSequenceLength)
{
    struct Case {
        unsigned char lead;
        int length;
    };
    // 0xBF is a continuation byte and counts as 1, so a walk that starts inside a character still
    // moves forward. 0xF8 and 0xFC give 5 and 6, the longer forms that lie beyond the four-byte
    // limit of current UTF-8.
    for (const Case& c : {Case{0, 1}, Case{'a', 1}, Case{0xBF, 1}, Case{0xC3, 2}, Case{0xDF, 2}, Case{0xE6, 3},
                          Case{0xF0, 4}, Case{0xF8, 5}, Case{0xFC, 6}}) {
        EXPECT_EQ(qv::LabelTaskIntroLayer::sequenceLength(c.lead), c.length) << int(c.lead);
    }
}

TEST_F(TaskIntroTest, EmptyDescriptionFinishesOnTheFirstTickAndMusicOffStaysSilent)
{
    qv::SoundManager::getInstance()->enabled = false;
    qv::LabelTaskIntroLayer* layer = typed();
    layer->setID(1006, [] {});
    // An empty text does not finish inside setID: typing still counts as running at 0.5 s and has
    // ended by 0.6 s, after which the buttons pop as usual.
    wait(0.5f);
    EXPECT_TRUE(layer->isTyping());
    wait(0.1f);
    EXPECT_FALSE(layer->isTyping());
    EXPECT_EQ(layer->getDescriptionLabel()->getString(), "");
    wait(0.45f);
    EXPECT_FLOAT_EQ(find("BackButton")->getScale(), 0.9f);
    EXPECT_EQ(typingSounds(), 0u);
}

TEST_F(TaskIntroTest, LeavingWhileTypingStopsTheTypingAndItsSound)
{
    qv::LabelTaskIntroLayer* layer = typed();
    layer->setID(1007, [] {});
    wait(1.0f);
    ASSERT_TRUE(layer->isTyping());
    ASSERT_EQ(typingSounds(), 1u);
    // Other stops may already have been recorded, so the total is taken as a base and only the
    // increase of one is checked.
    const size_t stops = eng::AudioEngine::getInstance()->countCalls("stopAllEffects");
    layer->retain();
    // The argument false asks for no cleanup, so the typing and its sound must be stopped by
    // leaving the scene itself.
    layer->removeFromParentAndCleanup(false);
    EXPECT_FALSE(layer->isTyping());
    EXPECT_EQ(eng::AudioEngine::getInstance()->countCalls("stopAllEffects"), stops + 1);
    const std::string at = layer->getDescriptionLabel()->getString();
    // A tick that was still alive would add letters during this second, as the 200 letters were
    // not finished when the layer left.
    wait(1.0f);
    EXPECT_EQ(layer->getDescriptionLabel()->getString(), at);
    layer->release();
}

TEST_F(TaskIntroTest, BackOrNoCheckpointReturnsToTheMissionScreen)
{
    qv::LabelTaskIntroLayer* layer = typed();
    // No checkpoint row has ID 0. The return to the start scene follows from setID alone, without
    // a tap.
    layer->setID(0, [] {});
    settle();
    EXPECT_EQ(running()->getDescription(), "StartScene");
    EXPECT_NE(find("MissionLayer"), nullptr);
}

}  // namespace
