#include "games/batter_manage.h"

TNzBatterManage* NzBatterManage = nullptr;
