// The celebration layer's bursts frozen, played and frozen again with frame ticks; the brand
// logo's letters laid in a row or on an arc and popping in turn; the privacy button's make-up
// and what each does without its pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "support/foundation_env.h"
#include "template/jni/KRJni.h"
#include "template/nodes/CelebrateParticlesLayer.h"
#include "template/nodes/PN4488qSprite.h"
#include "template/nodes/PrivacyBtnSprite.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace {

// Looked up under the resource root, so useSamples() has to run before this is loaded.
const char* const kCelebration = "Ccs/Extension/UICommon/CelebrateParticlesLayer/CelebrateParticlesLayer.csb";
constexpr float kFrame = 1.0f / 60;

// Runs every case on a bare scene that is already on stage. The sample assets are left to each
// test: those that need pictures call useSamples(), and the cases about missing pictures depend on
// not calling it.
class CelebrateAndBrand : public foundation_test::GameEnv {
protected:
    void SetUp() override
    {
        GameEnv::SetUp();
        // The privacy button test expects exactly one bridge call, so calls logged by earlier
        // tests must go.
        KRJavaCallLog::clear();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        // One frame makes the new scene the running one before a test adds nodes to it.
        step();
    }
    void useSamples() { eng::FileUtils::getInstance()->setResourceRoot(foundation_test::sampleAssets()); }
    static void step(int frames = 1) { eng::Director::getInstance()->advance(frames, kFrame); }
    static void wait(float seconds) { eng::Director::getInstance()->advanceTime(seconds); }
    // Tells a frozen node from a playing one: a node whose per-frame update is not scheduled gets
    // no ticks, so its elapsed time stands still.
    static bool updating(eng::Node* node)
    {
        return eng::Director::getInstance()->getScheduler()->isUpdateScheduled(node);
    }
    // Null when no node has that name or when it is of another class, so one null check by the
    // caller covers both.
    template <class T>
    static T* child(eng::Node* root, const std::string& name)
    {
        return dynamic_cast<T*>(qv::QVUIHelper::getInstance()->seekNodeByName(root, name));
    }
    // Loads the layer from its layout and puts it on the running scene, which makes it enter the
    // stage at once. Returns null, with nothing added, when the layout gives no node or one of
    // another class.
    CelebrateParticlesLayer* loadCelebration()
    {
        useSamples();
        auto* layer = dynamic_cast<CelebrateParticlesLayer*>(qv::QVCSLoader::createNode(kCelebration));
        if (layer != nullptr) scene->addChild(layer);
        return layer;
    }

    eng::Scene* scene = nullptr;
};

// ---- celebration

TEST_F(CelebrateAndBrand, CelebrationStandsFrozenUntilPlayedThenItsBurstComesAndGoes)
{
    CelebrateParticlesLayer* layer = loadCelebration();
    ASSERT_NE(layer, nullptr);
    auto* confetti = child<eng::ParticleSystem>(layer, "confetti");
    auto* sparkles = child<eng::ParticleSystem>(layer, "sparkles");
    ASSERT_NE(confetti, nullptr);
    ASSERT_NE(sparkles, nullptr);
    EXPECT_FALSE(layer->getOnEnterFirstLoad());

    // A full second of frames passes, so an elapsed time still at 0 shows that no tick reached the
    // systems.
    wait(1.0f);
    EXPECT_FALSE(updating(confetti));
    EXPECT_FLOAT_EQ(confetti->getElapsed(), 0.0f) << "frozen on entering the stage";
    EXPECT_FLOAT_EQ(sparkles->getElapsed(), 0.0f);

    layer->play();
    wait(1.0f);
    // Two frames, about 0.033 s, are allowed for the frame on which the update starts and for
    // rounding in the wait.
    EXPECT_NEAR(confetti->getElapsed(), 1.0f, 2 * kFrame);
    EXPECT_TRUE(confetti->isActive()) << "the burst is under way";
    // Now 2.0 s after play(): the 1.5 s of emission are over, but pieces emitted late are still
    // alive.
    wait(1.0f);
    EXPECT_FALSE(confetti->isActive()) << "its 1.5 s are over";
    EXPECT_TRUE(confetti->isRunningEffect()) << "its last pieces still fall";
    // Now 3.1 s after play(), which is 1.6 s after the emission ended.
    wait(1.1f);
    EXPECT_FALSE(confetti->isRunningEffect()) << "gone once the longest life has passed";
    EXPECT_EQ(confetti->getParent(), layer) << "the layer keeps its systems";
    EXPECT_TRUE(sparkles->isActive()) << "the stream runs until stopped";

    layer->stop();
    // Taken after stop(), so any later tick would show as a difference.
    const float at = sparkles->getElapsed();
    wait(0.5f);
    EXPECT_FLOAT_EQ(sparkles->getElapsed(), at);
    EXPECT_FALSE(updating(sparkles));
}

