/*
 * Drives the application's life cycle: launch prepares storage, screen sizes and search paths and
 * then opens the start scene, while the background and foreground calls pause and resume animation
 * and sound. WeakListener carries the delayed work, which the scheduler calls on it shortly
 * afterwards. The willEnter flag links the callbacks, so the shortcut check is requested at launch
 * and after a real stay in the background, provided its setting is on.
 */
#include "Game/GameApplication.h"

#include <cstdlib>
#include <string>

#include "Game/GameDefine.h"
#include "Game/MiniGameEntry.h"
#include "Game/SceneManager.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "extension/utils/Utilities.h"
#include "template/services/AppConfig.h"
#include "template/services/GameAnalyticsService.h"
#include "template/services/KRAD.h"
#include "template/services/KRSpread.h"

eng::Size kMiniGameSizeDevice(320, 480);
// sizeScale, qv::scale and kSizeDevice are defined by the template (template/ui/SizeScale.cpp),
// which scales its screens by them.

namespace qv {
eng::Size size(640, 960);
}  // namespace qv

// True while the application counts as entered; launch and return set it, going to the background
// clears it.
bool willEnter = false;

const char* const kInstallShortcutShowToScreen = "INSTALL_SHORTCUT_SHOW_TO_SCREEN";
const char* const kInstallShortcutHideToScreen = "INSTALL_SHORTCUT_HIDE_TO_SCREEN";

namespace {
const char* const kLaunchCounterKey = "_PROJ_INIT_ON_START_NUM_";
// After 30 counted runs the shortcut check posts no events at all.
const int kLaunchCounterLimit = 30;

bool shortcutButtonOn()
{
    return AppConfig::getInstance()->getGameFunctionSettingBool("ShortcutButton", false);
}

void post(const char* name)
{
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, nullptr);
}
}  // namespace

// --- WeakListener

void WeakListener::checkAndShowAddToShortcut()
{
    // Interval 0, no repeats and a delay of 0.3 seconds: the check runs once, after the current
    // call has finished.
    eng::Director::getInstance()->getScheduler()->schedule(
        ENG_SCHEDULE_SELECTOR(WeakListener::doCheckAndShowAddToShortcut), this, 0.0f, 0, 0.3f, false);
}

void WeakListener::doCheckAndShowAddToShortcut(float)
{
    // atoi() turns a text without a number into 0, so counting starts there.
    const int n = std::atoi(qv::Utilities::localStorageGetItem(kLaunchCounterKey).c_str());
    if (n + 1 > kLaunchCounterLimit) {
        return;
    }
    qv::Utilities::localStorageSetItem(kLaunchCounterKey, std::to_string(n + 1));
    const bool exists = KRSpread::didAddToScreen();
    // n is the count before this run, so the offer comes at 2, 12 and 22, the third, thirteenth
    // and twenty-third runs. At 0 the remainder is -2, which does not match.
    if ((n - 2) % 10 == 0 && !exists) {
        post(kInstallShortcutAddToScreen);
    }
    // Posted on each counted run, so the button follows whether the shortcut exists.
    post(exists ? kInstallShortcutHideToScreen : kInstallShortcutShowToScreen);
}

void WeakListener::doRefreshAnayticsUserInfo(float)
{
    GameAnalyticsService::getInstance()->refreshUserInfo();
}

bool WeakListener::checkAppIsInstall(const CustomCBData& data)
{
    return KRSpread::isAppInstalled(data.bundleId.c_str());
}

// --- GameApplication

GameApplication::~GameApplication()
{
    // Balances the retain() made at launch.
    eng::safeRelease(listener);
}

