/*
 * Asks whether to ride a mount, through the dialog's own two buttons or through the shared
 * question panel; yes leads to Ride in both, no to Hide.
 */
#include "ui/riding_menu.h"

#include "core/protocol.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/menu_dialog.h"
#include "ui/talk_msg_form_plus.h"

THx_RidingMenu* Hx_RidingMenu = nullptr;

THx_RidingMenu::THx_RidingMenu() {
  Prompt = SetupMenuDialog(*this, "Hx_RidingMenu");
  Prompt->SetText(cp950("是否要騎馬"));
  RideButton = MenuDialogButton(*this, "騎馬", 10, 70, [this] { Ride(); });
  CancelButton = MenuDialogButton(*this, "取消", 75, 70, [this] { Hide(); });
}

void THx_RidingMenu::AskRide(uint8_t slot, const THuman& mount) {
  // The slot is stored before the panel is checked, so it is kept even when no question can be
  // shown.
  RideSlot = slot;
  if (!Px_AskPanel) return;
  Px_AskPanel->SetSpeaker(&mount, false);
  Px_AskPanel->Ask(
      cp874("ต้องการขี่หรือไม่?"), false, [this] { Ride(); }, [this] { Hide(); });
}

void THx_RidingMenu::Ride() {
  if (FConnect) FConnect->Send(15, 4);
  Hide();
}
