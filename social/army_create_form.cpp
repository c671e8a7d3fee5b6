/*
 * Builds the found-an-army dialog and checks rank and name before the request goes out. Enter in
 * the editor clicks OK and OK runs CreateClick, so both ways meet the same checks. A passed name
 * is kept in NameText and the dialog hides without waiting for an answer.
 */
#include "social/army_create_form.h"

#include "core/protocol.h"
#include "items/rank_table.h"
#include "items/taboo_table.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TPx_ArmyCreateForm* Px_ArmyCreateForm = nullptr;

namespace {
// The local player's noble rank: the rank table's record that the rank value reaches.
uint8_t ArmyCreateNobleRank() {
  // Rank 0, given when the player or the table is missing, lies below FoundingRank, so CreateClick
  // refuses.
  if (!Player || !FRank) return 0;
  return FRank->FindRank(Player->RankValue);
}
}  // namespace

TPx_ArmyCreateForm::TPx_ArmyCreateForm() {
  Name = "Px_ArmyCreateForm";
  Setup("panel18", 276, 177, 250, 120, true, 0, 0, 50, 50);
  SetMargins(12, 12, 12, 12);
  PixelHitTest = false;
  Visible = false;
  TitlePicture = PictureNamed("icon_CreateArmyName");
  SetupEditorBox(NameEditor, 50, 46, 150, 26);
  NameEditor.SetMargins(5, 5, 5, 5);
  NameEditor.TextColor = 65535;
  NameEditor.OnEnter = [this] { OkButton.Click(); };
  AddChild(&NameEditor);
  SetupFixedButton(*this, OkButton, "btn_ok", 40, 80, 70, 25);
  OkButton.OnLeftUp = [this] { CreateClick(); };
  SetupFixedButton(*this, CancelButton, "btn_cancel", 140, 80, 70, 25);
  CancelButton.OnLeftUp = [this] { Hide(); };
  SetTextColor(65535);
}

void TPx_ArmyCreateForm::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  TextStyle = Colour == 65535 ? 2 : 0;
}

void TPx_ArmyCreateForm::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  if (PicDB) PicDB->Draw(TitlePicture, at.X + 36, at.Y + 22, true);
}

void TPx_ArmyCreateForm::CreateClick() {
  // Rank 12 is refused and 13 passes; a refusal leaves the dialog open with the typed name.
  if (ArmyCreateNobleRank() < FoundingRank) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("ระดับขุนนางของท่านไม่สามารถสร้างกองทัพ"), 1500);
    return;
  }
  if (Ep_Taboo && Ep_Taboo->FindTabooWord(NameEditor.Text) != 0) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("ชื่อกลุ่มไม่ถูกต้องจึงล้มเหลว"), 1500);
    NameEditor.SetText("");
    return;
  }
  // Copied before Send, so NameText already holds the name when the request goes out.
  NameText = NameEditor.Text;
  if (FConnect) FConnect->Send(39, 1);
  Hide();
}

void TPx_ArmyCreateForm::ClearName() {
  NameEditor.SetText("");
  NameText.clear();
}
