// The tool tray: where the shown tools slide to, groups of six, the marked tool, hint
// arrows, and tools or targets the tables do not know.
#include "Game/GameDefine.h"
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"
#include "engine/Sprite.h"
#include "support/checkpoint_env.h"

namespace {

// Exercises the tray on an opened checkpoint whose layout supplies the target nodes. Tools are
// added by id, slid in with showFunctions, and marked with setFunctionHeartBeat, which enables the
// tool, restores its colour and puts hint arrows at its targets. The waits between the calls
// matter, because positions and callbacks are settled only when the slides have ended. World panel
// tools take a separate path with their own lookup, and they are added before that panel is
// enabled.
class ToolsBar : public checkpoint_test::CheckpointEnv {
protected:
    void SetUp() override
    {
        CheckpointEnv::SetUp();
        cp = open(1004);  // the build-tent layout holds the targets; play has not started
        ASSERT_NE(cp, nullptr);
        tray = cp->toolsBarLayer;
        ASSERT_NE(tray, nullptr);
    }
    // The id must be in the tray: getDragNode returns null for others, and its result is used here
    // without a check.
    eng::Node* icon(int id) const { return tray->getDragNode(id)->getBaseNode(); }
    eng::Vec2 iconWorld(int id) const { return worldPosition(icon(id)); }

