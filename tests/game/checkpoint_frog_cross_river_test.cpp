// The frog checkpoint played as a player plays it: the frog hops on the bank, the lanes fill
// with cloned lotus leaves, and the player taps the next lane's leaf when it is in reach,
// lane by lane to the far bank. Taps out of reach only croak; a leaf that reaches the end of
// its lane brings its rider back to the near bank; after the far bank taps do nothing.
#include <cmath>
#include <vector>

#include "Game/Checkpoint/FrogCrossRiver/FrogCrossRiverLayer.h"
#include "Game/Checkpoint/LevelSupport.h"
#include "Game/GameDefine.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "support/arcade_env.h"

namespace {

const int kCheckpoint = 1003;

class FrogCrossRiver : public checkpoint_test::ArcadeEnv {
protected:
    qv::FrogCrossRiverLayer* level() const
    {
        qv::CheckpointBase* cp = checkpoint();
        return cp != nullptr ? dynamic_cast<qv::FrogCrossRiverLayer*>(cp->getLevelLayer()) : nullptr;
    }
    void startPlay()
    {
        ASSERT_TRUE(enter(kCheckpoint));
        wait(2.4f);  // the hops, the faces and the range circle; then the lanes
        ASSERT_FALSE(level()->getLeaves().empty());
    }
    eng::Node* seat() const { return level()->getFrog()->getParent(); }
    // The lane the frog sits in: -1 on the near bank.
    int laneOfFrog() const
    {
        return seat() == find("NodeBornPosition") ? -1 : qv::convertStringToInt(seat()->getName()) / 10;
    }
    // A leaf of the lane within reach that will not leave its lane soon, or null.
    eng::Node* leafInReach(int lane) const
    {
        for (const auto& entry : level()->getLeaves()) {
            if (entry.first / 10 != lane) continue;
            eng::Node* leaf = entry.second;
            const float x = leaf->getPositionX();
            const bool staying = lane % 2 == 0 ? x > 20 && x < 230 : x > 90 && x < 300;
            if (staying && seat()->getPosition().distance(leaf->getPosition()) < 170) return leaf;
        }
        return nullptr;
    }
    // One frame of the player: on to the next lane (or the far bank) when it is in reach.
    void hop()
    {
        const int lane = laneOfFrog();
        eng::Node* end = find("ButtonEnd");
        eng::Node* target = nullptr;
        if (lane == 3) {
            if (seat()->getPosition().distance(end->getPosition()) < 170) target = end;
        } else {
            target = leafInReach(lane + 1);
        }
        if (target != nullptr) {
            eng::input::tap(worldCentre(target));
            wait(0.5f);
        } else {
            step();
        }
    }
};

TEST_F(FrogCrossRiver, WholeRoundFromTheBankToTheFarSide)
{
    ASSERT_NE(open(kCheckpoint), nullptr);
    qv::CheckpointBase* cp = checkpoint();
    ASSERT_NE(level(), nullptr);
    leaveIntro();
    EXPECT_EQ(eventCount("GameStartEvent"), 1u);
    EXPECT_FALSE(cp->commonUILayer->getMoreButton()->isVisible());
    EXPECT_FALSE(cp->commonUILayer->getMiniGameButton()->isVisible());
    wait(1.7f);
    EXPECT_EQ(level()->getJumpCount(), 2);
    EXPECT_EQ(level()->getFrog()->getTextureFileName(), "Images/ui/qwgh/qwgh_qw_normal_1.png");
    EXPECT_EQ(find("SpriteSad")->getOpacity(), 255);
    EXPECT_TRUE(level()->getLeaves().empty()) << "the range circle fades in first";
    wait(0.6f);
    const auto& leaves = level()->getLeaves();
    for (int lane = 0; lane < 4; ++lane) {
        int count = 0;
        for (const auto& entry : leaves) {
            if (entry.first / 10 != lane) continue;
            ++count;
            EXPECT_EQ(entry.second->getName(), std::to_string(entry.first));
            EXPECT_EQ(entry.second->getParent(), find("SpriteBG"));
            EXPECT_NE(entry.second->getChildByName("SpriteHY"), nullptr);
        }
        EXPECT_TRUE(count == 4 || count == 5) << lane << ": " << count;
    }
    EXPECT_FLOAT_EQ(find("NodeLine1Start")->getPositionX(), -140 * qv::scale);
    EXPECT_FLOAT_EQ(find("NodeLine2Start")->getPositionX(), 320 + 140 * qv::scale);

    for (int frames = 0; frames < 60 * 120 && !level()->getIsOver(); ++frames) hop();
    ASSERT_TRUE(level()->getIsOver());
    wait(0.5f);
    EXPECT_EQ(seat(), find("ButtonEnd"));
    EXPECT_TRUE(find("SpriteHeart")->isVisible());
    EXPECT_FALSE(find("SpriteSad")->isVisible());
    EXPECT_FALSE(find("SpriteCircle")->isVisible());
    ASSERT_TRUE(waitForResult(1.0f));
    EXPECT_FLOAT_EQ(find("SpriteBG")->getPositionY(), 240 + 400 * qv::scale);
    EXPECT_TRUE(won());
    EXPECT_TRUE(progress()->isPassedCheckpointID(kCheckpoint));
}

TEST_F(FrogCrossRiver, ATapOutOfReachOnlyCroaks)
{
    startPlay();
    eng::input::tap(worldCentre(find("ButtonEnd")));
    EXPECT_EQ(effects("sound/frog.mp3"), 1u);
    wait(0.5f);
    EXPECT_EQ(seat(), find("NodeBornPosition"));
    EXPECT_FALSE(level()->getIsOver());
}

TEST_F(FrogCrossRiver, ALeafAtTheEndOfItsLaneBringsTheFrogBack)
{
    startPlay();
    eng::Node* leaf = nullptr;
    for (int frames = 0; frames < 60 * 20 && leaf == nullptr; ++frames, step()) leaf = leafInReach(0);
    ASSERT_NE(leaf, nullptr);
    eng::input::tap(worldCentre(leaf));
    wait(0.5f);
    ASSERT_EQ(seat(), leaf);
    const float start = find("NodeLine1Start")->getPositionX();
    for (int frames = 0; frames < 60 * 12 && seat() == leaf; ++frames) step();
    EXPECT_EQ(seat(), find("NodeBornPosition")) << "back on the near bank";
    EXPECT_EQ(level()->getFrog()->getPosition(), eng::Vec2(0, 0));
    EXPECT_FLOAT_EQ(leaf->getPositionX(), start) << "the leaf re-enters from its lane's start";
    const float x = leaf->getPositionX();
    wait(1.0f);
    EXPECT_GT(leaf->getPositionX(), x) << "and drifts on";
}

TEST_F(FrogCrossRiver, LeavesOfALaneShareTheirSpeed)
{
    startPlay();
    wait(6.5f);  // every leaf under way on its first run, none at its lane end yet
    for (int lane = 0; lane < 4; ++lane) {
        std::map<int, float> before;
        for (const auto& entry : level()->getLeaves()) before[entry.first] = entry.second->getPositionX();
        step();
        float speed = 0;
        bool first = true;
        for (const auto& entry : level()->getLeaves()) {
            if (entry.first / 10 != lane) continue;
            const float moved = entry.second->getPositionX() - before[entry.first];
            if (std::fabs(moved) > 20) continue;  // back at the lane's start this frame
            if (first) speed = moved;
            first = false;
            EXPECT_NEAR(moved, speed, 0.01f) << entry.first;
            EXPECT_EQ(moved > 0, lane % 2 == 0) << "lanes alternate";
        }
    }
}

TEST_F(FrogCrossRiver, AfterTheFarBankTapsAreIgnored)
{
    startPlay();
    for (int frames = 0; frames < 60 * 120 && !level()->getIsOver(); ++frames) hop();
    ASSERT_TRUE(level()->getIsOver());
    const size_t croaks = effects("sound/frog.mp3");
    for (const auto& entry : level()->getLeaves()) level()->onClickLeaf(entry.second, false);
    level()->onClickLeaf(find("ButtonEnd"), true);
    EXPECT_EQ(effects("sound/frog.mp3"), croaks);
    wait(0.5f);
    EXPECT_EQ(seat(), find("ButtonEnd"));
}

TEST_F(FrogCrossRiver, TheFrogReachesJustUnderTwoHundredPoints)
{
    const float reach = 200 * qv::scale;
    const struct {
        float distance;
        bool jumps;
    } cases[] = {{reach - 1, true}, {reach - 0.05f, true}, {reach, false}, {reach + 1, false}};
    for (const auto& c : cases) {
        startPlay();
        eng::Node* bank = find("NodeBornPosition");
        eng::Node* end = find("ButtonEnd");
        ASSERT_EQ(end->getParent(), bank->getParent());
        end->setPosition(bank->getPosition() + eng::Vec2(0, c.distance));
        level()->onClickLeaf(end, true);
        wait(0.5f);
        EXPECT_EQ(level()->getIsOver(), c.jumps) << c.distance << " points away";
        EXPECT_EQ(seat() == end, c.jumps) << c.distance << " points away";
    }
}

// A second tap while the frog is in the air takes the jump over: the frog lands where the
// player tapped last (both places were in reach of its seat). Landing on the first one
// instead would let a far-bank tap win with the frog left on a leaf.
TEST_F(FrogCrossRiver, ASecondQuickTapTakesOverTheJumpUnderWay)
{
    for (const bool toTheFarBank : {false, true}) {
        startPlay();
        eng::Node* bank = find("NodeBornPosition");
        std::vector<eng::Node*> near;
        for (const auto& entry : level()->getLeaves()) {
            if (entry.first / 10 == 0 && near.size() < 2) near.push_back(entry.second);
        }
        ASSERT_EQ(near.size(), 2u);
        for (std::size_t k = 0; k < near.size(); ++k) {
            near[k]->stopAllActions();  // held still within reach
            near[k]->setPosition(bank->getPosition() + eng::Vec2(k == 0 ? -40.0f : 40.0f, 60) * qv::scale);
        }
        eng::Node* end = find("ButtonEnd");
        end->setPosition(bank->getPosition() + eng::Vec2(0, 90) * qv::scale);
        eng::Node* second = toTheFarBank ? end : near[1];
        level()->onClickLeaf(near[0], false);
        wait(0.2f);  // half-way through the 0.4 s jump
        ASSERT_EQ(seat(), bank);
        level()->onClickLeaf(second, toTheFarBank);
        wait(0.5f);
        EXPECT_EQ(seat(), second) << (toTheFarBank ? "the far bank" : "the second leaf");
        wait(1.0f);
        EXPECT_EQ(seat(), second) << "and stays there";
        EXPECT_EQ(level()->getIsOver(), toTheFarBank);
    }
}

}  // namespace
