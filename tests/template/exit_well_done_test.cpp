// The template's exit and well-done pop-ups without a Java VM (so with their plain layouts):
// one open at a time, buttons dead until the show animation ends and again once hiding
// starts (a double tap acts once), quit's failed level end before the host's quit, and a
// missing layout or a pop-up gone without hiding leaving the next one free to open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Widgets.h"
#include "platform/AndroidLog.h"
#include "support/foundation_env.h"
#include "support/popover_env.h"
#include "support/template_screen_env.h"
#include "template/jni/KRJni.h"
#include "template/screens/ExitNodes.h"
#include "template/screens/WellDoneNodes.h"
#include "template/services/KRAnalytics.h"
#include "template/ui/PopoverLayer.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace {

using popover_test::closeLeftPopovers;
using popover_test::popovers;
using popover_test::shown;
using popover_test::tap;

class ExitWellDone : public template_test::ScreenEnv {
protected:
    void SetUp() override
    {
        GameEnv::SetUp();
        closeLeftPopovers();
        useSamples();
        KRJavaCallLog::clear();
        KRAnalytics::setLevelGetter([] { return 7; });
        runScene();
    }
    void TearDown() override
    {
        closeLeftPopovers();
        KRAnalytics::setLevelGetter(nullptr);
    }
    static void doubleTap(eng::Node* node)
    {
        tap(node);
        tap(node);
    }
    static size_t sounds(const char* file) { return eng::AudioEngine::getInstance()->countCalls("playEffect", file); }
    static int levelEnds() { return static_cast<int>(KRJavaCallLog::count("onLevelEnd")); }
    // An assertion line of the file and function was logged (its line number aside).
    static bool assertionOf(const std::string& file, const std::string& function)
    {
        const std::string text = file + " function:" + function + " line:";
        for (const auto& entry : platform::capturedAndroidLog()) {
            if (entry.tag == eng::kAssertLogTag && entry.text.rfind(text, 0) == 0) return true;
        }
        return false;
    }
};

// Each of the four layouts makes its root through its class's one reader, a new node per
// load; after a purge the next load makes a new reader and works as before.
TEST_F(ExitWellDone, LayoutsMakeTheirClassThroughTheirReaders)
{
    struct Layout {
        const char* reader;
        const char* file;
        bool exitNode;
    };
    for (const Layout& l : {Layout{"NativeExitNodeReader", NativeExitNode::kNativeLayoutFile, true},
                            Layout{"NativeExitNodeReader", NativeExitNode::kCommonLayoutFile, true},
                            Layout{"NativeWellDoneNodeReader", NativeWellDoneNode::kNativeLayoutFile, false},
                            Layout{"NativeWellDoneNodeReader", NativeWellDoneNode::kCommonLayoutFile, false}}) {
        SCOPED_TRACE(l.file);
        eng::NodeReader* reader = eng::findLayoutReader(l.reader);
        ASSERT_NE(reader, nullptr);
        eng::Node* first = qv::QVCSLoader::createNode(l.file);
        eng::Node* second = qv::QVCSLoader::createNode(l.file);
        ASSERT_NE(first, nullptr);
        EXPECT_NE(first, second);
        EXPECT_EQ(eng::findLayoutReader(l.reader), reader);
        EXPECT_EQ(dynamic_cast<NativeExitNode*>(first) != nullptr, l.exitNode);
        EXPECT_EQ(dynamic_cast<NativeWellDoneNode*>(second) != nullptr, !l.exitNode);
    }
    NativeExitNodeReader::purge();
    NativeWellDoneNodeReader::purge();
    EXPECT_NE(NativeExitNode::nodeWithCSLoader("TaskIntro"), nullptr);
    EXPECT_NE(NativeWellDoneNode::nodeWithCSLoader("TaskIntro", 1), nullptr);
}

// Retry, quit and close each close the pop-up, after which another one may open; quit reports
// the level as ended without passing before the host's quit runs, retry reports nothing.
TEST_F(ExitWellDone, ExitPopUpButtonsCloseItAndRunTheHostsCallables)
{
    struct Case {
        const char* button;
        int retries, quits, levelEnds;
    };
    for (const Case& c : {Case{"retry", 1, 0, 0}, Case{"quit", 0, 1, 1}, Case{"close", 0, 0, 0}}) {
        SCOPED_TRACE(c.button);
        KRJavaCallLog::clear();
        int retries = 0, quits = 0, endsBeforeQuit = -1;
        CommonExitNode::show(
            "TaskIntro", [&] { ++retries; },
            [&] {
                ++quits;
                endsBeforeQuit = levelEnds();
            });
        EXPECT_FALSE(NativeExitNode::mayOpen());
        auto* node = shown<NativeExitNode>();
        ASSERT_NE(node, nullptr);
        EXPECT_FALSE(node->hasNativeLayout());
        EXPECT_EQ(seek(node, "nativePanel"), nullptr);  // the plain layout
        wait(0.5f);
        eng::ui::Button* button = std::string(c.button) == "retry"  ? node->getRestartButton()
                                  : std::string(c.button) == "quit" ? node->getBackButton()
                                                                    : node->getCloseButton();
        tap(button);
        EXPECT_EQ(retries, c.retries);
        EXPECT_EQ(quits, c.quits);
        EXPECT_EQ(levelEnds(), c.levelEnds);
        if (c.quits) {
            EXPECT_EQ(endsBeforeQuit, 1);
            EXPECT_EQ(KRJavaCallLog::calls().back().args, (std::vector<std::string>{"7", "false"}));
        }
        EXPECT_TRUE(NativeExitNode::mayOpen());
        wait(1.0f);
        EXPECT_TRUE(popovers().empty());
    }
    EXPECT_EQ(sounds("sound/full_game_out.mp3"), 3u);
    EXPECT_EQ(sounds("sound/full_game_in.mp3"), 3u);
}

