#include "games/galaxy_rank_form.h"

#include <algorithm>

#include "core/body_reader.h"
#include "core/cross_server.h"
#include "core/frame_globals.h"
#include "media/number_strips.h"
#include "platform/codepage.h"
#include "ui/gr_basic.h"
#include "ui/scroll_button.h"
#include "ui/window_parts.h"

TOy_GalaxyRankForm* Oy_GalaxyRankForm = nullptr;

namespace {
constexpr int32_t GalaxyRowHeight = 40;
constexpr int32_t GalaxyVisibleRows = 5;
constexpr uint16_t GalaxyWhite = 65535;
constexpr size_t GalaxyTeamNameAt = 5, GalaxyTeamNameChars = 14, GalaxyRankAt = 20;
}  // namespace

std::string GalaxyContestTitle(uint8_t arenaCode, uint8_t contestKind) {
  std::string title;
  switch (arenaCode) {
    case 99:
      title = cp874("[เวทีต่อสู้ชั้น1]");
      break;
    case 98:
      title = cp874("[เวทีต่อสู้ชั้น2]");
      break;
    case 97:
      title = cp874("[เวทีต่อสู้ชั้น3]");
      break;
    case 96:
      title = cp874("[เวทีต่อสู้ชั้น4]");
      break;
    default:
      title = cp950("第") + std::to_string(arenaCode) + cp950("伺服器");
      break;
  }
  if (contestKind == 1) title += "  " + cp874("ประลองแบบกลุ่ม");
  if (contestKind == 2) title += "  " + cp874("สู้ชุลมุน");
  return title + cp874("การแข่งขัน");
}

std::string GalaxyServerName(uint8_t serverNo) {
  const std::string name = ReadServerIni(serverNo, 2);
  if (!name.empty()) return name;
  return cp874("ลำดับที่") + std::to_string(serverNo) + "Server";
}

TOy_GalaxyRankForm::TOy_GalaxyRankForm() {
  Name = "Oy_GalaxyRankForm";
  Setup("form_modulePlus", (ScreenWidth - 389) / 2, (ScreenHeight - 400) / 2, 389, 345, true, 0, 0,
        200, 205);
  SetMargins(85, 65, 60, 20);
  Visible = false;
  List.SetBounds(18, 69, Width - 49, 200);
  List.RowPitchPx = GalaxyRowHeight;
  List.TextColor = GalaxyWhite;
  for (int32_t i = 1; i <= GalaxyVisibleRows; ++i) {
    TPx_panel& p = RankPanels[size_t(i - 1)];
    p.Setup("Panel22", List.Left - 1, List.Top + GalaxyRowHeight * (i - 1) - 3, List.Width - 1, 41,
            true, 0, 0, 120, 21);
    p.SetMargins(5, 5, 5, 5);
    p.PixelHitTest = false;
    AddChild(&p);
  }
  AddChild(&List);
  ScrollBar =
      MakeRailBar(this, "rail_H3", "bar_H3", List.Left + List.Width + 3, List.Top, List.Height);
  List.SetScrollBar(ScrollBar);
  SetupFixedButton(*this, SmallCloseButton, "btn_close_s", 367, 5, 17, 17);
  SetupFixedButton(*this, CloseButton, "btn_close", (Width - 70) / 2, Height - 37, 70, 25);
  for (TPx_FixedButton* b : {&SmallCloseButton, &CloseButton}) b->OnLeftUp = [this] { Hide(); };
  CloseButton.SetHint("[ESC]");
  SetupFixedButton(*this, PrevButton, "Arrow_L2", CloseButton.Left - 36, CloseButton.Top - 30, 27,
                   19);
  SetupFixedButton(*this, NextButton, "Arrow_R2", CloseButton.Left + CloseButton.Width + 6,
                   CloseButton.Top - 30, 27, 19);
  PrevButton.SetHint("[ESC]");
  NextButton.SetHint("[ESC]");
  PrevButton.OnLeftUp = [this] { PrevPage(); };
  NextButton.OnLeftUp = [this] { NextPage(); };
}

void TOy_GalaxyRankForm::Show() {
  TPx_Form::Show();
  ContestCount = uint8_t(std::min<size_t>(Contests.size(), 255));
  if (ContestCount > 0) {
    Page = 1;
    FillPage();
  } else {
    Page = 0;
  }
}

void TOy_GalaxyRankForm::NextPage() {
  if (ContestCount > 1 && Page < ContestCount) {
    ++Page;
    List.ScrollToTop();
    FillPage();
  }
}

