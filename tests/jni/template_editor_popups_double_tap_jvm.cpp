// Editor-made template pop-ups under a quick second tap, with the template's Java stand-ins
// answering: once a tap sends a pop-up away, its buttons take no other tap while it shrinks,
// so one confirmation asks Java for one video and a close after a claim undoes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "JvmHarness.h"
#include "TemplateJvmEnv.h"
#include "TemplateScreenTest.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Trace.h"
#include "engine/UserDefault.h"
#include "support/popover_env.h"
#include "template/screens/ADGetBonusNode.h"
#include "template/screens/CommonAlertNode.h"
#include "template/screens/DailyBonus.h"
#include "template/screens/DiamondAlertNode.h"
#include "template/screens/DropDiamondNode.h"
#include "template/ui/PopoverLayer.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace {

using popover_test::popovers;

class DoubleTapEarlierJvm : public jvmtest::TemplateScreenTest {
protected:
    DoubleTapEarlierJvm() : TemplateScreenTest("tpl-double-tap-earlier") {}
    void SetUp() override
    {
        startClean();
        eng::messageBoxRecords().clear();
        runScene();
        jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    }
    void TearDown() override { jvmtest::leaveTemplateEngine(folder); }

    // The content of the newest popover, once it has appeared.
    static eng::Node* shownContent()
    {
        wait(0.5f);
        return popovers().empty() ? nullptr : popovers().back()->getContentNode();
    }
    static void tap(eng::Node* root, const std::string& name)
    {
        eng::Node* node = root != nullptr ? qv::QVUIHelper::getInstance()->seekNodeByName(root, name) : nullptr;
        ASSERT_NE(node, nullptr) << name;
        eng::input::tap(centreOf(node));
    }
};

// Each pop-up, a first tap and a second one a frame later while it hides: what Java and the
// store saw once the pop-up has gone.
TEST_F(DoubleTapEarlierJvm, PopUpsActOnTheirFirstTapOnly)
{
    ADGetBonusNode* bonus = nullptr;
    const std::function<eng::Node*()> dailyBonus = [] {
        store()->setBoolForKey("isShowDailyBonusBoxToday", false);
        store()->setStringForKey("lastRewardedDay", "firstday");
        return qv::DailyBonusService::getInstance()->checkAndShowDailyBonus() ? shownContent() : nullptr;
    };
    const std::function<eng::Node*()> dropConfirmation = [this] {
        auto* drop = dynamic_cast<DropDiamondNode*>(qv::QVCSLoader::createNode(DropDiamondNode::kLayoutFile));
        if (drop == nullptr) return static_cast<eng::Node*>(nullptr);
        drop->setPosition(eng::Vec2(160, 200));
        scene->addChild(drop);
        step();
        wait(4.5f);  // fallen onto its place
        tap(drop, "diamondButton");
        return shownContent();
    };
    const std::function<eng::Node*()> bonusConfirmation = [this, &bonus] {
        bonus = dynamic_cast<ADGetBonusNode*>(qv::QVCSLoader::createNode(ADGetBonusNode::kLayoutFile));
        if (bonus == nullptr) return static_cast<eng::Node*>(nullptr);
        bonus->setPosition(eng::Vec2(160, 240));
        scene->addChild(bonus);
        step();
        tap(bonus, "bonusButton");
        return shownContent();
    };
    const std::function<eng::Node*()> diamondAlert = [] {
        qv::PopoverContentNode* alert = DiamondAlertNode::create();
        if (alert == nullptr) return static_cast<eng::Node*>(nullptr);
        qv::PopoverLayer::createWithContentNode(alert)->show();  // as the top bars open it
        return shownContent();
    };
    struct Case {
        const char* what;
        const std::function<eng::Node*()>& open;
        const char* first;
        const char* second;
        int videos;
        int dismissSounds;
        bool claimed;  // the daily bonus: the day stored as claimed and the pop-up not marked dismissed
    };
    const Case cases[] = {
        {"daily bonus: watch twice", dailyBonus, "videoButton", "videoButton", 1, 0, true},
        {"daily bonus: watch, then close", dailyBonus, "videoButton", "closeButton", 1, 0, true},
        {"daily bonus: close twice", dailyBonus, "closeButton", "closeButton", 0, 1, false},
        {"daily bonus: close, then watch", dailyBonus, "closeButton", "videoButton", 0, 1, false},
        {"drop diamond: OK twice", dropConfirmation, "okButton", "okButton", 1, 0, false},
        {"drop diamond: close, then OK", dropConfirmation, "closeButton", "okButton", 0, 0, false},
        {"get bonus: OK twice", bonusConfirmation, "okButton", "okButton", 1, 0, false},
        {"get bonus: close, then OK", bonusConfirmation, "closeButton", "okButton", 0, 0, false},
        {"get diamonds: watch twice", diamondAlert, "watchButton", "watchButton", 1, 0, false},
        {"get diamonds: watch, then close", diamondAlert, "watchButton", "closeButton", 1, 0, false},
        {"get diamonds: close, then watch", diamondAlert, "closeButton", "watchButton", 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Node* popUp = c.open();
        ASSERT_NE(popUp, nullptr);
        ASSERT_EQ(popovers().size(), 1u);
        jvmtest::clearCalls();
        eng::AudioEngine::getInstance()->reset();
        tap(popUp, c.first);
        step();
        tap(popUp, c.second);
        wait(1.0f);
        EXPECT_TRUE(popovers().empty());
        EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), c.videos);
        EXPECT_EQ(eng::AudioEngine::getInstance()->countCalls("playEffect", "sound/full_game_out.mp3"),
                  static_cast<size_t>(c.dismissSounds));
        EXPECT_EQ(jvmtest::count("KRJni.resumeMCAdStickee"), 1);  // the popover closed once
        if (&c.open == &dailyBonus) {
            EXPECT_EQ(store()->getStringForKey("lastRewardedDay", "firstday") != "firstday", c.claimed);
            EXPECT_EQ(store()->getBoolForKey("isShowDailyBonusBoxToday", false), !c.claimed);
            EXPECT_EQ(jvmtest::dailyBonusReminders("3600"), c.claimed ? 0 : 1);
            EXPECT_EQ(jvmtest::dailyBonusReminders("86400"), c.claimed ? 1 : 0);
        }
        if (&c.open == &bonusConfirmation) {
            ASSERT_NE(bonus, nullptr);
            EXPECT_EQ(bonus->isVisible(), c.videos == 0);  // hidden once its video started
        }
        scene->removeAllChildren();
    }
}

}  // namespace
