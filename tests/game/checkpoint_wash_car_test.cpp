// The wash-car checkpoint played as a player plays it on the packaged sample assets: the light
// comes on, every spot tool is swept over its spots, the marks are sprayed red then blue, the
// screws, the chain and both tyres follow, and the level is won. Also the pass rules: a spot
// counts once, only inside the tool's rectangle, red before blue, and a row with fewer spots
// than its pass asks for finishes at the spots it has.
#include <algorithm>

#include "Game/Checkpoint/WashCar/WashCarLayer.h"
#include "Game/GameDefine.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "support/checkpoint_env.h"

namespace {

class WashCar : public checkpoint_test::CheckpointEnv {
protected:
    qv::WashCarLayer* level() const
    {
        qv::CheckpointBase* cp = checkpoint();
        return cp != nullptr ? dynamic_cast<qv::WashCarLayer*>(cp->getLevelLayer()) : nullptr;
    }
    void startPlay()
    {
        ASSERT_NE(open(1016), nullptr);
        ASSERT_NE(level(), nullptr);
        leaveIntro();
        wait(2.6f);  // the start layer's fade
        wait(1.0f);  // the light comes on
        wait(1.0f);  // the first tools slide in
    }
    // Where the finger holds the icon so that the spot's centre lies in the tool's rectangle.
    static eng::Vec2 offsetFor(int id)
    {
        switch (id) {
            case 501:
            case 502: return eng::Vec2(24, 24);
            case 503:
            case 504: return eng::Vec2(30, -6);
            case 507: return eng::Vec2(32, 6);
            default: return eng::Vec2();
        }
    }
    // One stroke of a tool over the given targets (all of its targets when empty).
    void sweep(QVDragToRectToolHelper* tool, std::vector<eng::Node*> targets = {})
    {
        if (targets.empty()) targets = tool->getEndRectNodes();
        const eng::Vec2 offset = offsetFor(tool->getNo());
        eng::Vec2 at = worldPosition(tool->getBaseNode());
        eng::input::touchBegan(1, at);
        for (eng::Node* target : targets) {
            const auto& done = level()->getDoneNodes();
            if (target == nullptr || std::find(done.begin(), done.end(), target) != done.end()) continue;
            at = worldPosition(target) - offset;
            eng::input::touchMoved(1, at);
        }
        eng::input::touchEnded(1, at);
        wait(0.5f);  // the icon glides home
    }
    // Plays until the result screen shows; the tool ids in the order they were used.
    std::vector<int> playToTheEnd()
    {
        std::vector<int> used;
        for (int guard = 0; guard < 200 && !congratulationShown(); ++guard) {
            QVDragToRectToolHelper* tool = usableTool();
            if (tool == nullptr) {
                wait(0.5f);
                continue;
            }
            used.push_back(tool->getNo());
            sweep(tool);
            wait(2.0f);
        }
        return used;
    }
    static eng::Node* spot(const std::string& name) { return find(name); }
};

TEST_F(WashCar, WholeLevelFromTheLightToTheWin)
{
    qv::CheckpointBase* cp = nullptr;
    ASSERT_NE(cp = open(1016), nullptr);
    eng::ui::Button* more = cp->commonUILayer->getMoreButton();
    const float moreY = more->getPositionY();
    leaveIntro();
    wait(2.6f);
    EXPECT_TRUE(find("BlackPanel")->isVisible()) << "dark garage first";
    EXPECT_FLOAT_EQ(more->getPositionY(), moreY + 75 * qv::scale);
    wait(1.0f);
    EXPECT_FALSE(find("BlackPanel")->isVisible());
    EXPECT_TRUE(find("deng_light")->isVisible());
    EXPECT_FALSE(find("deng")->isVisible());
    wait(1.0f);
    ASSERT_NE(cp->toolsBarLayer->getDragNode(501), nullptr);
    EXPECT_EQ(level()->getStatus(), 1);

    const std::vector<int> used = playToTheEnd();
    ASSERT_TRUE(congratulationShown());
    EXPECT_TRUE(progress()->isPassedCheckpointID(1016));
    EXPECT_TRUE(level()->isEnded());
    // every tool in the order of the three statuses, the gun and the tyres twice
    const std::vector<int> expected = {501, 502, 503, 501, 504, 505, 505, 506, 507, 508, 508,
                                       509, 510, 510, 510, 510, 511, 511, 512, 512, 511, 511};
    EXPECT_EQ(used, expected);
    EXPECT_EQ(level()->getSprayedNames().size(), 18u);
    EXPECT_TRUE(find("luosi1")->isVisible()) << "screwed back in";
    EXPECT_TRUE(find("luosi2")->isVisible());
    EXPECT_TRUE(find("newLuntai_back")->isVisible()) << "new tyres on";
    EXPECT_TRUE(find("newLuntai_front")->isVisible());
    EXPECT_EQ(effects("sound/crowd_happy.mp3"), 1u);

    // The level has ended: a late drop changes nothing.
    const std::size_t done = level()->getDoneNodes().size();
    level()->toolMatch(511, find("cz_back"));
    level()->toolMatch(501, find("s1"));
    EXPECT_EQ(level()->getDoneNodes().size(), done);
}

TEST_F(WashCar, SpotsCountOnceOnlyInsideTheToolsRectangleAndAcrossReleases)
{
    startPlay();
    QVDragToRectToolHelper* gun = checkpoint()->toolsBarLayer->getDragNode(501);
    ASSERT_NE(gun, nullptr);
    eng::Node* s1 = spot("s1");
    const auto& done = level()->getDoneNodes();
    // The icon's anchor on the spot's centre: the spot is not up and right of the icon.
    eng::input::touchBegan(1, worldPosition(gun->getBaseNode()));
    eng::input::touchMoved(1, worldPosition(s1) + eng::Vec2(20, 20));
    EXPECT_TRUE(done.empty());
    eng::input::touchMoved(1, worldPosition(s1) - eng::Vec2(24, 24));
    ASSERT_FALSE(done.empty());
    EXPECT_NE(std::find(done.begin(), done.end(), s1), done.end());
    const std::size_t counted = done.size();
    eng::input::touchMoved(1, worldPosition(s1) - eng::Vec2(25, 23));
    EXPECT_EQ(done.size(), counted) << "a spot counts once";
    eng::input::touchEnded(1, worldPosition(s1));
    wait(0.5f);
    EXPECT_EQ(done.size(), counted) << "releasing keeps the count";
    EXPECT_TRUE(s1->isVisible());

    // Bubbles are no water drops on the first pass.
    sweep(gun, {spot("pp20"), spot("pp21")});
    for (eng::Node* n : done) EXPECT_EQ(n->getName()[0], 's') << n->getName();
    wait(0.5f);
    sweep(gun);
    EXPECT_TRUE(gun->bBusy) << "the 27th drop ends the pass";
    EXPECT_TRUE(done.empty());
    wait(1.0f);
    EXPECT_TRUE(find("shuizi")->isVisible());
    EXPECT_TRUE(checkpoint()->toolsBarLayer->getDragNode(502)->getBEnable()) << "the soap is next";
}

TEST_F(WashCar, RedMarksBeforeBlueOnes)
{
    startPlay();
    level()->refreshBackSpaData(2, false);
    wait(1.5f);
    QVDragToRectToolHelper* can = checkpoint()->toolsBarLayer->getDragNode(505);
    ASSERT_NE(can, nullptr);
    ASSERT_TRUE(can->getBEnable());
    sweep(can, {spot("l1"), spot("l2")});
    EXPECT_TRUE(level()->getDoneNodes().empty()) << "blue waits for the red marks";
    EXPECT_TRUE(level()->getIsSprayRed());
    std::vector<eng::Node*> red;
    for (int k = 1; k <= 6; ++k) red.push_back(spot("h" + std::to_string(k)));
    sweep(can, red);
    EXPECT_FALSE(level()->getIsSprayRed());
    EXPECT_TRUE(level()->getDoneNodes().empty());
    EXPECT_FALSE(can->bBusy) << "the can stays in hand for the blue marks";
    wait(1.0f);
    sweep(can, {spot("l1")});
    EXPECT_EQ(level()->getDoneNodes().size(), 1u);
    EXPECT_EQ(level()->getSprayedNames(), (std::vector<std::string>{"h1", "h2", "h3", "h4", "h5", "h6", "l1"}));
}

TEST_F(WashCar, APassNeedingMoreSpotsThanExistEndsAtTheSpotsThatExist)
{
    ASSERT_NE(open(1016), nullptr);
    // Only ten water drops in this garage: the first pass asks for more than 26.
    for (int k = 11; find("s" + std::to_string(k)) != nullptr; ++k) find("s" + std::to_string(k))->removeFromParent();
    leaveIntro();
    wait(4.6f);
    QVDragToRectToolHelper* gun = checkpoint()->toolsBarLayer->getDragNode(501);
    ASSERT_NE(gun, nullptr);
    eng::clearCapturedLog();
    std::vector<eng::Node*> drops;
    for (int k = 1; k <= 10; ++k) drops.push_back(spot("s" + std::to_string(k)));
    sweep(gun, drops);
    EXPECT_TRUE(gun->bBusy) << "the pass is over after the ten drops";
    wait(1.0f);
    EXPECT_TRUE(checkpoint()->toolsBarLayer->getDragNode(502)->getBEnable());
    EXPECT_TRUE(eng::logContains("27 wanted, only 10 exist"));
}

TEST_F(WashCar, ScrewsAndTyresGoInTheirOrder)
{
    startPlay();
    level()->refreshBackSpaData(3, false);
    wait(1.5f);
    qv::ToolsBarLayer* tray = checkpoint()->toolsBarLayer;
    sweep(tray->getDragNode(509));
    wait(1.5f);
    EXPECT_TRUE(find("lianzi")->isVisible());
    QVDragToRectToolHelper* screw = tray->getDragNode(510);
    ASSERT_TRUE(screw->getBEnable());
    sweep(screw, {find("luosi2")});
    EXPECT_EQ(level()->getScrewPhase(), 1) << "the first screw goes in first";
    sweep(screw, {find("luosi1")});
    wait(1.6f);
    EXPECT_EQ(level()->getScrewPhase(), 2);
    sweep(screw, {find("luosi1")});
    wait(2.0f);
    EXPECT_EQ(level()->getScrewPhase(), 3);
    for (int phase = 3; phase <= 4; ++phase) {
        sweep(screw, {find("luosi2")});
        wait(2.0f);
    }
    EXPECT_EQ(level()->getScrewPhase(), 5);
    QVDragToRectToolHelper* wrench = tray->getDragNode(511);
    ASSERT_TRUE(wrench->getBEnable());
    sweep(wrench, {find("cz_front")});
    EXPECT_TRUE(level()->getDoneNodes().empty()) << "the back tyre first";
    sweep(wrench, {find("cz_back")});
    EXPECT_EQ(level()->getDoneNodes().size(), 1u);
    wait(2.0f);
    sweep(wrench, {find("cz_front")});
    wait(2.0f);
    EXPECT_FALSE(level()->getHasNewTyres());
    EXPECT_TRUE(tray->getDragNode(512)->getBEnable());
    EXPECT_FALSE(checkpoint()->isFinished());
}

TEST_F(WashCar, AReplayStartsCleanWithNothingLeftOnTheTray)
{
    ASSERT_NE(open(1016), nullptr);
    eng::ui::Button* more = checkpoint()->commonUILayer->getMoreButton();
    const float moreY = more->getPositionY();
    leaveIntro();
    wait(4.6f);
    level()->refreshBackSpaData(2, false);
    wait(1.5f);
    qv::ToolsBarLayer* tray = checkpoint()->toolsBarLayer;
    ASSERT_NE(tray->getDragNode(506), nullptr);
    const std::string chainImage = "Images/ui/xc/icon/xc_icon_506_d.png";
    auto chainsOnTray = [&] {
        int n = 0;
        for (eng::Node* child : tray->getToolsPanel()->getChildren()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(child);
            n += sprite != nullptr && sprite->getTextureFileName() == chainImage;
        }
        return n;
    };
    level()->pickTool(506);  // the chain is laid on the tray while it is held
    EXPECT_EQ(chainsOnTray(), 1);
    checkpoint()->finishGame(true);
    wait(1.1f);
    ASSERT_TRUE(eng::input::tapNode("Button_next"));
    wait(2.5f);
    ASSERT_TRUE(eng::input::tapNode("spineRetry"));
    EXPECT_EQ(chainsOnTray(), 0) << "the old level took its chain with it";
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->getStatus(), 0);
    EXPECT_FALSE(level()->isEnded());
    leaveIntro();
    wait(4.6f);
    EXPECT_FLOAT_EQ(more->getPositionY(), moreY + 75 * qv::scale) << "moved up once, not twice";
    EXPECT_EQ(level()->getStatus(), 1);
    EXPECT_TRUE(level()->getDoneNodes().empty());
    ASSERT_NE(tray->getDragNode(501), nullptr);
    EXPECT_TRUE(tray->getDragNode(501)->getBEnable());
}

