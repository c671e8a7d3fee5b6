/*
 * Runs the mouse states of a skill icon and draws it with its frame and level number. Frame works
 * out State anew from Held, Disabled and the mouse, in that order of rank. LeftDown arms Pressed,
 * leaving the button disarms it in Frame, and LeftUp passes the click on only while it is armed.
 */
#include "hud/skill_button.h"

#include <string>

#include "core/input_device.h"
#include "fight/fight_form.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/drag_item.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/ui_handler.h"
#include "ui/window_parts.h"

namespace {
// The instant-victory technique: its button asks for the confirmation instead of being used.
constexpr uint32_t ButtonInstantVictoryId = 46301;
}  // namespace

std::string SkillIconName(uint16_t id) {
  return "icon_sk" + std::to_string(id);
}

Tpx_SkillButton::Tpx_SkillButton() {
  Name = "Tpx_SkillButton";
  HighlightOn = false;
}

// Without an icon nothing is drawn, neither frame nor number. Only the icon follows dx and dy; the
// frame row comes from State, so with SrcTop 0 and a height of 32, state 3 reads rows 96 to 128.
void Tpx_SkillButton::DrawButton(int32_t dx, int32_t dy) {
  if (PictureIndex == -1) return;
  const TPoint at = GetScreenPos();
  if (PicDB) {
    if (UseSrcRect) {
      PicDB->DrawRect(
          PictureIndex, at.X, at.Y,
          TRect{SrcLeft + dx, SrcTop + dy, SrcLeft + dx + SrcWidth, SrcTop + dy + SrcHeight}, true);
      if (ExtraPicture != -1) {
        const int32_t top = SrcTop + State * SrcHeight;
        PicDB->DrawRect(ExtraPicture, at.X, at.Y,
                        TRect{SrcLeft, top, SrcLeft + SrcWidth, top + SrcHeight}, true);
      }
    } else {
      PicDB->Draw(PictureIndex, at.X, at.Y, true);
    }
  }
  if (Count > 0 && TextRenderer) {
    TPoint end;
    TextRenderer->TextOut(at.X + 2, at.Y + 20, 0, TextColor, 0, Width, 15, std::to_string(Count),
                          nullptr, 0, end);
  }
}

void Tpx_SkillButton::Draw() {
  DrawButton(0, 0);
}

void Tpx_SkillButton::Frame(TPx_HInputDevice* Device) {
  TPx_ItemImage::Frame(Device);
  if (!Visible) return;
  if (Held) {
    State = 2;
  } else if (Disabled) {
    State = 3;
  } else if (Device->FStopObject == this && !IsBlockedByModal()) {
    // A press stays visible while the mouse rests on the button; LeftUp or leaving the button ends
    // it.
    if (State != 2) State = 1;
  } else {
    State = 0;
    Pressed = false;
  }
}

void Tpx_SkillButton::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  if (PictureIndex == -1) return;
  if (Disabled) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("ไม่สามารถใช้ skill นี้"), 2000, false, 0);
    return;
  }
  // Read before the base call, which may start a drag and change this button's pictures. The drag
  // item carries the frame so that a drop handler can put it back.
  const int32_t frame = ExtraPicture;
  TPx_ItemImage::LeftDown(Shift, X, Y);
  if (Px_DragItem && Px_DragItem->Source == this) Px_DragItem->ExtraPicture = frame;
  // A held button is never armed, so LeftUp gives it no ordinary click.
  if (!Held && !IsBlockedByModal() && TPx_GrBasic::HitTest(X, Y)) {
    Pressed = true;
    State = 2;
  }
}

void Tpx_SkillButton::LeftUp(TShiftState Shift, int32_t X, int32_t Y) {
  // A release in the same frame as its press: no frame has made the drag item the dragged
  // object, so its drop has not run; it runs here, before the click.
  if (Px_DragItem && Px_DragItem->Dragging && Px_DragItem->Source == this)
    Px_DragItem->LeftUp(Shift, X, Y);
  if (PictureIndex == -1 && ExtraPicture == -1) return;
  if (ItemId == ButtonInstantVictoryId) {
    if (Tq_FightForm) Tq_FightForm->Show();
    return;
  }
  if (IsBlockedByModal() || !Pressed) return;
  TPx_Component::LeftUp(Shift, X, Y);
  if (!Held && !Disabled) State = 1;
}

TPx_SkillButtonPlus::TPx_SkillButtonPlus() {
  SetupStrip(UpgradeButton, "btn_upgrade1", 19, 0, 13, 13);
  UpgradeButton.SetHint(cp874("ทักษะเลื่อนขั้น"));
  UpgradeButton.Visible = false;
  AddChild(&UpgradeButton);
}

void TPx_SkillButtonPlus::Frame(TPx_HInputDevice* Device) {
  Tpx_SkillButton::Frame(Device);
  if (Visible) UpgradeButton.Frame(Device);
}

// The copied Tag lets the upgrade button's handler tell which skill button it belongs to, so Tag
// has to be set before this call.
void TPx_SkillButtonPlus::ShowUpgrade(bool visible) {
  UpgradeButton.Visible = visible;
  UpgradeButton.Tag = Tag;
}
