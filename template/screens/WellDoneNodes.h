#pragma once
// The level-complete pop-up with one next button. With a native ad possible for the host's
// screen its layout carries the ad's panel. One at a time: the pop-up that opened gives the
// right to open back when it hides, and also when its layout fails or it goes away without
// hiding. While it hides the next button takes no taps, so the host's next runs once.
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

class NativeWellDoneNode : public eng::LayoutCallbackOwner, public qv::QVCcsFileInit, public qv::PopoverContentNode {
public:
    static const char* const kNativeLayoutFile;  // "Ccs/Extension/UICommon/WellDoneNode/NativeWellDoneNode.csb"
    static const char* const kCommonLayoutFile;  // "Ccs/Extension/UICommon/WellDoneNode/CommonWellDoneNode.csb"

    static NativeWellDoneNode* create();
    // The layout for the location's native-ad answer, the next button stored and untouchable
    // until shown; the location and level are kept with the native layout only. None (logged)
    // when the layout fails.
    static NativeWellDoneNode* nodeWithCSLoader(const std::string& nativeLocation, int level);
    // True while no well-done pop-up is open.
    static bool mayOpen() { return canOpen; }

    ~NativeWellDoneNode() override;

    std::function<void(eng::Ref*)> onLocateClickCallback(const std::string& name) override;

    virtual eng::ui::Button* getNextButton() const { return nextButton; }
    virtual void setNextButton(eng::ui::Button* button) { nextButton = button; }

    void onEnter() override;
    void onExit() override;
    void show() override;
    // Once: a second call while hiding does nothing.
    void hide() override;

    bool hasNativeLayout() const { return hasNative; }
    const std::string& getNativeLocation() const { return nativeLocation; }
    int getLevel() const { return level; }
    bool isHiding() const { return state.isHiding(); }

private:
    friend class WellDoneNode;

    static bool canOpen;
    eng::ui::Button* nextButton = nullptr;
    std::string nativeLocation;
    std::string layoutFile;
    int level = 0;
    bool hasNative = false;
    qv::tpl::NativePopupState state{canOpen};
};

class WellDoneNode {
public:
    // Opens the well-done pop-up unless one is open; next hides it, then runs onNext.
    static void show(const std::string& nativeLocation, int level, const std::function<void()>& onNext);
};

QV_DECLARE_READER(NativeWellDoneNode)
