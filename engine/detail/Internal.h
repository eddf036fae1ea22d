// Engine-internal helpers (not part of the public API).
#pragma once
#include <string>
#include <typeinfo>

namespace eng {
std::string demangledClassName(const std::type_info& ti);
}
