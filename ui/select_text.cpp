/*
 * Holds lines of text with a parallel list of colours and shows VisibleLines of them from TopIndex
 * on. The selected line is TopIndex plus HoverRow, and clicks, Enter and mouse moves report it
 * through FireWithIndex. The frame pass sets the row from the mouse, then copies the position of a
 * linked bar into TopIndex. Code that moves TopIndex must therefore move the bar as well, or the
 * next frame takes the list back.
 */
#include "ui/select_text.h"

#include <algorithm>

#include "core/input_device.h"
#include "media/text_system.h"
#include "platform/display.h"
#include "platform/virtual_keys.h"
#include "ui/scroll_button.h"

namespace {

constexpr int32_t SelectShadowStyle = 2;

}  // namespace

TPx_SelectText::TPx_SelectText(TPx_GrBasic* AParent) : TPx_Component(AParent) {
  Name = "TPx_SelectText";
  ClickSound = 255;
}

void TPx_SelectText::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  Left = ALeft;
  Top = ATop;
  Width = AWidth;
  Height = AHeight;
  // Only whole rows count: a height of 110 at a pitch of 20 gives 5. A pitch of 0 gives no rows
  // rather than a division by zero.
  VisibleLines = RowPitch > 0 ? AHeight / RowPitch : 0;
}

void TPx_SelectText::SetBarTotal() {
  if (ScrollBar) ScrollBar->SetTotal(GetCount());
}

void TPx_SelectText::Add(const std::string& Text) {
  AddColored(Text, TextColor);
}

void TPx_SelectText::AddColored(const std::string& Text, uint16_t Colour) {
  if (Text.empty()) return;
  Lines.push_back(Text);
  Colors.push_back(Colour);
  SetBarTotal();
}

void TPx_SelectText::Delete(int32_t Index) {
  if (Index < 0 || Index >= GetCount()) return;
  Lines.erase(Lines.begin() + Index);
  if (size_t(Index) < Colors.size()) Colors.erase(Colors.begin() + Index);
  SetBarTotal();
}

void TPx_SelectText::Insert(int32_t Index, const std::string& Text) {
  if (Index < 0 || Index > GetCount()) return;
  Lines.insert(Lines.begin() + Index, Text);
  // Lines is public, so Colors may have fallen behind. It is first brought to the length Lines had
  // before the insertion, so that Index is a valid place in it and both end up equally long.
  Colors.resize(Lines.size() - 1, TextColor);
  Colors.insert(Colors.begin() + Index, TextColor);
  SetBarTotal();
}

void TPx_SelectText::Clear() {
  Lines.clear();
  Colors.clear();
  if (ScrollBar) ScrollBar->SetTotal(0);
}

void TPx_SelectText::ScrollUp() {
  if (IsBlockedByModal()) return;
  if (TopIndex - 1 >= 0) --TopIndex;
  if (ScrollBar) ScrollBar->SetPosition(TopIndex);
}

void TPx_SelectText::ScrollDown() {
  if (IsBlockedByModal()) return;
  // Stops once the last line is in view: with 12 lines and 5 rows the top line goes up to 7, where
  // 11 >= 12 fails.
  if (GetCount() - 1 >= TopIndex + VisibleLines) ++TopIndex;
  if (ScrollBar) ScrollBar->SetPosition(TopIndex);
}

std::string TPx_SelectText::GetLine(int32_t I) const {
  return I >= 0 && I < GetCount() ? Lines[size_t(I)] : std::string();
}

void TPx_SelectText::SetLine(int32_t I, const std::string& Text) {
  if (I >= 0 && I < GetCount()) Lines[size_t(I)] = Text;
}

std::string TPx_SelectText::GetText() const {
  std::string text;
  for (const std::string& line : Lines) text += line + "\r\n";
  return text;
}