    qv::CheckpointBase* cp = nullptr;
    qv::ToolsBarLayer* tray = nullptr;
};

TEST_F(ToolsBar, SlotPositions)
{
    const float s = qv::scale;
    const float w = 320;
    struct Case {
        int count;
        int index;
        float x;
    };
    // The width is cut into count + 1 equal parts, and the slots away from the middle are pushed
    // outwards in proportion to the scale. With three tools on 320 the cuts lie at 80, 160 and
    // 240; the first moves left by 40 * s, the middle one stays, the last moves right by 40 * s.
    const Case cases[] = {
        {1, 0, w / 2},
        {2, 0, w / 3 - 50 * s},
        {2, 1, w / 3 * 2 + 50 * s},
        {3, 0, w / 4 - 40 * s},
        {3, 1, w / 2},
        {3, 2, w / 4 * 3 + 40 * s},
        {6, 0, w / 7 - 50 * s},
        {6, 2, w / 7 * 3 - 10 * s},
        {6, 3, w / 7 * 4 + 10 * s},
        {6, 5, w / 7 * 6 + 50 * s},
        {9, 5, w / 7 * 6 + 50 * s},  // more than six: laid out as six
    };
    for (const Case& c : cases) {
        const eng::Vec2 p = qv::ToolsBarLayer::slotWorldPosition(c.index, c.count, 90);
        EXPECT_NEAR(p.x, c.x, 1e-3) << c.count << " tools, slot " << c.index;
        // Half of the height of 90 passed in, whatever the slot or the count.
        EXPECT_FLOAT_EQ(p.y, 45);
    }
}

TEST_F(ToolsBar, ThreeToolsSlideInMarkedOneAtATime)
{
    int entered = 0;
    // The order 3, 2, 4 tells two rules apart: the colour depends on which tool was added first,
    // the slot on the lowest id. Adding them in ascending order would hide a mix-up.
    for (int id : {3, 2, 4}) ASSERT_NE(tray->addFunction(id, nullptr), nullptr);
    EXPECT_FALSE(icon(2)->isVisible());
    EXPECT_EQ(icon(3)->getColor(), eng::Color3B::WHITE) << "the first added keeps its colour";
    EXPECT_EQ(icon(2)->getColor(), eng::Color3B::BLACK);
    EXPECT_FALSE(tray->getDragNode(3)->getBEnable());
    tray->showFunctions([&] { ++entered; });
    wait(0.8f);
    EXPECT_EQ(entered, 1);
    // Ascending ids take the slots from the left.
    EXPECT_NEAR(iconWorld(2).x, 80 - 40 * qv::scale, 1e-3);
    EXPECT_NEAR(iconWorld(3).x, 160, 1e-3);
    EXPECT_NEAR(iconWorld(4).x, 240 + 40 * qv::scale, 1e-3);
    // The stored origin has to be the slot reached by the slide, not the place where the icon
    // waited before it.
    EXPECT_EQ(tray->getDragNode(2)->getOriginPosition(), icon(2)->getPosition());

    tray->setFunctionHeartBeat(2, nullptr, true);
    EXPECT_TRUE(tray->getDragNode(2)->getBEnable());
    EXPECT_EQ(icon(2)->getColor(), eng::Color3B::WHITE);
    ASSERT_EQ(tray->getArrowPanel()->getChildrenCount(), 1u);
    eng::Node* arrow = tray->getArrowPanel()->getChildren()[0];
    // An arrow carries the name of the target it points to, which is how the checks here tell
    // whose arrow it is. It starts hidden until arrowVisible turns it on.
    EXPECT_EQ(arrow->getName(), "SpriteHocker2");
    EXPECT_FALSE(arrow->isVisible());
    tray->arrowVisible(true, nullptr);
    EXPECT_TRUE(arrow->isVisible());

    tray->setFunctionHeartBeat(3, nullptr, true);
    EXPECT_EQ(tray->getArrowPanel()->getChildrenCount(), 1u) << "arrows wait until the panel is empty";
    tray->removeArrow(find("SpriteHocker2"));
    // Marking tool 3 while the old arrow was there added none, and emptying the panel does not
    // make up for it, so the tool is marked a second time.
    tray->setFunctionHeartBeat(3, nullptr, true);
    ASSERT_EQ(tray->getArrowPanel()->getChildrenCount(), 1u);
    EXPECT_EQ(tray->getArrowPanel()->getChildren()[0]->getName(), "SpriteHocker3");
    tray->setFunctionHeartBeat(77, nullptr, true);  // not in the tray: nothing
}

TEST_F(ToolsBar, SevenToolsComeInGroupsOfSix)
{
    int entered = 0, removed = 0;
    // Ids 13 to 18 fill the first group of six, and 19 has to wait for the next one.
    for (int id = 13; id <= 19; ++id) tray->addFunction(id, nullptr);
    tray->showFunctions([&] { ++entered; });
    wait(1.5f);
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(icon(19)->isVisible()) << "only the six lowest ids";
    EXPECT_TRUE(icon(18)->isVisible());

    // This callback is stored in the tray for groups that come in later; the one given to
    // showFunctions above served the first group. Both raise the same counter, so it goes from 1
    // to 2.
    tray->setEnterFinishCallback([&] { ++entered; });
    // Removing takes out only the group on show. As tool 19 is left, the tray brings it in instead
    // of calling back, and removed stays 0 until a later removal empties the tray.
    tray->removeFunctions([&] { ++removed; });
    wait(1.0f);
    ASSERT_EQ(tray->getTools().size(), 1u);
    EXPECT_EQ(tray->getTools().begin()->first, 19);
    wait(1.0f);
    EXPECT_TRUE(icon(19)->isVisible());
    // The slot is worked out from the size of the group now shown, one, and not from the seven
    // tools added: 320 / 2 = 160.
    EXPECT_NEAR(iconWorld(19).x, 160, 1e-3) << "alone in the middle slot";
    EXPECT_EQ(entered, 2) << "the stored enter callback brought it in";
    EXPECT_EQ(removed, 0);

    tray->removeFunctions([&] { ++removed; });
    wait(0.5f);
    EXPECT_TRUE(tray->getTools().empty());
    EXPECT_EQ(removed, 1);
    tray->removeFunctions([&] { ++removed; });
    EXPECT_EQ(removed, 2) << "an empty tray calls back at once";
}

TEST_F(ToolsBar, UnknownToolsAndTargetsAreSkipped)
{
    EXPECT_EQ(tray->addFunction(999, nullptr), nullptr) << "no tool row: no slot";
    EXPECT_TRUE(tray->getTools().empty());

    // Targets are resolved by name while the tool is being added, so the node must be renamed
    // before that call. The name that is not found leaves a null in its place, and the third
    // target keeps its index.
    find("SpriteNailOut2")->setName("renamed");  // a target name the layout lacks
    QVDragToRectToolHelper* hammer = tray->addFunction(26, nullptr);
    ASSERT_NE(hammer, nullptr);
    EXPECT_EQ(hammer->getEndRectNodes(),
              (std::vector<eng::Node*>{find("SpriteNailOut1"), nullptr, find("SpriteNailOut3")}));
    qv::FunctionData* row = qv::DataManager::getInstance()->getFunciontDataTable()->getFunctionData(27);
    const std::string kept = row->getEndNodeRoot();
    row->setEndNodeRoot("NoSuchPanel");
    QVDragToRectToolHelper* lost = tray->addFunction(27, nullptr);
    // The row belongs to the shared tool table, so its root is put back as soon as addFunction has
    // read it.
    row->setEndNodeRoot(kept);
    ASSERT_NE(lost, nullptr);
    // A missing root still gives one null entry per target name, not an empty list.
    EXPECT_EQ(lost->getEndRectNodes(), (std::vector<eng::Node*>{nullptr}));

    tray->showFunctions(nullptr);
    wait(1.0f);
    tray->setFunctionHeartBeat(26, nullptr, true);
    EXPECT_EQ(tray->getArrowPanel()->getChildrenCount(), 2u) << "arrows for the targets found";
    // The third target is chosen on purpose: matching has to step over the null in the middle to
    // get to it.
    drag(hammer, find("SpriteNailOut3"));
    EXPECT_TRUE(hammer->bBusy) << "the target after the missing one still matches";
}

TEST_F(ToolsBar, BarBackground)
{
    EXPECT_EQ(tray->getToolsBarBGName(), "Images/ui/common/framework/bar_bg.png");
    tray->setToolsBarBG("Images/ui/common/framework/tool_bg.png", true);
    eng::Node* bar = find("SpriteBarBG");
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(tray->getToolsBarBGName(), "Images/ui/common/framework/tool_bg.png");
    EXPECT_FLOAT_EQ(bar->getScaleX(), 320.0f / 110.0f);
    tray->setToolsBarBG("", false);
    EXPECT_FALSE(bar->isVisible());
}

// Tools placed straight into the scene: added while the panel is hidden, then enabled with
// direction arrows at their targets, re-targeted, dragged and removed.
TEST_F(ToolsBar, WorldPanelTools)
{
    eng::Node* panel = tray->getWorldPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(tray->addFunctionToWorldPanel(999, eng::Vec2(10, 10)), nullptr) << "no tool row";
    // Added while the panel is still hidden, since enabling it closes it to new tools, as the
    // refusal of tool 3 below shows.
    QVDragToRectToolHelper* tool = tray->addFunctionToWorldPanel(2, eng::Vec2(100, 150));
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tray->addFunctionToWorldPanel(2, eng::Vec2(0, 0)), tool) << "one tool per id";
    EXPECT_EQ(tray->getWorldDragNode(2), tool);
    EXPECT_EQ(tray->getDragNode(2), nullptr) << "the tray itself stays empty";
    EXPECT_EQ(tool->getBaseNode()->getParent(), panel);
    EXPECT_EQ(tool->getBaseNode()->getName(), "Function2");
    EXPECT_EQ(tool->getEndRectNodes(), (std::vector<eng::Node*>{find("SpriteHocker2")}));
    EXPECT_FALSE(tool->getBEnable());

