// Layer fitting and pinning, device-class tests, z order, touch location, sprite merging and
// integer text.
#include <gtest/gtest.h>

#include <climits>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/render/Configuration.h"
#include "extension/utils/PNUtilities.h"
#include "support/toolkit_env.h"
#include "template/jni/KRJni.h"

using toolkit_test::TempDir;

namespace {

// Runs the PNUtilities helpers in an engine that SetUp resets for each test onto two temporary
// folders, with a newly made view. Tests whose result depends on the screen call window() first,
// then call a helper and compare its numbers with values worked out by hand. Helpers that write
// files are checked through the writable folder, and pictures are read by name from the images
// folder. Helpers that hand work to Java are checked through KRJavaCallLog, which javaCalls()
// filters by method name. That log and the engine singletons are shared state, so tests clear the
// log before they count calls.
class UtilitiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        toolkit_test::resetEngine(writable.path(), images.path());
        view = eng::GLView::create("toolkit");
        // The view is installed after the reset, so it is the reset director that holds it.
        eng::Director::getInstance()->setOpenGLView(view);
    }
    void TearDown() override
    {
        eng::Director::getInstance()->reset();
        eng::Configuration::getInstance()->reset();
        // DeviceClasses ends on OS_IPAD; this puts OS_ANDROID back whatever a test has set.
        app.setTargetPlatform(eng::Platform::OS_ANDROID);
    }
    // A window of that size in points (design size = frame size).
    void window(float w, float h)
    {
        view->setFrameSize(w, h);
        // With equal frame and design sizes one point is one pixel on both axes, so the expected
        // values follow from the window numbers alone.
        view->setDesignResolutionSize(w, h, eng::ResolutionPolicy::EXACT_FIT);
    }

    // As fixture members the folders outlive TearDown, so the paths given to the engine in SetUp
    // stay good for the whole test.
    TempDir writable, images;
    toolkit_test::TestApp app;
    eng::GLView* view = nullptr;
};

// Fit takes the smaller of the two ratios and fill the larger. At 640x1136 they are 640/320 = 2
// and 1136/480 = 2.37, so the width limits the fit; at 1024x768 they are 3.2 and 1.6, so the
// height does. The two windows together cover both axes.
TEST_F(UtilitiesTest, FitAndFillScales)
{
    window(640, 1136);
    EXPECT_FLOAT_EQ(PNUtilities::calculateFitScaleTimes(eng::Size(320, 480)), 2.0f);
    EXPECT_FLOAT_EQ(PNUtilities::calculateFillScaleTimes(eng::Size(320, 480)), 1136.0f / 480);
    window(1024, 768);
    EXPECT_FLOAT_EQ(PNUtilities::calculateFitScaleTimes(eng::Size(320, 480)), 1.6f);
    EXPECT_FLOAT_EQ(PNUtilities::calculateFillScaleTimes(eng::Size(320, 480)), 3.2f);
}

