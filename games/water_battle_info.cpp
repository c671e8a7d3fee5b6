/*
 * Shows battle news in a read-only, scrolling memo under a fixed title. Reset starts the news
 * again, AddLine appends to it whether or not the window is open, and Show opens the window only
 * for a player whose ExpBonusB is not 0.
 */
#include "games/water_battle_info.h"

#include "platform/codepage.h"
#include "ui/scroll_button.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TNz_WaterBattleInFor* Nz_WaterBattleInFor = nullptr;

namespace {
constexpr uint16_t WaterInfoTitleColour = 0x0015;
constexpr uint16_t WaterInfoNewsColour = 0xFFE0;
const char* const WaterInfoHeading = "ข้อมูลสนามรบ";
}  // namespace

TNz_WaterBattleInFor::TNz_WaterBattleInFor() {
  Name = "Nz_WaterBattleInFor";
  Setup("form_module", 200, 100, 450, 300, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  const std::string heading = cp874(WaterInfoHeading);
  // The code page has one byte per character, so the byte count gives the width at 8 pixels each:
  // 12 characters make 96, and in a form 450 wide the title starts at 177.
  const int32_t titleWidth = 8 * int32_t(heading.size());
  Title.SetBounds((Width - titleWidth) / 2, 12, titleWidth, 20);
  Title.ReadOnly = true;
  Title.SetTextColor(WaterInfoTitleColour);
  Title.AddLine(heading);
  AddChild(&Title);
  Backing.Setup("panel10", 20, 35, 400, 205, true, 0, 0, 50, 50);
  Backing.PixelHitTest = false;
  AddChild(&Backing);
  News.SetBounds(25, 40, 400, 200);
  News.ReadOnly = true;
  News.SetTextColor(WaterInfoNewsColour);
  AddChild(&News);
  ScrollBar =
      MakeRailBar(this, "rail_H4", "bar_H4", News.Left + News.Width - 15, News.Top, News.Height);
  News.SetScrollBar(ScrollBar);
  SetupFixedButton(*this, CloseButton, "btn_close", 200, 250, 70, 25);
  SetupFixedButton(*this, SmallCloseButton, "btn_close_s", Width - 22, 5, 17, 17);
  for (TPx_FixedButton* b : {&CloseButton, &SmallCloseButton}) b->OnLeftUp = [this] { Hide(); };
}

void TNz_WaterBattleInFor::Show() {
  if (!Player || Player->ExpBonusB == 0) return;
  TPx_Form::Show();
}

void TNz_WaterBattleInFor::Reset() {
  News.Clear();
  // The heading is a line of its own in News, apart from the one in Title.
  News.AddLine(cp874(WaterInfoHeading));
}

void TNz_WaterBattleInFor::AddLine(const std::string& text) {
  if (!text.empty()) News.AddLine(text);
}
