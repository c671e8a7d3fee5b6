// The local player's mirror of the bag and of the item bank's first page: what the server's
// replies put in, take out and move.
#include <algorithm>
#include <cstdint>
#include <string>

#include "hud/hot_key_form.h"
#include "items/thing_account_form.h"
#include "world/player/player.h"
#include "world/player/store_fill.h"

namespace {
using store_fill::AddToStore;
using store_fill::BankRounds;
using store_fill::SlotHolding;

template <class TStore>
void RemoveFromStore(TStore& store, int32_t rounds, uint16_t id, int32_t count) {
  for (int32_t round = 0; count > 0 && round < rounds; ++round) {
    const size_t slot = SlotHolding(store, id);
    if (slot == 0) return;
    count -= store[slot].Remove(uint8_t(std::min<int32_t>(count, 0xFF)));
  }
}

bool BagHolds(const TPlayer& p, uint16_t id) {
  return SlotHolding(p.Bag, id) != 0;
}

// The shortcut bar's item slots of an id that the bag no longer holds lose their picture.
void BlankShortcuts(const TPlayer& p, uint16_t id) {
  if (Px_HotKeyForm && !BagHolds(p, id)) Px_HotKeyForm->BlankSlotsOf(id);
}
}  // namespace

void TPlayer::AddBagItem(uint16_t id, int32_t count, uint8_t a, uint8_t b, uint8_t c, uint8_t d,
                         uint8_t level, uint32_t points) {
  // One slot at least per round: the bag holds at most 25 x 50 pieces.
  AddToStore(Bag, INT32_MAX, "สิ่งของบนตัวถึงขีดจำกัด,ไม่สามารถเพิ่มใหม่อีก", "bag", id, count, a, b, c, d,
             level, points);
}

void TPlayer::AddBankItem(uint16_t id, int32_t count, uint8_t a, uint8_t b, uint8_t c, uint8_t d,
                          uint8_t level, uint32_t points) {
  AddToStore(BankPage1, BankRounds, "สิ่งของในร้านแลกเงินถึงขีดจำกัดแล้ว,ไม่สามารถเพิ่มใหม่", "item bank", id,
             count, a, b, c, d, level, points);
}

void TPlayer::RemoveBagItems(uint16_t id, int32_t count) {
  RemoveFromStore(Bag, INT32_MAX, id, count);
  BlankShortcuts(*this, id);
}

void TPlayer::RemoveBankItems(uint16_t id, int32_t count) {
  RemoveFromStore(BankPage1, BankRounds, id, count);
}

void TPlayer::TakeFromBagSlot(uint8_t slot, uint8_t count) {
  if (slot == 0 || slot >= Bag.size()) return;
  const uint16_t id = Bag[slot].Id;
  Bag[slot].Remove(count);
  BlankShortcuts(*this, id);
}

void TPlayer::MoveBagItems(uint8_t from, uint8_t count, uint8_t to) {
  if (from == 0 || to == 0 || from >= Bag.size() || to >= Bag.size() || from == to) return;
  TThing& source = Bag[from];
  TThing& target = Bag[to];
  if (source.Id == 0 || source.Count < count || count == 0) return;
  // Put adds to whatever stack the slot holds: pieces of another item would become this one.
  if (target.Count > 0 && target.Id != source.Id) return;
  // The server decided what the destination takes: the source gives up every piece moved.
  target.Put(source.Id, count, source.Wear, source.BonusElement, source.BonusValue,
             source.Resistance, source.GrowthLevel, source.GrowthPoints);
  source.Remove(count);
}

bool TPlayer::ItemBankClosed() const {
  return !(ThingAccountForm && ThingAccountForm->Visible);
}
