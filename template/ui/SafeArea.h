#pragma once
// Main screens fill the window less the device's safe-area insets.
namespace eng {
class Node;
}

namespace qv {
// Sizes the node to the window's width and its height less the top and bottom insets, anchored
// at its lower left corner, which stands on the left and bottom insets.
void fillSafeArea(eng::Node* node);
}  // namespace qv
