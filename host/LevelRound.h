#pragma once
// One checkpoint level as the scripted sessions play it: opened from the mission list, the
// task intro left, the table's player moving until the result shows, and the win and its
// stored progress on the timeline and in the summary.
#include <string>

#include "HostSession.h"

namespace host {

// How a session plays its levels.
struct RoundRules {
    int moves;           // the most moves before the level counts as not won
    float afterIntro;    // the wait after the task intro (the start layer's fade)
    bool needsToolsBar;  // the drag-tray levels cannot be played without one
};

// Plays checkpoint `checkpoint` with the table's player of checkpoint `playedAs` (the same
// level may stand at more than one checkpoint). True once won with its progress stored;
// else false after a "FAILED: ..." line, the level counted as lost when it was not won.
bool playLevelRound(const std::string& name, int checkpoint, int playedAs, const RoundRules& rules, const Tick& tick);

// A failure after the level was won: "FAILED: why" on the level's line; false.
bool levelFailed(const std::string& name, const std::string& why);
// A failure before the level was won: also counted as lost.
bool levelLost(const std::string& name, const std::string& why);

}  // namespace host
