// The wash-bucket checkpoint played as a player plays it on the packaged sample assets: the
// leaves dragged off, the animals put into the box and the box closed, the dust brushed, the
// bucket rubbed clean with water, filled with dirty water and rinsed, to the win and the
// stored progress; and the level's refusals and its way past missing layout pieces.
#include "Game/Checkpoint/WashBucket/WashBucketLayer.h"
#include "Game/DataTable/DataManager.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "support/checkpoint_env.h"

namespace {

// Plays the checkpoint in its fixed order of leaves, animals, box, brush and four rubbing tools,
// using drags, taps and timed waits, and then tries single rules on their own. The helpers depend
// on each other: clearLeaves needs startPlay, boxAnimals needs the leaves gone, and
// closeBoxAndBrush needs all three animals in the box. Two tests jump in by calling the level
// directly, and one swaps in a level with layout nodes taken out.
const int kCheckpoint = 1010;

class WashBucket : public checkpoint_test::CheckpointEnv {
protected:
    void TearDown() override
    {
        // The opener is set through a static call and would stay in force for later tests.
        // Clearing it here also covers a test that a failed assertion ended early.
        qv::CheckpointBase::setLevelOpener(10, nullptr);
        CheckpointEnv::TearDown();
    }
    static qv::WashBucketLayer* level() { return levelAs<qv::WashBucketLayer>(); }
    static QVDragToRectToolHelper* tool(int id) { return trayTool(id); }
    void startPlay()
    {
        ASSERT_NE(open(kCheckpoint), nullptr);
        ASSERT_NE(level(), nullptr);
        leaveIntro();
        wait(1.0f);  // the first tools slide in
    }
    void clearLeaves()
    {
        for (int k = 1; k <= 7; ++k) {
            drag(tool(200), find("SpriteLeaf" + std::to_string(k)));
            // The next drop has to wait until this leaf has landed, because the level refuses a
            // match while one is still moving.
            wait(0.8f);
        }
        wait(0.5f);  // the leaves fade out
    }
    void boxAnimals()
    {
        for (int k = 1; k <= 3; ++k) {
            drag(tool(201), find("SpriteBucketAnimal" + std::to_string(k)));
            wait(0.9f);  // the flight to the box, then the tool glides home
        }
    }
    void closeBoxAndBrush()
    {
        // The button shows up only after the third animal has been boxed, so a tap any earlier
        // would fail the assertion.
        ASSERT_TRUE(eng::input::tapNode("ButtonCloseHezi"));
        wait(0.5f);
        drag(tool(202), find("SpriteDust2"));
        // The three passes take 1.2 s, which leaves 0.1 s to spare.
        wait(1.3f);  // three passes of 0.4 s
    }
};

TEST_F(WashBucket, WholeCheckpointToTheWin)
{
    startPlay();
    qv::WashBucketLayer* l = level();
    EXPECT_EQ(l->getStepId(), 1);
    EXPECT_TRUE(tool(200)->getBEnable()) << "the leaves' tool is marked first";
    EXPECT_FALSE(tool(201)->getBEnable());

    clearLeaves();
    for (int k = 1; k <= 7; ++k) {
        eng::Node* leaf = find("SpriteLeaf" + std::to_string(k));
        EXPECT_EQ(leaf->getPosition(), find("NodeLeafPos" + std::to_string(k))->getPosition());
        EXPECT_EQ(leaf->getOpacity(), 0) << "faded out after the last leaf";
    }
    EXPECT_TRUE(find("SpriteHand")->isVisible());
    // The used-up tool stays busy while the mark goes over to the next one.
    EXPECT_TRUE(tool(200)->bBusy);
    EXPECT_TRUE(tool(201)->getBEnable());

    boxAnimals();
    EXPECT_EQ(l->getAnimalCount(), 3);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(find("SpriteBucketAnimal" + std::to_string(k))->isVisible());
        EXPECT_TRUE(find("SpriteAnimal" + std::to_string(k))->isVisible());
    }
    EXPECT_TRUE(find("ButtonCloseHezi")->isVisible());
    EXPECT_TRUE(find("SpriteBucketFront")->isVisible());

