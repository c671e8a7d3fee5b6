#include "games/water_battle_info.h"

TNz_WaterBattleInFor* Nz_WaterBattleInFor = nullptr;
