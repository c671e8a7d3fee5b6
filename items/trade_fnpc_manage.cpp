#include "items/trade_fnpc_manage.h"

#include "core/body_reader.h"
#include "core/frame_globals.h"
#include "core/protocol.h"
#include "items/trade_fnpc_menu.h"
#include "items/trade_manage.h"

TTradeFNpcManage* TradeFNpcManage = nullptr;

void TTradeFNpcManage::RequestTrade() {
  if (MouseMode != 10) return;
  if (!MayAskForTrade(PartnerId, "สถานที่นี้ห้ามซื้อขายขุนพล")) return;
  if (FConnect) FConnect->Send(25, 10);
}

void TTradeFNpcManage::RevTradeStart(const std::string& data) {
  if (Hx_TradeFNpcMenu) Hx_TradeFNpcMenu->Open(BodyAt(data, 2).I32());
}

void TTradeFNpcManage::RevTrade(const std::string& data) {
  ShowTradeResult(BodyAt(data, 2).U8(), true);
  if (Hx_TradeFNpcMenu) Hx_TradeFNpcMenu->Hide();
}
