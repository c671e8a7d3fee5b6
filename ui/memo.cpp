#include "ui/memo.h"

#include <algorithm>

#include "core/frame_globals.h"
#include "core/input_device.h"
#include "core/time_helpers.h"
#include "media/gb_to_big5.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/display.h"
#include "platform/virtual_keys.h"
#include "ui/scroll_button.h"

namespace {

constexpr uint32_t BlinkMs = 300;

// Bytes of the character at i: a byte of 128 or more leads a pair, unless
// nothing or a line end follows it.
int32_t CharLength(const std::string& s, size_t i) {
  if (uint8_t(s[i]) >= 128 && i + 1 < s.size() && s[i + 1] != '\r') return 2;
  return 1;
}

// The start of the last whole character before byte column col of s.
int32_t PrevCharStart(const std::string& s, int32_t col) {
  int32_t prev = 0;
  for (int32_t i = 0; i < col; i += CharLength(s, size_t(i))) prev = i;
  return prev;
}

// Col moved back to a character boundary of s, at most its end.
int32_t CharBoundary(const std::string& s, int32_t col) {
  int32_t i = 0;
  while (i < int32_t(s.size()) && i + CharLength(s, size_t(i)) <= col)
    i += CharLength(s, size_t(i));
  return i;
}

// A simplified-Chinese system types and shows GB2312, the game's texts are
// Big5.
std::string ToGameCodePage(const std::string& s) {
  if (FontSet != 0) return s;
  std::string big5;
  GbToBig5(s, big5);
  return big5;
}

}  // namespace

TPx_Memo::TPx_Memo(TPx_GrBasic* AParent) : TPx_Component(AParent) {
  TextColor = 2113;
  TextBackColor = 0;
  CanFocus = false;
  PictureIndex = PicDB ? PicDB->GetIndex("inputCursor2") : -1;
  Name = "TPx_Memo";
  ClickSound = 255;
}

void TPx_Memo::SetFontSize(uint8_t N) {
  static constexpr int32_t widths[] = {8, 10, 12};
  static constexpr int32_t heights[] = {18, 22, 27};
  if (N > 2) return;
  FontSize = N;
  CharWidth = widths[N];
  LineHeight = heights[N];
}

void TPx_Memo::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  Left = ALeft;
  Top = ATop;
  Width = AWidth;
  Height = AHeight;
  CharsPerLine = std::max(0, (AWidth - CharWidth) / CharWidth);
  Wrap = CharsPerLine > 0;
  VisibleRows = AHeight / (LineHeight + 2);
  MaxChars = (CharsPerLine + 1) * VisibleRows;
  Layout();
}

void TPx_Memo::Layout() {
  Lines.clear();
  LineStarts.clear();
  std::string line;
  int32_t start = 0;
  for (size_t i = 0; i < Text.size();) {
    if (Text[i] == '\r') {
      Lines.push_back(line);
      LineStarts.push_back(start);
      line.clear();
      start = int32_t(++i);
      continue;
    }
    const int32_t n = CharLength(Text, i);
    if (Wrap && !line.empty() && int32_t(line.size()) + n > CharsPerLine) {
      Lines.push_back(line);
      LineStarts.push_back(start);
      line.clear();
      start = int32_t(i);
    }
    line.append(Text, i, size_t(n));
    i += size_t(n);
  }
  if (!line.empty()) {
    Lines.push_back(line);
    LineStarts.push_back(start);
  }
  LineCount = int32_t(Lines.size());
  if (CaretLine() > LastCaretLine()) SetCaretLine(LastCaretLine(), CaretCol);
  if (ScrollBar) {
    ScrollBar->SetTotal(LineCount);
    ScrollBar->SetPosition(TopLine);
  }
}

void TPx_Memo::AddLine(const std::string& Line) {
  Text += ToGameCodePage(Line) + '\r';
  Layout();
}

void TPx_Memo::Clear(bool Keep) {
  Text.clear();
  if (!Keep) {
    CaretCol = 0;
    CaretRow = 0;
    TopLine = 0;
  }
  Layout();
}

