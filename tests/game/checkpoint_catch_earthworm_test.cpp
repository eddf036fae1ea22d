// The earthworm checkpoint played as a player plays it: the bucket comes in, the count-down
// runs, the player taps the earthworms that pop out of the holes (and leaves the bombs
// alone) until six are in the bucket; the win and the loss come in the last seconds of the
// 100 s timer, and a worm still flying when time runs out never turns the loss into a win.
#include <set>

#include "Game/Checkpoint/CatchEarthworm/CatchEarthwormLayer.h"
#include "Game/GameDefine.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "support/arcade_env.h"

namespace {

// Plays level 1005 by watching the nine holes and tapping the animal whose picture a test asks
// for, since the tests do not know in advance which animal comes out where. A worm counts as
// flying between the tap and its landing and as caught only after that, so the helpers look at
// both numbers. Play may start only after the count-down. The end-of-time tests line up a tap with
// the timer frame by frame, so that the worm lands just before or just after the end.
const int kCheckpoint = 1005;
const char* const kWormPicture = "Images/ui/diaoyu/1zhuaqiuyi/tool/dy_qiuyi.png";

class CatchEarthworm : public checkpoint_test::ArcadeEnv {
protected:
    // Null when no checkpoint is open or its layer is of another type; a replay brings a new
    // layer, so it is looked up at each call.
    qv::CatchEarthwormLayer* level() const
    {
        qv::CheckpointBase* cp = checkpoint();
        return cp != nullptr ? dynamic_cast<qv::CatchEarthwormLayer*>(cp->getLevelLayer()) : nullptr;
    }
    void startPlay()
    {
        ASSERT_TRUE(enter(kCheckpoint));
        ASSERT_TRUE(waitForCountDown());
    }
    // The bar shows percent of a 100 s round, so its value can also be read as seconds left.
    static float timeLeft() { return percentOf("LoadingBarProgress"); }
    // Taps the first hole that shows the picture (as the player sees it); false when none does.
    bool tapAnimal(const std::string& picture)
    {
        for (int hole = 0; hole < 9; ++hole) {
            const qv::HoleState* state = level()->getHole(hole);
            // A visible animal is not enough: one already tapped can still be in sight with
            // canClick off.
            if (state == nullptr || state->animal == nullptr || !state->animal->isVisible() || !state->canClick)
                continue;
            // The full path has to match, so a pressed picture, whose name ends in "p.png", is not
            // found under its normal name.
            if (state->animal->getTextureFileName() != picture) continue;
            eng::input::tap(worldCentre(state->button));
            // One tap per call, even when several holes show the picture, so callers can look at
            // the counts between taps.
            return true;
        }
        return false;
    }
    // Taps earthworms until `count` are in the bucket (no worm left flying); false on time-out.
    bool catchWorms(int count, float limit = 90.0f)
    {
        // Each pass waits 0.1 s, so limit is in seconds of game time.
        for (float t = 0; t < limit; t += 0.1f) {
            // Worms in the air must have landed too; otherwise the count could still change after
            // the return.
            if (level()->getCaughtCount() >= count && level()->getFlyingCount() == 0) return true;
            // Flying worms are counted in advance so that no extra one is tapped. With count 5, 4
            // caught and 1 in the air, it only waits; a sixth tap would go on to win the round.
            if (level()->getCaughtCount() + level()->getFlyingCount() < count) tapAnimal(kWormPicture);
            wait(0.1f);
        }
        return false;
    }
    // Waits until the bar shows at most `percent`, then taps the next worm before it shows less
    // than `floor`; false when no worm came out in that window.
    bool tapWormBetween(float percent, float floor)
    {
        while (timeLeft() > percent) wait(0.05f);
        while (timeLeft() >= floor && !congratulationShown()) {
            if (tapAnimal(kWormPicture)) return true;
            // One frame at a time, so a worm is tapped in the first frame in which it can be.
            step();
        }
        return false;
    }
};

TEST_F(CatchEarthworm, WholeRoundFromTheBucketToTheWin)
{
    // Uses open() rather than enter(), because the frame's starting place has to be read before
    // the intro is left.
    ASSERT_NE(open(kCheckpoint), nullptr);
    qv::CheckpointBase* cp = checkpoint();
    ASSERT_NE(level(), nullptr);
    eng::Node* frame = find("SpriteJDTBG");
    const float frameY = frame->getPositionY();
    leaveIntro();
    EXPECT_EQ(eventCount("GameStartEvent"), 1u) << "no start layer for this checkpoint";
    EXPECT_FALSE(cp->commonUILayer->getMiniGameButton()->isVisible());
    EXPECT_FALSE(cp->commonUILayer->getMoreButton()->isVisible());
    EXPECT_EQ(find("SpriteAnimal1")->isVisible(), false);
    wait(0.6f);
    // Only a short part of the entrance has passed after 0.6 s; the count-down event must not come
    // this early.
    EXPECT_EQ(eventCount("CountDownOverEvent"), 0u) << "the bucket enters first, then the count-down";
    ASSERT_TRUE(waitForCountDown());
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(find("SpriteDiDongBack1"))->getTextureFileName(),
              "Images/ui/diaoyu/1zhuaqiuyi/tool/dqy_tuduix6.png");
    EXPECT_TRUE(find("SpriteDiDongMask")->isVisible());
    EXPECT_EQ(timeLeft(), 100);
    const int wave = level()->getWaveShowCount();
    EXPECT_GE(wave, 3);
    EXPECT_LE(wave, 5);
    wait(0.6f);
    // Half its own height below 480: a frame 60 high would stand at 450.
    EXPECT_FLOAT_EQ(frame->getPositionY(), 480 - frame->getContentSize().height / 2) << "from " << frameY;

