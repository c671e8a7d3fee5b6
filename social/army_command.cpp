/*
 * Shows and changes the rights of one army member, held as an index into the army manager's slots
 * and not as a pointer. OpenFor sets the index, then RefreshButtons picks the pictures from that
 * member's rights, then the window shows. A click looks the member up afresh and passes the change
 * to the manager; the pictures here change only when RefreshButtons runs again.
 */
#include "social/army_command.h"

#include <string>

#include "media/picture_store.h"
#include "platform/codepage.h"
#include "social/organ_manage.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/w_hum_manage.h"
#include "world/player/player.h"

TPx_ArmyCommand* Px_ArmyCommand = nullptr;

TPx_ArmyCommand::TPx_ArmyCommand() {
  Name = "Px_ArmyCommand";
  Setup("form_module", 510, 0, 150, 240, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  PixelHitTest = false;
  Visible = false;
  for (size_t b = 0; b < RightButtons.size(); ++b) {
    SetupFixedButton(*this, RightButtons[b], "Btn_cmd1_", 80, 42 + 35 * int32_t(b), 70, 25);
    RightButtons[b].OnLeftUp = [this, b] { RightButtonClick(int32_t(b)); };
  }
  RightIcons = {PictureNamed("icon_ArmyCmd1"), PictureNamed("icon_ArmyCmd2")};
  SetupCloseButton(*this, CloseTopButton, "btn_Close_S", Width - 23, 5, 17, 17);
  SetupCloseButton(*this, CloseBottomButton, "btn_Close", (Width - 70) / 2, Height - 44, 70, 25);
  CloseBottomButton.SetHint("[ESC]");
  SetTextColor(White);
}

void TPx_ArmyCommand::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  TextStyle = Colour == White ? 2 : 0;
}

TArmyMember* TPx_ArmyCommand::Member() const {
  if (!OrganManage || MemberIndex < 0 || MemberIndex >= ArmyMemberSlots) return nullptr;
  return &OrganManage->ArmyMembers[size_t(MemberIndex)];
}

// Kinds 1 to 8 sit in Rights[2] to Rights[9], and the lowest one set wins: Rights[4] alone gives
// kind 3. 0 means none is set.
int32_t TPx_ArmyCommand::LeadKindOf(const TArmyMember& m) {
  for (int32_t j = 1; j <= 8; ++j)
    if (m.Rights[size_t(j + 1)] != 0) return j;
  return 0;
}

void TPx_ArmyCommand::OpenFor(int32_t memberIndex) {
  MemberIndex = memberIndex;
  RefreshButtons();
  Show();
}

void TPx_ArmyCommand::RefreshButtons() {
  const TArmyMember* m = Member();
  TPx_FixedButton& manage = RightButtons[0];
  // Slots 1 to 4 get no manage button; slot 0 and those from 5 up do.
  manage.SetVisible(m && (MemberIndex < 1 || MemberIndex > 4));
  manage.PictureIndex = PictureNamed(m && m->Rights[1] != 0 ? "Btn_cmd1" : "Btn_cmd1_");
  const int32_t j = m ? LeadKindOf(*m) : 0;
  RightButtons[1].PictureIndex =
      PictureNamed(j != 0 ? "btn_ArmyType" + std::to_string(j) : std::string("Btn_cmd1_"));
}

void TPx_ArmyCommand::RightButtonClick(int32_t button) {
  const TArmyMember* m = Member();
  if (!m || !OrganManage) return;
  const bool own = Player && m->Id == uint32_t(Player->Id);
  const bool present = WHumManage && WHumManage->IndexOfId(int32_t(m->Id)) != 0;
  // Only button 0 needs the member present, and the player's own entry is exempt.
  if (!own && !present && button == 0) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("คนผู้นี้ไม่ออนไลน์"), 6000);
    return;
  }
  if (button == 0) {
    OrganManage->SetMemberRight(m->Id, 1, m->Rights[1] != 0 ? 0 : 1);
    return;
  }
  // Each click asks for the next kind: none asks for right 2, kind 3 for right 5, kind 7 for right
  // 9. Kind 8 has no next, so right 2 is sent with 0 instead.
  const int32_t j = LeadKindOf(*m);
  if (j < 8)
    OrganManage->SetMemberRight(m->Id, uint8_t(j + 2), 1);
  else
    OrganManage->SetMemberRight(m->Id, 2, 0);
}

void TPx_ArmyCommand::Draw() {
  TPx_Form::Draw();
  if (!PicDB) return;
  const TPoint at = GetScreenPos();
  for (size_t b = 0; b < RightButtons.size(); ++b) {
    const TPx_FixedButton& button = RightButtons[b];
    // An icon is drawn only beside a visible button, so the two disappear together.
    if (button.Visible)
      PicDB->Draw(RightIcons[b], at.X + button.Left - 50, at.Y + button.Top + 3, true);
  }
}
