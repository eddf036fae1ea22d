#pragma once
// What the tap and count-down levels share: checked look-ups that write the assertion line,
// frame animations, timelines and skeletons that never leave a level waiting when they are
// missing, and the seed of the levels' random draws.
#include <functional>
#include <string>

namespace eng {
class Node;
}

namespace qv {
namespace arcade {

// The node named `name` under `root`, or null; a missing node writes the assertion line.
eng::Node* need(eng::Node* root, const std::string& name, const char* source, const char* operation, int line);
// The same, without a line (for the nodes a level may lack).
eng::Node* seek(eng::Node* root, const std::string& name);
// `base` followed by the decimal number (the names made with "%d").
std::string numbered(const std::string& base, int number);

// Frames prefix + n + suffix for n = first..last over `seconds`, once, then `then`. A missing
// node or a frame list that loads no picture runs `then` at once, with a log line.
void framesThen(eng::Node* node, const std::string& prefix, int first, int last, const std::string& suffix,
                float seconds, const std::function<void()>& then);
// The same, repeated for ever (nothing when no picture loads).
void framesForever(eng::Node* node, const std::string& prefix, int first, int last, const std::string& suffix,
                   float seconds);
// Plays the timeline `name` of the layout file once on `target`; `then` runs at its last
// frame, or at once (with a log line) when the file has no such timeline.
void timelineThen(eng::Node* target, const std::string& layoutPath, const std::string& name,
                  const std::function<void()>& then);

// How many of `wanted` targets a level asks for when only `available` exist (logged when
// fewer): a win never waits for targets the layout lacks.
int reachable(int wanted, int available, const char* what);

// A fresh seed for a level's draws, taken from the game's one seed source (qv::RandomSeed):
// every open deals anew, and a run seed (the host's, a test's) makes a run replay.
long nextSeed();
// Seeds the drand48 family with a fresh seed (plus `extra`).
void seedDraws(long extra = 0);
// The next non-negative 31-bit draw.
long draw();
// draw() mod `bound`, 0 for a bound below 1.
int drawBelow(long bound);

}  // namespace arcade
}  // namespace qv