void GameApplication::applyDeviceClass(int platform, const eng::Size& window)
{
    auto* files = eng::FileUtils::getInstance();
    // A window without width would divide by zero; 1.5 is the shape of 640 by 960.
    const float aspect = window.width > 0.0f ? window.height / window.width : 1.5f;
    eng::Size design;
    if (platform == static_cast<int>(eng::Platform::OS_IPAD)) {
        kSizeDevice = eng::Size(768, 1024);
        sizeScale = 2.0f;
        files->addSearchPath("hd");
        files->addSearchPath("hd/Extensions");
        design = eng::Size(768, 1024);
    } else if (platform == static_cast<int>(eng::Platform::OS_IPHONE)) {
        kSizeDevice = eng::Size(640, 960);
        sizeScale = 2.0f;
        files->addSearchPath("hd");
        files->addSearchPath("hd/Extensions");
        // The width is fixed and the height follows the window: 640 by 1136 has an aspect of 1.775
        // and gives a design of 640 by 1136. The tablet branch ignores the aspect.
        design = eng::Size(640, 640 * aspect);
    } else {
        kSizeDevice = eng::Size(320, 480);
        sizeScale = 1.0f;
        files->addSearchPath("sd");
        files->addSearchPath("sd/Extensions");
        design = eng::Size(320, 320 * aspect);
    }
    if (auto* view = eng::Director::getInstance()->getOpenGLView()) {
        view->setDesignResolutionSize(design.width, design.height, eng::ResolutionPolicy::NO_BORDER);
    }
    // The template, the mini games and this namespace each read their own size variable, so all of
    // them have to be set together.
    kMiniGameSizeDevice = kSizeDevice;
    qv::size = kSizeDevice;
    // Relative to the hd layout: a sizeScale of 2 gives 1, and 1 gives 0.5.
    qv::scale = sizeScale * 0.5f;
}

bool GameApplication::applicationDidFinishLaunching()
{
    // Comes first because the shortcut check keeps its counter in this storage.
    qv::Utilities::createStorage();
    willEnter = true;
    KRAD::loadAD();
    KRSpread::saveStartGameFlurryEvent();
    eng::FileUtils::getInstance()->setPopupNotify(false);

    auto* director = eng::Director::getInstance();
    const int platform = static_cast<int>(getTargetPlatform());
    if (!director->hasView()) {
        director->setOpenGLView(eng::GLView::createWithRect("qelvo", eng::Rect(0, 0, 900, 640), 1.0f));
    }
    // Needs the view created above, and must precede the start scene so that it is laid out with
    // the final sizes and search paths.
    applyDeviceClass(platform, director->getOpenGLView()->getFrameSize());

    KRAD::cacheInterstritial();
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60.0f);
    eng::UserDefault::getInstance()->setIntegerForKey(kOpenOtherAppType.c_str(), 0);

    qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDStart, 0);

    CustomCBData::setInstalledChecker(&WeakListener::checkAppIsInstall);
    eng::safeRelease(listener);
    listener = WeakListener::create();
    if (listener != nullptr) {
        // The listener has to outlive this call, because scheduled calls and later foreground
        // returns use it.
        listener->retain();
    }
    if (listener != nullptr && shortcutButtonOn()) {
        listener->checkAndShowAddToShortcut();
    }
    // The hook is optional; without one the launch carries on.
    if (qv::MiniGameEntry::get().loadCatalogue) {
        qv::MiniGameEntry::get().loadCatalogue();
    }
    GameAnalyticsService::getInstance()->refreshUserInfo();
    return true;
}

void GameApplication::applicationDidEnterBackground()
{
    willEnter = false;
    eng::Director::getInstance()->stopAnimation();
    auto* audio = eng::AudioEngine::getInstance();
    audio->pauseBackgroundMusic();
    audio->pauseAllEffects();
}

void GameApplication::applicationWillEnterForeground()
{
    auto* director = eng::Director::getInstance();
    director->startAnimation();
    auto* audio = eng::AudioEngine::getInstance();
    audio->resumeBackgroundMusic();
    audio->resumeAllEffects();
    if (listener != nullptr) {
        director->getScheduler()->schedule(ENG_SCHEDULE_SELECTOR(WeakListener::doRefreshAnayticsUserInfo), listener,
                                           0.0f, 0, 0.1f, false);
    }
    // The first foreground call after launch finds the flag still set, so that run is not counted
    // twice.
    if (!willEnter) {
        willEnter = true;
        if (listener != nullptr && shortcutButtonOn()) {
            listener->checkAndShowAddToShortcut();
        }
    }
}
