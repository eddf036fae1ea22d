/*
 * Builds the shared entry on first use, even during static initialisation.
 */
#include "Game/MiniGameEntry.h"

namespace qv {

MiniGameEntry& MiniGameEntry::get()
{
    static MiniGameEntry entry;
    return entry;
}

}  // namespace qv
