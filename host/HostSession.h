#pragma once
// Scripted play sessions of the host. A session lives in its own host/<name>.cpp and
// registers itself at static initialisation:
//
//   static const bool registered = host::registerSession("story", [](const host::Tick& tick) {
//       eng::input::tapNode("ButtonStory");
//       tick(1.0f);
//       host::timeline("check", "the mission screen is open");
//       return true;  // false makes the host exit 1
//   });
//
// After start-up the host runs every session registered to run by default, in name order
// (or the ones named with --session, opt-in ones included), each on the running game
// brought back to the title screen first, then goes to the background and back.
#include <functional>
#include <string>
#include <vector>

namespace host {

// Advances the frame loop by that many seconds at 60 frames per second, printing what happens.
using Tick = std::function<void(float seconds)>;
using SessionFn = std::function<bool(const Tick& tick)>;

// An opt-in session (runByDefault false) runs only when named with --session.
bool registerSession(const std::string& name, SessionFn run, bool runByDefault = true);
// Every registered session, in name order.
std::vector<std::string> sessionNames();
// The sessions that run when none is named.
std::vector<std::string> defaultSessionNames();
bool isSession(const std::string& name);
// Runs one session from the title screen (any pushed scene popped, fingers lifted); false
// when it is unknown, the title screen cannot be reached or the session reports a failure.
bool runSession(const std::string& name, const Tick& tick);

// What the run's summary counts; sessions report as they play.
void reportLevel(const std::string& level, bool won);
void reportRound(const std::string& game, int score, int paid);
void reportKitUpload(const std::string& what);
struct PlayReport {
    std::vector<std::string> won, lost;
    std::vector<std::string> rounds;  // "game: score S, paid P"
    int paid = 0;
    std::vector<std::string> kitUploads;
};
const PlayReport& playReport();

// One timeline line ("[  1.250s] what       text"), after whatever happened before it.
void timeline(const char* what, const std::string& text);

}  // namespace host
