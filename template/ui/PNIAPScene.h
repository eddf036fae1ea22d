#pragma once
// The base of every main screen: it fills the window's safe area, answers the back key with
// the platform's exit dialog and, while on stage, hears the rewarded-video result and the
// home-screen shortcut prompt.
#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/Node.h"

namespace eng {
class Texture2D;
class Sprite;
}  // namespace eng
namespace WendaroDraw {
class CPPopUpPopLayer;
}
class WarningPopLayer;

// The custom event that asks the base scene for the home-screen shortcut prompt.
extern const char* const kInstallShortcutAddToScreen;  // "INSTALL_SHORTCUT_ADD_TO_SCREEN"

// Key handling of the main screens.
class PNKeyPadScence : public eng::Layer {
public:
    bool init() override;
    void onKeyReleased(eng::KeyCode code, eng::Event* event) override;

protected:
    bool keyFlag = false;
};

// The platform's reward and video notices.
class PNIAPDelegate {
public:
    virtual ~PNIAPDelegate() = default;
};

class PNIAPScene : public PNKeyPadScence, public PNIAPDelegate {
public:
    // Posted when the app is opened through a link; the start and story screens hear it.
    static constexpr const char* kOpenLinkerParamEvent = "kOpenLinkerParamEvent";

    ENG_CREATE_FUNC(PNIAPScene)
    ~PNIAPScene() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual void changeTotalMoneyFromTJ(int) {}
    virtual void receivedRewardFromBee7(int amount);
    virtual void didCloseRewardFromBee7(int amount);
    virtual void didCloseRewardFromBee7Next(int) {}
    virtual void receivedRewardFromWebGameSuccessorFail(bool success, int amount);
    virtual void didCloseRewardFromWebGameTypeNext(float);
    virtual void receivedRewardFromWebGameNext(int, int) {}
    virtual void interstitialAdDismiss() {}
    virtual void showMoregamesLayer();
    virtual void basePopLayerCloseCallback(eng::Ref*, int) {}
    virtual void videoDismiss(int amount);
    virtual void videoDismissNext(int amount);
    virtual void popLayerClose(eng::Ref* sender, int event);
    virtual void videoDismissTypeNext(float);
    virtual void didCloseRewardFromBee7TypeNext(float);
    virtual void willShowAddToShortcut(eng::Ref* sender);
    virtual void showAddToShortcut(float);
    virtual void addToShortcut(eng::Ref* sender, int event);
    virtual void closeAddToShortcut(eng::Ref* sender, int event);

    void onWatchVideoFinishedEvent(eng::EventCustom* event);
    void addAdBarLayer();
    void closeDailyBonus();
    // One digit image per decimal digit, centred on the node; empty for 0 or less.
    eng::Node* creatPicNum(int value);

    WendaroDraw::CPPopUpPopLayer* getAddToShortcutLayer() const { return shortcutLayer; }
    WendaroDraw::CPPopUpPopLayer* getVideoWarningLayer() const { return warningLayer; }
    eng::Layer* getAdBarLayer() const { return adBarLayer; }
    float getAdHeight() const { return adHeight; }

protected:
    int videoAmount = 0;
    bool webGameSuccess = false;
    int webGameAmount = 0;
    int offerAmount = 0;
    // A custom listener the scene holds a reference of, so it stays valid until dropped,
    // even past a dispatcher reset; dropping unregisters it if still registered.
    eng::EventListenerCustom* keepCustomListener(const std::string& name,
                                                 const std::function<void(eng::EventCustom*)>& callback);
    void dropListener(eng::EventListenerCustom*& listener);

    eng::EventListenerCustom* rewardListener = nullptr;
    eng::EventListenerCustom* shortcutListener = nullptr;
    WendaroDraw::CPPopUpPopLayer* shortcutLayer = nullptr;
    eng::Layer* adBarLayer = nullptr;
    float adHeight = 0;
    WendaroDraw::CPPopUpPopLayer* warningLayer = nullptr;
};

bool QVGetPNIAPSceneUsingAdBarLayer();
void QVSetPNIAPSceneUsingAdBarLayer(bool);
