/*
 * Shows how many players a four-seat table still lacks. Each frame Draw reads the seat count from
 * the main chess window, turns it into text through WaitingText and adds dots that move on by a
 * time stamp; Show restarts both dots and stamp. The button leaves the game, then clears and hides
 * the result window.
 */
#include "games/zm_chess_wait.h"

#include "core/frame_globals.h"
#include "core/time_helpers.h"
#include "games/sport_manage.h"
#include "games/zm_chess_main.h"
#include "games/zm_chess_result.h"
#include "platform/codepage.h"
#include "ui/gr_basic.h"
#include "ui/window_parts.h"

TOy_ZMChessWait* Oy_ZMChessWait = nullptr;

namespace {
constexpr int32_t ZMCWaitW = 250, ZMCWaitH = 75;
constexpr int32_t ZMCWaitDotMs = 500;
}  // namespace

TOy_ZMChessWait::TOy_ZMChessWait() {
  Name = "ZMChessWait";
  Setup("panel21", (ScreenWidth - ZMCWaitW) / 2, 120, ZMCWaitW, ZMCWaitH, true, 0, 0, 50, 50);
  SetMargins(5, 5, 5, 5);
  Visible = false;
  SetupFixedButton(*this, QuitButton, "btn_QuitGame", (ZMCWaitW - 70) / 2, 40, 70, 25);
  QuitButton.OnLeftUp = [] {
    if (SportManage) SportManage->QuitGame();
    if (Oy_ZMChessResult) {
      Oy_ZMChessResult->ClearPages();
      Oy_ZMChessResult->Hide();
    }
  };
}

std::string TOy_ZMChessWait::WaitingText(int32_t seated) {
  // With one player seated the text says 4 - 1 = 3 are missing; 0 or 4 seated gives the plain text
  // without a number.
  if (seated >= 1 && seated <= 3)
    return cp874("รอผู้เล่นอื่น ยังขาด") + std::to_string(4 - seated) + cp874("คน");
  return cp874("รอผู้เล่นอื่น");
}

void TOy_ZMChessWait::Show() {
  TPx_Form::Show();
  Dots = 0;
  DotStamp = Now();
}

void TOy_ZMChessWait::Draw() {
  TPx_Form::Draw();
  if (TimePassed(ZMCWaitDotMs, DotStamp)) {
    // The dots run 0, 1, 2, 3 and back to 0, one step each time 500 ms have passed.
    Dots = Dots >= 3 ? 0 : uint8_t(Dots + 1);
    DotStamp = Now();
  }
  const int32_t seated = Oy_ZMChessMain ? Oy_ZMChessMain->SeatedCount : 0;
  const bool counted = seated >= 1 && seated <= 3;
  Text = WaitingText(seated) + std::string(Dots, '.');
  // The width is estimated at 9 pixels a byte, as cp874 has one byte a character; the dots are
  // already counted in Text.
  const int32_t width = counted ? (int32_t(Text.size()) + 3) * 9 : 120;
  const TPoint at = GetScreenPos();
  DrawWidgetText(at.X + (Width - width) / 2, at.Y + 15, TextColor, 0, width, 16, Text);
}
