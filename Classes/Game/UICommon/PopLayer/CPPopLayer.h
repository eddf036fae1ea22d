#pragma once
// The template owns the pop layers; the game uses them through here.
#include "template/ui/CPPopLayer.h"
