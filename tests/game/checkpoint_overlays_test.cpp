// The checkpoint's overlays on their own: the rating prompt's choices, the top bar's
// language image, switches and diamond counter, and the congratulation screen's result
// animation, brand button, native-ad touch and shared picture.
#include <filesystem>

#include "Game/UICommon/CongratulationLayer/CongratulationLayer.h"
#include "Game/UICommon/CongratulationLayer/DisplayInterface.h"
#include "Game/UICommon/RatingLayer/RatingLayer.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "engine/UserDefault.h"
#include "support/checkpoint_env.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVSkeletonAnimation.h"

namespace {

// Loads single overlay screens onto a blank scene and checks them through their own getters, the
// node tree, the recorded Java calls and the recorded message boxes, with no level running behind
// them. Language, switches and stored values are set first and the screen is loaded afterwards,
// since the tests look at what a newly loaded screen makes of them. The rating tests add their own
// way of opening the prompt and count its close callback. Where a screen animates, simulated time
// is run between the checks, so the waits belong to what is tested.
class Overlays : public checkpoint_test::CheckpointEnv {
protected:
    // Returns null, with nothing added to the scene, when the root of the loaded layout is not a
    // T. Repeated loads in one test share one scene, so an earlier screen stays beside the new one
    // until the test removes it.
    template <class T>
    T* load(const char* path)
    {
        if (scene == nullptr) scene = runBlankScene();
        auto* node = dynamic_cast<T*>(qv::QVCSLoader::createNodeWithSafeAreaSize(path));
        if (node != nullptr) scene->addChild(node);
        return node;
    }
    // Starts from fresh answers on each call: a switch named in an earlier call is not carried
    // into the new set and has to be named again.
    static void setSwitches(bool rating, std::map<std::string, bool> bools = {})
    {
        AppConfigAnswers answers;
        answers.isRatingPage = rating;
        answers.bools = std::move(bools);
        AppConfig::setHostAnswers(answers);
    }
    static eng::ui::Button* button(const char* name) { return dynamic_cast<eng::ui::Button*>(find(name)); }

    // Null until the first load or openPrompt. GoogleTest builds a new fixture for each test, so
    // no scene pointer passes from one test to the next.
    eng::Scene* scene = nullptr;
};

// ---- rating

class Rating : public Overlays {
protected:
    // The rating switch has to be on before the layer is created, because layerWithCSLoader gives
    // null while it is off. The prompt joins the scene before it opens, so taps by node name can
    // find it.
    void openPrompt()
    {
        setSwitches(true);
        scene = runBlankScene();
        prompt = qv::RatingLayer::layerWithCSLoader();
        ASSERT_NE(prompt, nullptr);
        scene->addChild(prompt);
        prompt->initAndOpen([this] { ++closed; });
    }
    qv::RatingLayer* prompt = nullptr;
    // Goes up once per close callback, so a value of 1 shows both that the callback ran and that
    // it did not run twice.
    int closed = 0;
};

TEST_F(Rating, ShownOnlyWhenBothThePlayerAndTheConfigurationAllowIt)
{
    setSwitches(false);
    EXPECT_EQ(qv::RatingLayer::layerWithCSLoader(), nullptr);
    setSwitches(true);
    EXPECT_NE(qv::RatingLayer::layerWithCSLoader(), nullptr);
    // The configuration still allows the prompt here, so the null that follows comes from the
    // player's flag alone.
    progress()->setShowRatingLayer(false);
    EXPECT_EQ(qv::RatingLayer::layerWithCSLoader(), nullptr);
}

// With no star chosen, the player's flag stays on, so the prompt may be shown again, and neither
// the store page nor a message box opens.
TEST_F(Rating, ConfirmWithoutStarsChangesNothingAndCloses)
{
    openPrompt();
    ASSERT_TRUE(eng::input::tapNode("ButtonClose"));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(find("RatingLayer"), nullptr);
    EXPECT_TRUE(progress()->getShowRatingLayer());
    EXPECT_EQ(javaCalls("gotoRateApp"), 0u);
    EXPECT_TRUE(eng::messageBoxRecords().empty());
    EXPECT_EQ(javaCalls("flurryLogEventForApp"), 2u);  // shown, then the vote button
}

TEST_F(Rating, LastChoiceOfStarsCounts)
{
    openPrompt();
    ASSERT_TRUE(eng::input::tapNode("ButtonStar5"));
    ASSERT_TRUE(eng::input::tapNode("ButtonStar2"));
    EXPECT_EQ(prompt->getStarCount(), 2);
    // Five stars and then two leaves stars 1 and 2 with the first picture and 3 to 5 with the
    // second, so a lower choice must also reset the stars above it.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(button(("ButtonStar" + std::to_string(k)).c_str())->getNormalFile(),
                  k <= 2 ? "Images/ui/common/tck/ui_tck_xx_1.png" : "Images/ui/common/tck/ui_tck_xx_2.png")
            << k;
    }
    // Closing takes the prompt out of the scene, which may drop the last reference. This extra one
    // keeps the pointer valid for the getParent check, and the release at the end balances it.
    prompt->retain();
    ASSERT_TRUE(eng::input::tapNode("ButtonClose"));
    EXPECT_EQ(javaCalls("gotoRateApp"), 0u);
    ASSERT_EQ(eng::messageBoxRecords().size(), 1u);
    EXPECT_EQ(eng::messageBoxRecords()[0].title, "Thank You!");
    EXPECT_FALSE(progress()->getShowRatingLayer());
    EXPECT_EQ(prompt->getParent(), nullptr);
    prompt->release();
}