    closeBoxAndBrush();
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(find("SpriteHand"))->getTextureFileName(),
              "Images/ui/diaoyu/2xitong/tool/xt_qiuyiheg.png");
    EXPECT_EQ(l->getBrushCount(), 3);
    EXPECT_FALSE(find("SpriteDust1")->isVisible());
    EXPECT_FALSE(find("SpriteTollShuazi")->isVisible());
    EXPECT_TRUE(tool(203)->getBEnable());

    // One move more than the fifty that take the opacity down: they bring it from 255 to 5, and
    // the move after them finds it low enough and ends the pass.
    rub(tool(203), find("SpriteDustWash"), 51);
    wait(0.6f);  // the clean water fades in, then the next step
    wait(1.5f);  // the old tools slide out, the new ones in
    EXPECT_EQ(l->getStepId(), 2);
    ASSERT_NE(tool(204), nullptr);
    rub(tool(204), find("SpriteWaterIn"), 51);
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(find("SpriteDustWater"))->getTextureFileName(),
              "Images/ui/diaoyu/2xitong/tool/xt-_shui2_xt-zangshui.png");
    EXPECT_TRUE(find("SpriteDustWater")->isVisible());
    wait(0.4f);
    rub(tool(205), find("SpriteDustWash"), 51);
    wait(0.6f);
    EXPECT_FALSE(congratulationShown());
    rub(tool(206), find("SpriteDustWash"), 51);
    // The level counts as ended as soon as the last rub is done; the congratulation comes up only
    // after the wait below.
    EXPECT_TRUE(l->isEnded());
    EXPECT_FALSE(find("SpriteDustWater")->isVisible());
    wait(0.5f);
    EXPECT_TRUE(congratulationShown());
    EXPECT_TRUE(progress()->isPassedCheckpointID(kCheckpoint));
    EXPECT_EQ(effects("sound/shower.mp3"), 2u) << "the two water tools; the rinse has none";
    EXPECT_EQ(effects("sound/brush.mp3"), 1u);
}

TEST_F(WashBucket, RubbingTakesFiftyMovesAndLettingGoKeepsTheOpacity)
{
    startPlay();
    qv::WashBucketLayer* l = level();
    l->changeStep(2);
    wait(1.0f);
    find("SpriteDustWater")->setVisible(true);
    // Stands in for the drop of tool 204, so that its rubbing need not be played before tool 205
    // can be marked and tried.
    l->toolMatch(204, find("SpriteWaterIn"));  // 204 is marked; go to the water tool directly
    checkpoint()->toolsBarLayer->setFunctionHeartBeat(205, nullptr, true);
    eng::Node* wash = find("SpriteDustWash");
    QVDragToRectToolHelper* water = tool(205);

    rub(water, wash, 20);
    // Each move takes 5 off the opacity, and letting go does not restore it: 20 moves leave 155,
    // and the 30 moves of the second rub go on from there to 5.
    EXPECT_EQ(wash->getOpacity(), 255 - 20 * 5);
    EXPECT_EQ(water->getChildByName("WaterEffect"), nullptr) << "the water sprite goes with the reset";
    EXPECT_EQ(eng::AudioEngine::getInstance()->activeEffectCount(), 0u) << "and the shower stops";
    wait(0.5f);
    rub(water, wash, 30);
    EXPECT_EQ(wash->getOpacity(), 5) << "fifty moves bring 255 to 5";
    EXPECT_FALSE(water->bBusy);
    wait(0.5f);
    rub(water, wash, 1);
    // The check for 5 or less comes into play on the next move, so the fiftieth leaves the tool
    // free and the fifty-first finishes the pass.
    EXPECT_TRUE(water->bBusy) << "at 5 or less the pass is done";
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(wash)->getTextureFileName(),
              "Images/ui/diaoyu/2xitong/tool/xt-_shui1_xt-shuizi.png");
}

TEST_F(WashBucket, HandledOrMovingTargetsAreRefusedAndTheBoxButtonWaitsForTheLastAnimal)
{
    startPlay();
    qv::WashBucketLayer* l = level();
    QVDragToRectToolHelper* leaves = tool(200);
    drag(leaves, find("SpriteLeaf1"));
    EXPECT_TRUE(l->getIsBusy());
    // Calling the level directly tests its own refusal; a drag might be stopped by the busy tool
    // before it got that far. The list of done nodes keeps its single entry.
    l->toolMatch(200, find("SpriteLeaf2"));  // while the first leaf still moves
    EXPECT_EQ(l->getDoneNodes().size(), 1u);
    wait(0.8f);
    drag(leaves, find("SpriteLeaf1"));
    EXPECT_EQ(l->getDoneNodes().size(), 1u) << "a leaf already moved";
    wait(0.5f);
    // The other six leaves have to be cleared too, as tool 201 is enabled only after the last one.
    for (int k = 2; k <= 7; ++k) {
        drag(leaves, find("SpriteLeaf" + std::to_string(k)));
        wait(0.8f);
    }
    QVDragToRectToolHelper* animals = tool(201);
    drag(animals, find("SpriteBucketAnimal1"));
    wait(0.9f);
    drag(animals, find("SpriteBucketAnimal1"));
    wait(0.9f);
    // The repeated drop does not count, so the button must still be hidden after the second animal
    // and appear with the third.
    EXPECT_EQ(l->getAnimalCount(), 1) << "an animal already in the box";
    drag(animals, find("SpriteBucketAnimal2"));
    wait(0.9f);
    EXPECT_FALSE(find("ButtonCloseHezi")->isVisible());
    drag(animals, find("SpriteBucketAnimal3"));
    wait(0.9f);
    EXPECT_TRUE(find("ButtonCloseHezi")->isVisible());
}

