/*
 * Logs the button click first, whichever way it ends, then opens the list of games or falls back
 * to a message box.
 */
#include "template/ui/MoreGames.h"

#include "engine/Trace.h"
#include "template/services/KRSpread.h"

namespace qv {
namespace tpl {

void showMoreGames(const char* emptyMessage, const char* emptyTitle)
{
    KRSpread::flurryLogEventForApp("click_cb_more_game", false);
    if (KRSpread::isCBHasMoreGames()) {
        KRSpread::showCBMoreGames();
    } else {
        eng::messageBox(emptyMessage, emptyTitle);
    }
}

}  // namespace tpl
}  // namespace qv
