#pragma once
// Small action recipes shared by the checkpoint framework, its overlays and the levels.
#include <functional>
#include <string>

namespace eng {
class ActionInterval;
class Node;
class Ref;
class Sprite;
}  // namespace eng

namespace qv {
namespace checkpoint {

// The frames prefix + n + suffix for n = first..last, spread over `seconds`, played
// `loops` times (0: forever, as a RepeatForever).
eng::ActionInterval* frameAnimation(const std::string& prefix, int first, int last, const std::string& suffix,
                                    float seconds, bool forever = false);
// Runs the frame animation on the node; `then` (may be empty) runs when it ends (never for
// a forever one).
void playFrames(eng::Node* node, const std::string& prefix, int first, int last, const std::string& suffix,
                float seconds, bool forever, const std::function<void()>& then = nullptr);
// Pulse: 1.1 and 0.9 of the node's current scale, 0.7 s each, forever.
void heartBeat(eng::Node* node);
// The hint arrow's four frames, 0.5 s per cycle, forever.
extern const char* const kArrowFramePrefix;
void playArrow(eng::Node* node);
// A sprite of the arrow's first frame (an empty sprite when it is missing).
eng::Sprite* createArrow();

// The share button of a result screen: a picture of the screen's size (the screen hidden
// while it is drawn, when it has a parent) handed to the share sheet at the sender.
void shareScreenPicture(eng::Node* screen, eng::Ref* sender);

// The device language number (1 Chinese, 9 Japanese, ...), 0 without an application.
int languageCode();
// "sound/touch.mp3" once, as every button tap.
void playTouchSound();

}  // namespace checkpoint
}  // namespace qv
