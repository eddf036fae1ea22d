// The layout loader's forms and init order, the node helpers and the window helpers.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Layout.h"
#include "engine/RenderTexture.h"
#include "engine/Widgets.h"
#include "extension/utils/Utilities.h"
#include "support/foundation_env.h"
#include "template/jni/KRJni.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"
#include "template/ui/QVUIHelper.h"

namespace {

// Loads one layout text through the different loader forms and checks bare nodes against the node
// and window helpers. The fixture writes the same text under five names and opens a 400 x 800
// window, so a load's outcome depends on the path and form alone, and the expected sizes follow
// from that window. Probe nodes in the layout append their names to this shared list when their
// set-up hook runs. The list outlives a single load, so a check on it needs a clear beforehand.
std::vector<std::string> g_initOrder;

// A game node of a layout: records when its set-up ran and what it saw of its children.
class ProbeNode : public eng::Node, public qv::QVCcsFileInit {
public:
    ENG_CREATE_FUNC(ProbeNode)
    bool init() override { return eng::Node::init(); }
    // Runs once per load for a probe. It looks at direct children only, so a probe below a plain
    // node, like the X inside "inner", is not seen by the root's check; the order list covers that
    // one.
    void initWithCSFile() override
    {
        // The name is recorded before anything else, so the list shows the order in which hooks
        // start.
        g_initOrder.push_back(getName());
        for (eng::Node* child : getChildren()) {
            if (auto* probe = dynamic_cast<ProbeNode*>(child)) {
                childrenReady = childrenReady && probe->ready;
            }
        }
        // Set last, so a parent whose hook ran before its child's would read false here and keep
        // childrenReady false for good.
        ready = true;
    }
    bool ready = false;
    bool childrenReady = true;
};

// The pair of macros supplies ProbeNodeReader, the name that customClass carries in the layout
// below. A node without that customClass stays an engine node and has no hook to record.
QV_DECLARE_READER(ProbeNode)
QV_DEFINE_READER(ProbeNode)

const char* const kLayout = R"({"type": "Layout", "version": 1, "root":
  {"type": "Layer", "customClass": "ProbeNodeReader", "name": "root", "size": [320, 480], "children": [
    {"type": "Node", "name": "A", "children": [
      {"type": "Node", "name": "inner", "children": [
        {"type": "Node", "customClass": "ProbeNodeReader", "name": "X", "tag": 1}]}]},
    {"type": "Node", "customClass": "ProbeNodeReader", "name": "X", "tag": 2},
    {"type": "Panel", "name": "half", "percentSize": [0.5, 0.5]}
  ]}})";

class LayoutHelpers : public foundation_test::GameEnv {
protected:
    // The base set-up comes first. The window size then fixes the numbers in the tests: the centre
    // is (200, 400), and a 100 x 100 layer fits at 400 / 100 = 4.
    void SetUp() override
    {
        GameEnv::SetUp();
        // Stops the test early when the reader is not registered; the layouts would otherwise fail
        // later with a less telling message.
        ASSERT_TRUE(ProbeNodeReaderRegistered);
        g_initOrder.clear();
        eng::Director::getInstance()->setOpenGLView(eng::GLView::createWithRect("test", eng::Rect(0, 0, 400, 800)));
        // "Ccs/csb" holds a good layout but has no dot, which separates a real extension from a
        // path that merely ends in the same letters.
        for (const char* name : {"Ccs/T.csb", "Ccs/T.json", "Ccs/T.ExportJson", "Ccs/T.png", "Ccs/csb"}) {
            asset(name, kLayout);
        }
    }
    void TearDown() override { eng::Director::getInstance()->reset(); }
    qv::QVUIHelper* ui() { return qv::QVUIHelper::getInstance(); }
};

