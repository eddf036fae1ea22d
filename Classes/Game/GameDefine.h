#pragma once
// Shared game constants and the size and scale values published at start-up.
#include <string>

#include "engine/Types.h"

// Device-class size and the mini-games' layout size (320 x 480 at load).
extern eng::Size kSizeDevice;
extern eng::Size kMiniGameSizeDevice;
// 2.0 for the Apple classes, 1.0 otherwise (defined by the template, template/ui/SizeScale.h).
extern float sizeScale;

namespace qv {
// Copy of kSizeDevice (640 x 960 at load).
extern eng::Size size;
// sizeScale x 0.5: multiplies offsets and sizes in the levels and overlay layers.
extern float scale;
}  // namespace qv

// Process constants; each unit that includes this header holds its own copy.
namespace {
const std::string kGamePlayStart = "GamePlay-Start";
const std::string kGamePlayDramaHome = "GamePlay-DramaHome";
const std::string kGamePlayCharacterSelect = "GamePlay-CharacterSelect";
// Filled with a story mark, the level number and a stage name.
const std::string kGamePlayLevelFormat = "GamePlay-Level-%s-%d-%s";
// Settings key of the other-app offer state (0 at every launch).
const std::string kOpenOtherAppType = "OpenOtherAppType";
const std::string kStageDrama = "drama";
const std::string kStageIntro = "intro";
const std::string kStageStart = "start";
const std::string kStageDisplay = "display";
const std::string kGameStartEvent = "GameStartEvent";
const std::string kCountDownOverEvent = "CountDownOverEvent";
}  // namespace
