#pragma once
// The template owns the layout loader; the game uses it through here.
#include "template/ui/QVCSLoader.h"
