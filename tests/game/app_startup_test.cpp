// Start-up, device classes, the launch counter of the shortcut check, background and
// foreground.
#include <gtest/gtest.h>

#include <vector>

#include "Game/GameApplication.h"
#include "Game/GameDefine.h"
#include "MiniGames/Shell/MiniGameData.h"
#include "engine/Director.h"
#include "engine/JniHelper.h"
#include "engine/Trace.h"
#include "support/foundation_env.h"
#include "template/jni/TDGAJniHelper.h"
#include "template/services/AppConfig.h"

namespace {

// Starts the game application on the test engine and checks the global state it leaves behind:
// device sizes and scales, search paths, scheduled callbacks, the stored launch counter and the
// posted custom events. The fixture records the name of each traced custom event, and the tests
// compare that list and the counter after moving engine time forward. DeviceClass runs the same
// fixture over a table of screens. The director, the user defaults and the host answers are shared
// singletons, so SetUp resets the environment before it starts recording, and TearDown resets the
// director and the host answers again.
class Startup : public foundation_test::GameEnv {
protected:
    void SetUp() override
    {
        GameEnv::SetUp();
        resetAll(foundation_test::sampleAssets());
        // The lambda holds this fixture's address, so the returned id is kept for TearDown, which
        // must remove the observer before the fixture is destroyed. Other kinds of trace event are
        // dropped.
        observer = eng::trace::addObserver([this](const eng::TraceEvent& e) {
            if (e.kind == eng::TraceEvent::Kind::CustomEvent) events.push_back(e.name);
        });
    }
    void TearDown() override
    {
        // Goes first, so that nothing traced by the director reset below lands in events.
        eng::trace::removeObserver(observer);
        eng::Director::getInstance()->reset();
        AppConfig::resetHostAnswers();
    }
    // Turns the shortcut check on or off as a host answer. Call it before app.run(), since the
    // check after start depends on it.
    void shortcutButton(bool on)
    {
        AppConfigAnswers answers;
        answers.bools["ShortcutButton"] = on;
        AppConfig::setHostAnswers(answers);
    }

    // Installs a view with this frame size. With no view set, the start handler makes its own of
    // 900 x 640, so a test that needs phone sizes calls this first.
    void withView(float w, float h)
    {
        eng::Director::getInstance()->setOpenGLView(eng::GLView::createWithRect("test", eng::Rect(0, 0, w, h)));
    }
    // Delayed callbacks come due through engine time, so a test picks its seconds to land just
    // before or just after a delay.
    void runFor(float seconds) { eng::Director::getInstance()->advanceTime(seconds); }
    // The counter is stored as text. The empty default tells a counter that was never written from
    // one that holds "0".
    std::string counter() { return eng::UserDefault::getInstance()->getStringForKey("_PROJ_INIT_ON_START_NUM_", ""); }