// Every spot pass ends exactly at its count, one spot short it goes on, and its end opens the
// next tool: water drops more than 26, soap more than 39, brush 45, rinse 45 "p" names only,
// towel more than 26 (then status 2), red 6 then blue 12 "l" names only, chain 56, polish 56.
// The layout has more spots than each pass counts, so a higher count would be seen waiting.
TEST_F(WashCar, EachSpotPassEndsAtItsCountAndOpensTheNextTool)
{
    startPlay();
    qv::ToolsBarLayer* tray = checkpoint()->toolsBarLayer;
    // The icon held where the spot lies in the tool's rectangle, as the tray's helper reports it.
    auto countOne = [&](int id, const std::string& name) {
        QVDragToRectToolHelper* tool = tray->getDragNode(id);
        eng::Node* icon = tool->getBaseNode();
        icon->setPosition(icon->getParent()->convertToNodeSpace(worldPosition(spot(name)) - offsetFor(id)));
        level()->toolMatch(id, spot(name));
    };
    struct Pass {
        int id;
        const char* prefix;
        int count;  // the spot that ends the pass
        int next;   // the tool it opens (0: the status changes)
    };
    const Pass status1[] = {
        {501, "s", 27, 502}, {502, "pp", 40, 503}, {503, "pp", 45, 501}, {501, "pp", 45, 504}, {504, "s", 27, 0}};
    const Pass status2[] = {{505, "h", 6, 505}, {505, "l", 12, 506}, {506, "w", 56, 507}, {507, "w", 56, 0}};
    auto play = [&](const Pass& pass, const char* notCounted) {
        SCOPED_TRACE(std::to_string(pass.id) + " " + pass.prefix);
        ASSERT_NE(tray->getDragNode(pass.id), nullptr);
        level()->pickTool(pass.id);
        if (notCounted != nullptr) {
            countOne(pass.id, notCounted);
            EXPECT_TRUE(level()->getDoneNodes().empty()) << notCounted << " is not counted by this pass";
        }
        for (int k = 1; k < pass.count; ++k) countOne(pass.id, pass.prefix + std::to_string(k));
        EXPECT_EQ(static_cast<int>(level()->getDoneNodes().size()), pass.count - 1);
        EXPECT_FALSE(tray->getDragNode(pass.id)->bBusy) << "one spot short: the pass goes on";
        countOne(pass.id, pass.prefix + std::to_string(pass.count));
        EXPECT_TRUE(level()->getDoneNodes().empty()) << "the pass ends at spot " << pass.count;
        level()->resetTool(pass.id, 0);
        wait(1.0f);  // the icon glides home
        if (pass.next != 0) {
            EXPECT_TRUE(tray->getDragNode(pass.next)->getBEnable()) << "opens " << pass.next;
            EXPECT_FALSE(tray->getDragNode(pass.next)->bBusy);
        }
    };
    play(status1[0], "pp1");
    EXPECT_TRUE(tray->getDragNode(501)->bBusy);
    play(status1[1], nullptr);
    play(status1[2], nullptr);
    EXPECT_TRUE(level()->getIsRinsing());
    play(status1[3], "s1");
    play(status1[4], nullptr);
    EXPECT_EQ(level()->getStatus(), 2);
    wait(1.5f);  // the status-2 tools slide in
    EXPECT_TRUE(tray->getDragNode(505)->getBEnable());
    play(status2[0], "l1");
    EXPECT_FALSE(level()->getIsSprayRed());
    play(status2[1], "h7");
    play(status2[2], nullptr);
    play(status2[3], nullptr);
    wait(1.0f);
    EXPECT_TRUE(tray->getDragNode(508)->getBEnable()) << "the sparkles open the screw gun";
    EXPECT_EQ(level()->getStatus(), 2);
}

