#pragma once
// What the exit and well-done pop-ups share: a layout with a native-ad panel when a native ad
// may show for the host's screen, the ad shown over that panel at the show animation's
// "showNative" frame, and buttons that answer only from the end of the show animation until
// the pop-up starts hiding.
#include <functional>
#include <initializer_list>
#include <string>

namespace eng {
class Node;
namespace ui {
class Widget;
}
}  // namespace eng

namespace qv {

class PopoverContentNode;

namespace tpl {

// The native layout when a native ad may show for the location (hasNative true), else the plain one.
const char* chooseNativeLayout(const std::string& location, const char* nativeFile, const char* plainFile,
                               bool* hasNative);

// Shows the native ad over root's "nativePanel" (its position in world space and its size),
// pausing the other ads while it shows. A layout without the panel logs the caller's
// assertion line and shows nothing.
void showNativeOverPanel(eng::Node* root, const std::string& location, const std::string& token, const char* source);

// Plays the pop-up's appearing animation from a fresh timeline of file: when native, its
// "showNative" event frame calls onNative; at its last frame onShown runs. A missing file or
// animation logs and runs onShown at once.
void playShowing(PopoverContentNode* content, const std::string& file, const std::string& animation, bool native,
                 const std::function<void()>& onNative, const std::function<void()>& onShown);

// Switches touch on or off for each of the buttons that exist.
void setTouch(std::initializer_list<eng::ui::Widget*> buttons, bool on);

// A pop-up's part in its kind's one-at-a-time flag and in its native ad's lifetime.
class NativePopupState {
public:
    explicit NativePopupState(bool& kindMayOpen) : mayOpen(kindMayOpen) {}
    bool isHiding() const { return hiding; }
    // This pop-up opened: the kind's flag is cleared until it hides or goes away.
    void tookOpening()
    {
        mayOpen = false;
        holdsOpening = true;
    }
    void nativeAdShown() { nativeShown = true; }
    // Starts hiding, once (false when already hiding): the kind may open again, and the
    // native layout's ad is hidden.
    bool startHiding(bool hasNative);
    // Leaving the stage or destroyed: a pop-up that did not hide gives back its opening and
    // takes its ad away.
    void left();

private:
    bool& mayOpen;
    bool hiding = false;
    bool holdsOpening = false;
    bool nativeShown = false;
};

}  // namespace tpl
}  // namespace qv
