// Image-digit labels: laying characters out by alignment and space, and the formatted
// label's count from one number to another.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "extension/utils/PNUtilities.h"
#include "extension/utils/QVImageLabelSprite.h"
#include "support/toolkit_env.h"

using toolkit_test::TempDir;

namespace {

// Builds labels from digit pictures of known size and reads back the sprites' positions, file
// names and the text on screen. Characters are mapped to pictures before a text is set, since the
// layout makes one sprite for each mapped character. The formatted label keeps two things apart:
// getText gives the value, set at once, while getShownText gives what is drawn and follows as the
// director steps a count action. Count tests therefore set a value, step frames and then compare
// the two.
class DigitLabelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine is reset before the scene is made and run, so that the scene belongs to the
        // fresh director.
        toolkit_test::resetEngine(writable.path(), images.path());
        // Every picture is 20 wide, so an expected position is a multiple of 20 plus the space.
        for (char d = '0'; d <= '9'; ++d) images.writePng(std::string("digits/") + d + ".png", 20, 30);
        images.writePng("digits/comma.png", 20, 30);
        images.writePng("digits/minus.png", 20, 30);
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        eng::Director::getInstance()->step(1.0f / 60);
        // Cleared after the first frame, so that later log checks see only what the test itself
        // caused.
        eng::clearCapturedLog();
    }
    void TearDown() override { eng::Director::getInstance()->reset(); }

    // A template, so the caller gets back its own label type and can go on to use the formatted
    // label's methods. Adding the label to the scene keeps it alive for the test.
    template <class Label>
    Label* mapDigits(Label* label)
    {
        for (char d = '0'; d <= '9'; ++d) label->mapTextWithImageName(d, std::string("digits/") + d + ".png");
        label->mapTextWithImageName(',', "digits/comma.png");
        label->mapTextWithImageName('-', "digits/minus.png");
        scene->addChild(label);
        return label;
    }

    // Gives one x for each sprite that was made, so the length of the result also shows whether
    // characters were skipped.
    static std::vector<float> xs(const QVImageLabelSprite* label)
    {
        std::vector<float> out;
        for (size_t i = 0; i < label->getImageLabelCount(); ++i) out.push_back(label->getImageLabel(i)->getPositionX());
        return out;
    }

    // Steps the frame loop for `seconds` and records each text shown.
    static std::vector<long long> run(QVImageLabelSpriteFormated* label, float seconds)
    {
        // A value equal to the one before is not recorded again, so each entry is a change seen on
        // screen.
        std::vector<long long> shown;
        // Adding 0.5 rounds to the nearest frame. A product such as 0.6 * 60 may fall just below
        // 36 in floating point, and plain truncation would then lose a frame.
        int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) {
            eng::Director::getInstance()->step(1.0f / 60);
            // std::stoll throws on an empty string, so a label that shows nothing is read as 0.
            long long v = std::stoll(label->getShownText().empty() ? "0" : label->getShownText());
            if (shown.empty() || shown.back() != v) shown.push_back(v);
        }
        return shown;
    }

    TempDir writable, images;
    eng::Scene* scene = nullptr;
};

TEST_F(DigitLabelTest, LayoutByAlignmentAndSpace)
{
    struct Case {
        const char* text;
        float space;
        int alignment;
        std::vector<float> x;
    };
    // With several characters each one takes its width plus the space, the last one included. For
    // 123 with space 2 that is 3 * 22 = 66, so centre starts at -66 / 2 = -33, right starts at
    // -66, and both go on in steps of 22.
    const Case cases[] = {
        {"123", 2, QVImageLabelSpriteTextAlignmentCenter, {-33, -11, 11}},
        {"123", 2, QVImageLabelSpriteTextAlignmentLeft, {0, 22, 44}},
        {"123", 2, QVImageLabelSpriteTextAlignmentRight, {-66, -44, -22}},
        {"123", 2, 7, {-66, -44, -22}},  // any other alignment is right
        {"12", 0, QVImageLabelSpriteTextAlignmentRight, {-40, -20}},
        {"7", 5, QVImageLabelSpriteTextAlignmentCenter, {-10}},  // one character: no space
        {"7", 5, QVImageLabelSpriteTextAlignmentLeft, {0}},
        {"1,000", 0, QVImageLabelSpriteTextAlignmentLeft, {0, 20, 40, 60, 80}},
        {"", 3, QVImageLabelSpriteTextAlignmentCenter, {}},
    };
    // One label serves all cases, so sprites left over from an earlier layout would spoil the
    // child count of the next.
    QVImageLabelSprite* label = mapDigits(QVImageLabelSprite::node());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" alignment " << c.alignment);
        label->setTextWithSpace(c.text, c.space, QVImageLabelSpriteFileTypeImage, c.alignment);
        // Exact comparison is fine here, as all the positions are small whole numbers that a float
        // holds exactly.
        EXPECT_EQ(xs(label), c.x);
        EXPECT_EQ(label->getChildrenCount(), c.x.size());  // the old sprites are gone
        EXPECT_EQ(label->getText(), c.text);
        for (size_t i = 0; i < label->getImageLabelCount(); ++i)
            EXPECT_EQ(label->getImageLabel(i)->getPositionY(), 0.0f);
    }
}

