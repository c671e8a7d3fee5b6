// The requests of the NPC services: the money bank's withdrawals and deposits, the item bank's
// moves, upgrade and leave, the city warehouse's moves, selling to a shop, and the sale store's
// transfers and web sale.
#include <array>
#include <optional>
#include <string>

#include "core/protocol.h"
#include "core/request_table.h"
#include "items/money_account_form.h"
#include "items/thing_account_form.h"
#include "items/thing_sale_form.h"
#include "items/ware_menu.h"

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

constexpr std::array ServiceRows{
    TRequestRow{23, 34, WarehouseMove}, TRequestRow{23, 35, WarehouseMove},
    TRequestRow{27, 2, SellToShop},     TRequestRow{29, 1, MoneyBankMove},
    TRequestRow{29, 2, MoneyBankMove},  TRequestRow{30, 1, ItemBankMove},
    TRequestRow{30, 2, ItemBankMove},   TRequestRow{30, 3, BarePair<30>},
    TRequestRow{30, 4, ItemBankMove},   TRequestRow{30, 5, ItemBankMove},
    TRequestRow{30, 8, BarePair<30>},
};
}  // namespace

TRequestRows ServiceRequests() {
  return ServiceRows;
}
