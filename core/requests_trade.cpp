// The requests of player trade and the NPC shops: asking a player for a
// trade of items or of generals, the confirmed offer and the decision, the
// receiver of a purchase sent to another player, and buying from a shop.
#include <array>
#include <optional>
#include <string>

#include "core/protocol.h"
#include "core/request_table.h"
#include "items/inter_form.h"
#include "items/send_lover_form.h"
#include "items/trade_fnpc_manage.h"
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

std::optional<std::string> PurchaseReceiver(uint8_t) {
  if (!Qe_SendLoverForm) return std::nullopt;
  return MessageHead(25, 31) + TFConnect::LongToStr4(uint32_t(Qe_SendLoverForm->Receiver));
}

std::optional<std::string> BuyFromShop(uint8_t) {
  if (!InterForm) return std::nullopt;
  return MessageHead(27, 1) + char(InterForm->ChosenRow) +
         TFConnect::WordToStr2(InterForm->Quantity);
}

constexpr std::array TradeRows{
    TRequestRow{25, 1, AskTrade},          TRequestRow{25, 2, ConfirmOffer},
    TRequestRow{25, 3, TradeDecision},     TRequestRow{25, 10, AskGeneralTrade},
    TRequestRow{25, 31, PurchaseReceiver}, TRequestRow{27, 1, BuyFromShop},
};
}  // namespace

TRequestRows TradeRequests() {
  return TradeRows;
}
