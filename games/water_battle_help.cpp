#include "games/water_battle_help.h"

TNz_WaterBattleHelp* Nz_WaterBattleHelp = nullptr;
