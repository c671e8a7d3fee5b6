// The local player's mirror of the bag and of the item bank's first page: what the server's
// replies put in, take out and move.
#include <cstdint>
#include <string>

#include "core/debug_memo.h"
#include "hud/hot_key_form.h"
#include "items/item_table.h"
#include "items/thing_account_form.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace {
constexpr uint32_t FullNoticeMs = 2000;
// The bank page is searched at most this many times per message.
constexpr int32_t BankRounds = 2501;

bool SinglePiece(uint16_t id) {
  const uint8_t kind = FItem ? FItem->GetKind(id) : 0;
  return kind >= 1 && kind <= 6;
}

// The first slot of the store holding the id with room for more, for a stackable item; else
// the first empty slot; 0 when there is none.
template <class TStore>
size_t SlotFor(const TStore& store, uint16_t id, bool single) {
  if (!single)
    for (size_t slot = 1; slot < store.size(); ++slot)
      if (store[slot].Id == id && store[slot].Count > 0 && store[slot].Count < store[slot].MaxCount)
        return slot;
  for (size_t slot = 1; slot < store.size(); ++slot)
    if (store[slot].Count == 0) return slot;
  return 0;
}

template <class TStore>
size_t SlotHolding(const TStore& store, uint16_t id) {
  for (size_t slot = 1; slot < store.size(); ++slot)
    if (store[slot].Id == id && store[slot].Count > 0) return slot;
  return 0;
}

// Places the pieces slot after slot; a full store shows its text once and notes in the memo what
// was dropped.
template <class TStore>
void AddToStore(TStore& store, int32_t rounds, const char* fullText, const char* storeName,
                uint16_t id, int32_t count, uint8_t a, uint8_t b, uint8_t c, uint8_t d,
                uint8_t level, uint32_t points) {
  if (count <= 0) return;
  const bool single = SinglePiece(id);
  int32_t left = count;
  for (int32_t round = 0; left > 0 && round < rounds; ++round) {
    const size_t slot = SlotFor(store, id, single);
    if (slot == 0) {
      if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(fullText), FullNoticeMs);
      AddMemoLine(std::string(storeName) + " full: " + std::to_string(left) + " of item " +
                  std::to_string(id) + " not kept");
      return;
    }
    const uint16_t piece = uint16_t(std::min<int32_t>(left, 0xFFFF));
    const uint8_t placed = store[slot].Put(id, piece, a, b, c, d, level, points);
    // A slot that takes nothing would be found again for ever.
    if (placed == 0) return;
    left -= placed;
  }
}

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
  const uint8_t placed =
      target.Put(source.Id, count, source.Wear, source.BonusElement, source.BonusValue,
                 source.Resistance, source.GrowthLevel, source.GrowthPoints);
  source.Remove(placed);
}

bool TPlayer::ItemBankClosed() const {
  return !(ThingAccountForm && ThingAccountForm->Visible);
}