TEST_F(Rating, CheckBoxTwiceKeepsThePrompt)
{
    openPrompt();
    eng::Node* mark = find("SpriteClick");
    ASSERT_TRUE(eng::input::tapNode("ButtonCheck"));
    EXPECT_FALSE(progress()->getShowRatingLayer());
    EXPECT_TRUE(mark->isVisible());
    ASSERT_TRUE(eng::input::tapNode("ButtonCheck"));
    EXPECT_TRUE(progress()->getShowRatingLayer());
    EXPECT_FALSE(mark->isVisible());
    // Reading the progress again after the store restarts checks that the second tap was saved,
    // not just changed in memory.
    restartStore();
    progress()->readDataFromUserDefault();
    EXPECT_TRUE(progress()->getShowRatingLayer());
}

TEST_F(Rating, LanguagePictures)
{
    setLanguage(eng::LanguageType::JAPANESE);
    openPrompt();
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(find("SpriteLogo"))->getTextureFileName(),
              "Images/ui/common/tck/ui_tck_jp.png");
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(find("SpirteHint"))->getTextureFileName(),
              "Images/ui/common/tck/ui_tck_z_j_2.png");
}

// ---- top bar

TEST_F(Overlays, TopBarNextButtonFollowsTheLanguage)
{
    // Chinese and Japanese have a picture of their own; French stands for a language without one
    // and gets the plain button.
    const struct {
        eng::LanguageType language;
        const char* image;
    } cases[] = {
        {eng::LanguageType::CHINESE, "Images/ui/common/button/ui_xr_done_cn.png"},
        {eng::LanguageType::JAPANESE, "Images/ui/common/button/ui_xr_done_jp.png"},
        {eng::LanguageType::FRENCH, "Images/ui/common/button/ui_button_done.png"},
    };
    for (const auto& c : cases) {
        setLanguage(c.language);
        auto* bar = load<qv::NewCommonUILayer>("Ccs/CommonUI/NewCommonUILayer.csb");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getNextButton()->getNormalFile(), c.image);
        EXPECT_EQ(bar->getNextButton()->getPressedFile(), c.image);
        EXPECT_EQ(bar->getBackButton(), nullptr);
        bar->removeFromParent();
    }
}

