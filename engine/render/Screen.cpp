/*
 * Keeps the density in one atomic, so threads can share it.
 */
#include "engine/render/Screen.h"

#include <atomic>

namespace eng {

namespace {
std::atomic<int> g_dpi{Screen::kDefaultDPI};
}

int Screen::getDPI()
{
    return g_dpi.load();
}

void Screen::setDPI(int dpi)
{
    g_dpi.store(dpi < 0 ? 0 : dpi);
}

}  // namespace eng