void TPx_Memo::SetScrollBar(TPx_ScrollButton* Bar) {
  ScrollBar = Bar;
  if (!Bar) return;
  Bar->SetRange(LineCount, VisibleRows);
  Bar->SetPosition(TopLine);
}

void TPx_Memo::SyncBar() {
  if (ScrollBar) ScrollBar->SetPosition(TopLine);
}

// The wheel scrolls while more than one line lies below the visible rows.
// Scrolling moves the view and never the caret: it keeps its line, where the
// next typed character goes, even while that line is out of view.
void TPx_Memo::ScrollDown() {
  if (LineCount - TopLine > VisibleRows + 1) {
    ++TopLine;
    --CaretRow;
    SyncBar();
  } else if (OnScrollEnd) {
    OnScrollEnd();
  }
}

void TPx_Memo::ScrollUp() {
  if (TopLine <= 0) return;
  --TopLine;
  ++CaretRow;
  SyncBar();
}

bool TPx_Memo::Full(size_t Adding) const {
  return MaxLength != 1 && int64_t(Text.size() + Adding) > MaxLength;
}

// After a closing line end the caret may stand on the empty line that
// follows it.
int32_t TPx_Memo::LastCaretLine() const {
  if (Text.empty() || Text.back() == '\r') return LineCount;
  return LineCount - 1;
}

std::string TPx_Memo::LineText(int32_t Line) const {
  return Line >= 0 && Line < LineCount ? Lines[size_t(Line)] : std::string();
}

int32_t TPx_Memo::LineStart(int32_t Line) const {
  return Line >= 0 && Line < LineCount ? LineStarts[size_t(Line)] : int32_t(Text.size());
}

// Counted from where the caret's display line starts in Text, so that
// wrapped lines, which have no line end between them, count right.
int32_t TPx_Memo::CaretPos() const {
  const std::string line = LineText(CaretLine());
  return LineStart(CaretLine()) + CharBoundary(line, CaretCol);
}

void TPx_Memo::SetCaretLine(int32_t Line, int32_t Col) {
  Line = std::clamp(Line, 0, std::max(0, LastCaretLine()));
  if (Line < TopLine) TopLine = Line;
  if (VisibleRows > 0 && Line >= TopLine + VisibleRows) TopLine = Line - VisibleRows + 1;
  CaretRow = Line - TopLine;
  CurrentLine = LineText(Line);
  CurrentLineLength = int32_t(CurrentLine.size());
  CaretCol = CharBoundary(CurrentLine, Col);
}

// The caret at a text position; at the seam of a wrapped line it stays at
// the end of the earlier line.
void TPx_Memo::PlaceCaret(int32_t Pos) {
  for (int32_t line = 0; line <= LastCaretLine(); ++line) {
    const int32_t start = LineStart(line);
    if (Pos >= start && Pos <= start + int32_t(LineText(line).size())) {
      SetCaretLine(line, Pos - start);
      return;
    }
  }
  SetCaretLine(LastCaretLine(), int32_t(LineText(LastCaretLine()).size()));
}

void TPx_Memo::Replace(int32_t Pos, int32_t Count, const std::string& With, int32_t CaretAfter) {
  Text.replace(size_t(Pos), size_t(Count), With);
  Layout();
  PlaceCaret(CaretAfter);
  SyncBar();
}

void TPx_Memo::InputChar(uint8_t Ch) {
  if (ReadOnly || Full(1)) return;
  if (!PendingLead && (Ch == 8 || Ch == 9 || Ch == 13 || Ch == 27)) return;
  if (InputKind == 1 && (Ch < '0' || Ch > '9')) return;
  std::string c;
  if (PendingLead) {
    c = PendingChar + char(Ch);
    PendingLead = false;
    PendingChar.clear();
  } else if (Ch >= 128) {
    PendingChar = std::string(1, char(Ch));
    PendingLead = true;
    return;
  } else {
    c = std::string(1, char(Ch));
  }
  if (Full(c.size())) return;
  if (c.size() == 2) c = ToGameCodePage(c);
  const int32_t pos = CaretPos();
  int32_t replaced = 0;
  if (!InsertMode && pos < int32_t(Text.size()) && Text[size_t(pos)] != '\r')
    replaced = CharLength(Text, size_t(pos));
  Replace(pos, replaced, c, pos + int32_t(c.size()));
}

