#pragma once
// The template owns the layout readers; the game uses them through here.
#include "template/ui/QVReader.h"