// Taps while the pop-up appears do nothing; once it is shown a double tap on quit (or retry)
// acts once, and a double tap on close hides it once.
TEST_F(ExitWellDone, ExitPopUpIgnoresTapsWhileAppearingAndWhileHiding)
{
    int retries = 0, quits = 0;
    CommonExitNode::show(
        "TaskIntro", [&] { ++retries; }, [&] { ++quits; });
    auto* node = shown<NativeExitNode>();
    ASSERT_NE(node, nullptr);
    step(2);
    for (eng::ui::Button* b : {node->getRestartButton(), node->getBackButton(), node->getCloseButton()}) {
        EXPECT_FALSE(b->isTouchEnabled());
        tap(b);
    }
    EXPECT_EQ(retries + quits, 0);
    EXPECT_FALSE(node->isHiding());
    wait(0.5f);
    EXPECT_TRUE(node->getBackButton()->isTouchEnabled());
    doubleTap(node->getBackButton());
    tap(node->getRestartButton());
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(retries, 0);
    EXPECT_EQ(levelEnds(), 1);
    wait(1.0f);
    EXPECT_TRUE(popovers().empty());

    CommonExitNode::show(
        "TaskIntro", [&] { ++retries; }, [&] { ++quits; });
    node = shown<NativeExitNode>();
    ASSERT_NE(node, nullptr);
    wait(0.5f);
    doubleTap(node->getRestartButton());
    EXPECT_EQ(retries, 1);
    wait(1.0f);

    CommonExitNode::show("TaskIntro", nullptr, nullptr);
    node = shown<NativeExitNode>();
    ASSERT_NE(node, nullptr);
    wait(0.5f);
    doubleTap(node->getCloseButton());
    node->hide();
    EXPECT_EQ(sounds("sound/full_game_out.mp3"), 3u);
    wait(1.0f);
    EXPECT_TRUE(popovers().empty());
    EXPECT_TRUE(NativeExitNode::mayOpen());
}

// While one pop-up of a kind is open a second show does nothing; the other kind still opens.
TEST_F(ExitWellDone, OnlyOnePopUpOfAKindOpensAtATime)
{
    CommonExitNode::show("TaskIntro", nullptr, nullptr);
    CommonExitNode::show("TaskIntro", nullptr, nullptr);
    EXPECT_EQ(popovers().size(), 1u);
    int nexts = 0;
    WellDoneNode::show("CongratulationLayer", 3, [&] { ++nexts; });
    WellDoneNode::show("CongratulationLayer", 3, [&] { ++nexts; });
    ASSERT_EQ(popovers().size(), 2u);
    EXPECT_FALSE(NativeWellDoneNode::mayOpen());
    EXPECT_FALSE(NativeExitNode::mayOpen());
}

// Well done: the next button is dead while the pop-up appears; a double tap runs next once,
// with no dismissal sound of its own; with the plain layout no level or location is kept.
TEST_F(ExitWellDone, WellDoneNextRunsOnceUnderADoubleTap)
{
    int nexts = 0;
    WellDoneNode::show("CongratulationLayer", 3, [&] { ++nexts; });
    auto* node = shown<NativeWellDoneNode>();
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->hasNativeLayout());
    EXPECT_EQ(node->getLevel(), 0);
    EXPECT_EQ(node->getNativeLocation(), "");
    tap(node->getNextButton());
    EXPECT_EQ(nexts, 0);
    wait(0.5f);
    doubleTap(node->getNextButton());
    EXPECT_EQ(nexts, 1);
    EXPECT_TRUE(node->isHiding());
    EXPECT_TRUE(NativeWellDoneNode::mayOpen());
    wait(1.0f);
    EXPECT_TRUE(popovers().empty());
    EXPECT_EQ(sounds("sound/full_game_out.mp3"), 0u);

    WellDoneNode::show("CongratulationLayer", 3, [&] { ++nexts; });
    ASSERT_NE(shown<NativeWellDoneNode>(), nullptr);
}

