#pragma once
// Frame animations built one way, and the hint arrow: shared by the drag helper, the tool
// tray and the levels (whose support adds what to do when pictures are missing).
#include <string>

namespace eng {
class Animate;
class Node;
class Sprite;
}  // namespace eng

namespace qv {

// One pass of the pictures prefix + n + suffix for n from first to last (counting down when
// first is above last), spread over `seconds`; the pictures that do not load are left out
// and the pass keeps its length. Null when none loads.
eng::Animate* frameAnimation(const std::string& prefix, int first, int last, const std::string& suffix, float seconds);

// The hint arrow's four pictures, 0.5 s per pass, for ever (nothing when they are missing).
extern const char* const kArrowFramePrefix;
void playArrow(eng::Node* node);
// A sprite of the arrow's first picture (an empty sprite when it is missing).
eng::Sprite* createArrow();

}  // namespace qv
