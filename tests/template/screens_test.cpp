// The template's editor-made screens without a Java VM: their readers under "<Class>Reader",
// the common alert in its popover, and a missing or broken layout per screen family, which
// shows nothing and changes no stored state.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/Widgets.h"
#include "support/foundation_env.h"
#include "support/popover_env.h"
#include "support/template_screen_env.h"
#include "template/screens/CommonAlertNode.h"
#include "template/screens/DailyBonus.h"
#include "template/screens/DiamondAlertNode.h"
#include "template/ui/PopoverLayer.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace {

using popover_test::popovers;
using popover_test::tap;

// Starts without the sample assets: a test that wants them calls useSamples().
class TemplateScreens : public template_test::ScreenEnv {
protected:
    void SetUp() override
    {
        GameEnv::SetUp();
        auto* manager = qv::Singleton<QVPopoverManager>::getInstance();
        for (qv::PopoverLayer* left : std::vector<qv::PopoverLayer*>(manager->getPopoverLayers())) {
            manager->removePopoverLayer(left);
        }
        runScene();
    }
};

struct ScreenLayout {
    const char* reader;
    const char* file;
    std::function<bool(eng::Node*)> isClass;
};

std::vector<ScreenLayout> screenLayouts()
{
    return {
        {"CommonAlertNodeReader", CommonAlertNode::kLayoutFile,
         [](eng::Node* n) { return dynamic_cast<CommonAlertNode*>(n) != nullptr; }},
        {"DailyBonusNodeReader", DailyBonusNode::kLayoutFile,
         [](eng::Node* n) { return dynamic_cast<DailyBonusNode*>(n) != nullptr; }},
        {"DiamondAndroidAlertNodeReader", DiamondAndroidAlertNode::kLayoutFile,
         [](eng::Node* n) { return dynamic_cast<DiamondAndroidAlertNode*>(n) != nullptr; }},
    };
}

// Each layout's root comes from its class's reader: one reader per class, a new node per load;
// after a purge the next load makes a new reader and works as before.
TEST_F(TemplateScreens, LayoutsMakeTheirClassThroughOneSharedReader)
{
    useSamples();
    for (const ScreenLayout& s : screenLayouts()) {
        SCOPED_TRACE(s.reader);
        eng::NodeReader* reader = eng::findLayoutReader(s.reader);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(eng::findLayoutReader(s.reader), reader);
        eng::Node* first = qv::QVCSLoader::createNode(s.file);
        eng::Node* second = qv::QVCSLoader::createNode(s.file);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first, second);
        EXPECT_TRUE(s.isClass(first));
        EXPECT_TRUE(s.isClass(second));
        EXPECT_TRUE(dynamic_cast<qv::QVCcsFileInit*>(first)->getOnEnterFirstLoad());
    }
    CommonAlertNodeReader::purge();
    EXPECT_NE(CommonAlertNode::nodeWithCSLoader(), nullptr);
}

// A layout that is missing or not a layout at all: no node, a log line, no popover and no
// stored state; the daily bonus's automatic check answers false.
TEST_F(TemplateScreens, MissingOrBrokenLayoutShowsNothingAndStoresNothing)
{
    struct Screen {
        const char* file;
        std::function<bool()> opens;
    };
    const std::vector<Screen> screens = {
        {CommonAlertNode::kLayoutFile, [] { return CommonAlertNode::nodeWithCSLoader() != nullptr; }},
        {DailyBonusNode::kLayoutFile, [] { return DailyBonusNode::nodeWithCSLoader() != nullptr; }},
        {DailyBonusNode::kLayoutFile, [] { return qv::DailyBonusService::getInstance()->checkAndShowDailyBonus(); }},
        {DiamondAndroidAlertNode::kLayoutFile, [] { return DiamondAlertNode::create() != nullptr; }},
    };
    for (const char* content : {"", "{\"type\": \"Layout\", \"root\": [1, 2"}) {
        for (const Screen& s : screens) {
            SCOPED_TRACE(std::string(s.file) + (*content ? " (broken)" : " (missing)"));
            if (*content) asset(s.file, content);
            eng::clearCapturedLog();
            EXPECT_FALSE(s.opens());
            EXPECT_TRUE(eng::logContains(std::string("template: layout ") + s.file + " could not be loaded"));
            step();
            EXPECT_TRUE(popovers().empty());
        }
    }
    eng::UserDefault* store = eng::UserDefault::getInstance();
    EXPECT_EQ(store->getStringForKey("lastRewardedDay", "absent"), "absent");
    EXPECT_TRUE(store->getBoolForKey("DailyBonusShowNotification", true));
    EXPECT_FALSE(store->getBoolForKey("isShowDailyBonusBoxToday", false));
}