TEST_F(Overlays, TopBarButtonsFollowTheConfiguration)
{
    auto* plain = load<qv::NewCommonUILayer>("Ccs/CommonUI/NewCommonUILayer.csb");
    EXPECT_FALSE(plain->getMiniGameButton()->isVisible());
    EXPECT_FALSE(plain->getMoreButton()->isVisible());
    // Set between the two loads: the first bar was built with the switch off, the second with it
    // on. Both stay in the scene, so the checks use the pointers and not a search by name.
    setSwitches(false, {{"minigameButton", true}});
    auto* switched = load<qv::NewCommonUILayer>("Ccs/CommonUI/NewCommonUILayer.csb");
    EXPECT_TRUE(switched->getMiniGameButton()->isVisible());
    switched->moreCallback(nullptr);
    ASSERT_FALSE(eng::messageBoxRecords().empty());
    EXPECT_EQ(eng::messageBoxRecords().back().title, "Loading...");
}

TEST_F(Overlays, DiamondsFlyToTheCounter)
{
    eng::UserDefault::getInstance()->setIntegerForKey("PROJECT_GAME_DIAMOND", 45);
    auto* bar = load<qv::NewCommonUILayer>("Ccs/CommonUI/NewCommonUILayer.csb");
    eng::Node* panel = find("TopCenterPanel");
    // Counted before the flight starts, so the last check can prove that the diamonds and the text
    // were all removed again.
    const std::size_t before = panel->getChildrenCount();
    bar->createDiamond(nullptr);
    // The checks follow one flight: at 0.95 s the diamonds are in the air, at 2.45 s the counter
    // reads 45, and at 3.45 s the panel is back to its first child count.
    wait(0.95f);
    int flying = 0;
    for (eng::Node* child : panel->getChildren()) flying += child->getName() == "FlyDiamondNode";
    EXPECT_EQ(flying, 31) << "a difference of 45 flies 31 diamonds";
    EXPECT_EQ(panel->getChildrenCount(), before + 32) << "and the \"+45\" text";
    wait(1.5f);
    EXPECT_EQ(dynamic_cast<eng::ui::Text*>(find("diamondValue"))->getString(), "45");
    wait(1.0f);
    EXPECT_EQ(panel->getChildrenCount(), before);
}

// ---- congratulation

TEST_F(Overlays, ResultAnimationByOutcomeAndLanguage)
{
    using C = qv::CongratulationLayer;
    // The last argument selects the language prefix: 1 gives "cn_", 9 gives "jp_", and 0 or 4
    // gives none. A lost result leaves out the level name, so "bbq" with 1 becomes
    // "cn_gameover_dad_in".
    EXPECT_EQ(C::resultAnimation(true, "buildtent", 0), "win_buildtent_in");
    EXPECT_EQ(C::resultAnimation(true, "buildtent", 1), "cn_win_buildtent_in");
    EXPECT_EQ(C::resultAnimation(true, "bbq", 9), "jp_win_bbq_in");
    EXPECT_EQ(C::resultAnimation(false, "bbq", 0), "gameover_dad_in");
    EXPECT_EQ(C::resultAnimation(false, "bbq", 1), "cn_gameover_dad_in");
    EXPECT_EQ(C::resultAnimation(false, "bbq", 4), "gameover_dad_in");
}

TEST_F(Overlays, ChineseWinShowsTheChineseButtonsAndSkeleton)
{
    setLanguage(eng::LanguageType::CHINESE);
    auto* result = load<qv::CongratulationLayer>("Ccs/CommonUI/CongratulationLayer.csb");
    ASSERT_NE(result, nullptr);
    result->setSpineShow(true);
    result->showDisplayLayer();
    // The name is set after the display is shown but before "next" is tapped; the skeleton is
    // looked at only after that tap and one more frame.
    result->setSpineName("buildtent");
    // The button ignores touches at first and accepts them by 1.1 s, so a tap sent before the wait
    // would not get through.
    EXPECT_FALSE(button("Button_next")->isTouchEnabled());
    wait(1.1f);
    EXPECT_TRUE(button("Button_next")->isTouchEnabled());
    ASSERT_TRUE(eng::input::tapNode("Button_next"));
    step();
    ASSERT_NE(result->getSpine(), nullptr);
    EXPECT_EQ(result->getSpine()->getCurrent(0)->animationName(), "cn_win_buildtent_in");
    EXPECT_EQ(result->getNextButton()->getNormalFile(), "Images/ui/common/button/win_button_next_cn.png");
    EXPECT_EQ(result->getRestartButton()->getNormalFile(), "Images/ui/common/button/win_button_retry_cn.png");
    EXPECT_FALSE(find("greenLight")->isVisible());
    // The button starts at scale 0 and has grown to full size 2.4 s later, so visibility alone
    // would not show that it has appeared.
    EXPECT_EQ(result->getSpineBtn()->getScale(), 0.0f);
    wait(2.4f);
    EXPECT_TRUE(result->getSpineBtn()->isVisible());
    EXPECT_FLOAT_EQ(result->getSpineBtn()->getScale(), 1.0f);
}