TEST_F(DigitLabelTest, SpaceSurvivesAOneCharacterText)
{
    QVImageLabelSprite* label = mapDigits(QVImageLabelSprite::node());
    label->setTextWithSpace("5", 4, QVImageLabelSpriteFileTypeImage, QVImageLabelSpriteTextAlignmentLeft);
    EXPECT_EQ(label->getSpace(), 4.0f);
    // The space was not used for the single 5 but is still stored, so the second digit stands at
    // 20 + 4 = 24.
    label->setText("55");
    EXPECT_EQ(xs(label), (std::vector<float>{0, 24}));
}

TEST_F(DigitLabelTest, UnmappedOrMissingPicturesAreSkippedAndLogged)
{
    QVImageLabelSprite* label = mapDigits(QVImageLabelSprite::node());
    // Mapping 9 a second time replaces its picture with a file that does not exist. The x in the
    // text below was never mapped, so both ways of having no picture are covered.
    label->mapTextWithImageName('9', "digits/not-there.png");
    label->setTextWithSpace("1x92", 0, QVImageLabelSpriteFileTypeImage, QVImageLabelSpriteTextAlignmentLeft);
    ASSERT_EQ(label->getImageLabelCount(), 2u);
    EXPECT_EQ(label->getImageLabel(0)->getTextureFileName(), "digits/1.png");
    EXPECT_EQ(label->getImageLabel(1)->getTextureFileName(), "digits/2.png");
    // A skipped character leaves no gap: the 2 is fourth in the text but stands at 20, directly
    // after the 1.
    EXPECT_EQ(xs(label), (std::vector<float>{0, 20}));
    EXPECT_TRUE(eng::logContains("no picture for the character 'x'"));
    EXPECT_TRUE(eng::logContains("digits/not-there.png"));
}

TEST_F(DigitLabelTest, AnchorGoesToTheDigitsOnly)
{
    QVImageLabelSprite* label = mapDigits(QVImageLabelSprite::node());
    label->setAnchorPoint(eng::Vec2(0, 0));
    label->setTextWithSpace("12", 0, QVImageLabelSpriteFileTypeImage, QVImageLabelSpriteTextAlignmentLeft);
    EXPECT_EQ(label->getImageLabel(0)->getAnchorPoint(), eng::Vec2(0, 0));
    label->setAnchorPoint(eng::Vec2(1, 0.5f));
    // The new anchor is checked on sprites laid out after it was set, hence the new text.
    label->setText("34");
    EXPECT_EQ(label->getImageLabel(1)->getAnchorPoint(), eng::Vec2(1, 0.5f));
    // The qualified call reads the node's own anchor instead of the label's. It stays at 0, 0, so
    // the label's origin does not move when the digits get another anchor.
    EXPECT_EQ(label->eng::Node::getAnchorPoint(), eng::Vec2(0, 0));
}

// A counter sets its text every frame: the same text keeps its sprites; a new text, a new
// picture for a character or a new anchor lays the label out again.
TEST_F(DigitLabelTest, TheSameTextKeepsItsSprites)
{
    QVImageLabelSprite* label = mapDigits(QVImageLabelSprite::node());
    label->setTextWithSpace("12", 2, QVImageLabelSpriteFileTypeImage, QVImageLabelSpriteTextAlignmentLeft);
    eng::Sprite* first = label->getImageLabel(0);
    first->retain();  // held, so a new sprite cannot take its address
    label->setText("12");
    EXPECT_EQ(label->getImageLabel(0), first);
    EXPECT_EQ(label->getImageLabelCount(), 2u);
    first->release();

    label->setTextWithSpace("12", 4, QVImageLabelSpriteFileTypeImage, QVImageLabelSpriteTextAlignmentLeft);
    EXPECT_NE(label->getImageLabel(0), first) << "a new space lays out again";
    first = label->getImageLabel(0);
    label->mapTextWithImageName('1', "digits/7.png");
    label->setText("12");
    EXPECT_NE(label->getImageLabel(0), first) << "a new picture lays out again";
    first = label->getImageLabel(0);
    label->setAnchorPoint(eng::Vec2(1, 1));
    label->setText("12");
    EXPECT_EQ(label->getImageLabel(0)->getAnchorPoint(), eng::Vec2(1, 1));
}

