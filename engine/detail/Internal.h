// Engine-internal helpers (not part of the public API).
#pragma once
#include <string>
#include <typeinfo>

namespace eng {
std::string demangledClassName(const std::type_info& ti);

// Moves on whenever a node gains or loses a child or a child's z-order changes: what the
// scene graph's drawing order is made of (the event dispatcher keeps its order until then).
unsigned long long sceneGraphStamp();
void sceneGraphChanged();
}  // namespace eng
