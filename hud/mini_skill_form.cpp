/*
 * Shows one page of the player's skill book as a bar of small buttons and passes a click to the
 * fight field. SelectPage sets the page and calls Fill, which packs the learned skills into the
 * first buttons and counts them in learned_. That count then decides the bar's width and how many
 * cells Draw adds.
 */
#include "hud/mini_skill_form.h"

#include <string>

#include "fight/fight_field.h"
#include "fight/skill_table.h"
#include "hud/skill_form.h"
#include "media/picture_store.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TPx_MiniSkillForm* Px_MiniSkillForm = nullptr;

namespace {
constexpr int32_t MiniCell = 27, MiniScreenWidth = 800;
// The picture's right border strip and its cell tile.
constexpr int32_t MiniBorderAt = 160, MiniBorderWidth = 3;
constexpr TRect MiniCellTile{51, 111, 51 + 30, 111 + 30};
}  // namespace

std::string GetSkillName(uint16_t id) {
  return id != 0 && FSkill ? FSkill->GetName(id) : std::string();
}

TPx_MiniSkillForm::TPx_MiniSkillForm() {
  Name = "Px_MiniSkillForm";
  SetupStrip(*this, "form_skill_s", 637, 380, 163, 144);
  FormPicture = PictureIndex;
  SetHint("skill");
  Visible = false;
  for (int32_t n = 1; n <= 5; ++n) {
    TPx_FixedButton& b = PageButtons[size_t(n)];
    // Page 1 takes "btn_025" and page 5 "btn_029".
    SetupStrip(b, "btn_02" + std::to_string(n + 4), 5, 6 + 27 * (n - 1), 20, 25);
    b.Tag = n;
    b.OnLeftUpTag = [this](int32_t page) { SelectPage(page); };
    AddChild(&b);
  }
  for (int32_t j = 0; j < SkillButtons; ++j) {
    Tpx_SkillButton& b = Buttons[size_t(j)];
    // Buttons run down a column before the next begins: button 7 is column 1, row 2, at left 54,
    // top 60.
    b.Setup("", 27 + MiniCell * (j / 5), 6 + MiniCell * (j % 5), MiniCell, MiniCell, true, 0, 0, 24,
            24);
    b.ExtraPicture = PictureNamed("btn_blank2");
    b.Tag = j;
    b.DragEnabled = false;
    b.PixelHitTest = false;
    b.OnLeftUpTag = [this](int32_t n) { SkillClick(n); };
    AddChild(&b);
  }
}

TPx_MiniSkillForm::~TPx_MiniSkillForm() {
  // Another form may have taken the global meanwhile; its pointer is kept.
  if (Px_MiniSkillForm == this) Px_MiniSkillForm = nullptr;
}

void TPx_MiniSkillForm::Show() {
  TPx_FixedForm::Show();
  const uint8_t element = Player ? Player->Element : 0;
  // A player without an element from 1 to 5 gets the page shown last.
  SelectPage(element >= 1 && element <= 5 ? element : CurrentPage);
}

void TPx_MiniSkillForm::SelectPage(int32_t p) {
  if (p < 1 || p > 5) return;
  for (TPx_FixedButton& b : PageButtons) b.StayDown = b.Tag == p;
  CurrentPage = uint8_t(p);
  Fill();
  if (Visible) UpdateWidth();
}

void TPx_MiniSkillForm::Fill() {
  const uint8_t forbidden = ForbiddenPage(Player ? Player->Element : 0);
  for (int32_t n = 1; n <= 5; ++n) PageButtons[size_t(n)].Visible = n != forbidden;
  // All buttons are reset first, so a shorter page keeps nothing of the one before.
  for (Tpx_SkillButton& b : Buttons) {
    b.ItemId = 0;
    b.PictureIndex = -1;
    b.SetHint({});
    b.HintOn = false;
    b.Disabled = false;
  }
  learned_ = 0;
  for (const TSkillBookEntry& e : PlayerSkillBook[size_t(CurrentPage - 1)]) {
    // Unlearned entries leave no gap, and skills beyond the fiftieth are dropped.
    if (e.Id == 0 || e.Level == 0 || learned_ >= SkillButtons) continue;
    Tpx_SkillButton& b = Buttons[size_t(learned_++)];
    b.ItemId = e.Id;
    b.PictureIndex = PictureNamed(SkillIconName(e.Id) + "s");
    const uint16_t sp = FSkill ? FSkill->GetSpCost(e.Id) : TFSkill::NoSpCost;
    b.SetHint(GetSkillName(e.Id) + " SP:" + std::to_string(sp));
    b.HintOn = true;
    // Judged only here; a later change of SP shows after the next Fill.
    b.Disabled = Player && sp > Player->Sp;
  }
}

void TPx_MiniSkillForm::UpdateWidth() {
  // An empty page keeps one column. 5 skills give one column and width 54, 6 give two and 81.
  const int32_t columns = learned_ == 0 ? 1 : (learned_ - 1) / 5 + 1;
  SetSize(MiniCell * columns + MiniCell, Height);
  SrcWidth = Width;
  // Left follows the width so that the right edge stays at 800: width 81 stands at 719.
  Left = MiniScreenWidth - Width;
}

void TPx_MiniSkillForm::Draw() {
  if (PicDB && FormPicture != -1) {
    const TPoint at = GetScreenPos();
    // The picture is cut at the form's width, which loses its right border; the next call draws
    // that strip over the last 3 pixels.
    PicDB->DrawRect(FormPicture, at.X, at.Y, TRect{0, 0, Width, Height}, true);
    PicDB->DrawRect(FormPicture, at.X + Width - MiniBorderWidth, at.Y,
                    TRect{MiniBorderAt, 0, MiniBorderAt + MiniBorderWidth, Height}, true);
    const int32_t columns = learned_ == 0 ? 1 : (learned_ - 1) / 5 + 1;
    // The picture itself has five columns of cells. With 27 skills there are six, so cells 25 to
    // 29 are tiled from x offset 159.
    for (int32_t i = PictureColumns * 5; i < 5 * columns; ++i)
      PicDB->DrawRect(FormPicture, at.X + 24 + MiniCell * (i / 5), at.Y + 3 + MiniCell * (i % 5),
                      MiniCellTile, true);
  }
  UpdateWidth();
}

void TPx_MiniSkillForm::SkillClick(int32_t j) {
  if (j < 0 || j >= SkillButtons || !FightField) return;
  const Tpx_SkillButton& b = Buttons[size_t(j)];
  // A locked or empty button does nothing and leaves the bar open.
  if (b.Disabled || b.ItemId == 0) return;
  FightField->SelectSkill(uint16_t(b.ItemId));
  Hide();
}
