// The mini-game shell's screens with the template's Java stand-ins answering: where the game
// over's native ad shows when the panel's fade ends and where the spare delayShowNative shows
// it; the result's friend-game promotion, its picture, its reports and its taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JvmHarness.h"
#include "MiniGames/Shell/MiniGameData.h"
#include "MiniGames/Shell/MiniGameResult.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "TemplateScreenTest.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "template/jni/KRJni.h"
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

class MiniGameResultJvm : public MiniGameGameOverJvm {
protected:
    void friendGame(int type)
    {
        AppConfigAnswers answers;
        answers.isFriendGame = type >= 0;
        AppConfig::setHostAnswers(answers);
        jvmtest::answerInt("KRJni.getCurrentFriendGamesType", type);
    }
    MiniGameResult* showResult()
    {
        MiniGameService::getInstance()->setGlobleGameId(2);
        MiniGameResult::showResult(30, 3, 30);
        MiniGameResult* result = nullptr;
        eng::visitPreOrder(scene, [&](eng::Node* n) {
            if (result == nullptr) result = dynamic_cast<MiniGameResult*>(n);
        });
        return result;
    }
    static std::vector<std::vector<std::string>> reports(const std::string& event)
    {
        std::vector<std::vector<std::string>> found;
        for (const KRJavaCall& call : KRJavaCallLog::calls()) {
            if (call.method == "onEvent" && !call.args.empty() && call.args[0] == event) found.push_back(call.args);
        }
        return found;
    }
};

// The type Java names picks the picture and the game; showing it reports it, and a tap on the
// icon or on the panel above it reports the tap and opens that game. The quit button comes after.
TEST_F(MiniGameResultJvm, TheFriendGameOfItsTypeIsShownReportedAndOpened)
{
    const struct {
        int type;
        const char* picture;
        const char* name;
    } rows[] = {{0, "ui_ic_2.png", "FriendGameHospital"},
                {1, "ui_ic_3.png", "FriendGameSchool"},
                {2, "ui_ic_1.png", "FriendGameFarm"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        eng::Director::getInstance()->reset();
        KRJavaCallLog::clear();
        jvmtest::clearCalls();
        runScene();
        friendGame(row.type);
        MiniGameResult* result = showResult();
        ASSERT_NE(result, nullptr);
        wait(1.0f);  // the medal bar fills (0.4 s, then 30 percent at 60 a second), then the promotion
        auto* icon = dynamic_cast<eng::MenuItemSprite*>(scene->findDescendantByName("friendGameButton"));
        ASSERT_NE(icon, nullptr);
        auto* picture = dynamic_cast<eng::Sprite*>(icon->getNormalImage());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getTextureFileName(), std::string("MiniGames/UICommon/") + row.picture);
        EXPECT_EQ(reports("AD_ShowFriendGame"),
                  (std::vector<std::vector<std::string>>{{"AD_ShowFriendGame", std::string("ShowTime=") + row.name}}));
        eng::Node* quit = scene->findDescendantByName("resultQuitButton");
        ASSERT_NE(quit, nullptr);
        EXPECT_FLOAT_EQ(quit->getScale(), 0) << "not before the promotion's play picture";
        wait(1.7f);  // the icon rises (0.7 s), the play picture grows after 1 s (0.3 s), then the quit (0.3 s)
        EXPECT_FLOAT_EQ(icon->getScale(), 1);
        EXPECT_FLOAT_EQ(quit->getScale(), 1);
        for (const char* button : {"friendGameButton", "friendGameCover"}) {
            ASSERT_TRUE(eng::input::tapNode(button)) << button;
        }
        EXPECT_EQ(reports("AD_TriggerFriendGame").size(), 2u);
        EXPECT_EQ(reports("AD_TriggerFriendGame").back(),
                  (std::vector<std::string>{"AD_TriggerFriendGame", std::string("ShowTime=") + row.name}));
        ASSERT_EQ(jvmtest::count("KRJni.openFriendGamesAdType"), 2);
        EXPECT_EQ(jvmtest::arg("KRJni.openFriendGamesAdType", 1, 0), std::to_string(row.type));
    }
}

// Without a friend game the panel stands lower (one icon height above the bottom, not 1.3) and
// the quit button comes as soon as the bar is filled.
TEST_F(MiniGameResultJvm, WithoutAFriendGameThePanelStandsLowerAndQuitComesAtOnce)
{
    const float icon = eng::Sprite::create("MiniGames/UICommon/ui_ic_2.png")->getContentSize().height;
    for (int type : {-1, 0}) {
        SCOPED_TRACE(type);
        eng::Director::getInstance()->reset();
        runScene();
        friendGame(type);
        ASSERT_NE(showResult(), nullptr);
        eng::Node* panel = scene->findDescendantByName("resultPanel");
        ASSERT_NE(panel, nullptr);
        const float ph = panel->getContentSize().height;
        EXPECT_FLOAT_EQ(panel->getPositionY(), ph / 2 + (type >= 0 ? 1.3f : 1.0f) * icon);
        wait(1.3f);  // the bar filled and 0.3 s more
        EXPECT_EQ(scene->findDescendantByName("friendGameButton") != nullptr, type >= 0);
        EXPECT_FLOAT_EQ(scene->findDescendantByName("resultQuitButton")->getScale(), type >= 0 ? 0.0f : 1.0f);
    }
}

}  // namespace
