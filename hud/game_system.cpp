#include "hud/game_system.h"

TQe_GameSystem* Qe_GameSystem = nullptr;