TEST_F(LayoutHelpers, ReaderMakesItsClassAndCanBePurged)
{
    eng::NodeReader* reader = ProbeNodeReader::getInstance();
    EXPECT_EQ(ProbeNodeReader::getInstance(), reader);
    // The lookup by name has to give the same object as getInstance, since a layout knows its
    // reader by the text in customClass alone.
    EXPECT_EQ(eng::findLayoutReader("ProbeNodeReader"), reader);
    eng::LayoutRecord record;
    record.name = "made";
    record.tag = 9;
    eng::Node* node = reader->createNodeWithRecord(record);
    ASSERT_NE(dynamic_cast<ProbeNode*>(node), nullptr);
    EXPECT_EQ(node->getName(), "made");
    EXPECT_EQ(node->getTag(), 9);
    // The pointer in reader is not used after this. The load that follows has to get a reader
    // through the name in the layout.
    ProbeNodeReader::purge();
    eng::Node* again = qv::QVCSLoader::createNode("Ccs/T.csb");  // the loader makes a new one
    EXPECT_NE(dynamic_cast<ProbeNode*>(again), nullptr);
}

TEST_F(LayoutHelpers, ExtensionDecidesWhetherAFileIsALayout)
{
    struct Case {
        const char* path;
        bool loads;
    };
    const Case cases[] = {{"Ccs/T.csb", true},  {"Ccs/T.json", true}, {"Ccs/T.ExportJson", true},
                          {"Ccs/T.png", false}, {"Ccs/csb", false},   {"Ccs/Missing.csb", false}};
    for (const Case& c : cases) {
        // Cleared for each case: names left by an earlier successful load would make the list look
        // non-empty for a failed one.
        g_initOrder.clear();
        eng::Node* root = qv::QVCSLoader::createNode(c.path);
        EXPECT_EQ(root != nullptr, c.loads) << c.path;
        EXPECT_EQ(g_initOrder.empty(), !c.loads) << c.path;  // no hook runs for a failed load
    }
    EXPECT_EQ(qv::QVCSLoader::extensionOf("a.b.csb"), "csb");
    // With no dot the whole name comes back, not an empty text, so a caller cannot use an empty
    // answer to detect a missing extension.
    EXPECT_EQ(qv::QVCSLoader::extensionOf("noext"), "noext");
}

TEST_F(LayoutHelpers, InitHooksRunChildrenFirstAndOnce)
{
    eng::Node* root = qv::QVCSLoader::createNodeWithSafeAreaSize("Ccs/T.csb");
    ASSERT_NE(root, nullptr);
    // Three entries for three probes show that each hook ran once, and root comes last. Both
    // children are called X, so the list does not tell which of them ran first.
    EXPECT_EQ(g_initOrder, (std::vector<std::string>{"X", "X", "root"}));
    auto* probe = dynamic_cast<ProbeNode*>(root);
    ASSERT_NE(probe, nullptr);
    // The root's one direct probe child is the X with tag 2, and it has to be ready before the
    // root's hook reads it.
    EXPECT_TRUE(probe->childrenReady);
    EXPECT_TRUE(probe->getOnEnterFirstLoad());
    EXPECT_TRUE(probe->getOnEnterTransitionDidFinishedFirstLoad());
}

TEST_F(LayoutHelpers, SizedFormsResizeTheRootAndLayItOutAgain)
{
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::Node* safe = qv::QVCSLoader::createNodeWithSafeAreaSize("Ccs/T.csb");
    ASSERT_NE(safe, nullptr);
    EXPECT_EQ(safe->getContentSize(), win);
    EXPECT_EQ(safe->getPositionY(), 0.0f);  // no bottom inset on Android
    // The file's root is 320 x 480, so "half" would be 160 x 240 if only the root were resized.
    // Getting 200 x 400 needs a second layout pass after the new size is set.
    EXPECT_EQ(ui()->seekNodeByName(safe, "half")->getContentSize(), eng::Size(win.width / 2, win.height / 2));

    eng::Node* visible = qv::QVCSLoader::createNodeWithVisibleSize("Ccs/T.csb");
    ASSERT_NE(visible, nullptr);
    EXPECT_EQ(visible->getContentSize(), eng::Director::getInstance()->getVisibleSize());

    // The same .png path is refused by the form without a size, so the check on the extension
    // belongs to the form and not to the reading of the file.
    eng::Node* sized = qv::QVCSLoader::createNode("Ccs/T.png", eng::Size(100, 60));  // any form loads
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->getContentSize(), eng::Size(100, 60));
    EXPECT_EQ(ui()->seekNodeByName(sized, "half")->getContentSize(), eng::Size(50, 30));
    // A zero size means no resize: the root keeps the 320 x 480 written in the layout.
    eng::Node* unsized = qv::QVCSLoader::createNode("Ccs/T.csb", eng::Size::ZERO);
    ASSERT_NE(unsized, nullptr);
    EXPECT_EQ(unsized->getContentSize(), eng::Size(320, 480));
    EXPECT_EQ(qv::QVCSLoader::createNodeWithSafeAreaSize("Ccs/T.png"), nullptr);
}