    tray->enableWorldPanel(eng::Size(200, 100), 0.5f);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FLOAT_EQ(panel->getScale(), 0.5f);
    EXPECT_EQ(panel->getContentSize(), eng::Size(200, 100));
    EXPECT_EQ(tray->addFunctionToWorldPanel(3, eng::Vec2(10, 10)), nullptr) << "the panel is in use";
    // Takes back the 0.5 so that the arrows and the drag below are tested at normal size.
    panel->setScale(1.0f);

    tray->setWorldFunctionEnable(2);
    EXPECT_TRUE(tool->getBEnable());
    ASSERT_EQ(tool->getArrows().size(), 1u);
    // Unlike the tray's arrows, which are collected in the arrow panel, a world tool's arrow hangs
    // on the target itself.
    EXPECT_EQ(tool->getArrows()[0]->getParent(), find("SpriteHocker2"));
    tray->worldPanelArrowVisible(false);
    EXPECT_FALSE(tool->getArrows()[0]->isVisible());
    tray->scaleArrow(1.5f);
    EXPECT_FLOAT_EQ(tool->getArrows()[0]->getScale(), 1.5f);

    // The first id names the tool, the second the table row whose targets it takes over: tool 2
    // now aims at SpriteHocker4 in place of SpriteHocker2.
    tray->changeFunctionEndRect(2, 4);
    EXPECT_EQ(tool->getEndRectNodes(), (std::vector<eng::Node*>{find("SpriteHocker4")}));
    tray->changeFunctionEndRect(2, 999);  // no such row: targets kept
    EXPECT_EQ(tool->getEndRectNodes(), (std::vector<eng::Node*>{find("SpriteHocker4")}));
    // Records each match as tool number and target. It lives on the stack and the tool is given
    // its address, so it has to outlast the tool's use of it.
    struct Matches : DragToRectToolDelegateHelper {
        void toolMatch(int no, eng::Node* end) override { seen.emplace_back(no, end); }
        std::vector<std::pair<int, eng::Node*>> seen;
    } matches;
    tool->setDelegate(&matches);
    drag(tool, find("SpriteHocker4"));
    // The number reported is the tool's own, 2, although its target came from row 4.
    EXPECT_EQ(matches.seen, (std::vector<std::pair<int, eng::Node*>>{{2, find("SpriteHocker4")}}));