void TPx_Memo::KeyDown(uint16_t& Key, TShiftState) {
  const uint16_t key = Key;
  if (ReadOnly && (key == vkBack || key == vkDelete || key == vkSpace || key == vkReturn)) return;
  const int32_t line = CaretLine();
  const std::string text = LineText(line);
  const int32_t col = CharBoundary(text, CaretCol);
  const int32_t pos = CaretPos();
  switch (key) {
    case vkBack:
      if (pos > 0) {
        const int32_t start = PrevCharStart(Text, pos);
        Replace(start, pos - start, "", start);
      }
      break;
    case vkDelete:
      if (pos < int32_t(Text.size())) Replace(pos, CharLength(Text, size_t(pos)), "", pos);
      break;
    case vkLeft:
      if (col > 0)
        SetCaretLine(line, PrevCharStart(text, col));
      else if (line > 0)
        SetCaretLine(line - 1, int32_t(LineText(line - 1).size()));
      break;
    case vkRight:
      if (col < int32_t(text.size()))
        SetCaretLine(line, col + CharLength(text, size_t(col)));
      else if (line < LastCaretLine())
        SetCaretLine(line + 1, 0);
      break;
    case vkUp:
      if (line > 0) SetCaretLine(line - 1, col);
      break;
    case vkDown:
      if (line < LastCaretLine()) SetCaretLine(line + 1, col);
      break;
    case vkHome:
      CaretCol = 0;
      break;
    case vkEnd:
      CaretCol = int32_t(text.size());
      break;
    case vkInsert:
      InsertMode = !InsertMode;
      break;
    case vkReturn:
      if (!Full(1)) Replace(pos, 0, "\r", pos + 1);
      break;
    default:
      return;
  }
  SyncBar();
  if (OnKey) OnKey(key);
}

void TPx_Memo::MouseWheelDown(TShiftState, TPoint, bool&) {
  ScrollDown();
}

void TPx_Memo::MouseWheelUp(TShiftState, TPoint, bool&) {
  ScrollUp();
}

bool TPx_Memo::HitTest(int32_t X, int32_t Y) {
  const TRect r = GetScreenRect();
  return HitTestOn && X >= r.Left && Y >= r.Top && X < r.Right && Y < r.Bottom;
}

void TPx_Memo::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  if (HitTest(Device->MouseX, Device->MouseY)) Device->FStopObject = this;
  Focused = Device->FFocusedObject == this;
  if (ScrollBar && ScrollBar->Position != TopLine) {
    const int32_t line = CaretLine();
    TopLine = std::max(0, ScrollBar->Position);
    CaretRow = line - TopLine;
  }
  Draw();
  FrameChildren(Device);
}

void TPx_Memo::Draw() {
  const TPoint at = GetScreenPos();
  const int32_t pitch = LineHeight + 2;
  for (int32_t row = 0; row < VisibleRows; ++row) {
    const std::string line = LineText(TopLine + row);
    if (line.empty() || !TextRenderer) continue;
    TPoint end;
    TextRenderer->TextOut(at.X + PadX, at.Y + PadY + row * pitch, 0, TextColor, TextBackColor,
                          Width, LineHeight, line, nullptr, 0, end);
  }
  if (!Focused || ReadOnly) return;
  if (CaretCol * CharWidth > Width) CaretCol = 1;
  // Measured on the 32-bit frame time, which wraps after 49 days.
  if (TicksPassed(BlinkMs, LastBlink, FrameTime)) {
    CaretShown = !CaretShown;
    LastBlink = FrameTime;
  }
  // A caret whose line is scrolled out of view is not drawn.
  const bool inView = CaretRow >= 0 && CaretRow < VisibleRows;
  if (CaretShown && inView && PictureIndex != -1 && PicDB)
    PicDB->DrawRect(PictureIndex, at.X + CaretCol * CharWidth + PadX - 1,
                    at.Y + pitch * CaretRow + PadY, TRect{0, 0, 3, LineHeight}, true);
}