TEST_F(UtilitiesTest, LayerPlacements)
{
    // The fit scale is 2, which makes the 320x480 layer 640x960. No width is left over, so x is 0
    // in every row; the spare height is 1136 - 960 = 176, giving y = 0 at the bottom, 88 in the
    // middle and 176 at the top.
    window(640, 1136);
    using Place = void (*)(eng::Node*, const eng::Size&);
    struct Case {
        const char* name;
        Place place;
        float x, y;
    };
    const Case cases[] = {
        {"middle bottom", &PNUtilities::scaleLayerToMiddleBottom, 0, 0},
        {"middle middle", &PNUtilities::scaleLayerToMiddleMiddle, 0, 88},
        {"middle top", &PNUtilities::scaleLayerToMiddleTop, 0, 176},
        {"left top", &PNUtilities::scaleLayerToLeftTop, 0, 176},
        {"right top", &PNUtilities::scaleLayerToRightTop, 0, 176},
        {"left bottom", &PNUtilities::scaleLayerToLeftbottom, 0, 0},
        {"right bottom", &PNUtilities::scaleLayerToRightbottom, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Layer* layer = eng::Layer::create();
        // The anchor is moved to the centre first, so that finding (0, 0) afterwards shows the
        // helper set it. The expected positions are those of the layer's lower left corner and
        // hold only with that anchor.
        layer->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        c.place(layer, eng::Size(320, 480));
        EXPECT_EQ(layer->getAnchorPoint(), eng::Vec2(0, 0));
        EXPECT_FLOAT_EQ(layer->getScaleX(), 2.0f);
        EXPECT_FLOAT_EQ(layer->getScaleY(), 2.0f);
        EXPECT_FLOAT_EQ(layer->getPositionX(), c.x);
        EXPECT_FLOAT_EQ(layer->getPositionY(), c.y);
    }
    // A wide window: the design size is limited by the height and centred across.
    window(1024, 480);
    eng::Layer* layer = eng::Layer::create();
    // The ratios are 3.2 and 1, so the layer stays 320 wide: the right edge needs x = 1024 - 320 =
    // 704, and no spare height is left for y.
    PNUtilities::scaleLayerToRightTop(layer, eng::Size(320, 480));
    EXPECT_FLOAT_EQ(layer->getPositionX(), 704);
    EXPECT_FLOAT_EQ(layer->getPositionY(), 0);
    // Placing the same layer again replaces its position instead of adding to it: half of the
    // spare 704 is 352.
    PNUtilities::scaleLayerToMiddleMiddle(layer, eng::Size(320, 480));
    EXPECT_FLOAT_EQ(layer->getPositionX(), 352);
    PNUtilities::scaleLayerToMiddleBottom(nullptr, eng::Size(320, 480));  // nothing to place
}

TEST_F(UtilitiesTest, IntegerText)
{
    struct Case {
        int n;
        const char* text;
    };
    // The rows are the edges of the conversion: zero must still give one digit, trailing zeros
    // must stay, and INT_MIN has no positive int counterpart, so code that negates the number
    // before taking digits would overflow.
    const Case cases[] = {{0, "0"},
                          {-5, "-5"},
                          {42, "42"},
                          {INT_MAX, "2147483647"},
                          {INT_MIN, "-2147483648"},
                          {1000000000, "1000000000"}};
    for (const auto& c : cases) EXPECT_EQ(PNUtilities::convertIntToString(c.n), c.text);
}

TEST_F(UtilitiesTest, DeviceClasses)
{
    struct Case {
        eng::Platform platform;
        float w, h;
        bool ipad, showHigh, shouldHigh, phoneRetina;
    };
    // The Android row has the size of the tallest iPhone row yet answers false throughout, so size
    // alone decides nothing. On the iPhone, 640x960 is enough for the high images but not for
    // isPhoneRetina. The iPad row is the one where isShowHighRetinaImages and
    // shouldShowHighRetinaImages differ.
    const Case cases[] = {
        {eng::Platform::OS_ANDROID, 640, 1136, false, false, false, false},
        {eng::Platform::OS_IPHONE, 320, 480, false, false, false, false},
        {eng::Platform::OS_IPHONE, 640, 960, false, true, true, false},
        {eng::Platform::OS_IPHONE, 640, 1136, false, true, true, true},
        {eng::Platform::OS_IPAD, 768, 1024, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.platform) << " " << c.w << "x" << c.h);
        // Platform and window are both set before the questions, because each row would otherwise
        // be answered with values of the row before.
        app.setTargetPlatform(c.platform);
        window(c.w, c.h);
        EXPECT_EQ(PNUtilities::isIpadShow(), c.ipad);
        EXPECT_EQ(PNUtilities::isShowHighRetinaImages(), c.showHigh);
        EXPECT_EQ(PNUtilities::shouldShowHighRetinaImages(), c.shouldHigh);
        EXPECT_EQ(PNUtilities::isPhoneRetina(), c.phoneRetina);
    }
    EXPECT_FALSE(PNUtilities::isGlVersionCorrect());  // no PVRTC by default
    // PVRTC alone turns the answer to true, and taking NPOT away turns it back, so both are
    // needed. The switches sit in the shared Configuration, which TearDown resets.
    eng::Configuration::getInstance()->setSupportsPVRTC(true);
    EXPECT_TRUE(PNUtilities::isGlVersionCorrect());
    eng::Configuration::getInstance()->setSupportsNPOT(false);
    EXPECT_FALSE(PNUtilities::isGlVersionCorrect());
}

