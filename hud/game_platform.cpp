#include "hud/game_platform.h"

TQe_GamePlatform* GamePlatform = nullptr;
