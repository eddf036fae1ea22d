#pragma once
// Frame animations and the hint arrow, shared by the checkpoint framework, its levels and the
// drag helper (which sits below them).
#include <functional>
#include <string>

namespace eng {
class ActionInterval;
class Node;
class Sprite;
}  // namespace eng

namespace qv {
namespace checkpoint {

// The frames prefix + n + suffix for n = first..last, spread over `seconds`, played once,
// or `forever` (as a RepeatForever).
eng::ActionInterval* frameAnimation(const std::string& prefix, int first, int last, const std::string& suffix,
                                    float seconds, bool forever = false);
// Runs the frame animation on the node; `then` (may be empty) runs when it ends (never for
// a forever one).
void playFrames(eng::Node* node, const std::string& prefix, int first, int last, const std::string& suffix,
                float seconds, bool forever, const std::function<void()>& then = nullptr);
// The hint arrow's four frames, 0.5 s per cycle, forever.
extern const char* const kArrowFramePrefix;
void playArrow(eng::Node* node);
// A sprite of the arrow's first frame (an empty sprite when it is missing).
eng::Sprite* createArrow();

}  // namespace checkpoint
}  // namespace qv