    int observer = 0;
    // Names in the order they were posted, repeats included; a test that runs several cases clears
    // it between them.
    std::vector<std::string> events;
};

// One row of the table: platform and window go in, the other values are what must come out. The
// paths are relative to the resource root and carry no closing slash; the test adds both.
struct DeviceCase {
    const char* name;
    eng::Platform platform;
    eng::Size window;
    eng::Size device;
    float sizeScale;
    eng::Size design;
    std::vector<std::string> paths;
};

class DeviceClass : public Startup, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceClass, SetsSizesSearchPathsAndDesignResolution)
{
    const DeviceCase& c = GetParam();
    withView(c.window.width, c.window.height);
    GameApplication::applyDeviceClass(static_cast<int>(c.platform), c.window);
    // The same size is held in three globals, and they must agree.
    EXPECT_EQ(kSizeDevice, c.device);
    EXPECT_EQ(kMiniGameSizeDevice, c.device);
    EXPECT_EQ(qv::size, c.device);
    EXPECT_FLOAT_EQ(sizeScale, c.sizeScale);
    // The second scale is half of the first: 1.0 gives 0.5 on Android and Linux, 2.0 gives 1.0 on
    // the iPhone and iPad.
    EXPECT_FLOAT_EQ(qv::scale, c.sizeScale * 0.5f);
    auto* view = eng::Director::getInstance()->getOpenGLView();
    EXPECT_FLOAT_EQ(view->getDesignResolutionSize().width, c.design.width);
    // The table rounds the height to two decimals, hence the tolerance. The height follows the
    // window's shape: for the Android phone 320 * 1920 / 1080 = 568.888..., written as 568.89.
    EXPECT_NEAR(view->getDesignResolutionSize().height, c.design.height, 0.01);
    EXPECT_EQ(view->getResolutionPolicy(), eng::ResolutionPolicy::NO_BORDER);
    // Added at the back, after the packaged root.
    const std::string root = eng::FileUtils::getInstance()->getResourceRoot();
    // The comparison is ordered. With "sd" and "sd/Extensions" the list must read root, root +
    // "sd/", root + "sd/Extensions/".
    std::vector<std::string> expected{root};
    for (const std::string& p : c.paths) expected.push_back(root + p + "/");
    EXPECT_EQ(eng::FileUtils::getInstance()->getSearchPaths(), expected);
}

// The closing lambda names each case after its name field, so the names must be unique and made of
// characters that GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(
    Table, DeviceClass,
    ::testing::Values(
        DeviceCase{"AndroidPhone",
                   eng::Platform::OS_ANDROID,
                   {1080, 1920},
                   {320, 480},
                   1.0f,
                   {320, 568.89f},
                   {"sd", "sd/Extensions"}},
        DeviceCase{"AndroidTablet",
                   eng::Platform::OS_ANDROID,
                   {1536, 2048},
                   {320, 480},
                   1.0f,
                   {320, 426.67f},
                   {"sd", "sd/Extensions"}},
        DeviceCase{
            "Linux", eng::Platform::OS_LINUX, {900, 640}, {320, 480}, 1.0f, {320, 227.56f}, {"sd", "sd/Extensions"}},
        DeviceCase{
            "IPhone", eng::Platform::OS_IPHONE, {640, 1136}, {640, 960}, 2.0f, {640, 1136}, {"hd", "hd/Extensions"}},
        DeviceCase{
            "IPad", eng::Platform::OS_IPAD, {1536, 2048}, {768, 1024}, 2.0f, {768, 1024}, {"hd", "hd/Extensions"}}),
    [](const ::testing::TestParamInfo<DeviceCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(Startup, StartHandlerPreparesTheGameAndAsksForTheStartScene)
{
    // A value other than 0, so that the check for 0 below proves the start handler wrote the key.
    eng::UserDefault::getInstance()->setIntegerForKey("OpenOtherAppType", 2);
    withView(1080, 1920);
    GameApplication app;
    EXPECT_TRUE(app.run());
    auto* director = eng::Director::getInstance();
    EXPECT_TRUE(willEnter);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_FLOAT_EQ(director->getAnimationInterval(), 1.0f / 60.0f);
    EXPECT_FALSE(eng::FileUtils::getInstance()->isPopupNotify());
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("OpenOtherAppType", -1), 0);
    EXPECT_FLOAT_EQ(qv::scale, 0.5f);
    EXPECT_NE(app.getShortcutListener(), nullptr);
    // The mini-game catalogue is loaded (every rule off, diamonds) and the level is 25.
    MiniGameData* miniGames = MiniGameData::getInstance();
    EXPECT_FALSE(miniGames->getGameSortList().empty());
    EXPECT_EQ(miniGames->getMiniGameByID(2).getID(), 2);
    EXPECT_TRUE(miniGames->isCalculationType(1));
    EXPECT_FALSE(miniGames->getSetting().isFirstReward || miniGames->getSetting().isDayFirst);
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("MiniGameData#CurrentLevel", 0), 25);
    // run() asks for the scene; it is checked as the running one after a frame has been stepped.
    director->step(1.0f / 60.0f);
    ASSERT_NE(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getRunningScene()->getName(), "StartScene");
    // "ShortcutButton" is off: no check runs and the counter stays untouched.
    runFor(1.0f);
    // One second is well past the check's delay of three tenths, so a scheduled check would have
    // posted by now.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(counter(), "");
}

