/*
 * Holds the six chat switches and keeps each button's picture in step with its switch.
 * ToggleChannel and EnableChannel change the switch and its picture together, while
 * RefreshSwitches rebuilds all pictures from the array. The window draws the channel labels beside
 * the buttons itself and opens or closes the block list from its last button.
 */
#include "hud/channel_form.h"

#include <string>

#include "hud/block_msg_list.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TYm_ChannelForm* Ym_ChannelForm = nullptr;

namespace {
constexpr uint16_t HeadsetItem = 46006;
constexpr size_t HeadsetSlot = 6;

const char* SwitchPicture(uint8_t on) {
  return on ? "btn_on" : "btn_off";
}

}  // namespace

bool WearsPublicLineItem() {
  return Player && Player->Equipment[HeadsetSlot].ItemId == HeadsetItem;
}

TYm_ChannelForm::TYm_ChannelForm() {
  Name = "Ym_ChannelForm";
  Setup("form_module", 422, 28, 150, 345, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  PixelHitTest = false;
  Visible = false;
  SetupCloseButton(*this, SmallCloseButton, "btn_close_s", 127, 5, 17, 17);
  SetupCloseButton(*this, CloseButton, "btn_Close", 40, 303, 70, 25);
  CloseButton.SetHint("[ESC]");
  for (size_t i = 0; i < SwitchButtons.size(); ++i) {
    TPx_FixedButton& b = SwitchButtons[i];
    SetupStrip(b, "btn_on", 80, 42 + 35 * int32_t(i), 44, 25);
    b.Tag = int32_t(i);
    b.OnLeftUpTag = [this](int32_t tag) { ToggleChannel(size_t(tag)); };
    AddChild(&b);
    // The picture names count from 1, so switch 0 takes icon_channel1.
    Labels[i] = PictureNamed("icon_channel" + std::to_string(i + 1));
  }
  SetupStrip(BlockListButton, "Btn_BlockMsg", 36, 262, 70, 25);
  BlockListButton.OnLeftUp = [] {
    if (Px_BlockMsgList) Px_BlockMsgList->Toggle();
  };
  AddChild(&BlockListButton);
}

void TYm_ChannelForm::Draw() {
  TPx_Form::Draw();
  if (!PicDB) return;
  const TPoint at = GetScreenPos();
  for (size_t i = 0; i < Labels.size(); ++i)
    PicDB->Draw(Labels[i], at.X + 20, at.Y + 47 + 35 * int32_t(i), true);
}

void TYm_ChannelForm::Show() {
  TPx_Form::Show();
  // Switches is public and can be set without touching the pictures, so they are brought up to
  // date on opening.
  RefreshSwitches();
}

void TYm_ChannelForm::RefreshSwitches() {
  for (size_t i = 0; i < Switches.size(); ++i)
    SwitchButtons[i].PictureIndex = PictureNamed(SwitchPicture(Switches[i]));
}

void TYm_ChannelForm::ToggleChannel(size_t i) {
  if (i >= Switches.size()) return;
  // Only switching off is refused. If the switch is already 0, a click still turns it on while the
  // headset is worn.
  if (i == All && Switches[i] != 0 && WearsPublicLineItem()) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("ใส่หูฟังไม่สามารถปิดช่องเสียงรวม"), 5000);
    return;
  }
  // Any value but 0 counts as on, so the first click on such a switch gives 0 and the next gives
  // 1.
  Switches[i] = Switches[i] ? 0 : 1;
  SwitchButtons[i].PictureIndex = PictureNamed(SwitchPicture(Switches[i]));
}

void TYm_ChannelForm::EnableChannel(size_t i) {
  // The index is checked before use because the arrays do no check of their own; a negative tag
  // cast to size_t is huge and also ends here.
  if (i >= Switches.size()) return;
  Switches[i] = 1;
  SwitchButtons[i].PictureIndex = PictureNamed(SwitchPicture(1));
}