TEST_F(LayoutHelpers, SeekFindsTheFirstNameInDepthFirstChildOrder)
{
    eng::Node* root = qv::QVCSLoader::createNode("Ccs/T.csb");
    ASSERT_NE(root, nullptr);
    // The walk goes root, A, inner, X before it reaches A's sibling X. A search level by level
    // would meet the one with tag 2 first.
    eng::Node* x = ui()->seekNodeByName(root, "X");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->getTag(), 1);  // the deeper one under the earlier child
    // The start node is compared too, not just what lies below it.
    EXPECT_EQ(ui()->seekNodeByName(root, "root"), root);
    EXPECT_EQ(ui()->seekNodeByName(root, "none"), nullptr);
    EXPECT_EQ(ui()->seekNodeByName(nullptr, "X"), nullptr);
}

TEST_F(LayoutHelpers, ContentModesScaleByTheAxisRatios)
{
    struct Case {
        int mode;
        float sx;
        float sy;
    };
    // The node is 100 x 50 and the target 200 x 200, so the ratios are 2 and 4. Mode 0 takes each
    // axis by itself, 1 the smaller ratio, 2 the larger. Values outside the three modes, 3 and -1,
    // leave the scale at 1.
    const Case cases[] = {{0, 2, 4}, {1, 2, 2}, {2, 4, 4}, {3, 1, 1}, {-1, 1, 1}};
    for (const Case& c : cases) {
        eng::Node* node = eng::Node::create();
        node->setContentSize(eng::Size(100, 50));
        ui()->fixNodeWithContentMode(node, eng::Size(200, 200), static_cast<qv::QVUIHelper::ContentMode>(c.mode));
        EXPECT_FLOAT_EQ(node->getScaleX(), c.sx) << c.mode;
        EXPECT_FLOAT_EQ(node->getScaleY(), c.sy) << c.mode;
    }
    eng::Node* other = eng::Node::create();
    other->setContentSize(eng::Size(300, 100));
    eng::Node* node = eng::Node::create();
    node->setContentSize(eng::Size(100, 50));
    // This form takes the target size from another node: 300 / 100 = 3 and 100 / 50 = 2, and fit
    // keeps the smaller.
    ui()->fixNodeWithContentMode(node, other, qv::QVUIHelper::kContentModeFit);
    EXPECT_FLOAT_EQ(node->getScale(), 2.0f);
}

TEST_F(LayoutHelpers, ZeroSizedNodesAreLeftAlone)
{
    eng::Node* flat = eng::Node::create();
    // One zero side is enough to make a ratio a division by zero, so the node must be skipped as a
    // whole, its good axis included.
    flat->setContentSize(eng::Size(100, 0));
    // A scale other than 1 shows that the node is left as it was and not reset to the default.
    flat->setScale(0.7f);
    for (int mode = 0; mode < 3; ++mode) {
        ui()->fixNodeWithContentMode(flat, eng::Size(200, 200), static_cast<qv::QVUIHelper::ContentMode>(mode));
    }
    // A new node has no size at all; the call just has to return.
    ui()->fixNodeToFullScreen(eng::Node::create());
    EXPECT_FLOAT_EQ(flat->getScaleX(), 0.7f);
    EXPECT_FLOAT_EQ(flat->getScaleY(), 0.7f);

    eng::Node* layer = eng::Node::create();
    layer->setPosition(5, 6);
    qv::Utilities::scaleLayerToMiddleMiddle(layer, eng::Size(0, 10));
    EXPECT_EQ(layer->getPosition(), eng::Vec2(5, 6));
    EXPECT_FLOAT_EQ(layer->getScale(), 1.0f);
}

