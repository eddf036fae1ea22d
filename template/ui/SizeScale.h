#pragma once
// The shared device-class scale (2.0 for the Apple classes, 1.0 otherwise), written once at
// start-up by the game; template screens scale offsets and sizes by it.
extern float sizeScale;

namespace qv {
// sizeScale x 0.5 (written with it at start-up): offsets and paddings of overlay screens.
extern float scale;
}  // namespace qv