    // 95 s keeps the search inside the 100 s round.
    ASSERT_TRUE(catchWorms(6, 95.0f)) << "caught " << level()->getCaughtCount();
    EXPECT_TRUE(level()->isEnded());
    EXPECT_EQ(dynamic_cast<eng::ui::TextAtlas*>(find("AtlasLabel_1"))->getString(), "6/6");
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(find("SpriteEarthworm" + std::to_string(k))->isVisible()) << k;
    EXPECT_FALSE(find("PanelHoleBack")->isVisible());
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(congratulationShown()) << "the bucket leaves first";
    ASSERT_TRUE(waitForResult(2.0f));
    EXPECT_TRUE(won());
    EXPECT_TRUE(progress()->isPassedCheckpointID(kCheckpoint));
    // At least one sound for each of the six worms; the bound leaves room for the same sound
    // played elsewhere.
    EXPECT_GE(effects("sound/good.mp3"), 6u);
    const float left = timeLeft();
    wait(5.0f);
    EXPECT_EQ(timeLeft(), left) << "the timer stopped with the win";
}

TEST_F(CatchEarthworm, SixthWormLandsInTheLastSecondsAndWins)
{
    startPlay();
    // catchWorms() returns with nothing in the air, so exactly one more worm decides the round.
    ASSERT_TRUE(catchWorms(5));
    ASSERT_TRUE(tapWormBetween(3, 2)) << "no worm in the last three seconds";
    // It lands 1.7 s after the tap, before the bar's last second ticks away.
    for (int frames = 0; frames < 200 && !level()->isEnded(); ++frames) step();
    ASSERT_TRUE(level()->isEnded());
    EXPECT_GT(timeLeft(), 0);
    ASSERT_TRUE(waitForResult(2.0f));
    EXPECT_TRUE(won());
    EXPECT_TRUE(progress()->isPassedCheckpointID(kCheckpoint));
}

TEST_F(CatchEarthworm, TimeRunsOutWithTheSixthWormInTheAirAndTheLevelIsLost)
{
    startPlay();
    ASSERT_TRUE(catchWorms(5));
    // Tapped 1.2 to 1.7 s before the end, the worm would land while the bucket leaves.
    while (timeLeft() > 2) step();
    // 2 - 0.35 leaves 1.65 s, and the 27 frames below take 0.45 s more, down to 1.2 s. A worm
    // needs 1.7 s to land, so one tapped in this window comes down 0.05 to 0.5 s after the end.
    wait(0.35f);
    bool tapped = false;
    for (int frames = 0; frames < 27 && !tapped; ++frames) {
        tapped = tapAnimal(kWormPicture);
        if (!tapped) step();
    }
    ASSERT_TRUE(tapped) << "no worm in the window";
    EXPECT_EQ(level()->getFlyingCount(), 1);
    // 120 frames are 2 s, longer than the time that can be left after the tap.
    for (int frames = 0; frames < 120 && !level()->isEnded(); ++frames) step();
    ASSERT_TRUE(level()->isEnded());
    EXPECT_EQ(timeLeft(), 0);
    EXPECT_EQ(level()->getFlyingCount(), 0) << "the flying worm is stopped by the loss";
    EXPECT_FALSE(congratulationShown());
    wait(0.3f);  // the worm would have landed now, during "MoveBucket"
    // Still five: a landing after the end must not fill the bucket and turn the loss round.
    EXPECT_EQ(level()->getCaughtCount(), 5);
    ASSERT_TRUE(waitForResult(2.0f));
    EXPECT_FALSE(won());
    EXPECT_FALSE(progress()->isPassedCheckpointID(kCheckpoint));
    EXPECT_FALSE(find("SpriteEarthworm6")->isVisible());
}

