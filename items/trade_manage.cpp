#include "items/trade_manage.h"

TTradeManage* TradeManage = nullptr;
