// The local player's other item stores: the warehouse, the back pack, the second pack, the
// web-sale list and the second bank page, a bag slot put straight, and the retired item ids.
#include <cstdint>
#include <memory>

#include "world/characters/follow_npc.h"
#include "world/player/player.h"
#include "world/player/store_fill.h"

namespace {
using store_fill::AddToStore;
// The stores but the second bank page are bounded by their slots: every round fills one.
constexpr int32_t SlotRounds = INT32_MAX;
constexpr uint16_t SuccessorId = 20747;

bool Retired(uint16_t id) {
  return id >= 20748 && id <= 20750;
}

void RenewId(uint16_t& id) {
  if (Retired(id)) id = SuccessorId;
}

template <class TStore>
void RenewStore(TStore& store) {
  for (size_t slot = 1; slot < store.size(); ++slot) RenewId(store[slot].Id);
}

template <class TWorn>
void RenewWorn(TWorn& equipment) {
  for (size_t slot = 1; slot < equipment.size(); ++slot) RenewId(equipment[slot].ItemId);
}
}  // namespace

void TPlayer::AddWarehouseItem(uint16_t id, int32_t count, uint8_t a, uint8_t b, uint8_t c,
                               uint8_t d, uint8_t level, uint32_t points) {
  AddToStore(Warehouse, SlotRounds, nullptr, "warehouse", id, count, a, b, c, d, level, points);
}

void TPlayer::AddBackpackItem(uint16_t id, int32_t count, uint8_t a, uint8_t b, uint8_t c,
                              uint8_t d, uint8_t level, uint32_t points) {
  AddToStore(Backpack, SlotRounds, nullptr, "back pack", id, count, a, b, c, d, level, points);
}

void TPlayer::AddSecondPackItem(uint16_t id, int32_t count, uint8_t a, uint8_t b, uint8_t c,
                                uint8_t d, uint8_t level, uint32_t points) {
  AddToStore(SecondPack, SlotRounds, nullptr, "second pack", id, count, a, b, c, d, level, points);
}

void TPlayer::AddWebSaleItem(uint16_t id, int32_t count, uint8_t a, uint8_t b, uint8_t c, uint8_t d,
                             uint8_t level, uint32_t points) {
  AddToStore(WebSaleItems, SlotRounds, nullptr, "web sale", id, count, a, b, c, d, level, points);
}

void TPlayer::AddBankPage2Item(uint16_t id, int32_t count, uint8_t a, uint8_t b, uint8_t c,
                               uint8_t d, uint8_t level, uint32_t points) {
  AddToStore(BankPage2, store_fill::BankRounds, "สิ่งของในร้านแลกเงินถึงขีดจำกัดแล้ว,ไม่สามารถเพิ่มใหม่",
             "item bank page 2", id, count, a, b, c, d, level, points);
}

void TPlayer::PutBagSlot(int32_t slot, uint16_t id, int32_t count, uint8_t a, uint8_t b, uint8_t c,
                         uint8_t d, uint8_t level, uint32_t points) {
  if (slot < 1 || slot > 25) return;
  // The server's count is a stack's; what the slot cannot hold is not kept.
  const uint16_t pieces = uint16_t(count < 0 ? 0 : count > 0xFFFF ? 0xFFFF : count);
  Bag[size_t(slot)].Put(id, pieces, a, b, c, d, level, points);
}

void TPlayer::ReplaceRetiredItems() {
  RenewStore(Bag);
  RenewStore(BankPage1);
  RenewWorn(Equipment);
  for (size_t slot = 1; slot <= 4; ++slot)
    if (Followers[slot]) RenewWorn(Followers[slot]->Equipment);
  for (size_t entry = 1; entry < InnGenerals.size(); ++entry)
    for (uint16_t& id : InnGenerals[entry].ItemIds) RenewId(id);
  RenewStore(Warehouse);
  RenewStore(Backpack);
  RenewStore(WebSaleItems);
}
