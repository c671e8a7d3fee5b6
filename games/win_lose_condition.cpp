#include "games/win_lose_condition.h"

TLv_WinLoseCondition* Lv_WinLoseCondition = nullptr;
