#include "games/dragon_boat_standing.h"

#include "core/body_reader.h"
#include "games/ranking_board.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "ui/gr_basic.h"
#include "ui/scroll_button.h"

TTq_DragonBoatStanding* Tq_DragonBoatStanding = nullptr;

namespace {
constexpr int32_t StandingRowsPerPage = RankingBoardRows;
constexpr uint8_t StandingWinsStrip = 4, StandingWinsSize = 8;
}  // namespace

TTq_DragonBoatStanding::TTq_DragonBoatStanding() {
  Name = "Tq_DragonBoatStanding";
  SetupRankingBoard(
      *this, {List, ScrollBar, RowPanels, SmallCloseButton, CloseButton, PrevButton, NextButton});
  PrevButton.OnLeftUp = [this] { PrevPage(); };
  NextButton.OnLeftUp = [this] { NextPage(); };
  if (PicDB) WinIcon = PicDB->GetIndex("Icon_WinNum");
}

void TTq_DragonBoatStanding::RevStandings(const std::string& data) {
  for (TEntry& e : Entries) e = {};
  TBodyReader in = BodyAt(data, 2);
  const uint8_t n = in.U8();
  if (n > 0) {
    PageNo = 1;
    PageCount = uint8_t((n - 1) / StandingRowsPerPage + 1);
  }
  // Records past the tenth are read past and kept nowhere.
  for (size_t k = 1; k <= n && !in.AtEnd(); ++k) {
    std::string name = in.LText();
    const uint8_t wins = in.U8();
    if (k > EntryCount) continue;
    Entries[k].Name = std::move(name);
    Entries[k].Wins = wins;
  }
}

void TTq_DragonBoatStanding::NextPage() {
  if (PageCount > 1 && PageNo < PageCount) {
    ++PageNo;
    List.ScrollToTop();
  }
}

void TTq_DragonBoatStanding::PrevPage() {
  if (PageNo > 1) {
    --PageNo;
    List.ScrollToTop();
  }
}

void TTq_DragonBoatStanding::Draw() {
  List.TextColor = TextColor;
  TPx_Form::Draw();
  DrawRankingBoardTitle(*this, cp874("บอร์ดประกาศรายชื่อยอดฝีมือการแข่งขันเรือมังกร"));
  DrawRankingBoardPages(*this, PrevButton, NextButton, cp874("ตรวจสอบรายชื่อ:"), 100, PageNo,
                        PageCount);
  for (int32_t i = 1; i <= StandingRowsPerPage; ++i) {
    const TPoint p = RowPanels[size_t(i - 1)].GetScreenPos();
    if (PicDB && WinIcon >= 0) PicDB->Draw(WinIcon, p.X + 20, p.Y + 10, true);
    const int32_t k = (PageNo - 1) * StandingRowsPerPage + i;
    if (k < 1 || k > int32_t(EntryCount)) continue;
    const TEntry& e = Entries[size_t(k)];
    const int32_t digits = int32_t(std::to_string(e.Wins).size());
    const int32_t x = p.X + 130 + (digits == 1 ? 15 : digits == 2 ? 6 : 0);
    const int32_t y = p.Y + 7;
    if (e.Wins > 0) DrawNumber(x, y, e.Wins, StandingWinsStrip, StandingWinsSize, false, false);
    if (!e.Name.empty()) DrawWidgetText(x + 50, y + 7, TextColor, 0, Width, 20, e.Name);
  }
}