TEST_F(LayoutHelpers, FullScreenCentresAndCoversTheWindow)
{
    eng::Node* parent = eng::Node::create();
    // The parent is moved off the origin so that a position given in window space would show:
    // (200, 400) less (50, 100) is (150, 300).
    parent->setPosition(50, 100);
    eng::Node* node = eng::Node::create();
    node->setContentSize(eng::Size(100, 50));
    parent->addChild(node);
    ui()->fixNodeToFullScreen(node);
    EXPECT_EQ(node->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(node->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(node->getPosition(), eng::Vec2(150, 300));  // the window centre in the parent's space
    EXPECT_FLOAT_EQ(node->getScale(), 16.0f);             // max(400 / 100, 800 / 50)
}

TEST_F(LayoutHelpers, ButtonChildrenMoveUnderTheNormalImage)
{
    // The inner button is itself a child of the outer one, so it gets moved and must still have
    // its own children moved.
    eng::Node* root = eng::Node::create();
    eng::ui::Button* outer = eng::ui::Button::create();
    eng::ui::Button* inner = eng::ui::Button::create();
    eng::Node* title = eng::Node::create();
    eng::Node* icon = eng::Node::create();
    root->addChild(outer);
    outer->addChild(title);
    outer->addChild(inner);
    inner->addChild(icon);
    ASSERT_NE(outer->getRendererNormal(), nullptr);
    ui()->fixButtonTitleOnNode(root);
    EXPECT_EQ(title->getParent(), outer->getRendererNormal());
    EXPECT_EQ(inner->getParent(), outer->getRendererNormal());
    EXPECT_EQ(icon->getParent(), inner->getRendererNormal());
    // The normal image is a child of the button as well. It has to stay where it is, since moving
    // it with the others would put it under itself.
    EXPECT_EQ(outer->getRendererNormal()->getParent(), outer);
    ui()->fixButtonTitleOnNode(nullptr);
}

TEST_F(LayoutHelpers, LayersAreAnchoredInTheWindowAtFitScale)
{
    struct Case {
        const char* place;
        void (*fn)(eng::Node*, const eng::Size&);
        eng::Size size;
        eng::Vec2 at;
    };
    using U = qv::Utilities;
    // The scale is the smaller ratio. For 100 x 100 that is min(4, 8) = 4, giving 400 x 400 with
    // 400 points of height to spare: 0, 200 or 400 for bottom, middle, top. For 50 x 200 it is
    // min(8, 4) = 4, giving 200 x 800 with 200 points of width to spare.
    const Case cases[] = {
        // 100 x 100 at scale 4 fills the width: the room is in height.
        {"MiddleBottom", &U::scaleLayerToMiddleBottom, {100, 100}, {0, 0}},
        {"MiddleMiddle", &U::scaleLayerToMiddleMiddle, {100, 100}, {0, 200}},
        {"MiddleTop", &U::scaleLayerToMiddleTop, {100, 100}, {0, 400}},
        {"LeftTop", &U::scaleLayerToLeftTop, {100, 100}, {0, 400}},
        {"RightBottom", &U::scaleLayerToRightBottom, {100, 100}, {0, 0}},
        // 50 x 200 at scale 4 fills the height: the room is in width.
        {"MiddleBottom", &U::scaleLayerToMiddleBottom, {50, 200}, {100, 0}},
        {"MiddleTop", &U::scaleLayerToMiddleTop, {50, 200}, {100, 0}},
        {"LeftTop", &U::scaleLayerToLeftTop, {50, 200}, {0, 0}},
        {"RightTop", &U::scaleLayerToRightTop, {50, 200}, {200, 0}},
        {"LeftBottom", &U::scaleLayerToLeftBottom, {50, 200}, {0, 0}},
        {"RightBottom", &U::scaleLayerToRightBottom, {50, 200}, {200, 0}},
    };
    for (const Case& c : cases) {
        eng::Node* layer = eng::Node::create();
        // Starting from a centred anchor shows that the helper itself sets it to zero; the
        // expected places are those of the layer's lower left corner.
        layer->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        c.fn(layer, c.size);
        EXPECT_EQ(layer->getAnchorPoint(), eng::Vec2::ZERO) << c.place;
        EXPECT_FLOAT_EQ(layer->getScale(), 4.0f) << c.place;
        EXPECT_EQ(layer->getPosition(), c.at) << c.place << " " << c.size.width;
    }
    // Fill takes the larger ratio, 800 / 100 = 8, where fit takes 400 / 100 = 4.
    EXPECT_FLOAT_EQ(U::calculateFillScaleTimes(eng::Size(100, 100)), 8.0f);
    EXPECT_FLOAT_EQ(U::calculateFitScaleTimes(eng::Size(100, 100)), 4.0f);
}

TEST_F(LayoutHelpers, ScreenshotIsSavedAsTempJpgThenShared)
{
    // The log is shared, and the exact count below needs it to start empty.
    KRJavaCallLog::clear();
    eng::RenderTexture* picture = eng::RenderTexture::create(64, 32);
    eng::Node* node = eng::Node::create();
    node->setContentSize(eng::Size(40, 10));
    ui()->shareImage(picture, node);
    EXPECT_EQ(KRJavaCallLog::count("shareImage"), 0u);  // the save completes on the next frame
    // One frame is enough for the save to finish and the share call to follow it, with the path of
    // the saved file as its one argument.
    eng::Director::getInstance()->step(1.0f / 60.0f);
    const std::string path = eng::FileUtils::getInstance()->getWritablePath() + "temp.jpg";
    EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(path));
    const auto calls = KRJavaCallLog::calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "shareImage");
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{path}));
}