// A missing or broken layout opens nothing, logs the file and leaves the pop-up free to open
// once the layout is back.
TEST_F(ExitWellDone, MissingLayoutOpensNothingAndLeavesTheFlagSet)
{
    for (const char* content : {"", "{\"type\": \"Layout\", \"root\": [1"}) {
        SCOPED_TRACE(*content ? "broken" : "missing");
        resetAll(assets.path());
        if (*content) {
            asset(NativeExitNode::kCommonLayoutFile, content);
            asset(NativeWellDoneNode::kCommonLayoutFile, content);
        }
        CommonExitNode::show("TaskIntro", nullptr, nullptr);
        WellDoneNode::show("CongratulationLayer", 1, nullptr);
        step();
        EXPECT_TRUE(popovers().empty());
        EXPECT_TRUE(eng::logContains(std::string("template: layout ") + NativeExitNode::kCommonLayoutFile +
                                     " could not be loaded"));
        EXPECT_TRUE(eng::logContains(std::string("template: layout ") + NativeWellDoneNode::kCommonLayoutFile +
                                     " could not be loaded"));
        EXPECT_TRUE(NativeExitNode::mayOpen());
        EXPECT_TRUE(NativeWellDoneNode::mayOpen());
    }
    eng::FileUtils::getInstance()->setResourceRoot(foundation_test::sampleAssets());
    CommonExitNode::show("TaskIntro", nullptr, nullptr);
    WellDoneNode::show("CongratulationLayer", 1, nullptr);
    EXPECT_EQ(popovers().size(), 2u);
}

// A pop-up that goes away without hiding (its popover removed, the overlay gone) gives its
// opening back, so the next show opens.
TEST_F(ExitWellDone, PopUpGoneWithoutHidingLetsTheNextOneOpen)
{
    CommonExitNode::show("TaskIntro", nullptr, nullptr);
    WellDoneNode::show("CongratulationLayer", 1, nullptr);
    ASSERT_EQ(popovers().size(), 2u);
    closeLeftPopovers();
    EXPECT_TRUE(NativeExitNode::mayOpen());
    EXPECT_TRUE(NativeWellDoneNode::mayOpen());
    CommonExitNode::show("TaskIntro", nullptr, nullptr);
    WellDoneNode::show("CongratulationLayer", 1, nullptr);
    EXPECT_EQ(popovers().size(), 2u);

    eng::Director::getInstance()->reset();  // the overlay leaves the stage with everything else
    EXPECT_TRUE(NativeExitNode::mayOpen());
    EXPECT_TRUE(NativeWellDoneNode::mayOpen());
}

// A layout lacking a button: the assertion line, and the pop-up still opens and closes.
TEST_F(ExitWellDone, LayoutLackingButtonsSkipsThem)
{
    resetAll(assets.path());
    asset(NativeExitNode::kCommonLayoutFile,
          R"({"type": "Layout", "version": 1, "fps": 60,
              "animations": [{"name": "showAlert", "start": 0, "end": 10}, {"name": "hideAlert", "start": 11, "end": 20}],
              "root": {"type": "Node", "customClass": "NativeExitNodeReader", "name": "NativeExitNode",
              "children": [{"type": "Button", "name": "closeButton", "size": [30, 30],
              "callbackType": "Click", "callbackName": "closeButton"}]}})");
    asset(NativeWellDoneNode::kCommonLayoutFile,
          R"({"type": "Layout", "version": 1,
              "root": {"type": "Node", "customClass": "NativeWellDoneNodeReader", "name": "NativeWellDoneNode"}})");
    int calls = 0;
    CommonExitNode::show(
        "TaskIntro", [&] { ++calls; }, [&] { ++calls; });
    auto* node = shown<NativeExitNode>();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getRestartButton(), nullptr);
    EXPECT_EQ(node->getBackButton(), nullptr);
    EXPECT_TRUE(assertionOf("template/screens/ExitNodes", "nodeWithCSLoader"));
    wait(0.5f);
    tap(node->getCloseButton());
    wait(0.5f);
    EXPECT_TRUE(popovers().empty());
    EXPECT_TRUE(NativeExitNode::mayOpen());

    WellDoneNode::show("CongratulationLayer", 1, [&] { ++calls; });
    auto* wellDone = shown<NativeWellDoneNode>();
    ASSERT_NE(wellDone, nullptr);
    EXPECT_TRUE(assertionOf("template/screens/WellDoneNodes", "nodeWithCSLoader"));
    EXPECT_TRUE(eng::logContains("template: no animation showAlert"));
    wellDone->hide();  // no hide animation: the popover closes at once
    wait(0.5f);
    EXPECT_TRUE(popovers().empty());
    EXPECT_EQ(calls, 0);
}

}  // namespace