TEST_F(Startup, StartHandlerMakesTheDesktopViewWhenThereIsNone)
{
    // Takes the view away explicitly, so that the handler has to make one.
    eng::Director::getInstance()->setOpenGLView(nullptr);
    GameApplication app;
    app.run();
    auto* view = eng::Director::getInstance()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "qelvo");
    EXPECT_EQ(view->getFrameSize(), eng::Size(900, 640));
}

TEST_F(Startup, LaunchCounterPostsShortcutEventsUpToThirty)
{
    struct Case {
        const char* before;
        std::vector<std::string> posted;
        const char* after;
    };
    // Each row gives the stored text, the events and the text afterwards. ADD comes before SHOW
    // when the new count is 3 more than a multiple of ten: 3, 13, 23, and also -7, since -7 - 3 =
    // -10. In C++ -7 % 10 is -7, so comparing the new count's remainder with 3 would miss that
    // row. An empty text counts as 0. The count stops at 30: 29 still posts and becomes 30, while
    // 30 and 45 post nothing and stay as they are.
    const Case cases[] = {
        {"", {"INSTALL_SHORTCUT_SHOW_TO_SCREEN"}, "1"},
        {"1", {"INSTALL_SHORTCUT_SHOW_TO_SCREEN"}, "2"},
        {"2", {"INSTALL_SHORTCUT_ADD_TO_SCREEN", "INSTALL_SHORTCUT_SHOW_TO_SCREEN"}, "3"},
        {"12", {"INSTALL_SHORTCUT_ADD_TO_SCREEN", "INSTALL_SHORTCUT_SHOW_TO_SCREEN"}, "13"},
        {"22", {"INSTALL_SHORTCUT_ADD_TO_SCREEN", "INSTALL_SHORTCUT_SHOW_TO_SCREEN"}, "23"},
        {"-8", {"INSTALL_SHORTCUT_ADD_TO_SCREEN", "INSTALL_SHORTCUT_SHOW_TO_SCREEN"}, "-7"},
        {"0", {"INSTALL_SHORTCUT_SHOW_TO_SCREEN"}, "1"},
        {"29", {"INSTALL_SHORTCUT_SHOW_TO_SCREEN"}, "30"},
        {"30", {}, "30"},
        {"45", {}, "45"},
    };
    WeakListener* listener = WeakListener::create();
    for (const Case& c : cases) {
        eng::UserDefault::getInstance()->setStringForKey("_PROJ_INIT_ON_START_NUM_", c.before);
        events.clear();
        // Calls the check itself, without the delay that checkAndShowAddToShortcut puts before it.
        listener->doCheckAndShowAddToShortcut(0);
        EXPECT_EQ(events, c.posted) << "before " << c.before;
        EXPECT_EQ(counter(), c.after) << "before " << c.before;
    }
}

TEST_F(Startup, ShortcutCheckRunsOnceAfterThreeTenths)
{
    WeakListener* listener = WeakListener::create();
    // Keeps the listener alive while time moves, because the scheduled callback and the clean-up
    // below both use it. The release at the end pairs with this.
    listener->retain();
    listener->checkAndShowAddToShortcut();
    runFor(0.25f);
    EXPECT_TRUE(events.empty());
    // 0.25 + 0.1 = 0.35 seconds, just past the delay of 0.3.
    runFor(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"INSTALL_SHORTCUT_SHOW_TO_SCREEN"}));
    // Another second shows that the callback does not repeat.
    runFor(1.0f);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(counter(), "1");
    // Unscheduled before the release, so that the scheduler holds no entry for a listener that may
    // be gone.
    eng::Director::getInstance()->getScheduler()->unscheduleAllForTarget(listener);
    listener->release();
}

