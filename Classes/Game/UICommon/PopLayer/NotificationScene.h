#pragma once
// The template owns the overlay scene; the game uses it through here.
#include "template/ui/NotificationScene.h"
