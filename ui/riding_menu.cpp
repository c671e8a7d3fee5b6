#include "ui/riding_menu.h"

#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"

THx_RidingMenu* Hx_RidingMenu = nullptr;

void THx_RidingMenu::AskRide(uint8_t slot, const THuman&) {
  RideSlot = slot;
  if (Px_AskPanel)
    Px_AskPanel->Ask(
        cp874("ต้องการขี่หรือไม่?"), false, [this] { Ride(); }, [this] { Hide(); });
}
