/*
 * Builds node trees from small JSON layouts written as assets, then checks their types,
 * properties, callbacks and log messages. The main layout names a custom class, which leads the
 * loader to the reader registered here; that reader makes the layer, and the layer hands out
 * callbacks for the names its buttons carry. One entry of that layout pulls in a second file. The
 * later tests write their own files to try damaged input, inclusion cycles and the node bound.
 */
#include "EngineFixture.h"

using namespace eng;
using engtest::EngineTest;

namespace {

// A game-style layer made from a layout, with its companion reader.
class MenuLayer : public Layer, public LayoutCallbackOwner {
public:
    ENG_CREATE_FUNC(MenuLayer)
    std::function<void(Ref*)> onLocateClickCallback(const std::string& name) override
    {
        // The callback captures this, so it is valid only while the layer lives. An empty function
        // for any other name means there is nothing to bind.
        if (name == "onPlay") return [this](Ref*) { ++plays; };
        return {};
    }
    std::function<void(Ref*, ui::TouchEventType)> onLocateTouchCallback(const std::string& name) override
    {
        // Every phase is stored in the order it arrives, so a test can compare the whole sequence
        // of a touch.
        if (name == "onDrag") return [this](Ref*, ui::TouchEventType t) { touches.push_back(t); };
        return {};
    }
    int plays = 0;
    std::vector<ui::TouchEventType> touches;
};

// The loader looks a reader up by the custom class name with "Reader" added, so MenuLayer in a
// layout leads to this class.
class MenuLayerReader : public NodeReader {
public:
    static MenuLayerReader* getInstance()
    {
        // One shared reader, built on the first call and kept until the program ends, so the
        // pointer handed out stays valid.
        static MenuLayerReader r;
        return &r;
    }
    Node* createNodeWithRecord(const LayoutRecord& record) override
    {
        MenuLayer* l = MenuLayer::create();
        applyNodeProperties(l, record);
        return l;
    }
};

// Runs during static initialisation, before any test starts. It passes the address of getInstance
// and not a reader, and SetUp asserts the result.
const bool registered = registerLayoutReader("MenuLayerReader", &MenuLayerReader::getInstance);

// The children each set up a case: bg has a negative z, unknownName matches no branch in
// MenuLayer, FancyThing is not a known type, spin is a key without a field of its own, and slot
// takes its content from another file. Changing a name, size or position here means changing the
// checks below.
const char* kMenu = R"({
  "type": "Layout", "version": 1,
  "root": {"type": "Layer", "customClass": "MenuLayer", "name": "root", "size": [320, 480],
    "children": [
      {"type": "Sprite", "name": "bg", "image": "Images/bg.png", "position": [160, 240], "z": -1},
      {"type": "Button", "name": "play", "image": "Images/btn.png", "position": [160, 100],
       "callbackType": "Click", "callbackName": "onPlay", "tag": 12},
      {"type": "Button", "name": "drag", "image": "Images/btn.png", "position": [50, 50],
       "callbackType": "Touch", "callbackName": "onDrag"},
      {"type": "Button", "name": "nobody", "image": "Images/btn.png", "position": [300, 300],
       "callbackType": "Click", "callbackName": "unknownName"},
      {"type": "FancyThing", "name": "mystery", "anchor": [0.5, 0.5], "scale": [2, 3],
       "rotation": 45, "visible": false, "opacity": 100, "color": [1, 2, 3], "spin": 7,
       "children": [{"type": "Text", "name": "label", "text": "Hi", "fontSize": 12}]},
      {"type": "Node", "name": "slot", "file": "Ccs/Part.csb", "position": [5, 6]}
    ]},
  "animations": []
})";

// The root is called part on purpose: once included, it must be found under the including record's
// name, slot.
const char* kPart = R"({"root": {"type": "ImageView", "name": "part", "image": "Images/btn.png",
  "children": [{"type": "Node", "name": "partKid"}]}})";

class LayoutTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_TRUE(registered);
        // The image sizes matter: the records for bg and play give no size, so the tests expect
        // 320x480 and 100x40 from the images themselves.
        asset("Images/bg.png", engtest::pngBytes(320, 480));
        asset("Images/btn.png", engtest::pngBytes(100, 40));
        asset("Ccs/Menu.csb", kMenu);
        asset("Ccs/Part.csb", kPart);
        Scene* s = Scene::create();
        Director::getInstance()->runWithScene(s);
        steps(1);
        scene = s;
    }
    // A plain pointer that is not retained here; the scene is the one handed to the director.
    Scene* scene = nullptr;
};

