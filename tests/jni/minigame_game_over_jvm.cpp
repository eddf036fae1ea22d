// The mini-game game-over panel with a native ad, the template's Java stand-ins answering:
// where the ad shows when the panel's fade ends, and where the spare operation
// delayShowNative shows it.
#include <gtest/gtest.h>

#include <string>

#include "JvmHarness.h"
#include "MiniGames/Shell/MiniGameData.h"
#include "MiniGames/Shell/MiniGameResult.h"
#include "TemplateScreenTest.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "template/services/AppConfig.h"
#include "template/services/KRAnalytics.h"

namespace {

struct NoResult : MiniGameGameOverDelegate {
    void ToResult() override {}
};

class MiniGameGameOverJvm : public jvmtest::TemplateScreenTest {
protected:
    MiniGameGameOverJvm() : TemplateScreenTest("mg-over") {}
    void SetUp() override
    {
        startClean();
        auto* director = eng::Director::getInstance();
        view = eng::GLView::create("over");
        view->setFrameSize(320, 480);
        view->setDesignResolutionSize(320, 480, eng::ResolutionPolicy::EXACT_FIT);
        director->setOpenGLView(view);
        MiniGameData::getInstance()->initGame("GameData/MiniGameInfo.csv", MiniGameSetting());
        runScene();
    }
    void withNativeAd(bool on)
    {
        AppConfigAnswers answers;
        answers.bools["isShow_NativeAD"] = on;
        AppConfig::setHostAnswers(answers);
        jvmtest::answerBool("KRJni.hasNativeAD", on);
    }
    // The panel on the scene, as a game adds it at the end of its round.
    MiniGameGameOver* showPanel()
    {
        EXPECT_TRUE(MiniGameGameOver::showOn(scene, &delegate));
        MiniGameGameOver* over = nullptr;
        eng::visitPreOrder(scene, [&](eng::Node* n) {
            if (over == nullptr) over = dynamic_cast<MiniGameGameOver*>(n);
        });
        return over;
    }
    // The rectangle of a native ad shown, in window pixels: left, top, width, height.
    static std::string shown(int call)
    {
        std::string out;
        for (int i = 1; i <= 4; ++i)
            out += (i > 1 ? " " : "") + jvmtest::arg("KRJni.showNativeAD", call, i).value_or("-");
        return out;
    }

    eng::GLView* view = nullptr;
    NoResult delegate;
};

TEST_F(MiniGameGameOverJvm, TheFadeShowsTheAdInItsFrameDelayShowNativeAtThePanelPoint)
{
    withNativeAd(true);
    MiniGameGameOver* over = showPanel();
    ASSERT_NE(over, nullptr);
    wait(0.25f);
    EXPECT_EQ(jvmtest::count("KRJni.showNativeAD"), 0);
    EXPECT_FALSE(over->getOkMenu()->isEnabled());
    wait(0.1f);
    ASSERT_EQ(jvmtest::count("KRJni.showNativeAD"), 1) << "at the end of the 0.3 s fade";
    EXPECT_TRUE(over->getOkMenu()->isEnabled());
    // The "nativePanel" frame of the native layout: 240 x 110, its lower-left corner at (40, 5).
    EXPECT_EQ(shown(0), "40.0 365.0 240.0 110.0");
    EXPECT_EQ(jvmtest::arg("KRJni.showNativeAD", 0, 5), KRAnalytics::getToken(static_cast<QelvoTrackConst>(12), -1));

    // The spare operation: the panel point (35, 30) of the panel centred at (160, 240), and a
    // 240 x 180 ad; nothing more.
    over->getOkMenu()->setEnabled(false);
    over->delayShowNative();
    ASSERT_EQ(jvmtest::count("KRJni.showNativeAD"), 2);
    EXPECT_EQ(shown(1), "195.0 30.0 240.0 180.0");
    EXPECT_TRUE(over->getOkMenu()->isEnabled());
    EXPECT_EQ(jvmtest::count("KRJni.hideNativeAD"), 0);
}

TEST_F(MiniGameGameOverJvm, WithoutANativeAdNothingIsShown)
{
    withNativeAd(false);
    MiniGameGameOver* over = showPanel();
    ASSERT_NE(over, nullptr);
    wait(0.5f);
    EXPECT_TRUE(over->getOkMenu()->isEnabled());
    over->delayShowNative();
    EXPECT_EQ(jvmtest::count("KRJni.showNativeAD"), 0);
}

}  // namespace
