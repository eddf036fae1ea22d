#pragma once
// The game's assertion line: logged at error level under the engine's assertion tag, then
// the caller carries on (the game throws nothing).

namespace qv {
void assertLine(const char* file, const char* function, int line);
}
