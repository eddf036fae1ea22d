#pragma once

namespace qv {
namespace tpl {

// A more-games button: the click event, then Java's list of games, or a message box with the
// given texts when none is loaded.
void showMoreGames(const char* emptyMessage = "Sorry! No free offers at this time, check back later!",
                   const char* emptyTitle = "Loading...");

}  // namespace tpl
}  // namespace qv