// The bubble helpers work only while the soap gun is held, on an end node in the rectangle
// beside it where the foam lands (the one its pass counts in), fading over 0.4 s.
TEST_F(WashCar, BubblesFadeOnlyBesideTheHeldSoapGun)
{
    startPlay();
    QVDragToRectToolHelper* soap = checkpoint()->toolsBarLayer->getDragNode(502);
    ASSERT_NE(soap, nullptr);
    eng::Node* bubble = spot("pp1");
    eng::Node* icon = soap->getBaseNode();
    EXPECT_FALSE(level()->showBubble(bubble)) << "no gun in hand";
    level()->pickTool(502);
    const eng::Rect rect = level()->toolRect(502, icon);
    auto placeAt = [&](const eng::Vec2& inIconParent) {
        bubble->setPosition(
            bubble->getParent()->convertToNodeSpace(icon->getParent()->convertToWorldSpace(inIconParent)));
    };
    placeAt(eng::Vec2(rect.getMinX() - 5, rect.getMidY()));
    EXPECT_FALSE(level()->showBubble(bubble)) << "left of the rectangle";
    placeAt(eng::Vec2(rect.getMidX(), rect.getMidY()));
    bubble->setVisible(false);
    ASSERT_TRUE(level()->showBubble(bubble));
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->getOpacity(), 0);
    wait(0.3f);
    EXPECT_LT(bubble->getOpacity(), 255);
    wait(0.15f);
    EXPECT_EQ(bubble->getOpacity(), 255) << "faded in over 0.4 s";
    ASSERT_TRUE(level()->hideBubble(bubble));
    wait(0.3f);
    EXPECT_GT(bubble->getOpacity(), 0);
    wait(0.15f);
    EXPECT_EQ(bubble->getOpacity(), 0) << "faded out over 0.4 s";
    level()->resetTool(502, 0);
    EXPECT_FALSE(level()->hideBubble(bubble)) << "the gun is put down";
}

