// The fishing checkpoint played as a player plays it: the count-down at once, then the line
// swings and the player taps when it points at a fish or an animal; the hook runs out, takes
// the first thing it touches and winds back, until six catches win. Casts that leave the
// screen come back empty; taps during a cast do nothing; overlapping catches go by name.
#include <cmath>

#include "Game/Checkpoint/Fishing/FishingLayer.h"
#include "Game/GameDefine.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "engine/spine/SkeletonAnimation.h"
#include "support/arcade_env.h"

namespace {

// Drives the fishing level frame by frame and checks it through its scene nodes, its counters and
// the sounds it played. startPlay enters the checkpoint and sits out the count-down; after that
// level() gives the layer whose catchables, catch count and busy flag the tests read. Casts are
// made in two ways: aimAndCast waits for the swinging line to point at a moving target, while the
// staged tests clear the water, set the line's angle and put a catch in its path. A cast lasts
// many frames, so the staged tests step until the hook is free before they count.
const int kCheckpoint = 1017;
const float kPi = 3.14159265f;

class Fishing : public checkpoint_test::ArcadeEnv {
protected:
    // Null while no checkpoint is open or when its level is of another type. The tests use the
    // result unchecked, so they must have entered the checkpoint first.
    qv::FishingLayer* level() const
    {
        qv::CheckpointBase* cp = checkpoint();
        return cp != nullptr ? dynamic_cast<qv::FishingLayer*>(cp->getLevelLayer()) : nullptr;
    }
    void startPlay()
    {
        ASSERT_TRUE(enter(kCheckpoint));
        ASSERT_TRUE(waitForCountDown());
        step();
    }
    // The place of the tap does not aim the cast, the line's angle does: this same point serves to
    // hit a catch at (160, 260).
    static void tapWater() { eng::input::tap(eng::Vec2(300, 20)); }
    static eng::Vec2 rodTip() { return worldPosition(find("NodeRod")); }
    static float lineAngle() { return find("ImageLine")->getRotation(); }
    // The swing angle that points the line at a world point.
    static float angleTo(const eng::Vec2& p)
    {
        const eng::Vec2 d = p - rodTip();
        // Zero is straight down and positive angles lean left, as the line's own rotation does: d
        // = (0, -100) gives 0, d = (-100, -100) gives 45.
        return std::atan2(-d.x, -d.y) * 180 / kPi;
    }
    // One frame of the player: casts when the line points where a catch will be when the
    // hook gets there. True when it cast.
    bool aimAndCast()
    {
        const auto& catchables = level()->getCatchables();
        bool cast = false;
        std::map<std::string, eng::Vec2> now;
        // World positions, because they are compared with the rod tip, which is in world
        // coordinates too.
        for (const auto& entry : catchables) now[entry.first] = worldCentre(entry.second);
        if (!level()->isHookBusy()) {
            for (const auto& entry : now) {
                auto before = seen.find(entry.first);
                // A catch needs two sightings to have a velocity, so nothing is cast on the first
                // call.
                if (before == seen.end()) continue;
                // The two sightings are one frame apart, so times 60 turns the move into points
                // per second.
                const eng::Vec2 velocity = (entry.second - before->second) * 60.0f;
                const float distance = (entry.second - rodTip()).length();
                // The line already hangs about 167 long at rest and runs out 200 a second, so a
                // catch 367 away is led by (367 - 167) / 200 = 1 second. The max keeps a nearer
                // one from being led backwards.
                const float seconds = std::max(0.0f, (distance - 167) / 200);
                const eng::Vec2 then = entry.second + velocity * seconds;
                // Leaves out places too near the sides of the screen, and those less than 170
                // below the rod tip, which the resting line already spans.
                if (then.x < 20 || then.x > 300 || then.y > rodTip().y - 170) continue;
                // The fast part of the swing covers 80 degrees in 1.5 s, about 0.9 a frame, so
                // this window, 3 degrees wide in all, cannot be jumped over between two frames.
                if (std::fabs(angleTo(then) - lineAngle()) < 1.5f) {
                    tapWater();
                    cast = true;
                    break;
                }
            }
        }
        // Stored even while the hook is out, so the velocities are fresh on the frame it is free
        // again.
        seen = now;
        step();
        return cast;
    }
    // Keeps the catchables still and out of the way.
    void clearWater()
    {
        for (const auto& entry : level()->getCatchables()) {
            // Without this a running swim action would carry the catch back from where the next
            // line puts it.
            entry.second->stopAllActions();
            entry.second->setPosition(eng::Vec2(-500, -500));
        }
    }
    void waitForWindUp()
    {
        // Gives up after 600 frames so that a stuck hook cannot hang the run; the checks after the
        // call have to notice it.
        for (int frames = 0; frames < 600 && level()->isHookBusy(); ++frames) step();
    }
    std::map<std::string, eng::Vec2> seen;
};

TEST_F(Fishing, WholeRoundToTheWin)
{
    ASSERT_TRUE(enter(kCheckpoint));
    EXPECT_EQ(eventCount("GameStartEvent"), 1u);
    tapWater();
    EXPECT_FALSE(level()->isHookBusy()) << "no cast before the count-down ends";
    ASSERT_TRUE(waitForCountDown());
    step();
    EXPECT_EQ(level()->getCatchables().size(), 8u);
    EXPECT_EQ(dynamic_cast<eng::ui::TextAtlas*>(find("AtlasLabelNum"))->getString(), "0/6");
    for (const char* name : {"ButtonFishHT", "ButtonWuGui", "ButtonPX", "ButtonFishBig1"}) {
        auto* spine = dynamic_cast<eng::spine::SkeletonAnimation*>(find(name)->getChildByName("SpineAnimation"));
        ASSERT_NE(spine, nullptr) << name;
        EXPECT_EQ(spine->getCurrent(0)->animationName(), "animation_dy_yu");
    }
    float low = 0, high = 0;
    // 200 frames are about 3.3 s, just enough for the 3 s the line takes to reach both ends.
    for (int frames = 0; frames < 200; ++frames, step()) {
        low = std::min(low, lineAngle());
        high = std::max(high, lineAngle());
    }
    EXPECT_NEAR(high, 40, 0.01f) << "the swing";
    EXPECT_NEAR(low, -40, 0.01f);

    int casts = 0;
    // Each call plays one frame, so the limit is 300 seconds of play; a true result adds one to
    // the casts.
    for (int frames = 0; frames < 60 * 300 && level()->getCatchCount() < 6; ++frames) casts += aimAndCast();
    ASSERT_EQ(level()->getCatchCount(), 6) << casts << " casts";
    EXPECT_TRUE(level()->isEnded());
    // A catch leaves the map when it is taken: 8 - 6 = 2.
    EXPECT_EQ(level()->getCatchables().size(), 2u);
    EXPECT_EQ(dynamic_cast<eng::ui::TextAtlas*>(find("AtlasLabelNum"))->getString(), "6/6");
    EXPECT_EQ(effects("sound/good.mp3"), 6u);
    EXPECT_FALSE(congratulationShown()) << "the bucket grows first";
    ASSERT_TRUE(waitForResult(1.0f));
    EXPECT_FLOAT_EQ(find("SpriteBucket")->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(find("NodeRod")->getPositionX(), 1500 * qv::scale);
    EXPECT_TRUE(won());
    EXPECT_TRUE(progress()->isPassedCheckpointID(kCheckpoint));
}

TEST_F(Fishing, ACastOffTheScreenComesBackEmptyAndTapsDuringItDoNothing)
{
    startPlay();
    clearWater();
    wait(1.5f);  // the line at 40 degrees: the hook runs out to the left
    tapWater();
    EXPECT_TRUE(level()->isHookBusy());
    const float angle = lineAngle();
    wait(0.3f);
    tapWater();
    EXPECT_EQ(effects("sound/paogan.mp3"), 1u) << "one cast at a time";
    EXPECT_FLOAT_EQ(lineAngle(), angle) << "the swing stops for the cast";
    waitForWindUp();
    EXPECT_FALSE(level()->isHookBusy());
    EXPECT_EQ(level()->getCatchCount(), 0);
    EXPECT_EQ(dynamic_cast<eng::ui::TextAtlas*>(find("AtlasLabelNum"))->getString(), "0/6");
    EXPECT_LE(find("ImageLine")->getContentSize().height, 167);
    EXPECT_GE(effects("sound/lagan.mp3"), 1u);
    wait(0.5f);
    EXPECT_NE(lineAngle(), angle) << "swinging again";
}

TEST_F(Fishing, OverlappingCatchesGoByNameAndACatchIsNeverTakenTwice)
{
    startPlay();
    clearWater();
    eng::Node* crab = find("ButtonPX");
    eng::Node* turtle = find("ButtonWuGui");
    crab->setPosition(eng::Vec2(160, 260));
    turtle->setPosition(eng::Vec2(160, 260));
    // The swing has to stop first, or its next frame would overwrite the angle set here.
    find("ImageLine")->stopAllActions();
    find("ImageLine")->setRotation(0);
    tapWater();
    waitForWindUp();
    EXPECT_EQ(level()->getCatchCount(), 1);
    // Both are touched at once, so the order of the keys decides: "dy_p" comes before "dy_w".
    EXPECT_EQ(level()->getCatchables().count("dy_pangxie"), 0u) << "the crab sorts before the turtle";
    EXPECT_EQ(level()->getCatchables().count("dy_wugui"), 1u);
    EXPECT_FALSE(crab->getChildByName("SpineAnimation")->isVisible());
    EXPECT_EQ(crab->getPosition(), eng::Vec2(160, 260)) << "a catch stays where it was caught";

    // The swing started again by itself when the hook came back, so it is stopped once more.
    find("ImageLine")->stopAllActions();
    find("ImageLine")->setRotation(0);
    // With the turtle gone, only the hidden crab lies in the hook's path.
    turtle->setPosition(eng::Vec2(-500, -500));
    tapWater();
    waitForWindUp();
    EXPECT_EQ(level()->getCatchCount(), 1) << "the caught crab is not caught again";
}

TEST_F(Fishing, ExtraFishColours)
{
    const struct {
        long draw;
        // These cases fit one rule: an even draw is red, an odd multiple of three is blue, the
        // rest are yellow. So 0 is red although three divides it, and 9 is blue.
        const char* colour;
    } cases[] = {{0, "red"}, {1, "yellow"}, {2, "red"}, {3, "blue"}, {4, "red"}, {5, "yellow"}, {9, "blue"}};
    for (const auto& c : cases) {
        EXPECT_NE(qv::FishingLayer::fishStemForDraw(c.draw).find(c.colour), std::string::npos) << c.draw;
    }
    startPlay();
    const auto& stems = level()->getFishSpines();
    ASSERT_EQ(stems.size(), 5u);
    EXPECT_EQ(stems[0], "spine/animation_dy_red/animation_dy_red");
    EXPECT_EQ(stems[1], "spine/animation_dy_blue/animation_dy_blue");
    EXPECT_EQ(stems[2], "spine/animation_dy_yellow/animation_dy_yellow");
    // The key holds the colour and the place in the list, which keeps two fish of one colour
    // apart.
    EXPECT_EQ(level()->getCatchables().count("fish_red_0"), 1u);
    EXPECT_EQ(level()->getCatchables().count("fish_blue_1"), 1u);
}

TEST_F(Fishing, FishTurnAboutTheirYAxisToSwimBack)
{
    startPlay();
    bool turned = false, straight = false;
    for (int frames = 0; frames < 60 * 12; ++frames) {
        for (int n = 1; n <= 5; ++n) {
            eng::Node* fish = find("ButtonFishBig" + std::to_string(n));
            const float y = fish->getRotationY();
            // The flags add up over the five fish and the whole 12 s, so one fish seen at 180 and
            // one at 0 are enough.
            turned |= std::fabs(y - 180) < 0.01f;
            straight |= std::fabs(y) < 0.01f;
        }
        step();
    }
    EXPECT_TRUE(turned);
    EXPECT_TRUE(straight);
}

// The line swings from 0 to 40 degrees in 1.5 s and across to -40 in the next 1.5 s; a cast
// runs out 10 points each 0.05 s and winds back 20 each 0.05 s.
TEST_F(Fishing, TheSwingAndTheCastKeepTheirPace)
{
    startPlay();
    clearWater();
    // Starts the swing afresh so that the times below count from 0 degrees.
    level()->startSwingHook();
    wait(0.75f);
    EXPECT_NEAR(lineAngle(), 20, 0.5f);
    wait(0.75f);
    EXPECT_NEAR(lineAngle(), 40, 0.01f);
    wait(0.75f);
    EXPECT_NEAR(lineAngle(), 0, 0.5f);
    wait(0.75f);
    EXPECT_NEAR(lineAngle(), -40, 0.01f);

    eng::Node* line = find("ImageLine");
    line->stopAllActions();
    line->setRotation(0);
    const float rest = line->getContentSize().height;
    tapWater();
    wait(0.5f);
    EXPECT_NEAR(line->getContentSize().height - rest, 100 * qv::scale, 10 * qv::scale) << "about 10 steps of 10";
    wait(0.5f);
    EXPECT_NEAR(line->getContentSize().height - rest, 200 * qv::scale, 10 * qv::scale) << "about 20 steps of 10";
    float longest = 0;
    // The length changes only each 0.05 s, so it stays equal for some frames; >= rides over those,
    // and the loop ends on the first frame the line is shorter.
    for (int frames = 0; frames < 600 && line->getContentSize().height >= longest; ++frames) {
        longest = line->getContentSize().height;
        step();
    }
    ASSERT_TRUE(level()->isHookBusy()) << "winding back";
    wait(0.5f);
    EXPECT_NEAR(longest - line->getContentSize().height, 200 * qv::scale, 20 * qv::scale) << "about 10 steps of 20";
}

// Five catches do not win; the sixth does.
TEST_F(Fishing, TheSixthCatchWinsNotTheFifth)
{
    startPlay();
    // The names are copied because each catch removes an entry from the map being walked.
    std::vector<std::string> names;
    for (const auto& entry : level()->getCatchables()) names.push_back(entry.first);
    ASSERT_GT(names.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(names[static_cast<std::size_t>(k)]);
        // Must come before the catch is placed, since it moves that one away as well.
        clearWater();
        level()->getCatchables().at(names[static_cast<std::size_t>(k)])->setPosition(eng::Vec2(160, 260));
        find("ImageLine")->stopAllActions();
        find("ImageLine")->setRotation(0);
        tapWater();
        waitForWindUp();
        EXPECT_EQ(level()->getCatchCount(), k + 1);
        // False after catches one to five and true after the sixth, where k is 5.
        EXPECT_EQ(level()->isEnded(), k == 5);
    }
    EXPECT_EQ(dynamic_cast<eng::ui::TextAtlas*>(find("AtlasLabelNum"))->getString(), "6/6");
    ASSERT_TRUE(waitForResult(1.0f));
    EXPECT_TRUE(progress()->isPassedCheckpointID(kCheckpoint));
}

}  // namespace
