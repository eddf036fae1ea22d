#pragma once

#include <functional>

namespace tolvane {
namespace lifecycle {

// The sleep and wake functions of the kit, run by its pause and resume exports. The time
// manager installs them when it starts (the device service's setSleepCallback and
// setWeakupCallback hand theirs here as well). Each replaces the previous function; any thread.
void setSleepFunction(std::function<void()> fn);
void setWakeFunction(std::function<void()> fn);

// The pause export: runs the sleep function, if any, on the calling thread.
void onPause();
// The resume export: makes the next main-loop step 0, then runs the wake function, if any.
void onResume();

}  // namespace lifecycle
}  // namespace tolvane
