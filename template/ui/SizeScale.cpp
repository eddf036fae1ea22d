#include "template/ui/SizeScale.h"

float sizeScale = 1.0f;

namespace qv {
float scale = 1.0f;
}  // namespace qv
