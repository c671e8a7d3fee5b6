#pragma once
// Placing pieces into one of the local player's stores of item slots and finding their slots:
// the bag, the bank pages, the warehouse and the packs fill alike.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/debug_memo.h"
#include "items/item_table.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"

namespace store_fill {
constexpr uint32_t FullNoticeMs = 2000;
// A bank page is searched at most this many times per message.
constexpr int32_t BankRounds = 2501;

inline bool SinglePiece(uint16_t id) {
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

// Places the pieces slot after slot, for at most `rounds` slots; a full store shows its text
// once (a store without one says nothing to the player) and notes in the memo what was dropped.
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
      if (fullText && Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(fullText), FullNoticeMs);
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
}  // namespace store_fill
