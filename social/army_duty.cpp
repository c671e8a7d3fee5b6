/*
 * Draws eight skill rows, each from the level and points that Row returns and the point totals
 * TCalculator gives for that level and the next. Draw reads the player anew on each call, so the
 * window keeps no copy that could grow stale.
 */
#include "social/army_duty.h"

#include <algorithm>
#include <string>

#include "fight/calculator.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "social/army_weapons.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TPx_ArmyDuty* Px_ArmyDuty = nullptr;

TPx_ArmyDuty::TPx_ArmyDuty() {
  Name = "Px_ArmyDuty";
  Setup("form_module", 572, 0, 228, 435, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  PixelHitTest = false;
  Visible = false;
  TitlePicture = PictureNamed("icon_livelihood");
  for (size_t i = 0; i < TaskIcons.size(); ++i)
    TaskIcons[i] = PictureNamed("icon_task" + std::to_string(i + 1));
  LevelIcon = PictureNamed("icon_LV");
  StatLabels = PictureNamed("icon_HP_SP_EXP");
  ExpFill = PictureNamed("icon_exp1");
  ExpRail = PictureNamed("icon_rail1");
  SetupCloseButton(*this, CloseTopButton, "btn_Close_S", Width - 23, 5, 17, 17);
  SetupCloseButton(*this, CloseBottomButton, "btn_Close", (Width - 70) / 2, Height - 44, 70, 25);
  CloseBottomButton.SetHint("[ESC]");
  SetTextColor(White);
}

void TPx_ArmyDuty::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  TextStyle = Colour == White ? 2 : 0;
}

// Rows 1 to 4 are work records 1 to 4, rows 5 and 6 are build records 1 and 2, and row 7 is work
// record 5. Draw uses the same row number for TaskIcons, so the two orders must agree. No player
// or an unknown row gives level 0 and 0 points.
TPx_ArmyDuty::TDutyRow TPx_ArmyDuty::Row(int32_t row) {
  if (!Player) return {};
  const auto work = [](const TPlayer::TWorkRecord& r) {
    return TDutyRow{r.Level, uint32_t(r.Points)};
  };
  switch (row) {
    case 0:
      return TDutyRow{Player->CultivationLevel, uint32_t(Player->CultivationPoints)};
    case 1:
    case 2:
    case 3:
    case 4:
      return work(Player->WorkRecords[size_t(row)]);
    case 5:
      return work(Player->BuildRecords[1]);
    case 6:
      return work(Player->BuildRecords[2]);
    case 7:
      return work(Player->WorkRecords[5]);
    default:
      return {};
  }
}

void TPx_ArmyDuty::Draw() {
  TPx_Form::Draw();
  if (!PicDB) return;
  const TPoint at = GetScreenPos();
  for (int32_t i = 0; i < 8; ++i) {
    const int32_t y = at.Y + 48 + 42 * i;
    PicDB->Draw(TaskIcons[size_t(i)], at.X + 20, y, true);
    const TDutyRow r = Row(i);
    const uint32_t lo = TCalculator::TotalPoints(r.Level);
    const uint32_t hi = TCalculator::TotalPoints(uint16_t(r.Level + 1));
    const std::string text = std::to_string(r.Points - lo) + "/" + std::to_string(hi - lo);
    // Right-aligned at 205 by counting 8 pixels a character: "25/100" has 6, so it starts at 157.
    DrawArmyText(at.X + 205 - 8 * int32_t(text.size()), y, TextStyle, TextColor, 158, text);
    PicDB->Draw(LevelIcon, at.X + 20, y + 20, true);
    DrawNumber(at.X + 40, y + 20, r.Level, 11, 9, false, false);
    PicDB->DrawRect(StatLabels, at.X + 75, y + 20, TRect{0, 34, 26, 46}, true);
    PicDB->Draw(ExpRail, at.X + 105, y + 20, true);
    // Two equal totals would make the division below divide by zero; the row then keeps an empty
    // rail.
    if (hi == lo) continue;
    // Taken in 64 bits and held at the full bar: the points of a high level times 80 pass 32 bits.
    const uint64_t w = std::min<uint64_t>(uint64_t(r.Points - lo) * 80 / (hi - lo), 80);
    // With 25 of 100 points the fill is 20 of 80 pixels wide.
    if (w > 0) PicDB->DrawRect(ExpFill, at.X + 108, y + 23, TRect{0, 0, int32_t(w), 8}, true);
  }
}
