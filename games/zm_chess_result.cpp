/*
 * Shows a finished game in one window with two modes: first the bill, leafed through page by page,
 * then the list of results. Pages hold only strings; each draw lays them out anew through
 * TOy_Page::Line. Collecting the bill books the own seat's result and switches to the list, whose
 * two buttons quit or continue and drop all pages. Hiding the window puts it back in bill mode for
 * the next game.
 */
#include "games/zm_chess_result.h"

#include <algorithm>
#include <cstdlib>

#include "core/frame_globals.h"
#include "core/protocol.h"
#include "games/sport_manage.h"
#include "games/zm_chess_main.h"
#include "games/zm_chess_player.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "ui/gr_basic.h"
#include "ui/window_parts.h"

TOy_ZMChessResult* Oy_ZMChessResult = nullptr;

namespace {
constexpr int32_t ZMCResultW = 330, ZMCResultH = 310;
constexpr int32_t ZMCResultCharW = 7, ZMCResultCharH = 15;
constexpr int32_t ZMCArrowTop = ZMCResultH - 40;
constexpr uint8_t ZMCPageNumberStrip = 0;
constexpr uint8_t ZMCPageNumberSize = 0;

// The empty check matters because all_of is true for an empty range, which would turn a blank
// column into a picture.
bool ZMCAllDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void ZMCShowButton(TPx_FixedButton& b, bool shown) {
  if (shown)
    b.Show();
  else
    b.Hide();
}
}  // namespace

// The quarter is rounded down, so a width of 290 gives columns of 144, 72 and 72 at offsets 0, 144
// and 216, with 2 pixels left over at the right.
TOy_Line::TOy_Line(int32_t x, int32_t y, int32_t w, int32_t h) : X(x), Y(y), W(w), H(h) {
  const int32_t quarter = w / 4;
  const int32_t xs[] = {x, x + 2 * quarter, x + 3 * quarter};
  const int32_t ws[] = {2 * quarter, quarter, quarter};
  for (size_t c = 0; c < 3; ++c) {
    Cols[c].X = xs[c];
    Cols[c].Y = y;
    Cols[c].W = ws[c];
    Cols[c].H = h;
    Cols[c].VAlign = 2;
    Cols[c].HAlign = c == 2 ? 3 : 0;
  }
}

TOy_Page::TOy_Page(int32_t x, int32_t y, int32_t w, int32_t h, int32_t lineHeight)
    : X(x), Y(y), W(w), H(h), LineHeight(lineHeight) {}

bool TOy_Page::SetLine(const std::string& text1, const std::string& text2, int32_t line,
                       const std::string& text3) {
  if (line < 0 || line > 10) return false;
  Lines[size_t(line)] = {text1, text2, text3};
  return true;
}

TOy_Line TOy_Page::Line(int32_t i) const {
  TOy_Line line(X, Y + (i - 1) * LineHeight, W, LineHeight);
  if (i < 0 || i > 10) return line;
  for (size_t c = 0; c < 3; ++c) {
    line.Cols[c].Text = Lines[size_t(i)][c];
    // The third column stays text even when it is all digits, so a number there is printed and not
    // looked up as a picture.
    line.Cols[c].Kind = c < 2 && ZMCAllDigits(line.Cols[c].Text) ? 1 : 0;
  }
  return line;
}

TOy_ZMChessResult::TOy_ZMChessResult() : ListPage(20, 20, ZMCResultW - 40, ZMCResultH - 40, 24) {
  Name = "ZMChessResult";
  Setup("panel21", (ScreenWidth - ZMCResultW) / 2, (ScreenHeight - ZMCResultH) / 2, ZMCResultW,
        ZMCResultH, true, 0, 0, 50, 50);
  SetMargins(5, 5, 5, 5);
  Visible = false;
  const int32_t middle = ZMCResultW / 2;
  SetupFixedButton(*this, LeftArrow, "Arrow_L2", middle - 50, ZMCArrowTop, 27, 19);
  LeftArrow.OnLeftUp = [this] {
    if (PageCount > 1 && CurrentPage > 1) --CurrentPage;
  };
  SetupFixedButton(*this, RightArrow, "Arrow_R2", middle + 30, ZMCArrowTop, 27, 19);
  RightArrow.OnLeftUp = [this] {
    if (PageCount > 1 && CurrentPage < PageCount) ++CurrentPage;
  };
  SetupFixedButton(*this, BillButton, "btn_GetBill", ZMCResultW - 80, ZMCArrowTop, 70, 25);
  BillButton.OnLeftUp = [this] { CollectBill(); };
  SetupFixedButton(*this, ContinueButton, "btn_WantConti", middle - 80, ZMCResultH - 35, 70, 25);
  ContinueButton.OnLeftUp = [this] {
    if (FConnect) FConnect->Send(60, 2);
    Leave();
    if (Oy_ZMChessMain) Oy_ZMChessMain->Waiting = 1;
  };
  SetupFixedButton(*this, QuitButton, "btn_WantQuit", middle + 10, ZMCResultH - 35, 70, 25);
  QuitButton.OnLeftUp = [this] {
    if (SportManage) SportManage->QuitGame();
    Leave();
  };
  // Comes last because it shows and hides the buttons set up above.
  SetMode(1);
}

