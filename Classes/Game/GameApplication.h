#pragma once
// The application object: start-up (device class, design resolution, search paths, shared
// sizes, first scene) and the background / foreground notices.
#include "engine/Application.h"
#include "engine/Node.h"

class CustomCBData;

// Set by start-up, cleared by each background, set again by the foreground that follows.
extern bool willEnter;

// Target of the timed start-up checks; never added to a scene.
class WeakListener : public eng::Node {
public:
    ENG_CREATE_FUNC(WeakListener)
    bool init() override { return true; }

    // The shortcut check, 0.3 s from now.
    void checkAndShowAddToShortcut();
    // Counts launches under "_PROJ_INIT_ON_START_NUM_" up to 30 and posts the shortcut
    // events: ADD at counts 2, 12 and 22 while no shortcut exists, then SHOW or HIDE.
    void doCheckAndShowAddToShortcut(float dt);
    void doRefreshAnayticsUserInfo(float dt);
    static bool checkAppIsInstall(const CustomCBData& data);
};

class GameApplication : public eng::Application {
public:
    GameApplication() = default;
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    WeakListener* getShortcutListener() const { return listener; }

    // Picks the device class of a platform value for a window size: sets kSizeDevice,
    // sizeScale, qv::size and qv::scale, adds the search paths and sets the design resolution.
    static void applyDeviceClass(int platform, const eng::Size& window);

private:
    WeakListener* listener = nullptr;
};

// Custom events of the home-screen shortcut (the add event is the base scene's, in the template).
extern const char* const kInstallShortcutAddToScreen;   // "INSTALL_SHORTCUT_ADD_TO_SCREEN"
extern const char* const kInstallShortcutShowToScreen;  // "INSTALL_SHORTCUT_SHOW_TO_SCREEN"
extern const char* const kInstallShortcutHideToScreen;  // "INSTALL_SHORTCUT_HIDE_TO_SCREEN"
