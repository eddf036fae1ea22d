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
// (or the ones named with --session, opt-in ones included), each on the running game,
// then goes to the background and back.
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
// Runs one session; false when it is unknown or reports a failure.
bool runSession(const std::string& name, const Tick& tick);

// One timeline line ("[  1.250s] what       text"), after whatever happened before it.
void timeline(const char* what, const std::string& text);

}  // namespace host
