/*
 * Lays out and draws what ranking windows have in common, keeping no state of its own.
 * SetupRankingBoard positions parts that the caller supplies and hands their addresses to the
 * board, so they must live as long as it does. The two drawing functions work from the board's
 * screen position at each call and take the page, count and texts from the caller.
 */
#include "games/ranking_board.h"

#include "core/frame_globals.h"
#include "items/bi_img_list.h"
#include "media/number_strips.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/gr_basic.h"
#include "ui/panel.h"
#include "ui/scroll_button.h"
#include "ui/window_parts.h"

namespace {
constexpr uint16_t RankingBoardWhite = 65535;
constexpr uint8_t RankingPageStrip = 11, RankingPageSize = 9;
}  // namespace

void SetupRankingBoard(TPx_Form& board, const TRankingBoardParts& parts) {
  board.Setup("form_modulePlus", (ScreenWidth - 389) / 2, (ScreenHeight - 400) / 2, 389, 345, true,
              0, 0, 200, 205);
  board.SetMargins(85, 65, 60, 20);
  board.Visible = false;
  TQe_BiImgList& list = parts.List;
  list.SetBounds(18, 69, board.Width - 49, 200);
  list.RowPitchPx = RankingBoardRowHeight;
  list.TextColor = RankingBoardWhite;
  for (int32_t i = 1; i <= RankingBoardRows; ++i) {
    TPx_panel& p = parts.RowPanels[size_t(i - 1)];
    // Each panel is placed from the list's bounds and row pitch, starting 3 pixels above its row,
    // so moving the list moves the panels too.
    p.Setup("Panel22", list.Left - 1, list.Top + RankingBoardRowHeight * (i - 1) - 3,
            list.Width - 1, 41, true, 0, 0, 120, 21);
    p.SetMargins(5, 5, 5, 5);
    p.PixelHitTest = false;
    board.AddChild(&p);
  }
  board.AddChild(&list);
  // The new bar is stored through parts, which gives the caller its pointer.
  parts.ScrollBar = new TPx_ScrollButton(&board);
  parts.ScrollBar->Setup("rail_H3", list.Left + list.Width + 3, list.Top, 15, list.Height);
  parts.ScrollBar->SetPicture("bar_H3", 0, 0, 15, 130);
  parts.ScrollBar->SetEndSizes(12, 15);
  list.SetScrollBar(parts.ScrollBar);
  TPx_FixedButton& close = parts.CloseButton;
  SetupFixedButton(board, parts.SmallCloseButton, "btn_close_s", 367, 5, 17, 17);
  SetupFixedButton(board, close, "btn_close", (board.Width - 70) / 2, board.Height - 37, 70, 25);
  // The handlers hold the board by reference, so it must outlive both buttons.
  for (TPx_FixedButton* b : {&parts.SmallCloseButton, &close})
    b->OnLeftUp = [&board] { board.Hide(); };
  close.SetHint("[ESC]");
  // The arrows are placed from the close button's bounds, so that button must be set up first.
  SetupFixedButton(board, parts.PrevButton, "Arrow_L2", close.Left - 36, close.Top - 30, 27, 19);
  SetupFixedButton(board, parts.NextButton, "Arrow_R2", close.Left + close.Width + 6,
                   close.Top - 30, 27, 19);
  parts.PrevButton.SetHint("[ESC]");
  parts.NextButton.SetHint("[ESC]");
}

void DrawRankingBoardPages(const TPx_Form& board, const TPx_FixedButton& prev,
                           const TPx_FixedButton& next, const std::string& label,
                           int32_t labelWidth, int32_t page, int32_t count) {
  const TPoint at = board.GetScreenPos();
  // The middle of the gap between the arrows: with prev ending at 150 and next starting at 235, it
  // is 192 from the board's left edge.
  const int32_t m = at.X + (prev.Left + prev.Width + next.Left) / 2;
  const int32_t y0 = at.Y + prev.Top + 3;
  DrawWidgetText(m - 3, y0, board.TextColor, 0, labelWidth, 20, label);
  const int32_t digits = int32_t(std::to_string(page).size());
  // Allows 12 pixels per digit so the page number grows leftwards: page 7 starts at m - 18, page
  // 10 at m - 30.
  DrawNumber(m - 12 * digits - 6, y0, page, RankingPageStrip, RankingPageSize, false, false);
  DrawNumber(m + 11, y0, count, RankingPageStrip, RankingPageSize, false, false);
}

void DrawRankingBoardTitle(const TPx_Form& board, const std::string& title) {
  const TPoint at = board.GetScreenPos();
  // Centres by an estimate of 9 pixels per byte: a 20-byte title on a board 389 wide starts at
  // (389 - 180) / 2 = 104.
  DrawWidgetText(at.X + (board.Width - 9 * int32_t(title.size())) / 2, at.Y + 32, RankingBoardWhite,
                 0, board.Width, 20, title);
}
