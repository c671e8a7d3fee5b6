#include "games/water_battle_manage.h"

TNz_WaterBattleManage* Nz_WaterBattleManage = nullptr;
