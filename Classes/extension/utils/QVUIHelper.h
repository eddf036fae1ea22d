#pragma once
// The template owns the node helpers; the game uses them through here.
#include "template/ui/QVUIHelper.h"