// The screw gun takes out the screw it is dropped on, in either order; the other stays in
// until its own drop, and the hint's arrows point at what is left.
class WashCarScrews : public WashCar, public ::testing::WithParamInterface<bool> {};

TEST_P(WashCarScrews, TheGunTakesOutTheScrewUnderTheDrop)
{
    const bool rightFirst = GetParam();
    startPlay();
    level()->refreshBackSpaData(2, false);
    wait(1.5f);
    qv::ToolsBarLayer* tray = checkpoint()->toolsBarLayer;
    tray->removeArrow(nullptr);  // as after the polish: the gun's own arrows come with its pulse
    tray->setFunctionHeartBeat(508, nullptr, true);
    QVDragToRectToolHelper* gun = tray->getDragNode(508);
    ASSERT_NE(gun, nullptr);
    eng::Node* first = find(rightFirst ? "luosi2" : "luosi1");
    eng::Node* second = find(rightFirst ? "luosi1" : "luosi2");
    auto shownArrows = [tray] {
        std::vector<std::string> names;
        for (eng::Node* arrow : tray->getArrowPanel()->getChildren()) {
            if (arrow->isVisible()) names.push_back(arrow->getName());
        }
        return names;
    };
    sweep(gun, {first});
    EXPECT_TRUE(find(rightFirst ? "qiang2" : "qiang1")->isVisible()) << "the gun at that screw runs";
    EXPECT_FALSE(find(rightFirst ? "qiang1" : "qiang2")->isVisible());
    wait(2.0f);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible()) << "the other screw stays in";
    EXPECT_EQ(level()->getStatus(), 2);
    EXPECT_FALSE(gun->bBusy);
    sweep(gun, {first});
    EXPECT_EQ(level()->getDoneNodes().size(), 1u) << "a screw already out is refused";
    level()->pickTool(508);
    EXPECT_EQ(shownArrows(), (std::vector<std::string>{second->getName()})) << "the hint points at the screw left";
    level()->resetTool(508, 0);
    sweep(gun, {second});
    wait(2.0f);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(level()->getStatus(), 3) << "both out: the chain comes next";
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, WashCarScrews, ::testing::Bool());

}  // namespace
