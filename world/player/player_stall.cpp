// The stalls: the local player's own, the other players' and their closing.
#include <string>

#include "items/vender_menu.h"
#include "media/picture_store.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/player/player.h"

namespace {
constexpr uint8_t LastSignNo = 7;

// Gives -1 without a picture store, else whatever index PicDB has for the sign's name.
int32_t SignPictureOf(uint8_t sign) {
  return PicDB ? PicDB->GetIndex(StallSignName(sign)) : -1;
}
}  // namespace

void TPlayer::ReceiveOwnStall(const std::string& title, uint8_t sign,
                              const std::vector<std::pair<uint8_t, int32_t>>& goods) {
  // Bag slots count from 1. An entry for slot 0 or past the bag is dropped, and the rest of the
  // list still applies.
  for (const auto& [slot, price] : goods)
    if (slot >= 1 && slot < Bag.size()) Bag[slot].SetStallPrice(uint32_t(price));
  OpenStall(title, sign);
  // The stall itself is open by now; without the menu only the window's part is left out.
  if (!Hx_VenderMenu) return;
  Hx_VenderMenu->Hide();
  Hx_VenderMenu->Style = sign;
  Hx_VenderMenu->StallPicture = SignPictureOf(sign);
}

void TPlayer::ReceiveStalls(int32_t id, const std::string& title, uint8_t sign) {
  if (!HumManage) return;
  if (TPlayers* other = HumManage->PlayerById(id)) other->OpenStall(title, sign);
}

void TPlayer::ReceiveStallClosed(int32_t id) {
  if (id == Id) {
    ClearStall();
    return;
  }
  if (!HumManage) return;
  if (TPlayers* other = HumManage->PlayerById(id)) other->ClearStall();
}

void TPlayer::ClearStall() {
  StallState = 0;
  // Only sign 7 is put back to 1, together with its picture; any other sign stays in the menu.
  if (Hx_VenderMenu && Hx_VenderMenu->Style == LastSignNo) {
    Hx_VenderMenu->Style = 1;
    Hx_VenderMenu->StallPicture = SignPictureOf(1);
  }
  for (size_t slot = 1; slot < Bag.size(); ++slot) Bag[slot].ClearStall();
  // The qualified name reaches the base class's part; a plain ClearStall() would call this method
  // again without end.
  TBasePlayer::ClearStall();
}