TEST_F(WashBucket, MissingLeafPlacesAndBoxSpritesAreSkippedAndTheLevelStillWins)
{
    // Level 10 is the one for checkpoint 1010, the id modulo 1000. The nodes are taken out before
    // initAndOpen, so the level never gets to see them.
    qv::CheckpointBase::setLevelOpener(10, [](qv::CheckpointBase* cp) -> eng::Node* {
        qv::WashBucketLayer* layer = qv::WashBucketLayer::layerWithCSLoader();
        for (const char* name : {"NodeLeafPos6", "NodeLeafPos7", "SpriteAnimal3", "SpriteTollShuazi"}) {
            if (eng::Node* n = layer->findDescendantByName(name)) n->removeFromParent();
        }
        cp->addChild(layer);
        layer->initAndOpen(cp);
        return layer;
    });
    // Empties the log first, so that the line about SpriteAnimal3 checked below must come from
    // this run.
    eng::clearCapturedLog();
    startPlay();
    clearLeaves();
    // With places 6 and 7 gone, the leaves beyond the fifth fall back to place 5.
    EXPECT_EQ(find("SpriteLeaf7")->getPosition(), find("NodeLeafPos5")->getPosition()) << "the last place left";
    boxAnimals();
    // The third animal counts although its sprite in the box is missing; without that the close
    // button would never appear and the level could not go on.
    EXPECT_EQ(level()->getAnimalCount(), 3);
    EXPECT_TRUE(eng::logContains("SpriteAnimal3"));
    closeBoxAndBrush();
    EXPECT_EQ(level()->getBrushCount(), 3) << "no brush sprite: the brushing is done at once";
    rub(tool(203), find("SpriteDustWash"), 51);
    // The 0.6 s for the clean water and the 1.5 s for the change of tools in one wait.
    wait(2.1f);
    rub(tool(204), find("SpriteWaterIn"), 51);
    wait(0.4f);
    rub(tool(205), find("SpriteDustWash"), 51);
    wait(0.6f);
    rub(tool(206), find("SpriteDustWash"), 51);
    wait(0.5f);
    EXPECT_TRUE(congratulationShown());
}

TEST_F(WashBucket, APickedIconKeepsItsTopAndTheWaterToolsShiftRightByBothHalves)
{
    startPlay();
    // A touched picture of another size (40 x 24 over the 48 x 48 icons) shows the shift.
    const struct {
        int id;
        float dx, dy;
    } cases[] = {
        {200, 48 / 2.0f - 40 / 2.0f, 48 / 2.0f - 24 / 2.0f},
        {202, 48 / 2.0f - 40 / 2.0f, 48 / 2.0f - 24 / 2.0f},
        {203, 48 / 2.0f + 40 / 2.0f, 48 / 2.0f - 24 / 2.0f},
    };
    for (const auto& c : cases) {
        qv::FunctionData* row = qv::DataManager::getInstance()->getFunciontDataTable()->getFunctionData(c.id);
        ASSERT_NE(row, nullptr);
        // Has to be set before pickTool, which puts the touched picture on the icon and works out
        // the shift from the two sizes.
        row->setTouchedIcon("Images/ui/diaoyu/2xitong/tool/xt_box_close.png");
        ASSERT_NE(tool(c.id), nullptr) << c.id;
        eng::Node* icon = tool(c.id)->getBaseNode();
        ASSERT_EQ(icon->getContentSize(), eng::Size(48, 48));
        const eng::Vec2 before = icon->getPosition();
        level()->pickTool(c.id);
        EXPECT_EQ(icon->getContentSize(), eng::Size(40, 24));
        EXPECT_FLOAT_EQ(icon->getPositionX() - before.x, c.dx) << c.id;
        EXPECT_FLOAT_EQ(icon->getPositionY() - before.y, c.dy) << c.id;
    }
}

}  // namespace