void TPx_SelectText::SetText(const std::string& Text) {
  if (Text.empty()) return;
  Lines.clear();
  size_t start = 0;
  while (start < Text.size()) {
    const size_t end = Text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      Lines.push_back(Text.substr(start));
      break;
    }
    Lines.push_back(Text.substr(start, end - start));
    // A carriage return with its line feed is one break, and either alone is one too. A break at
    // the very end adds no empty line, because start then equals the size and the loop ends.
    start = end + (Text[end] == '\r' && end + 1 < Text.size() && Text[end + 1] == '\n' ? 2 : 1);
  }
  Colors.assign(Lines.size(), TextColor);
  SetBarTotal();
}

int32_t TPx_SelectText::IndexOf(const std::string& Text) const {
  const auto at = std::find(Lines.begin(), Lines.end(), Text);
  return at == Lines.end() ? -1 : int32_t(at - Lines.begin());
}

// Worked out from the highlight, not read from ItemIndex, which changes here only to become -1.
// The limit to the last line makes an empty list give -1, so FireWithIndex reports nothing for it.
int32_t TPx_SelectText::GetItemIndex() {
  if (HoverRow == -1) {
    ItemIndex = -1;
    return -1;
  }
  return std::min(TopIndex + HoverRow, GetCount() - 1);
}

// The bar moves with the list here: the frame pass makes the list follow
// its bar, which would otherwise undo the new top line.
void TPx_SelectText::SetItemIndex(int32_t I) {
  ItemIndex = I;
  if (I == -1 || Lines.empty()) return;
  I = std::clamp(I, 0, GetCount() - 1);
  ItemIndex = I;
  if (HoverRow < 0) HoverRow = 0;
  const int32_t top = TopIndex;
  if (I < TopIndex) {
    TopIndex = I;
    HoverRow = 0;
  } else if (I <= TopIndex + HoverRow) {
    HoverRow = I - TopIndex;
  } else {
    TopIndex = I - HoverRow;
  }
  if (ScrollBar && TopIndex != top) ScrollBar->SetPosition(TopIndex);
}

void TPx_SelectText::SetTopIndex(int32_t I) {
  if (I < 0) I = 0;
  // An index past the end is ignored, not limited; in an empty list this holds for 0 too, so
  // ScrollToTop does nothing there.
  if (I > GetCount() - 1) return;
  TopIndex = I;
  if (ScrollBar) ScrollBar->SetPosition(TopIndex);
}

void TPx_SelectText::ScrollToEnd() {
  TopIndex = std::max(0, GetCount() - VisibleLines);
  if (ScrollBar) ScrollBar->SetPosition(TopIndex);
}

void TPx_SelectText::SetAllColors(uint16_t Colour) {
  SetTextColor(Colour);
  std::fill(Colors.begin(), Colors.end(), Colour);
}

void TPx_SelectText::SetLineHeight(int32_t H) {
  RowPitch = std::max(H, TextLineHeight);
  if (RowPitch > 0) VisibleLines = Height / RowPitch;
}

void TPx_SelectText::SetHeight(int32_t H) {
  Height = H;
  VisibleLines = RowPitch > 0 ? H / RowPitch : 0;
  if (!ScrollBar) return;
  ScrollBar->Position = TopIndex;
  ScrollBar->SetRange(GetCount(), VisibleLines);
}

void TPx_SelectText::SetScrollBar(TPx_ScrollButton* Bar) {
  ScrollBar = Bar;
  if (!Bar) return;
  // The range goes first: a new bar has Total equal to Page, and its position operations do
  // nothing until there is something to scroll.
  Bar->SetRange(GetCount(), VisibleLines);
  Bar->SetPosition(TopIndex);
}

void TPx_SelectText::FireWithIndex(const TPx_IndexEvent& Event) {
  if (IsBlockedByModal()) return;
  const int32_t index = GetItemIndex();
  if (index >= 0 && Event) Event(index);
}

void TPx_SelectText::DoClick() {
  FireWithIndex(OnClickSelect);
}

void TPx_SelectText::DblClick() {
  FireWithIndex(OnDblSelect);
}

void TPx_SelectText::LeftUp(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_Component::LeftUp(Shift, X, Y);
  FireWithIndex(OnSelect);
}

