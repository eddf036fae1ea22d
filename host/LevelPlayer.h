#pragma once
// A player's hands for every checkpoint level: one move at a time, each through the engine's
// touch injection, until the level is won. A move makes at most one gesture and says whether
// it made one and how long the player then waits; the caller lets that time pass, so it can
// act right after a gesture (push a scene over the level, press back, replay). The host's
// sessions and the game's tests play the levels with these same hands.
#include <functional>
#include <string>
#include <vector>

#include "HostSession.h"
#include "engine/eng.h"

class QVDragToRectToolHelper;
namespace qv {
class CheckpointBase;
}

namespace host::player {

// What the moves reach beyond the level: the time that passes within a move (the host's
// printing tick, or the bare frame loop) and a line saying what the hands do (may be empty).
struct Hands {
    Tick tick;
    std::function<void(const char* what, const std::string& text)> say = nullptr;
};

// What a move did: a gesture or none, and how long the player then waits.
struct Step {
    bool gesture;
    float then;
};
using Move = std::function<Step(qv::CheckpointBase*)>;

// A level, a fresh player for it, what a finished round must show (where the level counts
// its own progress: a round can end early only through a fault), and the level's timers.
struct Level {
    const char* name;
    int checkpoint;
    std::function<Move(const Hands&)> player;
    std::function<bool(qv::CheckpointBase*)> complete = nullptr;
    std::vector<std::string> timers = {};
};

// One level of every kind, by checkpoint.
const std::vector<Level>& levels();
// The table's level of that checkpoint, or null.
const Level* levelAt(int checkpoint);

// The tray's tool that answers touches now, or null.
QVDragToRectToolHelper* usableTool(qv::CheckpointBase* checkpoint);
// Picks the tool, brings its icon (wherever the pick put it) onto the target's centre and rubs
// there with `moves` small moves (one is a drop; the water tools need about fifty), then lets go.
void rub(QVDragToRectToolHelper* tool, eng::Node* target, int moves);

}  // namespace host::player
