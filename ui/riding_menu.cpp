#include "ui/riding_menu.h"

#include "core/protocol.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/talk_msg_form_plus.h"

THx_RidingMenu* Hx_RidingMenu = nullptr;

namespace {
constexpr uint16_t White = 65535;
constexpr int32_t MenuWidth = 180;
constexpr int32_t MenuHeight = 110;
}  // namespace

THx_RidingMenu::THx_RidingMenu() {
  Name = "Hx_RidingMenu";
  Visible = false;
  Setup("form_module", (800 - MenuWidth) / 2, (600 - MenuHeight) / 2, MenuWidth, MenuHeight, true,
        0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  Prompt = new TPx_Editor(this);
  Prompt->Setup("editorBG", 10, 40, 160, 20, true, 0, 0, 50, 20);
  Prompt->TextColor = White;
  Prompt->ReadOnly = true;
  Prompt->SetText(cp950("是否要騎馬"));
  RideButton = new TPx_Button(this);
  CancelButton = new TPx_Button(this);
  int32_t left = 10;
  for (TPx_Button* button : {RideButton, CancelButton}) {
    button->Setup("btn_module", left, 70, 50, 20, true, 0, 0, 70, 25);
    button->SetMargins(10, 10, 10, 10);
    button->TextColor = White;
    left = 75;
  }
  RideButton->SetCaption(cp950("騎馬"));
  RideButton->OnLeftUp = [this] { Ride(); };
  CancelButton->SetCaption(cp950("取消"));
  CancelButton->OnLeftUp = [this] { Hide(); };
}

void THx_RidingMenu::AskRide(uint8_t slot, const THuman& mount) {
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
