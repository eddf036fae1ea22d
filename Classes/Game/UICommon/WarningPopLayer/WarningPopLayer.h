#pragma once
// The template owns the dialog frames; the game uses them through here.
#include "template/ui/QVWarningPopLayer.h"
