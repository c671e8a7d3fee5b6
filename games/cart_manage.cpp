/*
 * Keeps the local player's four cart entries in step with the server's messages and finds which
 * entry holds a given general. Without a Player, lookups give 0 and changes are dropped.
 */
#include "games/cart_manage.h"

#include "core/body_reader.h"
#include "world/player/player.h"

TLv_CartManage* Lv_CartManage = nullptr;

namespace {
constexpr size_t CartListEntries = 4;
constexpr size_t CartNameLimit = 10;

bool CartEntryInRange(uint8_t entry) {
  return entry >= 1 && entry <= CartListEntries;
}
}  // namespace

uint8_t TLv_CartManage::IndexOfCart(uint16_t generalId) const {
  if (generalId == 0 || !Player) return 0;
  for (uint8_t e = 1; e <= CartListEntries; ++e)
    if (Player->CartGenerals[e].Id == generalId) return e;
  return 0;
}

void TLv_CartManage::ClearCart(uint8_t entry) {
  if (Player && CartEntryInRange(entry)) Player->CartGenerals[entry].Id = 0;
}

void TLv_CartManage::RevCartList(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  for (size_t n = 0; n < CartListEntries && in.Remaining() >= 2; ++n) {
    const uint8_t entry = in.U8();
    const uint16_t id = in.U16();
    const uint8_t level = in.U8();
    const uint16_t hp = in.U16();
    const std::string name = in.LText();
    // The check waits until all five fields are read, so a skipped entry still leaves the reader
    // at the start of the next one.
    if (!Player || !CartEntryInRange(entry)) continue;
    TPlayer::TCartGeneral& g = Player->CartGenerals[entry];
    g.Id = id;
    g.Level = level;
    g.Hp = hp;
    // An empty name keeps the one already stored; a longer one is cut to 10 bytes.
    if (!name.empty()) g.Name = name.substr(0, CartNameLimit);
  }
}