void TOy_GalaxyRankForm::PrevPage() {
  if (Page > 1) {
    --Page;
    FillPage();
  }
}

void TOy_GalaxyRankForm::FillPage() {
  List.ScrollToTop();
  List.Clear();
  if (Page < 1 || Page > Contests.size()) return;
  const TContest& c = Contests[Page - 1u];
  const std::vector<TEntry>& entries = Entries[Page - 1u];
  const size_t shown = std::min<size_t>(c.EntryCount, entries.size());
  for (size_t i = 0; i < shown; ++i) {
    List.Add(entries[i].TeamName);
    List.Column2.push_back(GalaxyServerName(entries[i].ServerNo));
  }
}

void TOy_GalaxyRankForm::RevRankList(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t arena = in.U8();
  const uint8_t kind = in.U8();
  const uint16_t n = in.U16();
  size_t index = Contests.size();
  for (size_t i = 0; i < Contests.size(); ++i)
    if (Contests[i].ArenaCode == arena && Contests[i].ContestKind == kind) {
      index = i;
      break;
    }
  if (index == Contests.size()) {
    Contests.push_back({arena, kind, uint8_t(n & 0xFF), GalaxyContestTitle(arena, kind)});
    Entries.emplace_back();
    ContestCount = uint8_t(std::min<size_t>(Contests.size(), 255));
    if (Page == 0) Page = 1;
  } else {
    Contests[index].EntryCount = uint8_t(n & 0xFF);
  }
  std::vector<TEntry>& entries = Entries[index];
  entries.clear();
  // Only the entries the message holds whole (its body here comes without the code byte, the
  // entries from message offset 6), and no more than its buffer's room.
  const size_t length = data.size() + 1;
  const size_t held = length > 6 ? (length - 6) / EntrySize : 0;
  const size_t count = std::min({size_t(n), held, MostEntries});
  for (size_t k = 0; k < count; ++k) {
    const size_t at = 6 + k * EntrySize;
    TEntry entry;
    entry.ServerNo = BodyAt(data, at + 4).U8();
    entry.TeamName = BodyAt(data, at + GalaxyTeamNameAt).LText().substr(0, GalaxyTeamNameChars);
    entry.Rank = BodyAt(data, at + GalaxyRankAt).U8();
    entries.push_back(entry);
  }
  // Equal ranks keep the message's order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const TEntry& a, const TEntry& b) { return a.Rank < b.Rank; });
  if (Page == index + 1) FillPage();
}

void TOy_GalaxyRankForm::Draw() {
  List.TextColor = TextColor;
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  const std::string title = Page >= 1 && Page <= Contests.size() ? Contests[Page - 1u].Title
                                                                 : cp874("ปัจจุบันยังไม่มีการลงชื่อรับสมัคร");
  DrawWidgetText(at.X + (Width - 9 * int32_t(title.size())) / 2, at.Y + 32, GalaxyWhite, 0, Width,
                 20, title);
  const int32_t m = at.X + (PrevButton.Left + PrevButton.Width + NextButton.Left) / 2;
  const int32_t y0 = at.Y + PrevButton.Top + 3;
  DrawWidgetText(m - 3, y0, TextColor, 0, 150, 20, cp874("ตรวจสอบรายชื่อ:"));
  const int32_t digits = int32_t(std::to_string(Page).size());
  DrawNumber(m - 12 * digits - 6, y0, Page, 11, 9, false, false);
  DrawNumber(m + 11, y0, ContestCount, 11, 9, false, false);
  if (Page < 1 || Page > Contests.size()) return;
  const std::vector<TEntry>& entries = Entries[Page - 1u];
  const int32_t last = std::min<int32_t>(List.GetCount(), List.TopIndex + GalaxyVisibleRows);
  for (int32_t line = List.TopIndex; line < last; ++line) {
    if (line < 0 || size_t(line) >= entries.size()) break;
    const TPoint p = RankPanels[size_t(line - List.TopIndex)].GetScreenPos();
    const uint8_t rank = entries[size_t(line)].Rank;
    const int32_t rankDigits = int32_t(std::to_string(rank).size());
    const int32_t dx = rank <= 3 || rankDigits == 1 ? 15 : rankDigits == 2 ? 6 : 0;
    DrawNumber(p.X + dx, p.Y + 7, rank, rank == 1 ? 4 : 3, 8, false, false);
  }
}
