#pragma once
// Rounds of single mini-games for the "minigame" session, each played from the open menu
// through its reminder to the game over, the result and back to the menu.
#include "HostSession.h"

namespace host {

bool playWhackRound(const Tick& tick);
bool playBreakOutRound(const Tick& tick);

}  // namespace host