TEST_F(DigitLabelTest, SpriteFrameNames)
{
    // The frame covers 16 of the picture's 20 pixels. The second digit must therefore stand at 16
    // + 1 = 17; a position of 21 would mean the layout had used the whole picture.
    auto* frame = eng::SpriteFrame::create("digits/3.png", eng::Rect(0, 0, 16, 30));
    ASSERT_NE(frame, nullptr);
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "three");
    QVImageLabelSprite* label = QVImageLabelSprite::node();
    scene->addChild(label);
    label->mapTextWithImageName('3', "three");
    label->setTextWithSpace("33", 1, QVImageLabelSpriteFileTypeFrame, QVImageLabelSpriteTextAlignmentLeft);
    ASSERT_EQ(label->getImageLabelCount(), 2u);
    EXPECT_EQ(label->getImageLabel(1)->getSpriteFrameName(), "three");
    EXPECT_EQ(xs(label), (std::vector<float>{0, 17}));
    // The same names read as image files find nothing.
    label->setTextWithSpace("33", 1, QVImageLabelSpriteFileTypeImage, QVImageLabelSpriteTextAlignmentLeft);
    EXPECT_EQ(label->getImageLabelCount(), 0u);
    // The frame cache is a shared instance, so the name is removed before another test can find
    // it.
    eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
}

