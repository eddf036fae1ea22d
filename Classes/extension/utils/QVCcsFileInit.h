#pragma once
// The template owns the layout node mix-in; the game uses it through here.
#include "template/ui/QVCcsFileInit.h"
