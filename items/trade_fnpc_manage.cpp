#include "items/trade_fnpc_manage.h"

TTradeFNpcManage* TradeFNpcManage = nullptr;
