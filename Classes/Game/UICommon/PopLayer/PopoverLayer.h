#pragma once
// The template owns the popovers; the game uses them through here.
#include "template/ui/PopoverLayer.h"