TEST_F(LayoutTest, BuildsTheTreeWithTheRegisteredReader)
{
    Node* root = LayoutLoader::createNode("Ccs/Menu.csb");
    ASSERT_NE(root, nullptr);
    // The record's type is only Layer, so this cast succeeds because the registered reader made
    // the node.
    auto* menu = dynamic_cast<MenuLayer*>(root);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getContentSize(), Size(320, 480));
    ASSERT_EQ(root->getChildrenCount(), 6u);
    EXPECT_EQ(root->getChildren()[0]->getName(), "bg") << "z -1 sorts first";
    auto* bg = dynamic_cast<Sprite*>(root->getChildByName("bg"));
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getContentSize(), Size(320, 480));
    EXPECT_EQ(bg->getTextureFileName(), "Images/bg.png");
    // Looking it up by tag also proves that the tag of 12 was applied.
    auto* play = dynamic_cast<ui::Button*>(root->getChildByTag(12));
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->getContentSize(), Size(100, 40));
    EXPECT_NE(root->getLayoutRecord(), nullptr);
}

TEST_F(LayoutTest, UnknownTypesLoadAsNodesWithTheirProperties)
{
    Node* root = LayoutLoader::createNode("Ccs/Menu.csb");
    Node* m = root->getChildByName("mystery");
    ASSERT_NE(m, nullptr);
    // Compares the exact type, since a dynamic_cast to Node would also accept any subclass.
    EXPECT_EQ(typeid(*m), typeid(Node));
    EXPECT_EQ(m->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(m->getScaleX(), 2);
    EXPECT_EQ(m->getScaleY(), 3);
    EXPECT_EQ(m->getRotation(), 45);
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(m->getOpacity(), 100);
    EXPECT_EQ(m->getColor(), Color3B(1, 2, 3));
    // A key the loader has no field for is kept in extra as text, so the number 7 reads back as
    // "7".
    EXPECT_EQ(m->getLayoutRecord()->extra.at("spin"), "7");
    auto* label = dynamic_cast<ui::Text*>(m->getChildByName("label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hi");
}

// The included root stands where the record was: it keeps its own type and children but takes the
// name and position of the including record.
TEST_F(LayoutTest, NestedFileTakesTheRecordsPlace)
{
    Node* root = LayoutLoader::createNode("Ccs/Menu.csb");
    Node* slot = root->getChildByName("slot");
    ASSERT_NE(slot, nullptr);
    EXPECT_NE(dynamic_cast<ui::ImageView*>(slot), nullptr);
    EXPECT_EQ(slot->getPosition(), Vec2(5, 6));
    EXPECT_NE(slot->getChildByName("partKid"), nullptr);
}

// A tap is a press and a release. The Click button turns it into one call, while the Touch button
// hears both phases, BEGAN and then ENDED.
TEST_F(LayoutTest, WidgetCallbacksBindToTheEnclosingOwner)
{
    auto* menu = dynamic_cast<MenuLayer*>(LayoutLoader::createNode("Ccs/Menu.csb"));
    ASSERT_NE(menu, nullptr);
    scene->addChild(menu);
    EXPECT_TRUE(input::tapNode("play"));
    EXPECT_EQ(menu->plays, 1);
    EXPECT_TRUE(input::tapNode("drag"));
    EXPECT_EQ(menu->touches, (std::vector<ui::TouchEventType>{ui::TouchEventType::BEGAN, ui::TouchEventType::ENDED}));
    // The result is true because the node was found and tapped, even though no callback ran and
    // plays stays at 1.
    EXPECT_TRUE(input::tapNode("nobody"));  // an unknown name binds nothing
    EXPECT_EQ(menu->plays, 1);
    EXPECT_FALSE(input::tapNode("not-there"));
}

TEST_F(LayoutTest, PostOrderVisitSeesChildrenFirst)
{
    std::vector<std::string> order;
    Node* root = LayoutLoader::createNode("Ccs/Menu.csb");
    ASSERT_NE(root, nullptr);
    visitPostOrder(root, [&](Node* n) {
        if (!n->getName().empty()) order.push_back(n->getName());
    });
    // A node comes after its whole subtree: label before mystery, partKid before slot, root last.
    // Siblings follow the sorted order, so bg leads with its z of -1. Nodes without a name are
    // left out by the visitor above.
    EXPECT_EQ(order, (std::vector<std::string>{"bg", "play", "drag", "nobody", "label", "mystery", "partKid", "slot",
                                               "root"}));
}

TEST_F(LayoutTest, BadFilesGiveNothingAndSayWhy)
{
    asset("Ccs/Broken.csb", "{ not json");
    asset("Ccs/List.csb", "[1]");
    asset("Ccs/BadKids.csb", R"({"root": {"children": {"a": 1}}})");
    asset("Ccs/Loop.csb", R"({"root": {"file": "Ccs/Loop.csb"}})");
    struct Case {
        const char* path;
        const char* logged;
    };
    // Each case fails at a different step: finding the file, parsing it, checking that the
    // document is an object, and reading its children.
    const Case cases[] = {
        {"Ccs/None.csb", "layout file not found: Ccs/None.csb"},
        {"Ccs/Broken.csb", "not valid JSON"},
        {"Ccs/List.csb", "must be an object"},
        {"Ccs/BadKids.csb", "children must be a list"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that a message logged by an earlier one cannot satisfy the
        // check.
        clearCapturedLog();
        EXPECT_EQ(LayoutLoader::createNode(c.path), nullptr) << c.path;
        EXPECT_TRUE(logContains(c.logged)) << c.path;
    }
    clearCapturedLog();
    Node* loop = LayoutLoader::createNode("Ccs/Loop.csb");  // a file that names itself ends
    EXPECT_TRUE(logContains("Ccs/Loop.csb: includes itself (a cycle)"));
    (void)loop;
}

TEST_F(LayoutTest, InclusionCyclesAreSkippedAndTheirSiblingsStillLoad)
{
    // Two children including their own file doubled at every level before.
    asset("Ccs/Twice.csb", R"({"root": {"name": "top", "children": [{"file": "Ccs/Twice.csb", "name": "a"},
        {"file": "Ccs/Twice.csb", "name": "b"}, {"name": "plain"}]}})");
    // Here the cycle takes two steps, A to B and back to A, so comparing a file only with its
    // direct includer would miss it.
    asset("Ccs/A.csb", R"({"root": {"name": "A", "children": [{"file": "Ccs/B.csb", "name": "B"}]}})");
    asset("Ccs/B.csb", R"({"root": {"name": "B", "children": [{"file": "Ccs/A.csb", "name": "back"}]}})");
    Node* twice = LayoutLoader::createNode("Ccs/Twice.csb");
    ASSERT_NE(twice, nullptr);
    // The skipped inclusions still count as children: a and b stay as nodes under their record's
    // names, but a has nothing inside.
    EXPECT_EQ(twice->getChildrenCount(), 3u);
    ASSERT_NE(twice->getChildByName("a"), nullptr);
    EXPECT_EQ(twice->getChildByName("a")->getChildrenCount(), 0u);
    Node* a = LayoutLoader::createNode("Ccs/A.csb");
    ASSERT_NE(a, nullptr);
    Node* b = a->getChildByName("B");
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->getChildByName("back"), nullptr);
    EXPECT_EQ(b->getChildByName("back")->getChildrenCount(), 0u);
    EXPECT_TRUE(logContains("Ccs/A.csb: includes itself (a cycle)"));
}

