#pragma once
// Small effects of the checkpoint's overlay screens and levels: the pulse of a tool to use,
// a result screen's share button, the button tap sound.
namespace eng {
class Node;
class Ref;
}  // namespace eng

namespace qv {

// Pulse: 1.1 and 0.9 of the node's current scale, 0.7 s each, forever.
void heartBeat(eng::Node* node);

// The share button of a result screen: a picture of the screen's size (the screen hidden
// while it is drawn, when it has a parent) handed to the share sheet at the sender.
void shareScreenPicture(eng::Node* screen, eng::Ref* sender);

// "sound/touch.mp3" once, as every button tap.
void playTouchSound();

}  // namespace qv