TEST_F(DigitLabelTest, CountsUpFromZeroOverTheDuration)
{
    auto* label = mapDigits(QVImageLabelSpriteFormated::create(0, QVImageLabelSpriteTextAlignmentCenter, 6, 2));
    EXPECT_EQ(label->getMaxLength(), 6u);
    EXPECT_EQ(label->getRemainder(), 2u);
    label->setText("120", 1.0f);
    EXPECT_EQ(label->getText(), "120");  // the value, at once
    std::vector<long long> half = run(label, 0.5f);
    ASSERT_FALSE(half.empty());
    EXPECT_LE(half.front(), 2);  // the first frame shows 1/60 of the way
    // Half of the second gives 120 * 0.5 = 60. One frame is worth 120 / 60 = 2, so the tolerance
    // allows for a frame more or less.
    EXPECT_NEAR(static_cast<double>(half.back()), 60.0, 2.0);
    // Together with the first half this is 1.1 s, past the duration of 1 s, so the count must have
    // ended on its target and removed its action.
    std::vector<long long> rest = run(label, 0.6f);
    EXPECT_EQ(rest.back(), 120);
    EXPECT_EQ(label->getShownText(), "120");
    EXPECT_EQ(label->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(label->getImageLabelCount(), 3u);

    // The same value again starts nothing.
    label->setText("120", 1.0f);
    EXPECT_EQ(label->getActionByTag(QVImageLabelSpriteFormated::kCountActionTag), nullptr);
}

TEST_F(DigitLabelTest, CountsDownAndEndsAtTheTarget)
{
    auto* label = mapDigits(QVImageLabelSpriteFormated::create(0, 0, 0, 0));
    // Without a duration the value is shown at once, which gives the count down a known start.
    label->setText("100");
    EXPECT_EQ(label->getShownText(), "100");
    label->setText("0", 0.5f);
    std::vector<long long> shown = run(label, 0.6f);
    ASSERT_GE(shown.size(), 3u);
    // run has already folded repeated values, so this check means that the count never turns back
    // upwards on its way to 0.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LT(shown[i], shown[i - 1]);
    EXPECT_EQ(shown.back(), 0);
}

TEST_F(DigitLabelTest, ANewCountStartsFromTheLastValueSet)
{
    auto* label = mapDigits(QVImageLabelSpriteFormated::create(0, 0, 0, 0));
    label->setText("100", 1.0f);
    run(label, 0.5f);
    long long midway = std::stoll(label->getShownText());
    // Makes sure the first count is still under way when the second one begins; otherwise the test
    // would say nothing about replacing a count.
    ASSERT_LT(midway, 100);
    label->setText("200", 1.0f);
    // The new count replaces the old one. Two running actions would both write to the label, and
    // it would jump between their values.
    ASSERT_EQ(label->getNumberOfRunningActions(), 1u);
    std::vector<long long> shown = run(label, 1.1f);
    // From the last value set (100), not from the midway value on screen.
    EXPECT_GE(shown.front(), 100);
    // The first frame adds 100 / 60, about 1.7, to the start of 100, so the shown number cannot be
    // above 102.
    EXPECT_LE(shown.front(), 102);
    EXPECT_EQ(shown.back(), 200);
}

TEST_F(DigitLabelTest, DurationZeroAndPlainValuesShowAtOnce)
{
    auto* label = mapDigits(QVImageLabelSpriteFormated::create(0, 0, 0, 0));
    // With duration 0 no action is started, so the text is there without a single frame being
    // stepped.
    label->setText("42", 0.0f);
    EXPECT_EQ(label->getShownText(), "42");
    EXPECT_EQ(label->getNumberOfRunningActions(), 0u);
    // Showing a text leaves the value alone.
    label->displayString("7");
    EXPECT_EQ(label->getShownText(), "7");
    EXPECT_EQ(label->getText(), "42");
}

TEST_F(DigitLabelTest, LargeAndNegativeCountsEndExactly)
{
    struct Case {
        const char* from;
        const char* to;
    };
    // The third case spans almost 2^64, more than a signed 64-bit difference can hold. The last
    // one is a step of one downwards between large numbers, where lost precision would show in the
    // final digit.
    const Case cases[] = {
        {"0", "9007199254740993"},  // beyond what a float holds exactly
        {"-50", "50"},
        {"-9223372036854775807", "9223372036854775807"},
        {"123456789", "123456788"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        auto* label = mapDigits(QVImageLabelSpriteFormated::create(0, 0, 0, 0));
        label->setText(c.from);
        label->setText(c.to, 0.25f);
        // 0.3 s runs past the 0.25 s count. Only the end is compared, because the values in
        // between may be rounded.
        run(label, 0.3f);
        EXPECT_EQ(label->getShownText(), c.to);
    }
}

TEST_F(DigitLabelTest, CountActionCloneAndReverse)
{
    auto* count = QVImageLabelSpriteFromTo::create(2.0f, 5, 9);
    ASSERT_NE(count, nullptr);
    auto* copy = count->clone();
    EXPECT_EQ(copy->getDuration(), 2.0f);
    EXPECT_EQ(copy->getFrom(), 5);
    EXPECT_EQ(copy->getTo(), 9);
    // The reverse swaps the two ends, so a count from 5 to 9 becomes one from 9 to 5.
    auto* back = count->reverse();
    EXPECT_EQ(back->getFrom(), 9);
    EXPECT_EQ(back->getTo(), 5);
    // On a node that is not a formatted label it shows nothing and does no harm.
    eng::Node* plain = eng::Node::create();
    scene->addChild(plain);
    plain->runAction(count);
    // 2.1 s is longer than the action's 2 s, so it finishes and is taken off the node.
    eng::Director::getInstance()->advanceTime(2.1f);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

TEST_F(DigitLabelTest, NumberLabelFactoryMapsTheTenDigits)
{
    // The pictures carry the names the factory maps and are 12 wide. With no space set, the digits
    // of 2026 stand at 0, 12, 24 and 36.
    for (char d = '0'; d <= '9'; ++d) images.writePng(std::string("ul_lv-shuzi") + d + ".png", 12, 18);
    QVImageLabelSpriteFormated* label = PNUtilities::font_gk_number(0, QVImageLabelSpriteTextAlignmentLeft, 4, 1);
    ASSERT_NE(label, nullptr);
    scene->addChild(label);
    label->setText("2026");
    ASSERT_EQ(label->getImageLabelCount(), 4u);
    EXPECT_EQ(label->getImageLabel(0)->getTextureFileName(), "ul_lv-shuzi2.png");
    EXPECT_EQ(label->getImageLabel(3)->getTextureFileName(), "ul_lv-shuzi6.png");
    EXPECT_EQ(xs(label), (std::vector<float>{0, 12, 24, 36}));
    EXPECT_EQ(label->getMaxLength(), 4u);
}

}  // namespace