TEST_F(LayoutTest, LoadsPastTheNodeBoundGiveNothingAndNameTheFile)
{
    // Each level includes the next three times: 3^12 copies of the last one.
    for (int i = 0; i < 12; ++i) {
        // No file includes itself, directly or through others, so the cycle check never applies
        // and only the node count can stop the load. Built in full, the tree would hold 1 + 3 + 9
        // + ... + 3^12 = 797,161 nodes.
        std::string next = "Ccs/L" + std::to_string(i + 1) + ".csb";
        std::string kid = R"({"file": ")" + next + R"("})";
        asset("Ccs/L" + std::to_string(i) + ".csb", R"({"root": {"children": [)" + kid + "," + kid + "," + kid + "]}}");
    }
    asset("Ccs/L12.csb", R"({"root": {"name": "leaf"}})");
    EXPECT_EQ(LayoutLoader::createNode("Ccs/L0.csb"), nullptr);
    // The message names the file the caller asked for, not the nested one being read when the
    // bound was passed.
    EXPECT_TRUE(logContains("layout Ccs/L0.csb: more than 250000 nodes; refused"));
    clearCapturedLog();
    // One L10, three L11 and nine L12 roots; the refused load before it must not count towards
    // this one.
    Node* small = LayoutLoader::createNode("Ccs/L10.csb");  // 13 nodes
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->getChildrenCount(), 3u);
    EXPECT_FALSE(logContains("refused"));
}

// A missing reader is logged but does not stop the load; the record's type then decides, which
// gives a Sprite.
TEST_F(LayoutTest, UnknownReaderFallsBackToTheType)
{
    Node* n =
        LayoutLoader::createNodeFromText(R"({"root": {"type": "Sprite", "customClass": "NoSuchLayer", "name": "x"}})");
    ASSERT_NE(n, nullptr);
    EXPECT_NE(dynamic_cast<Sprite*>(n), nullptr);
    EXPECT_TRUE(logContains("no reader registered as NoSuchLayerReader"));
}

TEST_F(LayoutTest, DoLayoutAppliesPercentPositionAndSize)
{
    Node* root = LayoutLoader::createNodeFromText(
        R"({"root": {"size": [100, 100], "children": [{"name": "c", "percentPosition": [0.5, 0.25], "percentSize": [1, 0.5]}]}})");
    // The root is resized after loading, so the percentages must be taken from its present size
    // and not the 100x100 in the text. The position becomes 320 * 0.5 = 160 and 568 * 0.25 = 142,
    // the size 320 * 1 and 568 * 0.5 = 284.
    root->setContentSize(Size(320, 568));
    ui::Helper::doLayout(root);
    Node* c = root->getChildByName("c");
    EXPECT_EQ(c->getPosition(), Vec2(160, 142));
    EXPECT_EQ(c->getContentSize(), Size(320, 284));
}

}  // namespace