void TPx_SelectText::RightUp(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_Component::RightUp(Shift, X, Y);
  FireWithIndex(OnRightSelect);
}

// The row is not worked out here but in the frame pass, so OnHover reports the row last set, again
// for each move within it.
void TPx_SelectText::MouseMove(TShiftState, int32_t, int32_t) {
  FireWithIndex(OnHover);
}

void TPx_SelectText::MouseWheelDown(TShiftState, TPoint, bool&) {
  ScrollDown();
}

void TPx_SelectText::MouseWheelUp(TShiftState, TPoint, bool&) {
  ScrollUp();
}

// Scrolling by keys moves the linked bar as well, by choice: the frame pass
// makes the list follow its bar, which would otherwise take the list back.
void TPx_SelectText::KeyDown(uint16_t& Key, TShiftState) {
  if (IsBlockedByModal()) return;
  switch (Key) {
    case vkUp:
      if (HoverRow > 0)
        --HoverRow;
      else if (HoverRow == 0)
        ScrollUp();
      break;
    case vkDown:
      if (HoverRow < VisibleLines - 1) {
        if (TopIndex + HoverRow + 1 < GetCount()) ++HoverRow;
      } else {
        ScrollDown();
      }
      break;
    case vkReturn:
      FireWithIndex(OnSelect);
      break;
    case vkPrior:
      ScrollUp();
      break;
    case vkNext:
      ScrollDown();
      break;
    default:
      break;
  }
}

void TPx_SelectText::TrackHover(TPx_HInputDevice* Device, int32_t Pitch) {
  if (Device->FStopObject == this && HitTest(Device->MouseX, Device->MouseY) && Pitch > 0) {
    HoverRow = (Device->MouseY - GetScreenPos().Y) / Pitch;
    const int32_t last = GetCount() - 1;
    if (TopIndex + HoverRow > last) HoverRow = KeepSelection ? std::max(-1, last - TopIndex) : -1;
  } else if (!KeepSelection) {
    HoverRow = -1;
  }
}

void TPx_SelectText::FollowScrollBar() {
  // OnScroll reports moves that come from the bar. When the list's own scrolling has already
  // brought the bar to the same position, nothing fires.
  if (!ScrollBar || ScrollBar->Position == TopIndex) return;
  TopIndex = ScrollBar->Position;
  if (OnScroll) OnScroll();
}

void TPx_SelectText::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  TPx_Component::Frame(Device);
  TrackHover(Device, RowPitch);
  FollowScrollBar();
}

void TPx_SelectText::DrawLine(int32_t Index, int32_t X, int32_t Y, int32_t MaxWidth) {
  if (!TextRenderer || Index < 0 || Index >= GetCount() || Lines[size_t(Index)].empty()) return;
  const uint16_t colour = size_t(Index) < Colors.size() ? Colors[size_t(Index)] : TextColor;
  TPoint end;
  TextRenderer->TextOut(X, Y, Shadow ? SelectShadowStyle : 0, colour, TextBackColor, MaxWidth,
                        TextLineHeight, Lines[size_t(Index)], nullptr, 0, end);
}

void TPx_SelectText::Draw() {
  TPx_GrBasic::Draw();
  const TPoint at = GetScreenPos();
  const bool underMouse = Px_HInputDevice && Px_HInputDevice->FStopObject == this;
  if (!IsBlockedByModal() && underMouse && ShowFrame)
    OutlineBox(TRect{at.X - 1, at.Y - 3, at.X + 2 + Width, at.Y + Height}, FrameColor, 2);
  // Drawn before the lines so that the text lies on top of the box, and left out for an empty
  // line.
  if ((KeepSelection || underMouse) && HoverRow >= 0 && !GetLine(TopIndex + HoverRow).empty()) {
    const int32_t y = at.Y - 2 + HoverRow * RowPitch;
    FillBox(TRect{at.X, y, at.X + Width, y + RowPitch}, SelectColor);
  }
  for (int32_t row = 0; row < VisibleLines; ++row)
    DrawLine(TopIndex + row, at.X + 2, at.Y + row * RowPitch, Width);
}
