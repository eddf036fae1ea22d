/*
 * Defines the shared screen scale values with defaults that hold until start-up sets them.
 */
#include "template/ui/SizeScale.h"

float sizeScale = 1.0f;
eng::Size kSizeDevice(320, 480);

namespace qv {
float scale = 1.0f;
}  // namespace qv
