// The barbecue checkpoint played as a player plays it on the packaged sample assets: the
// three foods laid on the grill, seasoned, turned, seasoned and turned again while the timer
// bar runs down, the family served one by one and the table laid, to the win; the loss when
// the bar empties, in the last frames on either side of it; and the grill's own rules.
#include "Game/Checkpoint/BBQ/BBQLayer.h"
#include "Game/GameDefine.h"
#include "engine/Audio.h"
#include "engine/Sprite.h"
#include "engine/WidgetsMore.h"
#include "support/checkpoint_env.h"

namespace {

// Plays the barbecue level by dragging tools onto foods and family members, then checks step ids,
// sprites, sounds, the timer bar and the result screen. The fixture's helpers build on one
// another: startPlay opens the level and passes the intro, layFoods starts the timer and reaches
// step 2, and season and turn carry on from there. Tests of a later step jump to it with
// changeStep once the foods are laid. The waits cover animations, and while the timer runs they
// also cost bar: 0.5 percent for each 0.2 seconds.
const int kCheckpoint = 1018;

class BBQ : public checkpoint_test::CheckpointEnv {
protected:
    // Looked up on each call, because a replay builds a new level and a pointer kept from before
    // would be out of date.
    static qv::BBQLayer* level() { return levelAs<qv::BBQLayer>(); }
    static QVDragToRectToolHelper* tool(int id) { return trayTool(id); }
    // The name must belong to a sprite in the running scene, since the result of the cast is used
    // directly.
    static std::string texture(const char* name)
    {
        return dynamic_cast<eng::Sprite*>(find(name))->getTextureFileName();
    }
    void startPlay()
    {
        ASSERT_NE(open(kCheckpoint), nullptr);
        ASSERT_NE(level(), nullptr);
        leaveIntro();
        wait(2.0f);  // the oven slides in, then the first tools
    }
    void layFoods()
    {
        const char* foods[] = {"SpriteFish", "SpriteMeat", "SpriteSkewer"};
        // Tools and foods pair up by index: 620 with the fish, 621 with the meat, 622 with the
        // skewer.
        for (int k = 0; k < 3; ++k) {
            ASSERT_NE(tool(620 + k), nullptr);
            drag(tool(620 + k), find(foods[k]));
            wait(0.2f);
        }
        wait(1.5f);  // the tray swaps to step 2; the timer frame slides down
    }
    // Drops the seasoning tool of the current step on its food and waits for the next step.
    void season(int id, const char* food, float seconds)
    {
        ASSERT_NE(tool(id), nullptr) << id;
        EXPECT_TRUE(tool(id)->getBEnable()) << id;
        drag(tool(id), find(food));
        wait(seconds);
    }
    void turn(int id, const char* food)
    {
        drag(tool(id), find(food));
        // Outlasts the 0.4 second turn, so the food counts as turned when this returns.
        wait(0.5f);
    }
    // One pair of tongs serves the three foods; the third turn completes the step.
    void turnAll(int id)
    {
        for (const char* food : {"SpriteFish", "SpriteMeat", "SpriteSkewer"}) turn(id, food);
    }
    // Lets the timer run until the bar reads `percent`.
    void runBarTo(float percent)
    {
        const float now = level()->getTimerBar()->getPercent();
        // Ticks needed times the length of a tick. From 90 down to 0 that is 90 / 0.5 = 180 ticks,
        // or 36 seconds. The target must not lie above the present reading.
        wait((now - percent) / 0.5f * 0.2f);
        // Steps of 0.5 are exact in binary, so the bar can be compared with the target itself.
        ASSERT_FLOAT_EQ(level()->getTimerBar()->getPercent(), percent);
    }
};

// The bar's reading when the last food is dropped, and whether that turn still wins.
struct LastTurnCase {
    float barAtDrop;
    bool won;
};
class LastTurn : public BBQ, public ::testing::WithParamInterface<LastTurnCase> {};

TEST_F(BBQ, WholeCheckpointToTheWin)
{
    // The win caption checked below has an English picture of its own.
    setLanguage(eng::LanguageType::ENGLISH);
    startPlay();
    qv::BBQLayer* l = level();
    EXPECT_EQ(l->getStepId(), 1);
    EXPECT_EQ(l->getCompletePanel()->getParent(), checkpoint()->toolsBarLayer) << "the banner sits above the tray";
    layFoods();
    EXPECT_EQ(l->getStepId(), 2);
    EXPECT_TRUE(find("FishTips")->isVisible());
    EXPECT_TRUE(l->isTimerRunning());
    EXPECT_FLOAT_EQ(find("TimerBG")->getPositionY(), 470) << "out of the top edge";
    EXPECT_EQ(effects("sound/zzzt.mp3"), 1u) << "the grill loop starts once";

    season(623, "SpriteFish", 2.8f);
    EXPECT_EQ(l->getStepId(), 3);
    EXPECT_EQ(find("SpriteFishSeasoning")->getOpacity(), 255);
    season(624, "SpriteMeat", 2.3f);
    EXPECT_EQ(l->getStepId(), 4);
    season(625, "SpriteSkewer", 2.3f);
    EXPECT_EQ(l->getStepId(), 5);
    EXPECT_EQ(texture("FishTips"), "Images/ui/bbq/bbqtool/bbq_tool_ts_fish_2.png");
    turnAll(626);
    wait(1.2f);
    EXPECT_EQ(l->getStepId(), 6);
    // The count starts again at 0 after a full round, ready for the second turning.
    EXPECT_EQ(l->getFlipCount(), 0u);
    EXPECT_FLOAT_EQ(find("SpriteMeat")->getRotationY(), 180);
    // The seasoned side now faces down, so its layer is hidden until the second round of
    // seasoning.
    EXPECT_EQ(find("SpriteMeatSeasoning")->getOpacity(), 0);
    // The second round has its own order: skewer, fish, meat, against fish, meat, skewer in the
    // first.
    season(627, "SpriteSkewer", 2.3f);
    season(628, "SpriteFish", 2.8f);
    season(629, "SpriteMeat", 2.3f);
    EXPECT_EQ(l->getStepId(), 9);
    EXPECT_GT(l->getTimerBar()->getPercent(), 0.0f);
    turnAll(630);
    EXPECT_FALSE(l->isTimerRunning()) << "the banner stops the timer";
    EXPECT_FALSE(find("TimerBG")->isVisible());
    EXPECT_TRUE(l->getCompletePanel()->isVisible());
    EXPECT_EQ(texture("SpriteWM"), "Images/ui/bbq/ui_bbq_win_1_en.png");
    EXPECT_EQ(texture("SpriteSkewer"), "Images/ui/bbq/bbqtool/bbq_tool_skewer_2.png");
    // The second turn adds to the first: 180 + 180.
    EXPECT_FLOAT_EQ(find("SpriteSkewer")->getRotationY(), 360);
    EXPECT_EQ(eng::AudioEngine::getInstance()->activeEffectCount(), 0u) << "the grill loop ends with the banner";

    wait(3.6f);  // banner, departure, the father comes
    EXPECT_EQ(l->getStepId(), 10);
    EXPECT_FALSE(l->getCompletePanel()->isVisible());
    EXPECT_FLOAT_EQ(find("RoleDad")->getPositionX(), 160);
    for (int id : {631, 632, 633}) EXPECT_TRUE(tool(id)->getBEnable()) << "every plate is offered";
    drag(tool(631), find("RoleDad"));
    wait(3.1f);
    // The father has been served and has left past the left edge, while the sister stands at his
    // old place.
    EXPECT_FLOAT_EQ(find("RoleDad")->getPositionX(), -600 * qv::scale);
    EXPECT_FLOAT_EQ(find("RoleSister")->getPositionX(), 160);
    drag(tool(632), find("RoleSister"));
    wait(3.1f);
    drag(tool(633), find("RoleSon"));
    wait(2.1f);
    EXPECT_FALSE(checkpoint()->toolsBarLayer->isVisible()) << "the table is laid";
    EXPECT_FALSE(congratulationShown());
    // The result screen follows the laid table after a pause, so it must be absent just before
    // this wait and present after it.
    wait(4.1f);
    EXPECT_TRUE(congratulationShown());
    EXPECT_TRUE(l->isEnded());
    EXPECT_TRUE(progress()->isPassedCheckpointID(kCheckpoint));
}

TEST_F(BBQ, TheEmptyBarBurnsTheFoodOneTickAfterFortySeconds)
{
    setLanguage(eng::LanguageType::FRENCH);
    startPlay();
    layFoods();
    qv::BBQLayer* l = level();
    ASSERT_LT(l->getTimerBar()->getPercent(), 100.0f) << "the bar runs while the tray swaps";
    runBarTo(0);
    EXPECT_FALSE(l->isEnded()) << "an empty bar is lost at the next tick";
    // One more tick. A full bar takes 100 / 0.5 = 200 ticks, or 40 seconds, to empty, and the loss
    // follows at 40.2.
    wait(0.2f);
    EXPECT_TRUE(l->isEnded());
    EXPECT_FALSE(l->isTimerRunning());
    EXPECT_EQ(texture("SpriteFish"), "Images/ui/bbq/bbqtool/bbq_tool_fish_3.png");
    EXPECT_EQ(texture("SpriteSkewer"), "Images/ui/bbq/bbqtool/bbq_tool_skewer_3.png");
    EXPECT_FALSE(find("FishTips")->isVisible());
    EXPECT_FALSE(find("TimerBG")->isVisible());
    EXPECT_EQ(find("SpriteFish")->getChildrenCount(), 3u) << "its seasoning and two smokes";
    wait(0.5f);
    EXPECT_TRUE(congratulationShown());
    EXPECT_FALSE(progress()->isPassedCheckpointID(kCheckpoint));
}

// The last food turned with the bar at `barAtDrop`: the 0.4 s turn ends before the losing
// tick (won), or the loss comes first and the turn's end changes nothing.
TEST_P(LastTurn, WinsOnlyWhenItEndsBeforeTheBarDoes)
{
    const float barAtDrop = GetParam().barAtDrop;
    const bool won = GetParam().won;
    setLanguage(eng::LanguageType::FRENCH);
    startPlay();
    layFoods();
    qv::BBQLayer* l = level();
    // Jumps to the second turning, which saves the seasoning steps and leaves plenty of bar.
    l->changeStep(9);
    wait(1.3f);
    turn(630, "SpriteFish");
    turn(630, "SpriteMeat");
    // Comes after the first two turns, since those use up bar themselves.
    runBarTo(barAtDrop);
    drag(tool(630), find("SpriteSkewer"));
    // Just past the end of the 0.4 second turn, so the outcome is read right after it is decided.
    wait(0.45f);
    EXPECT_EQ(l->getCompletePanel()->isVisible(), won);
    EXPECT_EQ(l->isEnded(), !won);
    if (won) {
        EXPECT_EQ(texture("SpriteWM"), "Images/ui/bbq/ui_bbq_win_1.png") << "French keeps the layout's words";
    }
    wait(4.0f);
    EXPECT_EQ(l->getStepId(), won ? 10 : 9) << "no serving after a loss";
    EXPECT_EQ(congratulationShown(), !won);
}

// From 1.0 the bar reads 0.5 after 0.2 seconds and 0 after 0.4, so the loss would come at 0.6 and
// the turn ends in time. From 0.5 the loss falls at 0.4, level with the end of the turn, and
// counts first. From 0.0 it falls at 0.2.
INSTANTIATE_TEST_SUITE_P(BarAtTheLastDrop, LastTurn,
                         ::testing::Values(LastTurnCase{1.0f, true}, LastTurnCase{0.5f, false},
                                           LastTurnCase{0.0f, false}));

TEST_F(BBQ, TongsTurnEachFoodOnceAndOnlyFoods)
{
    startPlay();
    layFoods();
    qv::BBQLayer* l = level();
    l->changeStep(5);
    wait(1.3f);
    turn(626, "SpriteFish");
    turn(626, "SpriteFish");
    EXPECT_EQ(l->getFlipCount(), 1u) << "a food already turned";
    // Hands the handler a node that is not a food directly, without a drag.
    l->toolMatch(626, find("FishTips"));
    EXPECT_EQ(l->getFlipCount(), 1u) << "not a food";
    turn(626, "SpriteMeat");
    EXPECT_EQ(l->getStepId(), 5);
    EXPECT_EQ(l->getFlippedFoods().size(), 2u);
    turn(626, "SpriteSkewer");
    // The set is emptied by the third turn itself, before the move to step 6.
    EXPECT_TRUE(l->getFlippedFoods().empty());
    wait(1.3f);
    EXPECT_EQ(l->getStepId(), 6);
}

TEST_F(BBQ, ATimerFrameBelowTheTopStartsAtOnceAndAReplayLeavesOneBanner)
{
    startPlay();
    // Below its usual place of 470, so the frame has no slide to make and the timer need not wait
    // for one.
    find("TimerBG")->setPositionY(400);
    // The drags are written out because layFoods ends with a wait, during which the bar would fall
    // below the 100 checked here.
    drag(tool(620), find("SpriteFish"));
    wait(0.2f);
    drag(tool(621), find("SpriteMeat"));
    wait(0.2f);
    drag(tool(622), find("SpriteSkewer"));
    EXPECT_TRUE(level()->isTimerRunning());
    EXPECT_FLOAT_EQ(level()->getTimerBar()->getPercent(), 100);
    wait(0.5f);
    EXPECT_FLOAT_EQ(find("TimerBG")->getPositionY(), 400);

    qv::CheckpointBase* cp = checkpoint();
    cp->restartGame();
    step(2);
    size_t banners = 0;
    // Counts by name among the tray's own children; a banner left by the old level would make it
    // 2.
    for (eng::Node* child : cp->toolsBarLayer->getChildren()) banners += child->getName() == "CompletePanel" ? 1 : 0;
    EXPECT_EQ(banners, 1u) << "the old level took its banner out of the tray";
    ASSERT_NE(level(), nullptr);
    EXPECT_FALSE(level()->isTimerRunning());
    // The new level stays at step 0 until its game starts.
    EXPECT_EQ(level()->getStepId(), 0);
}

}  // namespace