TEST_F(Startup, BackgroundStopsTheLoopAndSoundForegroundResumesThem)
{
    withView(1080, 1920);
    GameApplication app;
    app.run();
    auto* director = eng::Director::getInstance();
    auto* audio = eng::AudioEngine::getInstance();
    director->step(1.0f / 60.0f);

    // The first foreground notice after launch only resumes.
    app.applicationWillEnterForeground();
    EXPECT_TRUE(willEnter);

    app.applicationDidEnterBackground();
    EXPECT_FALSE(willEnter);
    EXPECT_FALSE(director->isAnimating());
    // While the loop is stopped, a step is refused and reports false.
    EXPECT_FALSE(director->step(1.0f / 60.0f));
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->effectsPaused());

    app.applicationWillEnterForeground();
    EXPECT_TRUE(willEnter);
    EXPECT_TRUE(director->isAnimating());
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_FALSE(audio->effectsPaused());
    // Coming back schedules a refresh on the shortcut listener; 0.2 seconds later it must have run
    // and left the scheduler.
    EXPECT_TRUE(director->getScheduler()->isScheduled(ENG_SCHEDULE_SELECTOR(WeakListener::doRefreshAnayticsUserInfo),
                                                      app.getShortcutListener()));
    runFor(0.2f);
    EXPECT_FALSE(director->getScheduler()->isScheduled(ENG_SCHEDULE_SELECTOR(WeakListener::doRefreshAnayticsUserInfo),
                                                       app.getShortcutListener()));
    EXPECT_TRUE(events.empty());  // no shortcut check while "ShortcutButton" is off
}

TEST_F(Startup, ShortcutButtonRunsTheCheckAfterStartAndAfterEachReturn)
{
    // Set before run(), because the start handler is what schedules the first check.
    shortcutButton(true);
    withView(1080, 1920);
    GameApplication app;
    app.run();
    runFor(0.25f);
    EXPECT_TRUE(events.empty());
    runFor(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"INSTALL_SHORTCUT_SHOW_TO_SCREEN"}));
    EXPECT_EQ(counter(), "1");

    // A foreground notice without a background before it runs no check.
    app.applicationWillEnterForeground();
    runFor(1.0f);
    EXPECT_EQ(counter(), "1");

    // Two returns from the background: a check each, the third launch count posts ADD.
    for (const char* expected : {"2", "3"}) {
        app.applicationDidEnterBackground();
        app.applicationWillEnterForeground();
        // Longer than the 0.3 second delay, so each return finishes its check before the next trip
        // to the background.
        runFor(0.4f);
        EXPECT_EQ(counter(), expected);
    }
    // One SHOW from the start, one from the first return, then ADD and SHOW from the second, which
    // brings the count to 3.
    EXPECT_EQ(events, (std::vector<std::string>{"INSTALL_SHORTCUT_SHOW_TO_SCREEN", "INSTALL_SHORTCUT_SHOW_TO_SCREEN",
                                                "INSTALL_SHORTCUT_ADD_TO_SCREEN", "INSTALL_SHORTCUT_SHOW_TO_SCREEN"}));
}

TEST_F(Startup, NativeHookLogsItselfAndMakesTheGameApplication)
{
    eng_app_native_init(nullptr);
    EXPECT_NE(dynamic_cast<GameApplication*>(eng::Application::getInstance()), nullptr);
    EXPECT_TRUE(platform::androidLogContains("main", "eng_app_native_init"));
    bool debugLevel = false;
    for (const auto& entry : platform::capturedAndroidLog()) {
        // There is no break, so the last entry tagged "main" decides the result.
        if (entry.tag == "main") debugLevel = entry.priority == platform::LOG_DEBUG;
    }
    EXPECT_TRUE(debugLevel);
    EXPECT_EQ(TDGAJniHelper::getJavaVM(), eng::JniHelper::getJavaVM());  // no VM on the desktop
    // The hook only makes the object: nothing is started and no scene is asked for.
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_TRUE(events.empty());
}

}  // namespace
