/*
 * Defines the manager globals; all start null, so using one before it is assigned needs a null
 * test.
 */
#include "games/managers.h"

TTq_DragonBoat* Tq_DragonBoat = nullptr;
TSportManage* SportManage = nullptr;
TNzBatterManage* NzBatterManage = nullptr;
TNz_WaterBattleManage* Nz_WaterBattleManage = nullptr;
TWaterManage* WaterManage = nullptr;
TLv_CartManage* Lv_CartManage = nullptr;
TLv_WinLoseCondition* Lv_WinLoseCondition = nullptr;
TTq_RevMessage* Tq_RevMessage = nullptr;
