// The followers' requests: the team window's general (chosen, ridden,
// renamed, renamed with an item, renamed for good), carts and their inns,
// the right click while riding and the refuse-items switch.
#include <array>
#include <optional>
#include <string>

#include "core/protocol.h"
#include "core/request_table.h"
#include "games/cart_form.h"
#include "games/cart_to_inn_form.h"
#include "hud/system_form.h"
#include "hud/team_form.h"
#include "items/thing_manage.h"
#include "ui/riding_menu.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace {
// Gives the id in a follower slot, or 0 when the slot is out of range or empty. Player is used
// without a test, so the caller must have checked it.
int32_t FollowerIdOfSlot(uint8_t slot) {
  if (slot >= Player->Followers.size() || !Player->Followers[slot]) return 0;
  return Player->Followers[slot]->Id;
}

// Serves the code 15 rows whose body needs a value from a window. Each case reads its holder at
// the moment of the call; when the holder does not exist, the case breaks out to the final return
// and no body is built.
std::optional<std::string> Generals(uint8_t subCode) {
  const std::string head = MessageHead(15, subCode);
  switch (subCode) {
    case 2:
      if (Px_TeamForm) return head + char(Px_TeamForm->SelectedSlot);
      break;
    case 4:
      // An empty slot still makes a request: its id is 0, so the body is 0F 04 00 00 00 00.
      if (Hx_RidingMenu && Player)
        return head + TFConnect::LongToStr4(FollowerIdOfSlot(Hx_RidingMenu->RideSlot));
      break;
    case 6:
      // The name carries no length, so it has to stay the last field.
      if (Px_TeamForm) return head + char(Px_TeamForm->SelectedSlot) + Px_TeamForm->NewName;
      break;
    case 10:
    // Both sub-codes send the same slot field; only the second byte of the head tells them apart.
    case 11:
      if (Lv_CartForm) return head + char(Lv_CartForm->RequestSlot);
      break;
    case 12:
      if (Lv_CartForm) return head + char(Lv_CartForm->FollowerSel) + char(Lv_CartForm->CartSel);
      break;
    case 13:
    case 14:
      if (Lv_CartToInnForm) return head + char(Lv_CartToInnForm->RequestSlot);
      break;
    case 15:
      if (Lv_CartToInnForm)
        return head + char(Lv_CartToInnForm->FollowerSel) + char(Lv_CartToInnForm->InnSel);
      break;
    case 17:
      // Two slots go out, the item's first and the general's second; swapping them would still
      // compile.
      if (ThingManage && Px_TeamForm)
        return head + char(ThingManage->UseSlot) + char(Px_TeamForm->SelectedSlot) +
               Px_TeamForm->NewName;
      break;
    case 18:
      // Any value but 1 is sent as 0.
      if (Px_SystemForm) return head + char(Px_SystemForm->ExpressSwitch == 1 ? 1 : 0);
      break;
    default:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> GeneralRename(uint8_t) {
  if (!Px_TeamForm) return std::nullopt;
  // Names the general by its four-byte id, where 15/6 and 15/17 send the slot.
  return MessageHead(18, 1) + TFConnect::LongToStr4(Px_TeamForm->SelectedGeneralId) +
         Px_TeamForm->NewName;
}

// A new case in Generals is reached only once it has a row here as well.
constexpr std::array FollowerRows{
    TRequestRow{15, 2, Generals},      TRequestRow{15, 4, Generals},
    TRequestRow{15, 5, BarePair<15>},  // a right click on the map while riding
    TRequestRow{15, 6, Generals},      TRequestRow{15, 10, Generals},
    TRequestRow{15, 11, Generals},     TRequestRow{15, 12, Generals},
    TRequestRow{15, 13, Generals},     TRequestRow{15, 14, Generals},
    TRequestRow{15, 15, Generals},     TRequestRow{15, 16, BarePair<15>},
    TRequestRow{15, 17, Generals},     TRequestRow{15, 18, Generals},
    TRequestRow{18, 1, GeneralRename},
};
}  // namespace

TRequestRows FollowerRequests() {
  return FollowerRows;
}
