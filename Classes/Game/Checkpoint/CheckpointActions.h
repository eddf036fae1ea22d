#pragma once
// Small action recipes shared by the checkpoint framework, its overlays and the levels.
#include <functional>
#include <string>

#include "extension/utils/QVFrameAnimation.h"

namespace eng {
class ActionInterval;
class Node;
class Ref;
class Sprite;
}  // namespace eng

namespace qv {
namespace checkpoint {

// Pulse: 1.1 and 0.9 of the node's current scale, 0.7 s each, forever.
void heartBeat(eng::Node* node);

// The share button of a result screen: a picture of the screen's size (the screen hidden
// while it is drawn, when it has a parent) handed to the share sheet at the sender.
void shareScreenPicture(eng::Node* screen, eng::Ref* sender);

// The device language number (1 Chinese, 9 Japanese, ...), 0 without an application.
int languageCode();
// "sound/touch.mp3" once, as every button tap.
void playTouchSound();

}  // namespace checkpoint
}  // namespace qv
