// The template's brand logo and celebration where the game shows them: the title screen's
// brand button at its timeline event, the level-complete screen of a won checkpoint (its
// confetti bursting and gone, one logo however often the level is replayed) and the display
// screen's two placements.
#include <gtest/gtest.h>

#include <vector>

#include "Game/Scenes/StartScene.h"
#include "Game/UICommon/CongratulationLayer/DisplayInterface.h"
#include "engine/Particles.h"
#include "engine/Widgets.h"
#include "support/checkpoint_env.h"
#include "template/nodes/CelebrateParticlesLayer.h"
#include "template/nodes/PN4488qSprite.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace {

// Answers the one key that turns the brand button on or off. The tests here call it before their
// screen is opened, so the screen is built with the answer already in place.
void brandSwitch(bool on)
{
    AppConfigAnswers answers;
    answers.bools = {{"4488qButton", on}};
    AppConfig::setHostAnswers(answers);
}

// Looks at direct children only, so a logo nested deeper would not be counted. Returning them as a
// list lets tests tell no logo, one logo and a duplicate apart. The button must not be null.
std::vector<PN4488qSprite*> logosOn(eng::Node* button)
{
    std::vector<PN4488qSprite*> out;
    for (eng::Node* child : button->getChildren()) {
        if (auto* logo = dynamic_cast<PN4488qSprite*>(child)) out.push_back(logo);
    }
    return out;
}

