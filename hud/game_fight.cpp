#include "hud/game_fight.h"

TQe_GameFight* Qe_GameFight = nullptr;