TEST_F(CelebrateAndBrand, CelebrationFreezesAgainWhenItReentersTheStage)
{
    CelebrateParticlesLayer* layer = loadCelebration();
    ASSERT_NE(layer, nullptr);
    auto* sparkles = child<eng::ParticleSystem>(layer, "sparkles");
    layer->play();
    layer->play();  // a second play changes nothing
    wait(0.5f);
    EXPECT_NEAR(sparkles->getElapsed(), 0.5f, 2 * kFrame);

    // The layer has no parent between the next two calls. This reference keeps it alive until the
    // scene holds it again, and the release() below gives it back.
    layer->retain();
    layer->removeFromParent();
    // Entering the running scene again is what freezes the systems, although play() was in force
    // when the layer left.
    scene->addChild(layer);
    layer->release();
    const float at = sparkles->getElapsed();
    wait(0.5f);
    EXPECT_FLOAT_EQ(sparkles->getElapsed(), at) << "frozen where it was, not restarted";
    layer->play();
    wait(0.5f);
    // Counted from the frozen value, about 0.5 + 0.5 = 1.0 s, so play() resumes the stream and
    // does not start it over.
    EXPECT_NEAR(sparkles->getElapsed(), at + 0.5f, 2 * kFrame);
}

TEST_F(CelebrateAndBrand, CelebrationLeavesOtherChildrenAlone)
{
    // Made without the layout, this layer has no particle systems, and play() and stop() must cope
    // with finding none.
    CelebrateParticlesLayer* empty = CelebrateParticlesLayer::create();
    ASSERT_NE(empty, nullptr);
    scene->addChild(empty);
    empty->play();
    empty->stop();
    EXPECT_TRUE(empty->getChildren().empty());

    CelebrateParticlesLayer* layer = loadCelebration();
    ASSERT_NE(layer, nullptr);
    eng::Node* glow = child<eng::Sprite>(layer, "glow");
    ASSERT_NE(glow, nullptr);
    // The update is switched on by hand so that stop() has something it could wrongly remove;
    // before play() it is switched off again, for the opposite check.
    glow->scheduleUpdate();
    layer->stop();
    EXPECT_TRUE(updating(glow)) << "stop() touches particle systems only";
    glow->unscheduleUpdate();
    layer->play();
    EXPECT_FALSE(updating(glow)) << "play() touches particle systems only";
    EXPECT_FALSE(layer->onLocateClickCallback("anything"));
    EXPECT_FALSE(layer->onLocateTouchCallback("anything"));
}

// ---- brand logo

struct Letters {
    std::vector<float> widths;
    float total = 0;  // W: 80 % of every letter's width
};

// Measures the logo's own letters, so the layout checks hold for pictures of any width. Letters 10
// and 20 wide give a total of 0.8 * 10 + 0.8 * 20 = 24.
Letters lettersOf(const PN4488qSprite* logo)
{
    Letters out;
    for (const eng::Sprite* letter : logo->getLetters()) {
        out.widths.push_back(letter->getContentSize().width);
        out.total += 0.8f * letter->getContentSize().width;
    }
    return out;
}

