/*
 * Shows the player's rank, the progress from the current medal to the next and the bonuses of that
 * rank. Draw looks the rank up from the player's RankValue, stores it back on the player, and
 * passes it through MedalLevel and Efficiency for the bar and to BonusLines for the text. It also
 * leaves the percentage in EfficiencyText, which Frame shows as a tip while the mouse is over the
 * bar.
 */
#include "hud/rank_form.h"

#include <cmath>
#include <cstdio>

#include "core/input_device.h"
#include "items/rank_table.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TPx_RankForm* Px_RankForm = nullptr;

namespace {
constexpr uint32_t RankTipFrame = 0xFF0000, RankTipFill = 0xF98B3D;
// The four entries of a record: kind byte and u32 amount, from offset 23.
constexpr size_t RankEntryAt = 23, RankEntrySize = 5;

const char* RankBonusLabel(uint8_t kind) {
  switch (kind) {
    case 207:
      return "HP: ";
    case 208:
      return "SP: ";
    case 211:
      return "พลังป้องกัน: ";
    case 214:
      return "ความว่องไว: ";
    default:
      return nullptr;
  }
}
}  // namespace

TPx_RankForm::TPx_RankForm() {
  Name = "Px_RankForm";
  Setup("form_module", 50, 80, 300, 210, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  SetupCloseButton(*this, SmallCloseButton, "btn_Close_S", 277, 5, 17, 17);
  SetupCloseButton(*this, CloseButton, "btn_Close", 200, 166, 70, 25);
  CloseButton.SetHint("[ESC]");
  TitlePictureIndex = PictureNamed("title_Honor");
  RailPicture = PictureNamed("icon_Rail1");
  BarPicture = PictureNamed("icon_SP1");
}

void TPx_RankForm::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  TextStyle = Colour == 0xFFFF ? 2 : 0;
}

// Finds the last entry not above the rank, which needs MedalRecords in rising order: with entries
// 0, 5 and 9, rank 7 gives 1 and rank 9 gives 2.
int32_t TPx_RankForm::MedalLevel(int32_t rank) {
  for (size_t m = 1; m < MedalRecords.size(); ++m) {
    if (MedalRecords[m] > rank) return int32_t(m - 1);
    if (MedalRecords[m] == rank) return int32_t(m);
  }
  return 0;
}

// Percent of the way between two medals' thresholds: with 1000 and 3000, a value of 1500 gives 25.
// The last medal has no next one and gives 0, equal thresholds give 0 instead of a division by
// zero, and a value below the lower one is raised to 0.
double TPx_RankForm::Efficiency(int32_t medal, uint16_t value) {
  if (!FRank || medal < 0 || medal + 1 >= int32_t(MedalRecords.size())) return 0;
  const int32_t low = FRank->GetThreshold(MedalRecords[size_t(medal)]);
  const int32_t high = FRank->GetThreshold(MedalRecords[size_t(medal + 1)]);
  const int32_t gained = int32_t(value) - low, span = high - low;
  if (gained == 0 || span == 0) return 0;
  return std::max(0.0, double(gained) * 100 / double(span));
}

std::string TPx_RankForm::BonusLines(size_t rank) {
  std::string lines;
  if (!FRank) return lines;
  for (size_t i = 0; i < 4; ++i) {
    const size_t at = RankEntryAt + RankEntrySize * i;
    const uint8_t kind = FRank->Records.Byte(rank, at);
    const uint32_t amount = FRank->Records.Cardinal(rank, at + 1);
    const char* label = RankBonusLabel(kind);
    // The first entry without a label or amount ends the list, so later entries are not read.
    if (!label || amount == 0) break;
    if (!lines.empty()) lines += "\n";
    lines += cp874(label) + "+" + std::to_string(amount);
  }
  return lines;
}

void TPx_RankForm::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  if (PicDB && TitlePictureIndex >= 0) PicDB->Draw(TitlePictureIndex, at.X, at.Y, true);
  const auto text = [&](int32_t x, int32_t y, const std::string& s) {
    if (!TextRenderer) return;
    TPoint end;
    TextRenderer->TextOut(at.X + x, at.Y + y, TextStyle, TextColor, TextBackColor, 150, 20, s,
                          nullptr, 0, end);
  };
  text(20, 45, cp874("ตำแหน่งขุนนางปัจจุบันของท่าน:"));
  text(20, 70, cp874("เหรียญตราปัจจุบันของท่าน:"));
  text(20, 95, cp874("ประสิทธิภาพตำแหน่งขุนนาง:"));
  if (!Player || !FRank) return;
  const uint8_t rank = FRank->FindRank(Player->RankValue);
  Player->RankNumber = rank;
  if (rank > FRank->Records.RowCount) return;
  text(130, 45, rank == 0 ? cp874("ไม่มี") : FRank->GetName(rank));
  if (PicDB && RailPicture >= 0) PicDB->Draw(RailPicture, at.X + 130, at.Y + 70, true);
  const double e = Efficiency(MedalLevel(rank), Player->RankValue);
  // One pixel of width per percent, so 25.4 draws 25; Frame's tip area of 100 by 10 covers the
  // full bar and must move with it.
  if (PicDB && BarPicture >= 0)
    PicDB->DrawRect(BarPicture, at.X + 133, at.Y + 73, TRect{0, 0, int32_t(std::lround(e)), 10},
                    true);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%3.2f%%", e);
  EfficiencyText = buffer;
  if (rank == 0) text(20, 120, cp874("ไม่มี"));
  const std::string bonuses = BonusLines(rank);
  size_t line = 0, from = 0;
  while (from < bonuses.size()) {
    // For the last line find returns npos, which min turns into the text's length; from then
    // passes the end and the loop stops.
    const size_t end = std::min(bonuses.find('\n', from), bonuses.size());
    text(20, 115 + 20 * int32_t(line++), bonuses.substr(from, end - from));
    from = end + 1;
  }
}

void TPx_RankForm::Frame(TPx_HInputDevice* Device) {
  TPx_Form::Frame(Device);
  if (!Visible || !Device) return;
  const TPoint at = GetScreenPos();
  TipRect = TRect{at.X + 133, at.Y + 73, at.X + 233, at.Y + 83};
  const TPoint m = Device->GetMousePoint();
  if (m.X >= TipRect.Left && m.X < TipRect.Right && m.Y >= TipRect.Top && m.Y < TipRect.Bottom)
    DrawTextTip(at.X + 220, at.Y + 110, EfficiencyText, RankTipFill, RankTipFrame);
}