TEST_F(Overlays, BrandButtonAndNativeAdTouch)
{
    auto* plain = load<qv::CongratulationLayer>("Ccs/CommonUI/CongratulationLayer.csb");
    EXPECT_FALSE(plain->getChildByName("Button_adplay")->isVisible());
    plain->removeFromParent();
    setSwitches(false, {{"4488qButton", true}});
    auto* branded = load<qv::CongratulationLayer>("Ccs/CommonUI/CongratulationLayer.csb");
    EXPECT_TRUE(branded->getChildByName("Button_adplay")->isVisible());

    auto touch = branded->onLocateTouchCallback("clickHideNative");
    ASSERT_TRUE(touch);
    // Moved and ended touches go first, while the call count is still 0. The began touch then
    // raises it to 1, which shows that it alone among these three hides the ad.
    for (auto type : {eng::ui::TouchEventType::MOVED, eng::ui::TouchEventType::ENDED}) touch(branded, type);
    EXPECT_EQ(javaCalls("hideNativeAD"), 0u);
    touch(branded, eng::ui::TouchEventType::BEGAN);
    EXPECT_EQ(javaCalls("hideNativeAD"), 1u);
    // An unknown handler name yields an empty callback, which tests as false.
    EXPECT_FALSE(branded->onLocateClickCallback("noSuchHandler"));
}

TEST_F(Overlays, ShareSavesThePictureAndShowsTheScreenAgain)
{
    auto* result = load<qv::CongratulationLayer>("Ccs/CommonUI/CongratulationLayer.csb");
    result->shareCallback(result->getShareButton());
    EXPECT_TRUE(result->isVisible());
    // The picture file and the share call are checked after two frames, whereas the screen must be
    // visible as soon as the callback returns.
    step(2);
    EXPECT_TRUE(std::filesystem::exists(writable.path() + "/temp.jpg"));
    EXPECT_EQ(javaCalls("shareImage"), 1u);
}

TEST_F(Overlays, DisplayInterfaceShowsOneNextButtonInEitherPlace)
{
    setLanguage(eng::LanguageType::JAPANESE);
    // With top true, the top button shows and the ad panel is hidden; with top false, the lower
    // button shows together with the panel. Each round loads a new screen, so nothing carries over
    // from the other place.
    for (bool top : {true, false}) {
        SCOPED_TRACE(top ? "top" : "bottom");
        auto* screen = load<qv::DisplayInterface>("Ccs/CommonUI/DisplayInterface.csb");
        ASSERT_NE(screen, nullptr);
        screen->showDisplayLayer(top);
        eng::ui::Button* shown = top ? screen->getTopNextButton() : screen->getNextButton();
        eng::ui::Button* hidden = top ? screen->getNextButton() : screen->getTopNextButton();
        EXPECT_FALSE(hidden->isVisible());
        EXPECT_EQ(screen->getChildByName("AdPanel")->isVisible(), !top);
        EXPECT_EQ(shown->getNormalFile(),
                  top ? "Images/ui/common/button/ui_xr_next_jp.png" : "Images/ui/common/button/ui_nextbtn_jp.png");
        EXPECT_FALSE(shown->isTouchEnabled());
        wait(1.1f);
        EXPECT_TRUE(shown->isTouchEnabled());
        EXPECT_TRUE(screen->getChildByName("FileNode_celebrate")->isVisible());
        screen->removeFromParent();
    }
}

}  // namespace
