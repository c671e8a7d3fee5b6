// The requests of the NPC services: the money bank's withdrawals and deposits, the item bank's
// moves, upgrade and leave, the city warehouse's moves, selling to a shop, and the sale store's
// transfers and web sale.
#include <array>
#include <optional>
#include <string>

#include "core/protocol.h"
#include "core/request_table.h"
#include "games/water_war_bank_form.h"
#include "items/money_account_form.h"
#include "items/sale_menu.h"
#include "items/sale_net_menu.h"
#include "items/thing_account_form.h"
#include "items/thing_sale_form.h"
#include "items/ware_menu.h"
#include "ui/editor.h"

namespace {
std::optional<std::string> MoneyBankMove(uint8_t subCode) {
  if (!MoneyAccountForm) return std::nullopt;
  return MessageHead(29, subCode) +
         TFConnect::LongToStr4(uint32_t(MoneyAccountForm->RequestAmount));
}

// The item bank's marked slots, ascending.
std::optional<std::string> ItemBankMove(uint8_t subCode) {
  if (!ThingAccountForm) return std::nullopt;
  return MessageHead(30, subCode) + ThingAccountForm->PendingSlots;
}

// The warehouse window's marked slots that hold an item, ascending.
std::optional<std::string> WarehouseMove(uint8_t subCode) {
  if (!Hx_WareMenu) return std::nullopt;
  return MessageHead(23, subCode) + Hx_WareMenu->PendingSlots;
}

std::optional<std::string> SellToShop(uint8_t) {
  if (!ThingSaleForm) return std::nullopt;
  return MessageHead(27, 2) + char(ThingSaleForm->RequestSlot) +
         char(ThingSaleForm->RequestQuantity & 0xFF);
}

// The sale window's marked slots, ascending; the amount of a money transfer.
std::optional<std::string> SaleStoreMove(uint8_t subCode) {
  if (!Hx_SaleMenu) return std::nullopt;
  return MessageHead(23, subCode) + Hx_SaleMenu->PendingSlots;
}

std::optional<std::string> SaleStoreMoney(uint8_t subCode) {
  if (!Hx_SaleMenu) return std::nullopt;
  TPx_Editor& editor = subCode == 3 ? *Hx_SaleMenu->BagMoneyEditor : *Hx_SaleMenu->StoreMoneyEditor;
  return MessageHead(26, subCode) + TFConnect::LongToStr4(THx_SaleMenu::EditorAmount(editor));
}

std::optional<std::string> WebSaleTakeBack(uint8_t) {
  if (!Hx_SaleNetMenu) return std::nullopt;
  return MessageHead(23, 43) + Hx_SaleNetMenu->GetBody;
}

// The water-war bank's selected slots, ascending.
std::optional<std::string> WaterBankMove(uint8_t subCode) {
  if (!WaterWarBankForm) return std::nullopt;
  return MessageHead(30, subCode) + WaterWarBankForm->RequestText;
}

constexpr std::array ServiceRows{
    TRequestRow{23, 34, WarehouseMove}, TRequestRow{23, 35, WarehouseMove},
    TRequestRow{23, 40, SaleStoreMove}, TRequestRow{23, 41, SaleStoreMove},
    TRequestRow{23, 42, BarePair<23>},  TRequestRow{23, 43, WebSaleTakeBack},
    TRequestRow{23, 44, BarePair<23>},  TRequestRow{26, 3, SaleStoreMoney},
    TRequestRow{26, 4, SaleStoreMoney}, TRequestRow{27, 2, SellToShop},
    TRequestRow{29, 1, MoneyBankMove},  TRequestRow{29, 2, MoneyBankMove},
    TRequestRow{30, 1, ItemBankMove},   TRequestRow{30, 2, ItemBankMove},
    TRequestRow{30, 3, BarePair<30>},   TRequestRow{30, 4, ItemBankMove},
    TRequestRow{30, 5, ItemBankMove},   TRequestRow{30, 8, BarePair<30>},
    TRequestRow{30, 6, WaterBankMove},  TRequestRow{30, 7, WaterBankMove},
};
}  // namespace

TRequestRows ServiceRequests() {
  return ServiceRows;
}