TEST_F(UtilitiesTest, ZOrderChangeKeepsTheNodeUnderItsParent)
{
    eng::Node* parent = eng::Node::create();
    // No scene holds the parent, so the test keeps its own reference and gives it back at the end;
    // the children live through the parent.
    parent->retain();
    eng::Node* a = eng::Node::create();
    eng::Node* b = eng::Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 2);
    // Going from 1 to 5 carries a past b, which stays at 2. The checks below then want a last in
    // the list, and still two children, so the node was neither lost nor added twice.
    PNUtilities::changZOrderForNode(a, 5);
    EXPECT_EQ(a->getParent(), parent);
    EXPECT_EQ(a->getLocalZOrder(), 5);
    ASSERT_EQ(parent->getChildrenCount(), 2u);
    EXPECT_EQ(parent->getChildren().back(), a);
    eng::Node* orphan = eng::Node::create();
    PNUtilities::changZOrderForNode(orphan, 9);  // no parent: nothing
    EXPECT_EQ(orphan->getLocalZOrder(), 0);
    PNUtilities::changZOrderForNode(nullptr, 9);
    parent->release();
}

TEST_F(UtilitiesTest, TouchLocationInANode)
{
    window(320, 480);
    eng::Node* node = eng::Node::create();
    node->setPosition(100, 50);
    eng::Touch touch;
    // The node has no parent, so its position is its origin in the world: (130, 70) - (100, 50) =
    // (30, 20).
    touch.startAt(eng::Vec2(130, 70));  // world point
    std::vector<eng::Touch*> touches{&touch};
    eng::Vec2 p = PNUtilities::getLocationByTouchesInNode(touches, node);
    EXPECT_FLOAT_EQ(p.x, 30);
    EXPECT_FLOAT_EQ(p.y, 20);
    // An empty touch list gives ZERO, not the world origin seen from the node, which would be
    // (-100, -50).
    EXPECT_EQ(PNUtilities::getLocationByTouchesInNode({}, node), eng::Vec2::ZERO);
}

TEST_F(UtilitiesTest, MergedSpritesAreCentredOnTheFirst)
{
    images.writePng("base.png", 100, 60);
    images.writePng("star.png", 10, 10);
    images.writePng("ring.png", 30, 30);
    // The nullptr ends the list of names. A missing overlay is skipped, so three overlay names
    // give two children, each at the middle of the 100x60 base, (50, 30).
    eng::Sprite* merged = PNUtilities::mergeSprites("base.png", "star.png", "missing.png", "ring.png", nullptr);
    ASSERT_NE(merged, nullptr);
    ASSERT_EQ(merged->getChildrenCount(), 2u);
    for (eng::Node* child : merged->getChildren()) EXPECT_EQ(child->getPosition(), eng::Vec2(50, 30));
    // The first name is the base: when it cannot be loaded there is no result, even though the
    // overlay exists.
    EXPECT_EQ(PNUtilities::mergeSprites("missing.png", "star.png", nullptr), nullptr);
    EXPECT_EQ(PNUtilities::mergeSprites(nullptr), nullptr);
    eng::Sprite* alone = PNUtilities::mergeSprites("base.png", nullptr);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->getChildrenCount(), 0u);
}

// Both helpers return their argument unchanged.
TEST_F(UtilitiesTest, SmallPassThroughs)
{
    eng::Node* node = eng::Node::create();
    EXPECT_EQ(PNUtilities::addAdvert(node), node);
    EXPECT_EQ(PNUtilities::getBonusPath("bonus/day1.png"), "bonus/day1.png");
}

}  // namespace

namespace {

TEST_F(UtilitiesTest, ScreenshotsGoToTheWritableFolder)
{
    window(320, 480);
    // The file is read back with no frame step in between, so this call must have written it
    // before returning.
    std::string path = PNUtilities::saveScreenToFile("shot.png");
    EXPECT_EQ(path, writable.path() + "/shot.png");
    std::string bytes = eng::FileUtils::getInstance()->getStringFromFile(path);
    int w = 0, h = 0;
    ASSERT_TRUE(eng::readImageSize(bytes, &w, &h));
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 480);
    // An empty name gives an empty path, which callers can tell from a saved file.
    EXPECT_EQ(PNUtilities::saveScreenToFile(""), "");