TEST_F(LayoutHelpers, TouchLocationIsTakenIntoTheNodesSpace)
{
    eng::Node* node = eng::Node::create();
    node->setPosition(50, 60);
    node->setScale(2.0f);
    eng::Touch first;
    first.startAt(eng::Vec2(150, 260));
    eng::Touch second;
    second.startAt(eng::Vec2(0, 0));
    // The offset is taken off before the scale is divided out: (150 - 50) / 2 = 50 and (260 - 60)
    // / 2 = 100. The second touch would give (-25, -30), so the first one of the list counts.
    EXPECT_EQ(qv::Utilities::getLocationByTouchesInNode(std::vector<eng::Touch*>{&first, &second}, node),
              eng::Vec2(50, 100));
    // The set holds a single touch, because a set of pointers is ordered by address and its first
    // element could not be foretold.
    EXPECT_EQ(qv::Utilities::getLocationByTouchesInNode(std::set<eng::Touch*>{&first}, node), eng::Vec2(50, 100));
    EXPECT_EQ(qv::Utilities::getLocationByTouchesInNode(std::vector<eng::Touch*>{}, node), eng::Vec2::ZERO);
}

TEST_F(LayoutHelpers, LocalStorageStoresTextAndAnswersEmptyWhenAbsent)
{
    EXPECT_EQ(qv::Utilities::localStorageGetItem("k"), "");
    qv::Utilities::localStorageSetItem("k", "12");
    // The value has to outlast a restart of the store, not just be readable right after it was
    // set.
    restartStore();
    EXPECT_EQ(qv::Utilities::localStorageGetItem("k"), "12");
    EXPECT_EQ(qv::Utilities::convertIntToString(-45), "-45");
}

}  // namespace