// Pages are numbered from 1 in the order they are added, whatever position is passed; slot 0 stays
// empty. CurrentPage is not touched, so after ClearPages it must be set before a page is drawn.
int32_t TOy_ZMChessResult::AddPage(int32_t) {
  if (PageCount >= MostPages) return 0;
  Pages[size_t(++PageCount)] =
      std::make_unique<TOy_Page>(20, 20, ZMCResultW - 40, ZMCResultH - 40, 24);
  return PageCount;
}

// The window keeps ownership; the pointer is valid until ClearPages.
TOy_Page* TOy_ZMChessResult::Page(int32_t n) {
  return n >= 1 && n <= PageCount ? Pages[size_t(n)].get() : nullptr;
}

void TOy_ZMChessResult::ClearPages() {
  ListPage.Clear();
  for (auto& p : Pages) p.reset();
  PageCount = 0;
  CurrentPage = 0;
}

void TOy_ZMChessResult::SetMode(uint8_t mode) {
  Mode = mode;
  const bool bill = mode == 1;
  ZMCShowButton(LeftArrow, bill);
  ZMCShowButton(RightArrow, bill);
  ZMCShowButton(BillButton, bill);
  ZMCShowButton(QuitButton, !bill);
  ZMCShowButton(ContinueButton, !bill);
}

void TOy_ZMChessResult::CollectBill() {
  // Switches first, so the list appears even when there is no game or nothing to book.
  SetMode(2);
  TOy_ZMChessMain* game = Oy_ZMChessMain;
  if (!game) return;
  const int32_t own = game->Player ? game->Player->Seat : 0;
  if (own >= 1 && own <= 4 && game->SeatWins[size_t(own)] != 0 && FConnect) {
    const int32_t won = game->SeatWins[size_t(own)];
    // Widened to 64 bits before the sign is dropped, as the lowest int32_t has no positive
    // counterpart. A result of -300 goes out as byte 2 and amount 300.
    const uint32_t amount = uint32_t(std::llabs(int64_t(won)));
    FConnect->Receive(26, std::string(1, char(won > 0 ? 1 : 2)) + TFConnect::LongToStr4(amount));
  }
  // With the wins zeroed, a second call books nothing.
  game->SeatWins = {};
}

void TOy_ZMChessResult::Leave() {
  ClearPages();
  Hide();
}

void TOy_ZMChessResult::Hide() {
  TPx_Form::Hide();
  SetMode(1);
}

// Columns are placed relative to the window, so its screen position is added only when drawing.
// Text width is reckoned as 7 pixels per byte, which fits one-byte code pages only.
void TOy_ZMChessResult::DrawPage(const TOy_Page& page) const {
  const TPoint at = GetScreenPos();
  for (int32_t i = 1; i <= 10; ++i) {
    const TOy_Line line = page.Line(i);
    if (!line.Visible) continue;
    for (const TOy_Col& col : line.Cols) {
      if (col.Text.empty() || !col.Enabled) continue;
      const int32_t picture = col.Kind == 1 ? std::atoi(col.Text.c_str()) : -1;
      if (col.Kind == 1 && (!PicDB || picture < 0)) continue;
      const int32_t w =
          col.Kind == 1 ? PicDB->GetWidth(picture) : ZMCResultCharW * int32_t(col.Text.size());
      const int32_t h = col.Kind == 1 ? PicDB->GetHeight(picture) : ZMCResultCharH;
      // Right-aligned text ends at the column's edge: "300" is 21 wide, so in a column at 236 with
      // width 72 it starts at 287.
      const int32_t x = col.HAlign == 3 ? col.X + col.W - w : col.X;
      const int32_t y = col.VAlign == 2   ? col.Y + (col.H - h) / 2
                        : col.VAlign == 3 ? col.Y + col.H - h
                                          : col.Y;
      if (col.Kind == 1)
        PicDB->Draw(picture, at.X + x, at.Y + y, true);
      else
        DrawWidgetText(at.X + x, at.Y + y, TextColor, 0, w, ZMCResultCharH, col.Text);
    }
  }
}

void TOy_ZMChessResult::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  if (Mode == 1) {
    const int32_t middle = at.X + Width / 2, y = at.Y + ZMCArrowTop + 3;
    const std::string title = cp874("ตรวจสอบรายชื่อ:");
    DrawWidgetText(at.X + 10, y, TextColor, 0, 100, 16, title);
    DrawNumber(middle - 6 - 8, y, CurrentPage, ZMCPageNumberStrip, ZMCPageNumberSize, false, false);
    DrawNumber(middle + 11, y, PageCount, ZMCPageNumberStrip, ZMCPageNumberSize, false, false);
    // CurrentPage is 0 after ClearPages; the range check then leaves the bill area blank.
    if (const TOy_Page* page = CurrentPage >= 1 && CurrentPage <= PageCount
                                   ? Pages[size_t(CurrentPage)].get()
                                   : nullptr)
      DrawPage(*page);
  } else {
    DrawPage(ListPage);
  }
}
