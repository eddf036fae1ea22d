#pragma once
// The leave-the-level confirmation pop-up: retry restarts, quit leaves, close dismisses. With a
// native ad possible for the host's screen its layout carries the ad's panel. One at a time:
// the pop-up that opened gives the right to open back when it hides, and also when its layout
// fails or it goes away without hiding. While it hides its buttons take no taps, so the host's
// retry or quit runs once.
#include <functional>
#include <string>

#include "engine/Layout.h"
#include "template/screens/NativePopup.h"
#include "template/ui/PopoverLayer.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
namespace ui {
class Button;
}
}  // namespace eng

class NativeExitNode : public eng::LayoutCallbackOwner, public qv::QVCcsFileInit, public qv::PopoverContentNode {
public:
    static const char* const kNativeLayoutFile;  // "Ccs/Extension/UICommon/CommonExitNode/NativeExitNode.csb"
    static const char* const kCommonLayoutFile;  // "Ccs/Extension/UICommon/CommonExitNode/CommonExitNode.csb"

    static NativeExitNode* create();
    // The layout for the location's native-ad answer, buttons stored and untouchable until
    // shown; none (logged) when the layout fails.
    static NativeExitNode* nodeWithCSLoader(const std::string& nativeLocation);
    // True while no exit pop-up is open.
    static bool mayOpen() { return canOpen; }

    ~NativeExitNode() override;

    std::function<void(eng::Ref*)> onLocateClickCallback(const std::string& name) override;

    virtual eng::ui::Button* getRestartButton() const { return restartButton; }
    virtual void setRestartButton(eng::ui::Button* button) { restartButton = button; }
    virtual eng::ui::Button* getBackButton() const { return backButton; }
    virtual void setBackButton(eng::ui::Button* button) { backButton = button; }
    virtual eng::ui::Button* getCloseButton() const { return closeButton; }
    virtual void setCloseButton(eng::ui::Button* button) { closeButton = button; }
    virtual const std::string& getNativeLocation() const { return nativeLocation; }
    virtual void setNativeLocation(const std::string& location) { nativeLocation = location; }

    void onEnter() override;
    void onExit() override;
    void show() override;
    // Once: a second call while hiding does nothing.
    void hide() override;

    void closeCallback(eng::Ref* sender);
    bool hasNativeLayout() const { return hasNative; }
    bool isHiding() const { return state.isHiding(); }

private:
    friend class CommonExitNode;

    static bool canOpen;
    eng::ui::Button* restartButton = nullptr;
    eng::ui::Button* backButton = nullptr;
    eng::ui::Button* closeButton = nullptr;
    std::string nativeLocation;
    std::string layoutFile;
    bool hasNative = false;
    qv::tpl::NativePopupState state{canOpen};
};

class CommonExitNode {
public:
    // Opens the exit pop-up unless one is open. Retry and quit hide it first; quit reports the
    // level as ended without passing before onQuit runs.
    static void show(const std::string& nativeLocation, const std::function<void()>& onRetry,
                     const std::function<void()>& onQuit);
};

QV_DECLARE_READER(NativeExitNode)
