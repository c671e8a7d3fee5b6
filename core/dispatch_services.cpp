// Task items and marks, trade and delivery, money, shops, banks, inns, NPC windows, the shortcut
// bar, regression and rebirth.
#include <array>
#include <string>

#include "core/dispatch_cases.h"
#include "core/wire_transport.h"
#include "fight/fight_manage.h"
#include "games/managers.h"
#include "hud/managers.h"
#include "items/inn_forms.h"
#include "items/managers.h"
#include "social/managers.h"
#include "social/windows.h"
#include "world/effects.h"
#include "world/events.h"
#include "world/humans.h"
#include "world/map_frame.h"
#include "world/player.h"
#include "world/sky.h"

namespace {
// Message 31: the inn and the warship dock. 31/10 starts the rest, which
// holds the receive queue until it has been played.
void RevInn(const std::string& data) {
  const uint8_t subCode = BodyAt(data, 1).U8();
  if (subCode != 10) return;
  // Without the inn window nothing would ever end the rest, so nothing holds.
  if (!INNAnsForm || !FCtrl) return;
  INNAnsForm->RestStarted = 1;
  INNAnsForm->Resting = 1;
  FCtrl->DispatchHold = 6;
}

void ClearBank(const std::string&) {
  if (BankThingManage) BankThingManage->ClearBank();
}

constexpr TSubCodeCase SubCodes[] = {
    {24, 6, To<&Player, &TPlayer::RevTaskItems>},
    {24, 7, To<&Player, &TPlayer::RevMarks>},
    {25, 1, To<&TradeManage, &TTradeManage::RevTradeStart>},
    {25, 2, To<&TradeManage, &TTradeManage::RevTrade>},
    {25, 3, To<&TradeManage, &TTradeManage::RevOffer>},
    {25, 10, To<&TradeFNpcManage, &TTradeFNpcManage::RevTradeStart>},
    {25, 11, To<&TradeFNpcManage, &TTradeFNpcManage::RevTrade>},
    {25, 21, To<&Player, &TPlayer::RevCourier>},
    {25, 33, To<&Player, &TPlayer::RevFlowerCourier>},
    {25, 34, To<&HumManage, &THumManage::RevFlowerState>},
    {26, 4, To<&Player, &TPlayer::RevMoney>},
    {26, 7, To<&Player, &TPlayer::RevStallFailure>},
    {29, 4, To<&Player, &TPlayer::RevBankMoney>},
    {30, 1, To<&BankThingManage, &TBankThingManage::RevBankList>},
    {30, 2, To<&BankThingManage, &TBankThingManage::RevExchangeItemAdd>},
    {30, 3, To<&BankThingManage, &TBankThingManage::RevExchangeItemRemove>},
    {30, 4, To<&BankThingManage, &TBankThingManage::RevBankItemAdd>},
    {30, 5, To<&BankThingManage, &TBankThingManage::RevBankItemRemove>},
    {30, 8, ClearBank},
    {30, 9, To<&BankThingManage, &TBankThingManage::RevSecondBankList>},
    {30, 10, To<&BankThingManage, &TBankThingManage::RevSecondBankItemAdd>},
    {30, 11, To<&BankThingManage, &TBankThingManage::RevSecondBankItemRemove>},
    {30, 12, To<&WaterWarBankManage, &TWaterWarBankManage::RevBankItem>},
    {30, 13, To<&WaterWarBankManage, &TWaterWarBankManage::RevBankItemRemove>},
    {42, 3, To<&HumManage, &THumManage::RevAttributeItem>},
    {42, 4, To<&HumManage, &THumManage::RevInsightItem>},
};
constexpr TCodeCase Codes[] = {
    {31, RevInn},
};
}  // namespace

TDispatchCases ServiceCases() {
  return {Codes, SubCodes};
}
