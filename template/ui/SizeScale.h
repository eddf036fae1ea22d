#pragma once
// The shared device-class scale (2.0 for the Apple classes, 1.0 otherwise) and the device
// class size (320 x 480 on Android), written once at start-up by the game; template screens
// scale offsets and sizes by them.
#include "engine/Types.h"

extern float sizeScale;
extern eng::Size kSizeDevice;

namespace qv {
// sizeScale x 0.5 (written with it at start-up): offsets and paddings of overlay screens.
extern float scale;
}  // namespace qv
