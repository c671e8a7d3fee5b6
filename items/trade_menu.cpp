#include "items/trade_menu.h"

THx_TradeMenu* Hx_TradeMenu = nullptr;