// Holds what the title, level-complete and display screens have in common. Scale and radius differ
// by screen, so callers check those themselves. The position is in the button's own space, so a
// button 200 wide needs its logo at x 100.
void expectCentred(const PN4488qSprite* logo, const eng::Node* button)
{
    EXPECT_FLOAT_EQ(logo->getPositionX(), button->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(logo->getPositionY(), button->getContentSize().height / 2);
    EXPECT_FLOAT_EQ(logo->getOffsetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(logo->getAnimStartDelay(), 0.6f);
    EXPECT_EQ(logo->getLetters().size(), 9u);
}

// Gives null when the node found under that name is not a particle system.
eng::ParticleSystem* confettiOf(eng::Node* celebration)
{
    return dynamic_cast<eng::ParticleSystem*>(qv::QVUIHelper::getInstance()->seekNodeByName(celebration, "confetti"));
}

// ---- title screen

class TitleBrand : public story_test::StoryScreens {
protected:
    void TearDown() override
    {
        // Host answers are static state, so they are reset here to keep one test's brand switch
        // out of the next.
        AppConfig::resetHostAnswers();
        StoryScreens::TearDown();
    }
    void openTitle()
    {
        // The step lets the director take up the requested scene before a test looks for nodes in
        // it.
        qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDStart, 0);
        step();
    }
};

TEST_F(TitleBrand, BrandButtonGetsTheAnimatedLogoWhenTheTitleAnimationSaysSo)
{
    brandSwitch(true);
    openTitle();
    eng::Node* button = find("Button4488q");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    // The two waits straddle the timeline event: no logo may be there after about 0.5 s, and one
    // must be there after about 0.8 s.
    wait(0.5f);
    EXPECT_TRUE(logosOn(button).empty()) << "not before \"4488qActionEnd\"";
    wait(0.3f);
    const std::vector<PN4488qSprite*> logos = logosOn(button);
    ASSERT_EQ(logos.size(), 1u);
    expectCentred(logos[0], button);
    EXPECT_FLOAT_EQ(logos[0]->getScale(), 0.7f);
    // The title screen measures the button's content size, so a button 200 wide gives a radius of
    // 120.
    EXPECT_FLOAT_EQ(logos[0]->getRadius(), button->getContentSize().width * 0.6f);
    wait(1.5f);
    // The logo holds its letters back for 0.6 s, so a wait of 1.5 s leaves at least 0.9 s for the
    // first letter to grow from nothing.
    EXPECT_GT(logos[0]->getLetters().front()->getScale(), 0.0f) << "its letters have popped";

    ASSERT_TRUE(eng::input::tapNode("Button4488q"));
    EXPECT_EQ(javaCalls("open4488qUrl"), 1u);
    EXPECT_EQ(effects("sound/touch.mp3"), 1u);
}

// ---- level-complete and display screens

class ResultBrand : public checkpoint_test::CheckpointEnv {
protected:
    // Opens level 1004 only when no checkpoint is running, so a second call after a replay wins
    // the same checkpoint again instead of building a new one. The intro is left before the game
    // is finished. The result is null when the level can't be opened.
    qv::CongratulationLayer* winBuildTent()
    {
        if (checkpoint() == nullptr && open(1004) == nullptr) return nullptr;
        leaveIntro();
        checkpoint()->finishGame(true);
        return checkpoint()->getCongratulationLayer();
    }
    static eng::ui::Button* brandButton(eng::Node* screen)
    {
        return dynamic_cast<eng::ui::Button*>(qv::QVUIHelper::getInstance()->seekNodeByName(screen, "Button_adplay"));
    }
    static CelebrateParticlesLayer* celebrationOf(eng::Node* screen)
    {
        return dynamic_cast<CelebrateParticlesLayer*>(
            qv::QVUIHelper::getInstance()->seekNodeByName(screen, "FileNode_celebrate"));
    }
};

TEST_F(ResultBrand, WonLevelCelebratesWithABurstThatComesAndGoes)
{
    qv::CongratulationLayer* result = winBuildTent();
    ASSERT_NE(result, nullptr);
    CelebrateParticlesLayer* celebration = celebrationOf(result);
    ASSERT_NE(celebration, nullptr) << "the layout embeds the template's celebration layer";
    EXPECT_TRUE(celebration->isVisible());
    eng::ParticleSystem* confetti = confettiOf(celebration);
    ASSERT_NE(confetti, nullptr);
    wait(1.0f);
    EXPECT_TRUE(confetti->isActive());
    // The burst's own clock must follow the time since the win. The tolerance of 0.05 s absorbs
    // the odd frame around the wait.
    EXPECT_NEAR(confetti->getElapsed(), 1.0f, 0.05f);
    // Brings the total to about 3.2 s, by which time the effect must have stopped by itself.
    wait(2.2f);
    EXPECT_FALSE(confetti->isRunningEffect()) << "the burst is over and its pieces gone";
    EXPECT_TRUE(logosOn(brandButton(result)).empty()) << "brand switch off: no logo";
}

TEST_F(ResultBrand, LostLevelLeavesTheCelebrationHiddenAndFrozen)
{
    ASSERT_NE(open(1004), nullptr);
    leaveIntro();
    // The celebration node is part of the layout whatever the outcome, so a loss has to keep it
    // hidden.
    checkpoint()->finishGame(false);
    CelebrateParticlesLayer* celebration = celebrationOf(checkpoint()->getCongratulationLayer());
    ASSERT_NE(celebration, nullptr);
    wait(1.0f);
    EXPECT_FALSE(celebration->isVisible());
    // After a full second the clock must still read zero: hiding the layer is not enough, since a
    // burst running unseen would count up.
    EXPECT_FLOAT_EQ(confettiOf(celebration)->getElapsed(), 0.0f);
}

TEST_F(ResultBrand, ReplayedLevelKeepsOneBrandLogoThatOpensThePromotionPage)
{
    brandSwitch(true);
    qv::CongratulationLayer* result = winBuildTent();
    ASSERT_NE(result, nullptr);
    eng::ui::Button* brand = brandButton(result);
    ASSERT_NE(brand, nullptr);
    EXPECT_TRUE(brand->isVisible());
    step();
    std::vector<PN4488qSprite*> logos = logosOn(brand);
    ASSERT_EQ(logos.size(), 1u);
    expectCentred(logos[0], brand);
    EXPECT_EQ(logos[0]->getTag(), qv::CongratulationLayer::kBrandLogoTag);
    EXPECT_FLOAT_EQ(logos[0]->getScale(), 0.8f);
    // Here the radius comes from the picture of the button's normal state, not from the button's
    // content size. A picture 200 wide gives 160.
    EXPECT_FLOAT_EQ(logos[0]->getRadius(), brand->getRendererNormal()->getContentSize().width * 0.8f);

    // Replay from the result buttons and win again.
    wait(1.1f);
    ASSERT_TRUE(eng::input::tapNode("Button_next"));
    wait(2.5f);
    ASSERT_TRUE(eng::input::tapNode("spineRetry"));
    step();
    EXPECT_FALSE(result->isVisible());
    // The replay must hand back the same result layer. Its button therefore still carries the logo
    // from the first win, which is what makes the count below a real check for duplicates.
    ASSERT_EQ(winBuildTent(), result);
    step();
    EXPECT_EQ(logosOn(brand).size(), 1u) << "a second showing adds no second logo";

    ASSERT_TRUE(eng::input::tapNode("Button_adplay"));
    // The count covers the whole test, so it also shows that neither win nor the replay opened the
    // page without a tap.
    EXPECT_EQ(javaCalls("open4488qUrl"), 1u);
}

TEST_F(ResultBrand, DisplayScreenPutsTheLogoOnlyInItsBottomPlacement)
{
    brandSwitch(true);
    eng::Scene* scene = runBlankScene();
    // The bottom placement goes first, then the top one, each with a fresh screen in the same
    // scene.
    for (bool top : {false, true}) {
        SCOPED_TRACE(top ? "top" : "bottom");
        auto* screen = dynamic_cast<qv::DisplayInterface*>(
            qv::QVCSLoader::createNodeWithSafeAreaSize("Ccs/CommonUI/DisplayInterface.csb"));
        ASSERT_NE(screen, nullptr);
        scene->addChild(screen);
        step();
        screen->showDisplayLayer(top);
        step();
        const std::vector<PN4488qSprite*> logos = logosOn(brandButton(screen));
        // An assertion rather than an expectation, because the bottom case reads the first logo
        // right after it.
        ASSERT_EQ(logos.size(), top ? 0u : 1u);
        if (!top) {
            expectCentred(logos[0], brandButton(screen));
            EXPECT_FLOAT_EQ(logos[0]->getScale(), 0.8f);
        }
        CelebrateParticlesLayer* celebration = celebrationOf(screen);
        ASSERT_NE(celebration, nullptr);
        EXPECT_TRUE(celebration->isVisible());
        wait(0.5f);
        EXPECT_NEAR(confettiOf(celebration)->getElapsed(), 0.5f, 0.05f) << "both placements celebrate";
        // Takes this placement off the scene so the next pass starts without it.
        screen->removeFromParent();
    }
}

}  // namespace
