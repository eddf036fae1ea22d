// The take-the-stove checkpoint played as a player plays it on the packaged sample assets:
// the parts placed, the three screws driven in, more parts, the fire lit with the lighter and
// the light switched on, to the win and the stored progress; and the screwdriver's rules.
#include "Game/Checkpoint/TakeTheStove/TakeTheStoveLayer.h"
#include "engine/Audio.h"
#include "engine/Sprite.h"
#include "support/checkpoint_env.h"

namespace {

// Plays the checkpoint by dragging tray tools onto named scene nodes, letting game time pass, and
// then reading the step, the screw count, opacities and sounds. startPlay has to run first, since
// it opens the checkpoint and leaves the intro; placeParts and driveScrews then need their tools
// to be in the tray already. The level and its tools are looked up anew at each call, so the same
// helpers still work after a step change or a replay.
const int kCheckpoint = 1015;

class TakeTheStove : public checkpoint_test::CheckpointEnv {
protected:
    static qv::TakeTheStoveLayer* level() { return levelAs<qv::TakeTheStoveLayer>(); }
    static QVDragToRectToolHelper* tool(int id) { return trayTool(id); }
    void startPlay()
    {
        ASSERT_NE(open(kCheckpoint), nullptr);
        ASSERT_NE(level(), nullptr);
        leaveIntro();
        wait(1.0f);
    }
    // Places tools first..last onto their own parts, each pulsing after the one before.
    void placeParts(int first, int last)
    {
        // The id is also the suffix of the target's name: tool 603 goes onto SpriteStovePart603.
        // The 0.2 s after each drop give the mark time to move on, which the check at the top of
        // the next round relies on.
        for (int id = first; id <= last; ++id) {
            ASSERT_NE(tool(id), nullptr) << id;
            EXPECT_TRUE(tool(id)->getBEnable()) << id << " is marked";
            drag(tool(id), find("SpriteStovePart" + std::to_string(id)));
            EXPECT_TRUE(find("SpriteStovePart" + std::to_string(id))->isVisible());
            wait(0.2f);
        }
    }
    void driveScrews()
    {
        drag(tool(607), find("Spritels_1"));
        wait(1.4f);  // five shakes of 0.2 s, then home
        drag(tool(607), find("Spritels_2"));
        wait(1.4f);
        // The longer wait belongs to Spritels_3 itself, not to the third drive: with only one
        // other screw driven, this one still brings up the wrench panel.
        drag(tool(607), find("Spritels_3"));
        wait(2.1f);  // pressed down by the wrench panel
    }
};

TEST_F(TakeTheStove, WholeCheckpointToTheWin)
{
    startPlay();
    qv::TakeTheStoveLayer* l = level();
    EXPECT_EQ(l->getStepId(), 1);
    placeParts(600, 603);
    // Tools 604 to 606 must have come into the tray before placeParts looks them up, so the change
    // of step gets its time here.
    wait(1.5f);
    EXPECT_EQ(l->getStepId(), 2);
    placeParts(604, 606);
    EXPECT_TRUE(find("SpriteZZ")->isVisible());
    driveScrews();
    EXPECT_EQ(l->getScrewCount(), 3);
    EXPECT_FLOAT_EQ(find("Spritels_1")->getScale(), 0.75f);
    EXPECT_EQ(eng::AudioEngine::getInstance()->activeEffectCount(), 0u) << "the screwdriver's loop ends";
    wait(1.5f);
    EXPECT_EQ(l->getStepId(), 3);
    placeParts(608, 610);

    QVDragToRectToolHelper* lighter = tool(611);
    // Touch down and touch up are sent separately, with the same touch id, so that the held state
    // can be checked in between. Letting go at the tool's own place misses the target and causes
    // the reset.
    eng::input::touchBegan(1, worldPosition(lighter->getBaseNode()));
    EXPECT_NE(lighter->getBaseNode()->getChildByTag(110), nullptr) << "the flame while the lighter is held";
    EXPECT_FLOAT_EQ(lighter->getBaseNode()->getScale(), 0.75f);
    eng::input::touchEnded(1, worldPosition(lighter->getBaseNode()));
    EXPECT_EQ(lighter->getBaseNode()->getChildByTag(110), nullptr) << "and gone with the reset";
    EXPECT_FLOAT_EQ(lighter->getBaseNode()->getScale(), 1.0f);
    wait(0.5f);
    drag(lighter, find("SpriteFireHint"));
    wait(2.1f);
    EXPECT_EQ(find("SpriteTan2")->getOpacity(), 255);
    EXPECT_EQ(find("SpriteFireHint")->getOpacity(), 0);
    EXPECT_EQ(find("SpriteTan3")->getNumberOfRunningActions(), 1u) << "the glow pulses for ever";
    wait(1.5f);
    EXPECT_EQ(l->getStepId(), 4);
    drag(tool(612), find("SpriteLamp"));
    // Together with the 0.6 s below this brackets the win: not yet there 2.5 s after the drop,
    // there by 3.1 s.
    wait(2.5f);
    EXPECT_FALSE(congratulationShown()) << "the light comes on first";
    wait(0.6f);
    EXPECT_EQ(find("SpriteLight")->getOpacity(), 255);
    EXPECT_TRUE(congratulationShown());
    EXPECT_TRUE(l->isEnded());
    EXPECT_TRUE(progress()->isPassedCheckpointID(kCheckpoint));
    EXPECT_EQ(effects("sound/screwdriver.mp3"), 3u);
}

TEST_F(TakeTheStove, AScrewIsDrivenOnceAndTheOthersWithTheSameTool)
{
    startPlay();
    qv::TakeTheStoveLayer* l = level();
    l->changeStep(2);
    wait(1.5f);
    // The jump to step 2 leaves parts 604 to 606 unplaced, so the screwdriver has to be marked by
    // hand before it is dragged.
    checkpoint()->toolsBarLayer->setFunctionHeartBeat(607, nullptr, true);
    QVDragToRectToolHelper* driver = tool(607);
    const eng::Vec2 home = driver->getBaseNode()->getPosition();
    drag(driver, find("Spritels_2"));
    EXPECT_TRUE(driver->bBusy);
    wait(1.4f);
    EXPECT_FALSE(driver->bBusy);
    EXPECT_EQ(driver->getBaseNode()->getPosition(), home);
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(driver->getBaseNode())->getTextureFileName(),
              "Images/ui/bbq/stove/stove_icon_607.png");
    // A screw already driven is refused at once: the tool does not turn busy, the count stays at 1
    // and no second sound is played.
    drag(driver, find("Spritels_2"));
    EXPECT_FALSE(driver->bBusy) << "the same screw again";
    wait(0.5f);
    EXPECT_EQ(l->getScrewCount(), 1);
    EXPECT_EQ(effects("sound/screwdriver.mp3"), 1u);
    drag(driver, find("Spritels_3"));
    EXPECT_FALSE(driver->getBaseNode()->isVisible()) << "the wrench panel drives the last one";
    EXPECT_TRUE(find("LSQPanel")->isVisible());
    wait(2.1f);
    EXPECT_FALSE(find("LSQPanel")->isVisible());
    EXPECT_TRUE(driver->getBaseNode()->isVisible());
    EXPECT_EQ(l->getScrewCount(), 2);
    // Two of the three screws are not enough to leave the step.
    EXPECT_EQ(l->getStepId(), 2);
    EXPECT_EQ(eng::AudioEngine::getInstance()->activeEffectCount(), 0u);
}

TEST_F(TakeTheStove, StepsKeepTheScrewCountAndAReplayStartsAtNone)
{
    startPlay();
    level()->changeStep(2);
    wait(1.5f);
    checkpoint()->toolsBarLayer->setFunctionHeartBeat(607, nullptr, true);
    driveScrews();
    EXPECT_EQ(level()->getScrewCount(), 3);
    wait(1.5f);
    EXPECT_EQ(level()->getStepId(), 3);
    level()->changeStep(2);
    EXPECT_EQ(level()->getScrewCount(), 3) << "a step change keeps the count";
    qv::CheckpointBase* cp = checkpoint();
    cp->restartGame();
    // The restart needs the scheduler to run. Afterwards level() is asked again, as a pointer
    // taken before the restart may no longer be the current level.
    step(2);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->getScrewCount(), 0);
    EXPECT_TRUE(level()->getDoneNodes().empty());
    // Step 0 is the state before the intro is left; startPlay is what brings a level to step 1.
    EXPECT_EQ(level()->getStepId(), 0);
}

}  // namespace
