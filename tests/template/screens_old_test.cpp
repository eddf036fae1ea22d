// The template's older code-built screens without a Java VM: the screen's own credit for a
// reward type the video dismissal does not pay, missing pictures (nothing shown, nothing
// stored), and the code-built drop node's fall under a doubled size scale.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Trace.h"
#include "engine/UserDefault.h"
#include "support/foundation_env.h"
#include "template/exports/JSBCommonFunctions.h"
#include "template/nodes/TemplateNode.h"
#include "template/screens/DailyBonusOld.h"
#include "template/screens/DropDiamondNode.h"
#include "template/screens/HandBook.h"
#include "template/services/GameDiamondService.h"
#include "template/services/GameRewardService.h"
#include "template/ui/CPPopLayer.h"
#include "template/ui/NotificationScene.h"
#include "template/ui/SizeScale.h"

namespace {

class TemplateScreensOld : public foundation_test::GameEnv {
protected:
    void SetUp() override
    {
        GameEnv::SetUp();
        GameRewardService::getInstance()->takePayout();
        GameRewardService::getInstance()->takeDismissalCredit();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        step();
    }
    void TearDown() override { sizeScale = 1.0f; }

    static void step(int frames = 1) { eng::Director::getInstance()->advance(frames, 1.0f / 60); }
    static void wait(float seconds) { eng::Director::getInstance()->advanceTime(seconds); }
    static int diamonds() { return GameDiamondService::getInstance()->getDiamondCount(); }
    static void request(int type)
    {
        GameRewardService::getInstance()->requestReward(static_cast<GameRewardService::RewardType>(type),
                                                        GameRewardService::kChannelRewardedVideo, "Test",
                                                        {{GameRewardService::kAdNothingReady, [] {}}});
    }
    static int overlayPopUps()
    {
        int n = 0;
        for (eng::Node* child : NotificationScene::getInstance()->getChildren()) {
            if (dynamic_cast<WendaroDraw::CPPopUpPopLayer*>(child) != nullptr) ++n;
        }
        return n;
    }

    eng::Scene* scene = nullptr;
};

// What the dismissal pays when a screen set its own credit: the credit once for a watched
// video of a type the dismissal does not pay, never beside the dismissal's own pay-out, never
// for an unwatched video, and not after another request came in between.
TEST_F(TemplateScreensOld, AScreensOwnCreditIsPaidOnceOnlyWhereTheDismissalPaysNothing)
{
    struct Case {
        const char* what;
        int type;
        bool credit;
        bool newRequestBefore;
        int kind;
        int paid;
    };
    for (const Case& c : {
             Case{"own type, watched", 997, true, false, 1, 30},
             Case{"own type, watched (second kind)", 997, true, false, 2, 30},
             Case{"own type, not watched", 997, true, false, 0, 0},
             Case{"own type, unknown kind", 997, true, false, 3, 0},
             Case{"own type, no credit set", 997, false, false, 1, 0},
             Case{"another request in between", 997, true, true, 1, 0},
             Case{"a type the dismissal pays", 998, true, false, 1, 30},
         }) {
        SCOPED_TRACE(c.what);
        GameDiamondService::getInstance()->setDiamondCount(20);
        request(c.type);
        if (c.credit) qv::tpl::creditOnDismissal(qv::tpl::kShownVideoDiamonds);
        if (c.newRequestBefore) request(c.type);
        JSBCommonFunctions::getInstance()->videoDismiss(c.kind);
        EXPECT_EQ(diamonds(), 20 + c.paid);
        JSBCommonFunctions::getInstance()->videoDismiss(1);
        wait(0.5f);
        EXPECT_EQ(diamonds(), 20 + c.paid);
    }
}

// Without its pictures the older pop-up is not shown and nothing is stored; the badge is not
// made; the drop node builds no look (logged) and still takes its place.
TEST_F(TemplateScreensOld, MissingPicturesShowNothingAndStoreNothing)
{
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->setBoolForKey("DailyBonusIsFistShow", true);
    store->setStringForKey("firstShowTime", "DailyBonusAt1");
    EXPECT_FALSE(qv::DailyBonusServiceOld::getInstance()->checkAndShowDailyBonus());
    EXPECT_TRUE(eng::logContains("extensions/commonui/ui_dbj_1.png"));
    EXPECT_EQ(overlayPopUps(), 0);
    EXPECT_FALSE(store->getBoolForKey("isShowDailyBonusBoxToday", false));
    EXPECT_EQ(store->getStringForKey("lastRewardedDay", "absent"), "absent");
    EXPECT_EQ(qv::DailyBonusServiceOld::getInstance()->createTitleIconNode(), nullptr);

    qv::DropDiamondNode* drop = qv::DropDiamondNode::create("Test");
    ASSERT_NE(drop, nullptr);
    drop->setPosition(eng::Vec2(100, 100));
    scene->addChild(drop);
    step();
    EXPECT_TRUE(drop->getChildren().empty());
    EXPECT_TRUE(eng::logContains("extensions/adModule/dropCoin/ui_jbt_1.png"));
    wait(3.0f + 2.0f);
    EXPECT_NEAR(drop->getPositionY(), 100.0f, 0.01f);
}

// Size scale 2: the start lies 100 points above the window and the fall goes at 600 points a
// second; with no configuration the screen's delay is 3 s.
TEST_F(TemplateScreensOld, CodeBuiltDropUsesTheSizeScaleForItsStartAndSpeed)
{
    sizeScale = 2.0f;
    const float win = eng::Director::getInstance()->getWinSize().height;
    qv::DropDiamondNode* drop = qv::DropDiamondNode::create("Test");
    drop->setPosition(eng::Vec2(100, 40));
    scene->addChild(drop);
    step();
    EXPECT_FLOAT_EQ(drop->getPositionY(), win + 100);
    wait(2.95f);
    EXPECT_FLOAT_EQ(drop->getPositionY(), win + 100);
    wait(0.05f + (win + 60) / 600 + 0.05f);
    EXPECT_NEAR(drop->getPositionY(), 40.0f, 0.01f);
}

// The handbook's root is a base scene: on stage it turns a paid video's event into
// "onCreateDiamondAnimation" for the nodes it holds, and stops listening when it leaves.
TEST_F(TemplateScreensOld, TheHandbookIsABaseScene)
{
    eng::FileUtils::getInstance()->setResourceRoot(foundation_test::sampleAssets());
    eng::Scene* holder = HandBookScene::scene();
    ASSERT_FALSE(holder->getChildren().empty());
    auto* handbook = dynamic_cast<PNIAPScene*>(holder->getChildren()[0]);
    ASSERT_NE(handbook, nullptr);
    int heard = 0;
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    eng::EventListenerCustom* listener =
        events->addCustomEventListener("onCreateDiamondAnimation", [&heard](eng::EventCustom*) { ++heard; });
    request(998);
    events->dispatchCustomEvent("kWatchVideoFinishedEvent");
    EXPECT_EQ(heard, 0);  // not on stage yet
    eng::Director::getInstance()->pushScene(holder);
    step();
    events->dispatchCustomEvent("kWatchVideoFinishedEvent");
    EXPECT_EQ(heard, 1);
    eng::Director::getInstance()->popScene();
    step();
    events->dispatchCustomEvent("kWatchVideoFinishedEvent");
    EXPECT_EQ(heard, 1);
    events->removeEventListener(listener);
}

}  // namespace