    // The render texture's own save runs at the next frame step.
    ASSERT_TRUE(PNUtilities::saveScreenToFileNew("later.png"));
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(writable.path() + "/later.png"));
    eng::Director::getInstance()->step(1.0f / 60);
    EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(writable.path() + "/later.png"));
    EXPECT_FALSE(PNUtilities::saveScreenToFileNew(""));
}

}  // namespace

namespace {

// Returns copies in the order the calls were made, so the result stays usable after the log is
// cleared.
std::vector<KRJavaCall> javaCalls(const std::string& method)
{
    std::vector<KRJavaCall> out;
    for (const auto& c : KRJavaCallLog::calls())
        if (c.method == method) out.push_back(c);
    return out;
}

TEST_F(UtilitiesTest, DailyBonusReminderUntilTenBonuses)
{
    struct Case {
        int stored;
        bool absent;
        bool scheduled;
    };
    // A missing key counts as 0. The limit lies between 9, which still schedules, and 10, which
    // cancels.
    const Case cases[] = {{0, true, true}, {0, false, true}, {9, false, true}, {10, false, false}, {25, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.absent ? std::string("absent") : std::to_string(c.stored)));
        // Log and key are cleared for each row; calls left from the row before would break the
        // counts of one and the empty checks.
        KRJavaCallLog::clear();
        eng::UserDefault::getInstance()->deleteValueForKey("SANDBOX_CURRENT_BONUS_TIMES");
        if (!c.absent) eng::UserDefault::getInstance()->setIntegerForKey("SANDBOX_CURRENT_BONUS_TIMES", c.stored);
        PNUtilities::sendLifeFullNotification(86400);
        auto set = javaCalls("setNotificationNew");
        auto cancel = javaCalls("cancelAllNotificationNew");
        if (c.scheduled) {
            ASSERT_EQ(set.size(), 1u);
            EXPECT_TRUE(cancel.empty());
            // The delay goes to Java as text. The last argument, "1001", is also the one the
            // cancel call carries, so the two must change together.
            EXPECT_EQ(set[0].args, (std::vector<std::string>{PNUtilities::kLifeFullMessage, "bonus", "86400", "1001"}));
        } else {
            EXPECT_TRUE(set.empty());
            ASSERT_EQ(cancel.size(), 1u);
            EXPECT_EQ(cancel[0].args, (std::vector<std::string>{"1001"}));
        }
    }
    // The check in the loop compares with the constant itself and would pass for any wording; this
    // one fixes the text.
    EXPECT_STREQ(PNUtilities::kLifeFullMessage, "Congratulations! Here is Your Daily Bonus! Let's pick it up!");
}

TEST_F(UtilitiesTest, AlbumAndMailFilesComeFromTheWritableFolder)
{
    KRJavaCallLog::clear();
    PNUtilities::save(nullptr);  // no "picture" stored: 0
    eng::UserDefault::getInstance()->setIntegerForKey("picture", 7);
    PNUtilities::save(nullptr);
    PNUtilities::saveFileToAlbum("/sdcard/camp.png");
    auto album = javaCalls("saveToAlbumWithFile");
    ASSERT_EQ(album.size(), 3u);
    // The stored number becomes the file name, while saveFileToAlbum passes its path on untouched.
    EXPECT_EQ(album[0].args[0], writable.path() + "/0.png");
    EXPECT_EQ(album[1].args[0], writable.path() + "/7.png");
    EXPECT_EQ(album[2].args[0], "/sdcard/camp.png");

    // Mail first lets go of textures nobody uses.
    images.writePng("unused.png", 4, 4);
    ASSERT_NE(eng::Director::getInstance()->getTextureCache()->addImage("unused.png"), nullptr);
    // Counted after the picture is loaded, so one less afterwards means that just this texture was
    // dropped.
    size_t before = eng::Director::getInstance()->getTextureCache()->size();
    PNUtilities::mail(nullptr);
    EXPECT_EQ(eng::Director::getInstance()->getTextureCache()->size(), before - 1);
    auto mail = javaCalls("shareByEmailWithFile");
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0].args[0], writable.path() + "/screen.png");
}

}  // namespace
