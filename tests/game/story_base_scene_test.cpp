// The base of the main screens: the shortcut prompt flow, the reward event types, the back
// key and the digit row.
#include <gtest/gtest.h>

#include "Game/GameApplication.h"
#include "engine/Extensions.h"
#include "engine/Sprite.h"
#include "support/story_env.h"
#include "template/services/GameRewardService.h"
#include "template/ui/CPPopLayer.h"
#include "template/ui/PNIAPScene.h"

namespace {

class BaseSceneTest : public story_test::StoryEnv {
protected:
    void SetUp() override
    {
        StoryEnv::SetUp();
        assets.writePng("ImagesExtension/adModule/shortCut/ui_tkt.png", 300, 200);
        assets.writePng("ImagesExtension/adModule/shortCut/ui_gb.png", 40, 40);
        assets.writePng("ImagesExtension/adModule/shortCut/ui_btn_1.png", 120, 50);
        assets.writePng("ImagesExtension/adModule/shortCut/ui_btn_2.png", 120, 50);
        for (int d = 0; d <= 9; ++d)
            assets.writePng("extensions/adModule/dropPublic/ui_level_" + std::to_string(d) + ".png", 20, 30);
        scene = runBlankScene();
        screen = PNIAPScene::create();
        scene->addChild(screen);
        step();
    }

    static void prompt()
    {
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kInstallShortcutAddToScreen);
    }
    int shortcutLayers() const
    {
        int n = 0;
        for (eng::Node* child : scene->getChildren()) n += child->getName() == "AddToShortcutLayer";
        return n;
    }

    eng::Scene* scene = nullptr;
    PNIAPScene* screen = nullptr;
};

TEST_F(BaseSceneTest, ScreenFillsTheSafeAreaOfTheWindow)
{
    EXPECT_EQ(screen->getContentSize(), eng::Size(320, 480));
    EXPECT_EQ(screen->getAnchorPoint(), eng::Vec2(0, 0));
    EXPECT_FALSE(screen->isIgnoreAnchorPointForPosition());
    EXPECT_NE(screen->getAdBarLayer(), nullptr);
}

TEST_F(BaseSceneTest, TwoPromptsCloseTogetherOpenOnePopUpHalfASecondLater)
{
    prompt();
    wait(0.1f);
    prompt();
    wait(0.3f);
    EXPECT_EQ(shortcutLayers(), 0);
    wait(0.25f);
    EXPECT_EQ(shortcutLayers(), 1);
    EXPECT_EQ(javaCalls("pauseNativeAD"), 1u);
    prompt();  // ignored while open
    wait(1.0f);
    EXPECT_EQ(shortcutLayers(), 1);
}

TEST_F(BaseSceneTest, LeavingTheScreenBeforeThePopUpOpensCancelsIt)
{
    prompt();
    wait(0.2f);
    screen->retain();
    screen->removeFromParent();
    wait(1.0f);
    EXPECT_EQ(shortcutLayers(), 0);
    prompt();  // no listener once off the stage
    wait(1.0f);
    EXPECT_EQ(shortcutLayers(), 0);
    screen->release();
}

TEST_F(BaseSceneTest, AddButtonAsksForTheShortcutAndClosesThePopUp)
{
    prompt();
    wait(0.6f);
    ASSERT_EQ(shortcutLayers(), 1);
    wait(0.6f);  // the panel has bounced in
    ASSERT_TRUE(eng::input::tapNode("ShortcutAdd"));
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("PROJ_INIT_ON_START_NUM_ADD"), "1");
    EXPECT_EQ(javaCalls("resumeNativeAD"), 1u);
    EXPECT_EQ(screen->getAddToShortcutLayer(), nullptr);
    wait(0.6f);
    EXPECT_EQ(shortcutLayers(), 0);
    // The close button closes without asking.
    prompt();
    wait(1.2f);
    ASSERT_TRUE(eng::input::tapNode("ShortcutClose"));
    wait(0.6f);
    EXPECT_EQ(shortcutLayers(), 0);
    EXPECT_EQ(javaCalls("resumeNativeAD"), 2u);
}

TEST_F(BaseSceneTest, RewardTypesDecideTheDiamondEvents)
{
    struct Case {
        int type;
        size_t diamonds, dailyBonus;
    };
    for (const Case& c : {Case{998, 1, 0}, Case{999, 1, 1}, Case{1, 0, 0}, Case{2, 0, 0}}) {
        SCOPED_TRACE(c.type);
        events.clear();
        GameRewardService::getInstance()->requestReward(static_cast<GameRewardService::RewardType>(c.type),
                                                        static_cast<GameRewardService::ChannelType>(2), "test", {});
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("kWatchVideoFinishedEvent");
        EXPECT_EQ(eventCount("onCreateDiamondAnimation"), c.diamonds);
        EXPECT_EQ(eventCount("VIDEO_DAILY_BONUS_TODAY"), c.dailyBonus);
    }
}

TEST_F(BaseSceneTest, BackBackspaceAndReturnOpenTheExitDialog)
{
    for (eng::KeyCode code :
         {eng::KeyCode::KEY_BACK, eng::KeyCode::KEY_BACKSPACE, eng::KeyCode::KEY_RETURN, eng::KeyCode::KEY_SPACE}) {
        eng::input::key(code);
    }
    EXPECT_EQ(javaCalls("showExitConfirmDlg"), 3u);
}

TEST_F(BaseSceneTest, VideoFollowUpOpensTheWarningDialogOnce)
{
    for (const char* image : {"new/ui/ui_dbj_1.png", "new/ui/ui_gb_3.png", "new/ui/ui_gb_4.png", "new/ui/ui_ok_1.png",
                              "new/ui/ui_ok_2.png", "new/ui/ui_tkwz_3.png"})
        assets.writePng(image, 100, 80);
    screen->videoDismiss(30);
    wait(0.1f);
    ASSERT_NE(screen->getVideoWarningLayer(), nullptr);
    EXPECT_EQ(screen->getVideoWarningLayer()->getParent(), scene);
    screen->popLayerClose(nullptr, 0);
    EXPECT_EQ(screen->getVideoWarningLayer(), nullptr);
}

TEST_F(BaseSceneTest, DigitRowIsCentredOnTheNode)
{
    eng::Node* row = screen->creatPicNum(305);
    ASSERT_EQ(row->getChildrenCount(), 3u);
    const float xs[] = {-20, 0, 20};
    const char* digits[] = {"3", "0", "5"};
    for (int i = 0; i < 3; ++i) {
        auto* digit = dynamic_cast<eng::Sprite*>(row->getChildren()[i]);
        ASSERT_NE(digit, nullptr);
        EXPECT_FLOAT_EQ(digit->getPositionX(), xs[i]);
        EXPECT_NE(digit->getTexture()->getPath().find(std::string("ui_level_") + digits[i] + ".png"),
                  std::string::npos);
    }
    EXPECT_EQ(screen->creatPicNum(0)->getChildrenCount(), 0u);
    EXPECT_EQ(screen->creatPicNum(-4)->getChildrenCount(), 0u);
}

}  // namespace
