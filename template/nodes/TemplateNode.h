#pragma once
// What every template screen shares: its layout loaded with the root it expects, layout nodes
// found by name (a missing one logs the assertion line), its own timeline played on it, the
// button sound and the popover it opens in.
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "template/ui/QVCSLoader.h"

namespace eng {
class ActionTimeline;
}
namespace WendaroDraw {
class CPPopUpPopLayer;
}

namespace qv {

class PopoverContentNode;

namespace tpl {

// The layout's root as a T; none (logged) when the file is missing, broken or holds another
// class at its root.
eng::Node* loadLayout(const std::string& path);
template <class T>
T* loadLayoutRoot(const std::string& path)
{
    eng::Node* root = loadLayout(path);
    T* node = dynamic_cast<T*>(root);
    if (root != nullptr && node == nullptr) {
        eng::log("template: %s holds no node of the expected class", path.c_str());
    }
    return node;
}

// The named node under root; none when absent, with the assertion line of the caller.
eng::Node* seek(eng::Node* root, const std::string& name, const char* file, const char* function, int line);
template <class T>
T* seekAs(eng::Node* root, const std::string& name, const char* file, const char* function, int line)
{
    eng::Node* found = seek(root, name, file, function, line);
    T* typed = dynamic_cast<T*>(found);
    if (found != nullptr && typed == nullptr) {
        seek(nullptr, name, file, function, line);  // wrong kind: the same assertion line
    }
    return typed;
}

// A fresh timeline of the file, running on target and playing the animation. When the file
// or the animation is missing, the line is logged and lastFrame (when given) runs at once, so a
// disappearing popover still closes.
eng::ActionTimeline* play(eng::Node* target, const std::string& file, const std::string& animation, bool loop,
                          const std::function<void()>& lastFrame = {});

// Plays the popover content's disappearing animation; at its last frame a copy of the content's
// hiding-finished callback (set by its popover) runs, closing the popover.
void playHiding(PopoverContentNode* content, const std::string& file, const std::string& animation);

// "sound/touch.mp3", played before a template button acts.
void playTouchSound();
// "sound/full_game_out.mp3", played when a template pop-up is dismissed.
void playDismissSound();

// Wraps the content in a new popover layer and shows it; none shows nothing.
void showInPopover(PopoverContentNode* content);

// The point straight above the node's position at the world height of the window's top edge
// plus `above`, in its parent's coordinates: where a dropping node starts.
eng::Vec2 startAboveWindow(eng::Node* node, float above);

// The code-built screens' pop-up: a window-sized modal pop-up pop layer holding the content,
// anchored and placed at (0, 0), not yet added or shown; none when the content is none.
WendaroDraw::CPPopUpPopLayer* popUpLayer(eng::Node* content);
// Hides a remembered pop-up animated, removes it and forgets it.
void dismissPopUp(WendaroDraw::CPPopUpPopLayer*& layer);

// What the older code-built screens show for a watched video.
const int kShownVideoDiamonds = 30;
// For a reward type the dismissal does not pay: this request's watched video credits the
// amount, once, through the diamond service. Call after requesting, before the video shows.
void creditOnDismissal(int amount);

// A screen's own draws in [0, 1), seeded from the game's seed source when the screen is made:
// every launch draws anew, a run seed replays them, and no other draw of the game shifts.
class ScreenDraws {
public:
    ScreenDraws();
    double next();

private:
    std::mt19937_64 engine;
};

}  // namespace tpl
}  // namespace qv