// The body reaches "Text_1" when the alert shows, not before; the close button hides it and
// its popover leaves once the hide animation ended; the host wires the OK button.
TEST_F(TemplateScreens, CommonAlertShowsItsBodyAndClosesItsPopover)
{
    useSamples();
    CommonAlertNode* alert = CommonAlertNode::nodeWithCSLoader();
    ASSERT_NE(alert, nullptr);
    ASSERT_NE(alert->getOKButton(), nullptr);
    ASSERT_NE(alert->getCloseButton(), nullptr);
    auto* text = dynamic_cast<eng::ui::Text*>(seek(alert, "Text_1"));
    ASSERT_NE(text, nullptr);
    int oks = 0;
    alert->getOKButton()->addClickEventListener([&](eng::Ref*) { ++oks; });
    alert->setBody("Watch a short video and earn free gems");
    EXPECT_EQ(text->getString(), "");
    qv::PopoverLayer::createWithContentNode(alert)->show();
    EXPECT_EQ(text->getString(), "Watch a short video and earn free gems");
    alert->setBody("later");
    wait(0.5f);
    EXPECT_EQ(text->getString(), "Watch a short video and earn free gems");
    tap(alert->getOKButton());
    EXPECT_EQ(oks, 1);
    ASSERT_EQ(popovers().size(), 1u);
    tap(alert->getCloseButton());
    wait(1.0f);
    EXPECT_TRUE(popovers().empty());

    alert = CommonAlertNode::nodeWithCSLoader();
    qv::PopoverLayer::createWithContentNode(alert)->show();
    EXPECT_EQ(dynamic_cast<eng::ui::Text*>(seek(alert, "Text_1"))->getString(), "");
}

// A host keeping its alert shows it again after it hid: the close button closes it again and
// its popover leaves with it, the dim layer included.
TEST_F(TemplateScreens, CommonAlertShownAgainClosesAgain)
{
    useSamples();
    CommonAlertNode* alert = CommonAlertNode::nodeWithCSLoader();
    ASSERT_NE(alert, nullptr);
    alert->retain();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        if (alert->getParent() != nullptr) alert->removeFromParent();
        qv::PopoverLayer::createWithContentNode(alert)->show();
        wait(0.5f);
        ASSERT_EQ(popovers().size(), 1u);
        EXPECT_FALSE(alert->isLeaving());
        tap(alert->getCloseButton());
        EXPECT_TRUE(alert->isLeaving());
        wait(1.0f);
        EXPECT_TRUE(popovers().empty());
    }
    alert->release();

    // The daily bonus pop-up kept and shown again closes again too.
    DailyBonusNode* bonus = DailyBonusNode::nodeWithCSLoader();
    ASSERT_NE(bonus, nullptr);
    bonus->retain();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (bonus->getParent() != nullptr) bonus->removeFromParent();
        qv::PopoverLayer::createWithContentNode(bonus)->show();
        wait(0.5f);
        ASSERT_EQ(popovers().size(), 1u);
        tap(bonus->getCanceButton());
        wait(1.0f);
        EXPECT_TRUE(popovers().empty());
    }
    bonus->release();
}

// A layout without a node the class expects: the assertion line is logged and the step is
// skipped; a layout without its hide animation still lets the popover close.
TEST_F(TemplateScreens, LayoutLackingNodesOrAnimationsSkipsThoseSteps)
{
    asset(CommonAlertNode::kLayoutFile,
          R"({"type": "Layout", "version": 1, "root": {"type": "Node", "customClass": "CommonAlertNodeReader",
              "name": "CommonAlertNode", "children": [{"type": "Button", "name": "closeButton",
              "callbackType": "Click", "callbackName": "closeButton"}]}})");
    CommonAlertNode* alert = CommonAlertNode::nodeWithCSLoader();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getOKButton(), nullptr);
    EXPECT_NE(alert->getCloseButton(), nullptr);
    EXPECT_TRUE(assertLogged("template/screens/CommonAlertNode", "nodeWithCSLoader", 21));
    qv::PopoverLayer::createWithContentNode(alert)->show();
    EXPECT_TRUE(eng::logContains("template: no animation showAlert"));
    alert->closeCallback(nullptr);
    wait(0.5f);
    EXPECT_TRUE(popovers().empty());
}

}  // namespace
