#include "games/chg_name.h"

TUb_ChgName* Ub_ChgName = nullptr;
