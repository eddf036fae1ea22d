#pragma once
// The template owns the CSV reader; the game uses it through here.
#include "template/ui/HCSVFile.h"