TEST_F(CatchEarthworm, BombsTakeAWormBackAndOtherAnimalsOnlySound)
{
    startPlay();
    const std::string tool = "Images/ui/diaoyu/1zhuaqiuyi/tool/";
    auto* label = dynamic_cast<eng::ui::TextAtlas*>(find("AtlasLabel_1"));
    bool bombAtZero = false, bombWithWorm = false, mouse = false;
    // Each of the three events is wanted once, in whatever order the holes offer them, and at most
    // one branch acts per pass.
    for (float t = 0; t < 80 && !(bombAtZero && bombWithWorm && mouse); t += 0.1f) {
        const int before = level()->getCaughtCount();
        // This case needs an empty bucket, so it is tried first, and the worm branch at the bottom
        // stays shut until it is done.
        if (!bombAtZero && before == 0 && tapAnimal(tool + "dy_zhadan.png")) {
            bombAtZero = true;
            EXPECT_EQ(level()->getCaughtCount(), 0);
            EXPECT_EQ(label->getString(), "0/6");
        } else if (!bombWithWorm && before > 0 && level()->getFlyingCount() == 0 && tapAnimal(tool + "dy_zhadan.png")) {
            bombWithWorm = true;
            EXPECT_EQ(level()->getCaughtCount(), before - 1);
            // The bucket empties from the highest number: with 2 caught, the count goes to 1 and
            // SpriteEarthworm2 disappears.
            EXPECT_FALSE(find("SpriteEarthworm" + std::to_string(before))->isVisible());
        } else if (!mouse && tapAnimal(tool + "dy_laoshu.png")) {
            mouse = true;
            const int wave = level()->getWaveShowCount();
            EXPECT_EQ(effects("sound/spring.mp3"), 1u);
            EXPECT_EQ(level()->getCaughtCount(), before);
            EXPECT_EQ(level()->getWaveShowCount(), wave) << "the mouse does not shorten the wave";
        } else if (bombAtZero && level()->getCaughtCount() + level()->getFlyingCount() < 2) {
            tapAnimal(kWormPicture);
        }
        wait(0.1f);
    }
    EXPECT_TRUE(bombAtZero && bombWithWorm && mouse);
    EXPECT_GE(effects("sound/boom.mp3"), 2u);
}

TEST_F(CatchEarthworm, ATappedAnimalShowsItsPressedPictureAndTakesNoSecondTap)
{
    startPlay();
    const std::string tool = "Images/ui/diaoyu/1zhuaqiuyi/tool/";
    bool done = false;
    for (float t = 0; t < 60 && !done; t += 0.1f) {
        for (const char* name : {"dy_changshu", "dy_laoshu", "dy_mayi"}) {
            for (int hole = 0; hole < 9 && !done; ++hole) {
                const qv::HoleState* state = level()->getHole(hole);
                if (!state->canClick || state->animal->getTextureFileName() != tool + name + ".png") continue;
                // Called directly, so the second call below reaches the layer even though the hole
                // no longer takes taps.
                level()->onClickAnimal(hole);
                EXPECT_EQ(state->animal->getTextureFileName(), tool + name + "p.png");
                EXPECT_FALSE(state->canClick);
                // Counted after the first tap; the second must not add to it.
                const size_t sounds = effects("sound/spring.mp3");
                level()->onClickAnimal(hole);
                EXPECT_EQ(effects("sound/spring.mp3"), sounds) << "a tapped animal is not tappable";
                done = true;
            }
        }
        wait(0.1f);
    }
    EXPECT_TRUE(done);
    // The holes are 0 to 8, so these are the nearest indexes outside on either side; the calls
    // have to return without effect on the test.
    level()->onClickAnimal(-1);
    level()->onClickAnimal(9);
}

