#include "items/trade_fnpc_menu.h"

THx_TradeFNpcMenu* Hx_TradeFNpcMenu = nullptr;