    // Keeps the tool alive past its removal, so that its base node can still be asked for a
    // parent. The release below balances it.
    tool->retain();
    tray->removeFunctionFromWorldPanel(2);
    EXPECT_EQ(tray->getWorldDragNode(2), nullptr);
    EXPECT_EQ(tool->getBaseNode()->getParent(), nullptr);
    tool->release();
    tray->removeFunctionFromWorldPanel(2);  // already gone: nothing
}

TEST_F(ToolsBar, BlinkStarLeavesTheMarkedTool)
{
    ASSERT_NE(tray->addFunction(2, nullptr), nullptr);
    tray->showFunctions(nullptr);
    wait(1.0f);
    tray->setFunctionHeartBeat(2, nullptr, true);
    eng::Node* star = icon(2)->getChildByName("BlinkStar");
    ASSERT_NE(star, nullptr);
    tray->blinkStarCallBack(icon(2));  // not a star: stays
    EXPECT_NE(icon(2)->getParent(), nullptr);
    tray->removeBlinkStar(2);
    EXPECT_EQ(icon(2)->getChildByName("BlinkStar"), nullptr);
    // Marking again makes a new star, needed because the callback is the second way to remove one
    // and the first star is gone.
    tray->setFunctionHeartBeat(2, nullptr, true);
    tray->blinkStarCallBack(icon(2)->getChildByName("BlinkStar"));
    EXPECT_EQ(icon(2)->getChildByName("BlinkStar"), nullptr);
    tray->removeBlinkStar(77);  // not a tool: nothing
}

}  // namespace

// The drag helper finds a tool's normal icon in the game's tool table (the data manager hands
// the table to the helpers, which sit below the game).
TEST_F(ToolsBar, ResetNormalIconComesFromTheToolTable)
{
    // The sprite starts with the picture of another tool, so a change to dzp_icon_2 can only come
    // from looking up number 2. The helper is made outside the tray and has just its number to go
    // by.
    auto* sprite = eng::Sprite::create("Images/ui/dzp/icon/dzp_icon_1.png");
    cp->addChild(sprite);
    QVDragToRectToolHelper* helper = QVDragToRectToolHelper::createWithBaseNode(sprite);
    ASSERT_NE(helper, nullptr);
    helper->setNo(2);
    helper->resetNormalIcon();
    EXPECT_EQ("Images/ui/dzp/icon/dzp_icon_2.png", sprite->getTextureFileName());
    helper->setNo(999);  // no such tool: the icon stays
    helper->resetNormalIcon();
    EXPECT_EQ("Images/ui/dzp/icon/dzp_icon_2.png", sprite->getTextureFileName());
}