TEST_F(CatchEarthworm, PressedPictureNames)
{
    // One ".png" at the end is dropped if present, then "p.png" is added. So "a.png.png" loses
    // only the last ending and gives "a.pngp.png", and a name without the ending just gets the
    // addition.
    const struct {
        const char* picture;
        const char* pressed;
    } cases[] = {
        {"Images/ui/diaoyu/1zhuaqiuyi/tool/dy_laoshu.png", "Images/ui/diaoyu/1zhuaqiuyi/tool/dy_laoshup.png"},
        {"dy_mayi", "dy_mayip.png"},
        {"", "p.png"},
        {".png", "p.png"},
        {"a.png.png", "a.pngp.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(qv::CatchEarthwormLayer::pressedImage(c.picture), c.pressed) << c.picture;
}

TEST_F(CatchEarthworm, LeavingTheScreenStopsTheTimerAndAReplayStartsClean)
{
    startPlay();
    ASSERT_TRUE(catchWorms(1));
    // Ends the round from outside as a loss, with the timer still running.
    checkpoint()->finishGame(false);
    wait(1.1f);
    ASSERT_TRUE(eng::input::tapNode("Button_next"));
    wait(2.5f);
    ASSERT_TRUE(eng::input::tapNode("spineRetry"));
    // The retry has to leave a level in place; it is fetched again here rather than taken from the
    // round before.
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->getCaughtCount(), 0);
    EXPECT_EQ(dynamic_cast<eng::ui::TextAtlas*>(find("AtlasLabel_1"))->getString(), "0/6");
    EXPECT_EQ(timeLeft(), 100);
    wait(3.0f);
    // 3 s would show on the bar if the old round's timer were still ticking.
    EXPECT_EQ(timeLeft(), 100) << "no timer before the new count-down";
}

// A bomb takes the only worm in the bucket back out; every one of the nine holes takes taps.
TEST_F(CatchEarthworm, ABombTakesTheOnlyWormAndEveryHoleTakesTaps)
{
    startPlay();
    ASSERT_TRUE(catchWorms(1));
    const std::string bomb = "Images/ui/diaoyu/1zhuaqiuyi/tool/dy_zhadan.png";
    bool bombed = false;
    for (float t = 0; t < 60 && !bombed; t += 0.1f) {
        // Waits until nothing is in the air, so the count after the bomb is just the one worm
        // less.
        if (level()->getFlyingCount() == 0 && tapAnimal(bomb)) bombed = true;
        wait(0.1f);
    }
    ASSERT_TRUE(bombed);
    EXPECT_EQ(level()->getCaughtCount(), 0);
    EXPECT_FALSE(find("SpriteEarthworm1")->isVisible());
    EXPECT_EQ(dynamic_cast<eng::ui::TextAtlas*>(find("AtlasLabel_1"))->getString(), "0/6");

    std::set<int> tapped;
    for (float t = 0; t < 80 && tapped.size() < 9; t += 0.1f) {
        for (int hole = 0; hole < 9; ++hole) {
            const qv::HoleState* state = level()->getHole(hole);
            // Worms are left alone: six of them would end the round before all nine holes had
            // their turn.
            if (!state->canClick || state->animal->getTextureFileName() == kWormPicture) continue;
            level()->onClickAnimal(hole);
            // The state is read through the same pointer after the tap, so it shows the change at
            // once.
            EXPECT_FALSE(state->canClick) << hole;
            // A set, so a hole that is tapped again in a later wave still counts once.
            tapped.insert(hole);
        }
        wait(0.1f);
    }
    EXPECT_EQ(tapped.size(), 9u);
}

// An animal rises for 1.2 s, stays 0.5 s and sinks for 1.2 s: it can be tapped for 2.9 s.
TEST_F(CatchEarthworm, AnAnimalIsOutForTwoPointNineSeconds)
{
    startPlay();
    // Any hole in use will do, provided it is found right after the count-down while its animal is
    // still low.
    const qv::HoleState* out = nullptr;
    for (int hole = 0; hole < 9 && out == nullptr; ++hole) {
        if (level()->getHole(hole)->canClick) out = level()->getHole(hole);
    }
    ASSERT_NE(out, nullptr);
    const float start = out->animal->getParent()->getContentSize().height * 0.5f;  // where a wave puts it
    const float rise = 71.1f * qv::scale;
    // The rise is even, so height gives time: an animal 5.925 of the 71.1 units up is a twelfth of
    // the way and has been out for 0.1 s.
    const float risen = (out->animal->getPositionY() - start) / rise * 1.2f;  // seconds out already
    ASSERT_GE(risen, 0.0f);
    ASSERT_LT(risen, 0.2f);
    // Takes off the time already spent, so the checks fall at 0.6 s (half up), 1.2 s (at the top),
    // 1.65 s (still there, the stay ends at 1.7 s) and 2.3 s (half down).
    wait(0.6f - risen);
    EXPECT_NEAR(out->animal->getPositionY(), start + rise / 2, 1.0f) << "rising for 1.2 s";
    wait(0.6f);
    EXPECT_NEAR(out->animal->getPositionY(), start + rise, 0.01f);
    wait(0.45f);
    EXPECT_NEAR(out->animal->getPositionY(), start + rise, 0.01f) << "it stays 0.5 s";
    wait(0.65f);
    EXPECT_NEAR(out->animal->getPositionY(), start + rise / 2, 1.0f) << "sinking for 1.2 s";
    // A sinking animal can still be tapped.
    EXPECT_TRUE(out->canClick);
}

}  // namespace
