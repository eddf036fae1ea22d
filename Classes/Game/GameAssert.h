#pragma once
// The template owns the assertion line; the game uses it through here.
#include "template/ui/GameAssert.h"
