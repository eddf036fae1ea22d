#include "template/ui/SizeScale.h"

float sizeScale = 1.0f;
