/*
 * Picks the layout, runs the show animation and keeps the open/hide state for pop-ups that may
 * carry a native ad. The layout choice also sets the flag that later decides whether the animation
 * listens for its ad event and whether hiding takes the ad away. NativePopupState holds its kind's
 * flag by reference, so one pop-up's state decides whether the next may open; startHiding gives
 * the flag back, or left does when hiding never began.
 */
#include "template/screens/NativePopup.h"

#include "engine/Log.h"
#include "engine/Timeline.h"
#include "engine/Widgets.h"
#include "template/nodes/TemplateNode.h"
#include "template/services/KRADManager.h"
#include "template/ui/PopoverLayer.h"

namespace qv {
namespace tpl {

// One query sets both the flag and the file, so the two cannot disagree. hasNative must not be
// null.
const char* chooseNativeLayout(const std::string& location, const char* nativeFile, const char* plainFile,
                               bool* hasNative)
{
    *hasNative = KRADManager::hasNativeAd(location);
    return *hasNative ? nativeFile : plainFile;
}

void showNativeOverPanel(eng::Node* root, const std::string& location, const std::string& token, const char* source)
{
    eng::Node* panel = seek(root, "nativePanel", source, "showNativeOverPanel", __LINE__);
    if (panel == nullptr) return;
    eng::Node* parent = panel->getParent();
    // The panel's position is in its parent's space: (10, 20) under an unscaled parent at world
    // (100, 50) becomes (110, 70).
    const eng::Vec2 world =
        parent != nullptr ? parent->convertToWorldSpace(panel->getPosition()) : panel->getPosition();
    const eng::Size size = panel->getContentSize();
    KRADManager::setWillPausingAllAdsOnNativeShow();
    KRADManager::showNativeAD(world.x, world.y, size.width, size.height, location, token);
}

void playShowing(PopoverContentNode* content, const std::string& file, const std::string& animation, bool native,
                 const std::function<void()>& onNative, const std::function<void()>& onShown)
{
    eng::ActionTimeline* timeline = eng::createTimeline(file);
    if (timeline == nullptr || !timeline->isAnimationInfoExists(animation)) {
        eng::log("template: no animation %s in %s", animation.c_str(), file.c_str());
        // Without this call the buttons, which wait for onShown, would stay untouchable.
        if (onShown) onShown();
        return;
    }
    // Set before playing: the start frame's events fire at once.
    if (native) {
        timeline->setFrameEventCallback([onNative](const std::string& name, int) {
            if (name == "showNative" && onNative) onNative();
        });
    }
    timeline->setLastFrameCallFunc(onShown);
    content->runAction(timeline);
    timeline->play(animation, false);
}

void setTouch(std::initializer_list<eng::ui::Widget*> buttons, bool on)
{
    for (eng::ui::Widget* button : buttons) {
        if (button != nullptr) button->setTouchEnabled(on);
    }
}

bool NativePopupState::startHiding(bool hasNative)
{
    if (hiding) return false;
    hiding = true;
    mayOpen = true;
    holdsOpening = false;
    // This goes by the layout, so it also covers an ad whose event has not fired yet; left() goes
    // by nativeShown.
    if (hasNative) KRADManager::hideNativeAD();
    nativeShown = false;
    return true;
}

void NativePopupState::left()
{
    if (hiding) return;
    // A pop-up that was built but never opened must not free the flag held by the one on screen.
    if (holdsOpening) mayOpen = true;
    holdsOpening = false;
    if (nativeShown) KRADManager::hideNativeAD();
    nativeShown = false;
}

}  // namespace tpl
}  // namespace qv
