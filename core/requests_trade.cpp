// The requests of player trade and the NPC shops: asking a player for a
// trade of items or of generals, the confirmed offer and the decision, the
// receiver of a purchase sent to another player, and buying from a shop.
#include <array>
#include <optional>
#include <string>

#include "core/protocol.h"
#include "core/request_table.h"
#include "games/water_war_inn_form.h"
#include "items/equip_form2.h"
#include "items/equip_image.h"
#include "items/inn_fnpc_form.h"
#include "items/inter_form.h"
#include "items/npc_upgrade_form.h"
#include "items/send_lover_form.h"
#include "items/trade_fnpc_manage.h"
#include "items/trade_fnpc_menu.h"
#include "items/trade_manage.h"
#include "items/trade_menu.h"

namespace {
std::optional<std::string> AskTrade(uint8_t) {
  if (!TradeManage) return std::nullopt;
  return MessageHead(25, 1) + TFConnect::LongToStr4(uint32_t(TradeManage->PartnerId));
}

// The money and the marked bag slots, ascending.
std::optional<std::string> ConfirmOffer(uint8_t) {
  if (!Hx_TradeMenu) return std::nullopt;
  return MessageHead(25, 2) + TFConnect::LongToStr4(uint32_t(Hx_TradeMenu->OfferedMoney)) +
         Hx_TradeMenu->OfferedSlots;
}

std::optional<std::string> TradeDecision(uint8_t) {
  if (!Hx_TradeMenu) return std::nullopt;
  return MessageHead(25, 3) + char(Hx_TradeMenu->Decision);
}

std::optional<std::string> AskGeneralTrade(uint8_t) {
  if (!TradeFNpcManage) return std::nullopt;
  return MessageHead(25, 10) + TFConnect::LongToStr4(uint32_t(TradeFNpcManage->PartnerId));
}

// The trade of generals: the confirmed money and general, and the decision.
std::optional<std::string> ConfirmGeneralOffer(uint8_t) {
  if (!Hx_TradeFNpcMenu) return std::nullopt;
  return MessageHead(25, 11) + TFConnect::LongToStr4(uint32_t(Hx_TradeFNpcMenu->OfferedMoney)) +
         char(Hx_TradeFNpcMenu->ChosenGeneral);
}

std::optional<std::string> GeneralTradeDecision(uint8_t) {
  if (!Hx_TradeFNpcMenu) return std::nullopt;
  return MessageHead(25, 12) + char(Hx_TradeFNpcMenu->Decision);
}

std::optional<std::string> PurchaseReceiver(uint8_t) {
  if (!Qe_SendLoverForm) return std::nullopt;
  return MessageHead(25, 31) + TFConnect::LongToStr4(uint32_t(Qe_SendLoverForm->Receiver));
}

std::optional<std::string> BuyFromShop(uint8_t) {
  if (!InterForm) return std::nullopt;
  return MessageHead(27, 1) + char(InterForm->ChosenRow) +
         TFConnect::WordToStr2(InterForm->Quantity);
}

// The courier shown, the receiver, and the five delivery cells' slots and counts.
std::optional<std::string> SendDelivery(uint8_t) {
  if (!Px_EquipForm2) return std::nullopt;
  const TPx_EquipForm2& w = *Px_EquipForm2;
  const uint8_t index = w.CourierIndex;
  const uint16_t courier = index >= 1 && index <= std::size(CourierIds) ? CourierIds[index - 1] : 0;
  std::string body = MessageHead(25, 20) + TFConnect::LongToStr4(courier) +
                     TFConnect::LongToStr4(uint32_t(w.DeliveryReceiverId));
  for (size_t c = 1; c <= 5; ++c)
    body += std::string{char(w.DeliveryCells[c]->DeliverySource), char(w.DeliveryCells[c]->Count)};
  return body;
}

// The inn's generals: the place taken out or left there, or both places of an exchange.
std::optional<std::string> InnGenerals(uint8_t subCode) {
  if (!INNFNpcForm) return std::nullopt;
  if (subCode == 4)
    return MessageHead(31, 4) + char(INNFNpcForm->SelectedInn) +
           char(INNFNpcForm->SelectedFollower);
  return MessageHead(31, subCode) + char(INNFNpcForm->RequestedPlace);
}

std::optional<std::string> GeneralRebirth(uint8_t subCode) {
  if (!Px_NPCUpgradeForm) return std::nullopt;
  return MessageHead(44, subCode) + char(Px_NPCUpgradeForm->RequestPlace);
}

// The dock's selected ship.
std::optional<std::string> DockShip(uint8_t subCode) {
  if (!WaterWarInnForm) return std::nullopt;
  return MessageHead(31, subCode) + char(WaterWarInnForm->SelectedShip);
}

constexpr std::array TradeRows{
    TRequestRow{25, 1, AskTrade},
    TRequestRow{25, 2, ConfirmOffer},
    TRequestRow{25, 3, TradeDecision},
    TRequestRow{25, 10, AskGeneralTrade},
    TRequestRow{25, 11, ConfirmGeneralOffer},
    TRequestRow{25, 12, GeneralTradeDecision},
    // The express delivery: the send and the cancel.
    TRequestRow{25, 20, SendDelivery},
    TRequestRow{25, 21, BarePair<25>},
    TRequestRow{25, 31, PurchaseReceiver},
    TRequestRow{27, 1, BuyFromShop},
    // The inn: the rest and the generals left there; the rebirth of generals.
    TRequestRow{31, 1, BarePair<31>},
    TRequestRow{31, 2, InnGenerals},
    TRequestRow{31, 3, InnGenerals},
    TRequestRow{31, 4, InnGenerals},
    // The warship dock: leave for the selected ship, the selected ship to fight, and the
    // restores of the marines and the gunpowder.
    TRequestRow{31, 5, DockShip},
    TRequestRow{31, 6, DockShip},
    TRequestRow{31, 7, BarePair<31>},
    TRequestRow{31, 8, BarePair<31>},
    TRequestRow{44, 1, GeneralRebirth},
    TRequestRow{44, 3, GeneralRebirth},
};
}  // namespace

TRequestRows TradeRequests() {
  return TradeRows;
}
