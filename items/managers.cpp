/*
 * Defines the global pointers to the item managers; each starts null, so code that runs before
 * they are set must test them.
 */
#include "items/managers.h"

TTradeManage* TradeManage = nullptr;
TTradeFNpcManage* TradeFNpcManage = nullptr;
TVenderManage* VenderManage = nullptr;
TLifeManage* LifeManage = nullptr;
TThingManage* ThingManage = nullptr;
TGdThingManage* GdThingManage = nullptr;
TBankThingManage* BankThingManage = nullptr;
TINNManage* InnManage = nullptr;
TWaterWarBankManage* WaterWarBankManage = nullptr;
TEquipManage* EquipManage = nullptr;
