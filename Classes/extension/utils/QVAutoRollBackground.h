#pragma once
// Two copies of a background scrolling left without a gap.

namespace eng {
class Node;
}

namespace qv {

class QVAutoRollBackground {
public:
    // Lays b right after a (same scale) and moves both left by `speed` points a second,
    // each jumping two widths right once it has left the screen. Runs on a's scheduler
    // under the key "rolling" every 0.02 s; b is kept alive while it runs.
    static void setBackgroundRoll(eng::Node* a, eng::Node* b, float speed);
    static constexpr const char* kScheduleKey = "rolling";
};

}  // namespace qv