TEST_F(CelebrateAndBrand, BrandLogoInAStraightRowOverlapsEachLetterByAFifth)
{
    useSamples();
    PN4488qSprite* logo = PN4488qSprite::create(0.25f, 0, 0.6f);
    ASSERT_NE(logo, nullptr);
    EXPECT_FLOAT_EQ(logo->getOffsetAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(logo->getRadius(), 0.0f);
    EXPECT_FLOAT_EQ(logo->getAnimStartDelay(), 0.6f);
    EXPECT_EQ(logo->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    const auto& letters = logo->getLetters();
    ASSERT_EQ(letters.size(), 9u);
    const Letters sizes = lettersOf(logo);
    // Walks along the expected left edges. With widths 10 and 20 the total is 24: the first letter
    // starts at -12 and is centred on -7, the second starts at -12 + 8 = -4 and is centred on 6,
    // and the walk ends at -4 + 16 = 12, half the total.
    float left = -sizes.total / 2;
    for (size_t k = 0; k < letters.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(letters[k]->getParent(), logo);
        // Picture numbers start at 1 while the index starts at 0.
        EXPECT_EQ(letters[k]->getTextureFileName(), PN4488qSprite::letterImage(static_cast<int>(k) + 1));
        EXPECT_FLOAT_EQ(letters[k]->getScale(), 0.0f) << "invisible until its first pop";
        EXPECT_NEAR(letters[k]->getPositionX() - sizes.widths[k] / 2, left, 1e-4);
        EXPECT_FLOAT_EQ(letters[k]->getPositionY(), 0.0f);
        EXPECT_FLOAT_EQ(letters[k]->getRotation(), 0.0f);
        left += 0.8f * sizes.widths[k];
    }
    EXPECT_NEAR(left, sizes.total / 2, 1e-4) << "the row is centred on the node";
}

TEST_F(CelebrateAndBrand, BrandLogoOnAnArcReadsLeftToRightOverTheTop)
{
    useSamples();
    for (float radius : {35.2f, 80.0f}) {
        SCOPED_TRACE(radius);
        PN4488qSprite* logo = PN4488qSprite::create(0, radius, 0.6f);
        ASSERT_NE(logo, nullptr);
        const auto& letters = logo->getLetters();
        ASSERT_EQ(letters.size(), 9u);
        const Letters sizes = lettersOf(logo);
        float previousAngle = 0;
        for (size_t k = 0; k < letters.size(); ++k) {
            SCOPED_TRACE(k);
            const eng::Vec2 p = letters[k]->getPosition();
            // Measured from the positive x axis, so the top of the circle is at 90 degrees and the
            // angle falls from left to right. A letter at 120 degrees must have the rotation 90 -
            // 120 = -30.
            const float angle = std::atan2(p.y, p.x);
            EXPECT_NEAR(std::hypot(p.x, p.y), radius, 1e-3) << "on the circle";
            EXPECT_NEAR(letters[k]->getRotation(), (M_PI / 2 - angle) * 180 / M_PI, 1e-3) << "upright to the circle";
            if (k > 0) {
                // Neighbours sit 80 % of their half widths apart along the arc.
                const float apart = (previousAngle - angle) * radius;
                // Widths 10 and 20 give 0.8 * 15 = 12 units along the arc, which is 0.15 radians
                // at radius 80.
                EXPECT_NEAR(apart, 0.8f * (sizes.widths[k - 1] + sizes.widths[k]) / 2, 1e-3);
            }
            previousAngle = angle;
        }
        EXPECT_LT(letters.front()->getPositionX(), 0.0f) << "first letter on the left";
        EXPECT_GT(letters.back()->getPositionX(), 0.0f);
        // The letters' span (centres plus the halves at both ends) is centred on the top.
        const float firstEdge = std::atan2(letters.front()->getPositionY(), letters.front()->getPositionX()) +
                                0.5f * sizes.widths.front() / radius;
        // The same rule as in the straight row: the first letter's outer edge, at its full half
        // width from its centre, lies half the total before the middle. A total of 24 at radius 80
        // puts it 0.15 radians left of the top.
        EXPECT_NEAR(firstEdge - static_cast<float>(M_PI / 2), sizes.total / radius / 2, 1e-4);
    }
}

TEST_F(CelebrateAndBrand, BrandLettersPopInTurnOncePerCycle)
{
    useSamples();
    const float delay = 0.6f;
    PN4488qSprite* logo = PN4488qSprite::create(0, 0, delay);
    ASSERT_NE(logo, nullptr);
    // The clock below starts at 0 here, since the letters' actions run once the logo is on the
    // running scene.
    scene->addChild(logo);
    const auto& letters = logo->getLetters();
    ASSERT_EQ(letters.size(), 9u);
    // Times at which each letter reaches its full pop (scale 2), over two cycles.
    std::vector<std::vector<float>> peaks(letters.size());
    std::vector<float> before(letters.size(), 0);
    float now = 0;
    // 3.35 s takes in the last letter's second peak, due at about 0.6 + 0.8 + 0.1 + 1.7 = 3.2 s,
    // and ends before a third round could peak, at about 4.1 s.
    for (int frame = 0; frame < static_cast<int>(3.35f / kFrame); ++frame) {
        step();
        now += kFrame;
        for (size_t k = 0; k < letters.size(); ++k) {
            const float scale = letters[k]->getScale();
            // Counts the frame on which the scale rises past 1.9, so each pop is noted once
            // however many frames it stays above. The mark is below 2 because a frame need not
            // fall exactly on the peak.
            if (scale > 1.9f && before[k] <= 1.9f) peaks[k].push_back(now);
            // Until its first peak a letter may be at 0 or growing; a standstill at any other
            // size, or shrinking, fails.
            if (peaks[k].empty()) {
                EXPECT_TRUE(scale == 0.0f || scale > before[k]) << k << " stays hidden until its pop at " << now;
            }
            before[k] = scale;
        }
    }
    // 0.6 + 1.1 = 1.7 s from one pop of a letter to its next.
    const float cycle = delay + 1.1f;
    for (size_t k = 0; k < letters.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(peaks[k].size(), 2u);
        // The first letter peaks at about 0.7 s and the ninth at about 1.5 s. The tolerance, about
        // 0.042 s, is less than half the 0.1 s between neighbours, so two letters cannot swap
        // turns unnoticed.
        EXPECT_NEAR(peaks[k][0], delay + 0.1f * static_cast<float>(k) + 0.1f, 2.5f * kFrame);
        EXPECT_NEAR(peaks[k][1] - peaks[k][0], cycle, 2.5f * kFrame);
    }
}

TEST_F(CelebrateAndBrand, BrandLogoWithoutItsPicturesIsEmptyAndSaysSo)
{
    // useSamples() is not called, so no letter picture can be found; create() must still return a
    // node.
    PN4488qSprite* logo = PN4488qSprite::create(0, 30, 0.6f);
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->getLetters().empty());
    EXPECT_TRUE(logo->getChildren().empty());
    EXPECT_TRUE(eng::logContains("ImagesExtension/adModule/4488q/pn4488q_1.png is missing"));
    scene->addChild(logo);
    // Frames run with the empty logo on stage, to show that its animation copes with having no
    // letters.
    step(10);
}

// ---- privacy button

TEST_F(CelebrateAndBrand, PrivacyButtonIsItsPictureAtItsOwnSize)
{
    useSamples();
    PrivacyBtnSprite* privacy = PrivacyBtnSprite::create();
    ASSERT_NE(privacy, nullptr);
    eng::ext::ControlButton* button = privacy->getButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getParent(), privacy);
    EXPECT_EQ(button->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    using State = eng::ext::Control::State;
    for (State state : {State::NORMAL, State::HIGH_LIGHTED}) {
        eng::ext::Scale9Sprite* image = button->getBackgroundSpriteForState(state);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getTextureFileName(), PrivacyBtnSprite::kImage);
        // Equal sizes mean that the picture is shown unstretched in either state.
        EXPECT_EQ(button->getPreferredSize(), image->getOriginalSize());
    }
    // Compares the sprite objects, not their pictures: both states use the same file but each
    // needs a sprite of its own.
    EXPECT_NE(button->getBackgroundSpriteForState(State::NORMAL),
              button->getBackgroundSpriteForState(State::HIGH_LIGHTED))
        << "one picture per state";

    // Without a VM the tap still plays the button sound and asks the bridge.
    privacy->setPosition(eng::Vec2(160, 240));
    scene->addChild(privacy);
    step();
    // Hits the button because it is centred on the privacy node, which stands at this very point;
    // the step before it lets the scene run a frame with the node in place.
    eng::input::tap(eng::Vec2(160, 240));
    EXPECT_EQ(eng::AudioEngine::getInstance()->countCalls("playEffect", "sound/touch.mp3"), 1u);
    EXPECT_EQ(KRJavaCallLog::count("showPrivacyPolicy"), 1u);
}

TEST_F(CelebrateAndBrand, PrivacyButtonWithoutItsPictureIsAnEmptyNode)
{
    PrivacyBtnSprite* privacy = PrivacyBtnSprite::create();
    ASSERT_NE(privacy, nullptr);
    // The node exists but its button is null, so callers of getButton() have to check for that.
    EXPECT_EQ(privacy->getButton(), nullptr);
    EXPECT_TRUE(privacy->getChildren().empty());
    EXPECT_TRUE(eng::logContains("PrivacyBtnSprite: picture ImagesExtension/uicommon/privacy.png is missing"));
}

}  // namespace
