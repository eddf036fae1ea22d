#pragma once
// The sound manager sits with the helpers, which play sounds too.
#include "extension/utils/SoundManager.h"
