#pragma once
// The template owns the skeleton animation with swappable pictures; the game uses it through here.
#include "template/ui/QVSkeletonAnimation.h"
