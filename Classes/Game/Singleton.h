#pragma once
// The game shares the template's singleton template (qv::Singleton).
#include "template/Singleton.h"
