// The stargazing checkpoint played as a player plays it on the packaged sample assets: the
// three telescope parts dragged into place, the next button, then for each of the four stars
// the joystick steered until the star sits in the viewfinder and the zoom slider pulled to its
// mark; the fourth star wins, and checkpoint 2008 skips the rating screen. Also the zoom marks,
// the map limits and the strict viewfinder test.
#include <cmath>
#include <functional>
#include <string>

#include "Game/Checkpoint/Stargazing/StargazingLayer.h"
#include "Game/UICommon/RatingLayer/RatingLayer.h"
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "engine/Sprite.h"
#include "extension/utils/QVActionHelper.h"
#include "platform/AndroidLog.h"
#include "support/checkpoint_env.h"

namespace {

class Stargazing : public checkpoint_test::CheckpointEnv {
protected:
    qv::StargazingLayer* level() const
    {
        qv::CheckpointBase* cp = checkpoint();
        // Gives null when no checkpoint is open or its level is of another type. The helpers below
        // use the result without a check, so they need the stargazing level to be open.
        return cp != nullptr ? dynamic_cast<qv::StargazingLayer*>(cp->getLevelLayer()) : nullptr;
    }
    eng::Node* mine(const std::string& name) const { return level()->findDescendantByName(name); }
    void setUpTelescope()
    {
        // The tray decides the order: whichever tool is usable now goes to its first target, and
        // the wait lets the next one become usable. The limit of ten passes ends the loop if a
        // part is never accepted.
        for (int guard = 0; guard < 10; ++guard) {
            QVDragToRectToolHelper* tool = usableTool();
            if (tool == nullptr) break;
            drag(tool, tool->getEndRectNodes().front());
            wait(1.5f);
        }
    }
    void startSearch(int checkpointId)
    {
        ASSERT_NE(open(checkpointId), nullptr);
        ASSERT_NE(level(), nullptr);
        leaveIntro();
        wait(1.2f);
        setUpTelescope();
        eng::Node* next = mine("nextButton");
        ASSERT_TRUE(next->isVisible());
        // The search begins with this button, which shows up once the telescope parts are in
        // place. That is why the parts have to be set up first.
        eng::input::tap(worldCentre(next));
        step(2);
        ASSERT_TRUE(level()->getSearching());
    }
    // Holds the joystick towards the current star until it sits in the viewfinder.
    bool steerToStar()
    {
        eng::Node* knob = mine("fx_hong");
        eng::Node* area = mine("child");
        // The resting point is taken once, before the touch, so that pushes are measured from the
        // same place even while the knob follows the finger.
        const eng::Vec2 home = worldPosition(knob);
        eng::input::touchBegan(3, home);
        eng::Vec2 finger = home;
        bool inside = false;
        // The star and the distance are read again on each pass because the map moves under the
        // viewfinder. The limit of 4000 frames turns a star that cannot be reached into a false
        // result instead of an endless loop.
        for (int frame = 0; frame < 4000 && !inside; ++frame) {
            eng::Node* star = level()->currentStar();
            const eng::Vec2 d = worldPosition(star) - worldPosition(area);
            // Distances below 3 count as lined up, which keeps the map from swinging back and
            // forth across the star. A distance of 50,-2 gives a push of 24,0: full to the right
            // and nothing up or down.
            auto push = [](float v) { return std::fabs(v) < 3 ? 0.0f : (v > 0 ? 24.0f : -24.0f); };
            const eng::Vec2 want = home + eng::Vec2(push(d.x), push(d.y));
            eng::input::touchMoved(3, want);
            finger = want;
            step(1);
            inside = level()->isShowStarEnter(star);
        }
        // The finger is lifted whether or not the star was reached, otherwise the joystick would
        // stay held during the slider touch that follows.
        eng::input::touchEnded(3, finger);
        step(6);
        return inside;
    }
    void slideTo(int percent)
    {
        const eng::Rect bar = QVDragToRectToolHelper::getWorldBoundingBox(mine("Slider"));
        // The percentage is measured along the slider's world box. For a bar from x 100 that is
        // 200 wide, 30 percent is x 160. Touching down there is enough, so no move is sent.
        const eng::Vec2 at(bar.getMinX() + bar.size.width * percent / 100.0f, bar.getMidY());
        eng::input::touchBegan(4, at);
        eng::input::touchEnded(4, at);
    }
    void findAllStars()
    {
        // Each pull goes past the mark of its star: 20 is below 30, 90 above 80, 5 below 10 and 75
        // above 70.
        const int pulls[] = {20, 90, 5, 75};
        for (int k = 1; k <= 4; ++k) {
            ASSERT_EQ(level()->getStarIndex(), k);
            ASSERT_TRUE(steerToStar()) << "star " << k;
            slideTo(pulls[k - 1]);
            ASSERT_TRUE(level()->getZoomDone()) << "star " << k;
            // The next star comes up after a pause, so without this wait the index check at the
            // top of the loop would still see the old star.
            wait(2.1f);
        }
    }
};

TEST_F(Stargazing, ZoomMarksAreInclusive)
{
    const struct {
        int star, percent;
        // Stars 1 and 3 are reached at or below their mark, stars 2 and 4 at or above it, and the
        // cases sit on the mark and one percent beside it. Star numbers 0 and 5 are outside the
        // range and are refused at whatever percentage they are tried with here.
        bool reached;
    } cases[] = {
        {1, 30, true},  {1, 31, false}, {1, 0, true},   {2, 80, true},  {2, 79, false}, {3, 10, true},
        {3, 11, false}, {4, 70, true},  {4, 69, false}, {4, 100, true}, {5, 50, false}, {0, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qv::StargazingLayer::zoomReached(c.star, c.percent), c.reached) << c.star << " at " << c.percent;
    }
}

TEST_F(Stargazing, TelescopeThenFourStarsWin)
{
    rating(true);
    ASSERT_NE(open(1008), nullptr);
    qv::CheckpointBase* cp = checkpoint();
    eng::ui::Button* more = cp->commonUILayer->getMoreButton();
    // Kept from before the game starts, to show that leaving the intro does not shift the top bar.
    // The button is hidden later, when the star search begins.
    const eng::Vec2 morePos = more->getPosition();
    leaveIntro();
    wait(1.2f);
    EXPECT_EQ(more->getPosition(), morePos) << "no top-bar change at game start";
    setUpTelescope();
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(mine("jia_" + std::to_string(k))->isVisible()) << k;
    eng::Node* next = mine("nextButton");
    ASSERT_TRUE(next->isVisible());
    eng::input::tap(worldCentre(next));
    step(2);
    EXPECT_FALSE(more->isVisible()) << "the star search hides the top bar's buttons";
    EXPECT_FALSE(mine("Bg")->isVisible());
    EXPECT_TRUE(mine("FindStar")->isVisible());
    ASSERT_NE(level()->getStarMap(), nullptr);

    // While the star is outside the viewfinder the slider stays shut.
    auto* slider = dynamic_cast<eng::ui::Slider*>(mine("Slider"));
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_TRUE(mine("findStarArrow_1")->isVisible());

    findAllStars();
    EXPECT_FALSE(level()->getSearching()) << "no new search after the fourth star";
    EXPECT_TRUE(mine("FinishPanel")->isVisible());
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(mine("bz_4"))->getTextureFileName(), "Images/ui/zxz/name_4.png");
    EXPECT_FALSE(congratulationShown());
    // The win does not follow the fourth star at once: the finish panel is shown first, which is
    // why the congratulation is checked both before and after this wait.
    wait(2.6f);
    ASSERT_TRUE(congratulationShown());
    EXPECT_TRUE(progress()->isPassedCheckpointID(1008));
    // Both handlers are called directly on the finished level. Neither may restart the search or
    // move the star index on from 4.
    level()->sliderCallback(nullptr, eng::ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
    level()->nextButtonCallBack();
    EXPECT_FALSE(level()->getSearching()) << "ended: nothing starts again";
    EXPECT_EQ(level()->getStarIndex(), 4);
    wait(1.1f);
    ASSERT_TRUE(eng::input::tapNode("Button_next"));
    wait(2.5f);
    ASSERT_TRUE(eng::input::tapNode("spineNext"));
    step();
    EXPECT_NE(layerOf<qv::RatingLayer>(), nullptr) << "1008 asks for a rating";
}

TEST_F(Stargazing, TheSecondRolesNightSkipsTheRatingScreen)
{
    rating(true);
    // Apart from the checkpoint id the night is played as for 1008, so the missing rating screen
    // can be put down to the id. Rating is switched on above so that its absence means something.
    startSearch(2008);
    findAllStars();
    wait(2.6f);
    ASSERT_TRUE(congratulationShown());
    EXPECT_TRUE(progress()->isPassedCheckpointID(2008));
    wait(1.1f);
    ASSERT_TRUE(eng::input::tapNode("Button_next"));
    wait(2.5f);
    ASSERT_TRUE(eng::input::tapNode("spineNext"));
    step();
    EXPECT_EQ(layerOf<qv::RatingLayer>(), nullptr);
    wait(1.0f);
    EXPECT_EQ(running()->getDescription(), "StartScene");
}

TEST_F(Stargazing, TheMapKeepsToItsLimitsAndTheViewfinderTestIsStrict)
{
    startSearch(1008);
    eng::Node* map = level()->getStarMap();
    const eng::Vec2 start = map->getPosition();  // (-w / 6, -h / 4): the upper right limit
    eng::Node* knob = mine("fx_hong");
    const eng::Vec2 home = worldPosition(knob);
    eng::input::touchBegan(3, home);
    // The map moves against the finger, so a push to the left and up drives it right and down. It
    // starts at its right limit, so x must stay while y changes: the two axes are limited
    // separately.
    eng::input::touchMoved(3, home + eng::Vec2(-24, 24));  // map right (past its limit) and down
    step(10);
    EXPECT_FLOAT_EQ(map->getPositionX(), start.x) << "x would leave its range: kept";
    EXPECT_LT(map->getPositionY(), start.y) << "y still moves";
    eng::input::touchEnded(3, home);
    step(6);

    // A star touching the viewfinder's edge does not count.
    eng::Node* star = level()->currentStar();
    eng::Node* area = mine("child");
    const eng::Size cs = area->getContentSize();
    const eng::Size ss = star->getContentSize();
    const eng::Vec2 centre = worldPosition(area);
    // The star hangs on the moving map, so a world position has to be converted into its parent's
    // space before it is set.
    auto placeStar = [&](const eng::Vec2& world) { star->setPosition(star->getParent()->convertToNodeSpace(world)); };
    placeStar(centre);
    EXPECT_TRUE(level()->isShowStarEnter(star));
    // At this offset the two right edges meet. With a viewfinder 100 wide and a star 20 wide the
    // centre is 40 to the right, which is refused, while 39 is accepted.
    placeStar(centre + eng::Vec2(cs.width / 2 - ss.width / 2, 0));
    EXPECT_FALSE(level()->isShowStarEnter(star)) << "on the edge";
    placeStar(centre + eng::Vec2(cs.width / 2 - ss.width / 2 - 1, 0));
    EXPECT_TRUE(level()->isShowStarEnter(star));

    // Sliding after the mark was reached only plays the sound.
    placeStar(centre);
    // The slider opens when the level's own update notices the star inside, so a few frames must
    // pass before it can be used.
    step(2);
    ASSERT_TRUE(dynamic_cast<eng::ui::Slider*>(mine("Slider"))->isEnabled());
    slideTo(20);
    ASSERT_TRUE(level()->getZoomDone());
    // Counted after the pull that reached the mark, so the one further sound belongs to the direct
    // call below.
    const std::size_t sounds = effects("sound/zoom2.mp3");
    level()->sliderCallback(nullptr, eng::ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
    EXPECT_EQ(effects("sound/zoom2.mp3"), sounds + 1);
    EXPECT_EQ(level()->getStarIndex(), 1);
    EXPECT_EQ(dynamic_cast<eng::ui::Slider*>(mine("Slider"))->getPercent(), 30) << "snapped to the mark";
}

TEST_F(Stargazing, AHeldToolShowsTheTrayArrowsAndAToolNotInTheTrayWritesItsLine)
{
    ASSERT_NE(open(1008), nullptr);
    leaveIntro();
    wait(1.2f);
    qv::ToolsBarLayer* tray = checkpoint()->toolsBarLayer;
    ASSERT_EQ(tray->getArrowPanel()->getChildrenCount(), 1u) << "the marked tool's arrow";
    eng::Node* arrow = tray->getArrowPanel()->getChildren()[0];
    EXPECT_FALSE(arrow->isVisible());
    QVDragToRectToolHelper* tool = usableTool();
    ASSERT_NE(tool, nullptr);
    const eng::Vec2 at = worldPosition(tool->getBaseNode());
    eng::input::touchBegan(1, at);
    EXPECT_TRUE(arrow->isVisible()) << "the arrows point at the target while the tool is held";
    // Lifted where it was picked up, so the tool is not dropped on its target and the arrow's
    // state is the thing that changes.
    eng::input::touchEnded(1, at);
    EXPECT_FALSE(arrow->isVisible()) << "let go, they hide";

    const struct {
        const char* operation;
        std::function<void()> call;
    } cases[] = {
        {"pickTool", [this] { level()->pickTool(999); }},
        {"resetTool", [this] { level()->resetTool(999, 0); }},
    };
    for (const auto& c : cases) {
        // Cleared before each call, so a line written by the first operation cannot satisfy the
        // check for the second.
        platform::clearAndroidLog();
        c.call();
        EXPECT_TRUE(
            platform::androidLogContains(eng::kAssertLogTag, std::string("StargazingLayer function:") + c.operation))
            << c.operation << " of a tool that has neither a row nor a place in the tray";
    }
}

TEST_F(Stargazing, AStarWithoutItsNodeIsPassedOverAndTheNightStillEnds)
{
    startSearch(1008);
    // The map's star nodes are named by their number. The second is removed while the first is
    // still being looked for, so the gap is met when the level moves on.
    eng::Node* second = level()->getStarMap()->getChildByName("2");
    ASSERT_NE(second, nullptr);
    second->removeFromParent();
    ASSERT_TRUE(steerToStar());
    slideTo(20);
    platform::clearAndroidLog();
    // After this pause the level looks for star 2, logs that it is missing and goes on to star 3
    // within the same wait.
    wait(2.1f);
    EXPECT_TRUE(platform::androidLogContains(eng::kAssertLogTag, "StargazingLayer function:update"));
    EXPECT_EQ(level()->getStarIndex(), 3) << "the missing second star is passed over";
    EXPECT_TRUE(level()->getSearching());
    ASSERT_TRUE(steerToStar());
    slideTo(5);
    wait(2.1f);
    ASSERT_EQ(level()->getStarIndex(), 4);
    ASSERT_TRUE(steerToStar());
    slideTo(75);
    // Two pauses in a row: 2.1 seconds for the last star to finish and 2.6 for the finish panel to
    // give way to the win.
    wait(2.1f + 2.6f);
    EXPECT_TRUE(congratulationShown());
    EXPECT_TRUE(progress()->isPassedCheckpointID(1008));
}

}  // namespace
