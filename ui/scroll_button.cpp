/*
 * Keeps a scroll position and a thumb on a rail in step, both ways: the setters and steps move
 * Position and PlaceThumb follows, while a drag moves the thumb and FollowPointer derives
 * Position. A press beside the thumb only raises a flag; Frame does the paging and repeats it.
 * Line steps, drags and SetPosition report through OnChange, page steps through their own
 * callbacks, and PageDownSilently reports nothing.
 */
#include "ui/scroll_button.h"

#include <algorithm>

#include "core/frame_globals.h"
#include "core/input_device.h"
#include "core/mouse_records.h"
#include "media/picture_store.h"
#include "ui/bar_pieces.h"

TPx_ScrollButton::TPx_ScrollButton(TPx_GrBasic* AParent) : TPx_Component(AParent) {
  Name = "TPx_ScrollButton";
  CanFocus = false;
  ClickSound = 255;
}

void TPx_ScrollButton::SetPicture(const std::string& PicName, int32_t ASrcLeft, int32_t ASrcTop,
                                  int32_t AWidth, int32_t AHeight) {
  ThumbPicture = PicDB ? PicDB->GetIndex(PicName) : -1;
  ThumbSrcLeft = ASrcLeft;
  ThumbSrcTop = ASrcTop;
  ThumbWidth = AWidth;
  ThumbHeight = AHeight;
}

void TPx_ScrollButton::SetEndSizes(int32_t AThumbEnd, int32_t ARailEnd) {
  ThumbEnd = AThumbEnd;
  RailEnd = ARailEnd;
}

void TPx_ScrollButton::Reset() {
  // The thumb fills the rail and cannot travel until a range is set again. Page and the callbacks
  // are kept.
  ThumbPos = 0;
  ThumbStart = 0;
  Total = 0;
  Position = 0;
  Travel = 0;
  ThumbLength = Length();
}

// The thumb keeps its place on the rail in step with Position whenever its
// length changes, so that a growing list does not leave it where the old
// ratio put it.
void TPx_ScrollButton::ThumbFromLength() {
  // With a rail of 205, a page of 10 and 40 lines, the thumb is 2050 / 40 = 51 long and Travel is
  // 154. A total of 0 would divide by zero, so the old length is kept then.
  if (Total != 0) ThumbLength = int32_t(int64_t(Page) * Length() / Total);
  // The thumb is drawn with two fixed ends, so a very long list may not shrink it below both of
  // them.
  ThumbLength = std::max(ThumbLength, 2 * ThumbEnd);
  Travel = std::max(0, Length() - ThumbLength);
  PlaceThumb();
}

// By choice a position outside 0 .. Total - Page (the task lists page past
// the end) keeps the thumb at the rail's end instead of drawing it beyond.
void TPx_ScrollButton::PlaceThumb() {
  if (!CanScroll()) {
    ThumbPos = 0;
    return;
  }
  const int64_t room = std::max(0, Length() - ThumbLength);
  // With the numbers above, position 15 puts the thumb at 15 * 154 / 30 = 77, halfway. The
  // division relies on CanScroll being false whenever Total equals Page.
  ThumbPos = int32_t(std::clamp<int64_t>(int64_t(Position) * room / (Total - Page), 0, room));
}

void TPx_ScrollButton::SetRange(int32_t ATotal, int32_t APage) {
  Total = ATotal;
  Page = APage;
  // A list shorter than a page counts as exactly one page, so Total - Page never goes negative.
  // Position is not adjusted here, unlike in SetTotal.
  if (Total < Page) Total = Page;
  SetVertical(Vertical);
}

void TPx_ScrollButton::SetVertical(bool Flag) {
  Vertical = Flag;
  ThumbFromLength();
}

void TPx_ScrollButton::SetTotal(int32_t ATotal) {
  Total = std::max(ATotal, Page);
  ThumbFromLength();
  // A shrinking list pulls the view back: going from 40 to 25 lines with a page of 10, position 30
  // becomes 15, and OnChange tells the owner if the bar can still scroll.
  if (Position + Page > Total) SetPosition(Total - Page);
}

void TPx_ScrollButton::SetHeight(int32_t H) {
  Height = H;
  if (Total != 0) ThumbLength = Total > Page ? int32_t(int64_t(Page) * H / Total) : H;
}

void TPx_ScrollButton::SetPosition(int32_t P) {
  if (!CanScroll()) {
    Position = 0;
    ThumbPos = 0;
    return;
  }
  // The value is taken as given, even past the end; only the thumb is held to the rail.
  Position = P;
  PlaceThumb();
  if (OnChange) OnChange();
}

void TPx_ScrollButton::LineUp() {
  if (!CanScroll()) return;
  Position = std::max(0, Position - 1);
  PlaceThumb();
  if (OnChange) OnChange();
}

void TPx_ScrollButton::LineDown() {
  if (!CanScroll()) return;
  Position = std::min(Position + 1, Total - Page);
  PlaceThumb();
  if (OnChange) OnChange();
}

void TPx_ScrollButton::PageUp() {
  if (!CanScroll()) return;
  Position = std::max(0, Position - Page);
  PlaceThumb();
  if (OnPageUp) OnPageUp();
}

void TPx_ScrollButton::PageDown() {
  if (!CanScroll()) return;
  Position = std::min(Position + Page, Total - Page);
  PlaceThumb();
  if (OnPageDown) OnPageDown();
}

void TPx_ScrollButton::PageDownSilently() {
  // Position may pass Total - Page here, so the last page can be short: with 23 lines and a page
  // of 10 it goes 0, 10, 20 and then stops, because 20 + 10 reaches the total.
  if (!CanScroll() || Position + Page >= Total) return;
  Position += Page;
  PlaceThumb();
  if (Vertical && Position + Page > Total - Page) ThumbPos = Travel;
}

bool TPx_ScrollButton::HitTest(int32_t X, int32_t Y) {
  const TRect r = GetScreenRect();
  return X >= r.Left && Y >= r.Top && X < r.Right && Y < r.Bottom;
}

bool TPx_ScrollButton::OnThumb(int32_t X, int32_t Y) const {
  const TPoint at = GetScreenPos();
  if (Vertical)
    return X >= at.X && X < at.X + Width && Y >= at.Y + ThumbPos &&
           Y < at.Y + ThumbPos + ThumbLength;
  return Y >= at.Y && Y < at.Y + Height && X >= at.X + ThumbPos &&
         X < at.X + ThumbPos + ThumbLength;
}

void TPx_ScrollButton::LeftDown(TShiftState, int32_t X, int32_t Y) {
  if (!ShownWithRoot()) return;
  if (OnThumb(X, Y)) {
    GrabX = X;
    GrabY = Y;
    // The pointer and thumb places at the press are kept, and the drag is measured from them; the
    // thumb therefore does not jump to put its start under the pointer.
    ThumbStart = ThumbPos;
    ThumbDragging = true;
    return;
  }
  ThumbDragging = false;
  GrabX = 0;
  GrabY = 0;
  const TPoint at = GetScreenPos();
  const int32_t d = Vertical ? Y - at.Y : X - at.X;
  // The flags only mark which side was pressed; Frame turns them into page steps for as long as
  // they stay set.
  if (d < ThumbPos) PageUpHeld = true;
  if (d > ThumbPos + ThumbLength) PageDownHeld = true;
}

void TPx_ScrollButton::LeftUp(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_Component::LeftUp(Shift, X, Y);
  if (!Visible) return;
  GrabX = 0;
  GrabY = 0;
  ThumbDragging = false;
  ThumbStart = 0;
  PageDownHeld = false;
  PageUpHeld = false;
}

void TPx_ScrollButton::FollowPointer(int32_t X, int32_t Y) {
  // Grabbed at 120 with the thumb at 77, a pointer at 140 puts the thumb at 97, and position
  // becomes 97 * 30 / 154 = 18. Callers must rule out a Travel of 0 first, since it is the
  // divisor.
  ThumbPos = std::clamp((Vertical ? Y - GrabY : X - GrabX) + ThumbStart, 0, Travel);
  Position = int32_t(int64_t(ThumbPos) * (Total - Page) / Travel);
}

void TPx_ScrollButton::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_Component::MouseMove(Shift, X, Y);
  if (!ShownWithRoot() || !ThumbDragging || !CanScroll() || Travel == 0) return;
  FollowPointer(X, Y);
  if (OnChange) OnChange();
}

void TPx_ScrollButton::MouseWheelDown(TShiftState, TPoint, bool&) {
  if (ShownWithRoot() && CanScroll()) LineDown();
}

void TPx_ScrollButton::MouseWheelUp(TShiftState, TPoint, bool&) {
  if (ShownWithRoot() && CanScroll()) LineUp();
}

void TPx_ScrollButton::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  // This has to run before the test below, which reads the stop object for this frame.
  HitAndFocus(Device);
  const bool onThumb = OnThumb(Device->MouseX, Device->MouseY);
  // Paging ends when the thumb arrives under the pointer, so holding the button on the rail
  // scrolls to that spot and no further. It also ends when the pointer is no longer on the bar.
  if (onThumb || Device->FStopObject != this) {
    PageDownHeld = false;
    PageUpHeld = false;
  } else {
    // The frame clock wraps after 49 days; a time before the last repeat is
    // taken as due rather than stopping the paging for good.
    const double now = FrameTime;
    if (now >= LastRepeat + RepeatInterval || now < LastRepeat) {
      if (PageDownHeld) PageDown();
      if (PageUpHeld) PageUp();
      // The time moves on even with nothing held, so the first page step after a press can wait up
      // to one interval.
      LastRepeat = now;
    }
  }
  if (onThumb)
    ThumbState = ThumbDragging ? 2 : 1;
  else
    ThumbState = PageDownHeld || PageUpHeld ? 2 : 0;
  Draw();
  FrameChildren(Device);
}

void TPx_ScrollButton::Draw() {
  // Off the thumb the bar gets no mouse moves, so the drag follows the
  // pointer from here until the button comes up.
  if (ThumbDragging && Px_HInputDevice) {
    // If the button came up where the bar got no LeftUp, this is what ends the drag.
    if (MouseInfo && MouseInfo->ButtonDown == 0)
      ThumbDragging = false;
    else if (!OnThumb(Px_HInputDevice->MouseX, Px_HInputDevice->MouseY) && CanScroll() &&
             Travel != 0)
      FollowPointer(Px_HInputDevice->MouseX, Px_HInputDevice->MouseY);
  }
  const TPoint at = GetScreenPos();
  DrawBarPieces(PictureIndex, TRect{SrcLeft, SrcTop, SrcLeft + SrcWidth, SrcTop + SrcHeight},
                RailEnd, at.X, at.Y, Length(), Vertical);
  DrawThumb();
}

void TPx_ScrollButton::DrawThumb() {
  const TPoint at = GetScreenPos();
  if (Vertical) {
    // The thumb's looks for idle, under the pointer and pressed lie side by side, so a 9 wide
    // thumb in state 2 is read from 18 pixels further right. On a 13 wide rail it is drawn (13 -
    // 9) / 2 = 2 pixels in.
    const int32_t left = ThumbSrcLeft + ThumbState * ThumbWidth;
    DrawBarPieces(ThumbPicture,
                  TRect{left, ThumbSrcTop, left + ThumbWidth, ThumbSrcTop + ThumbHeight}, ThumbEnd,
                  at.X + (SrcWidth - ThumbWidth) / 2, at.Y + ThumbPos, ThumbLength, true);
  } else {
    const int32_t top = ThumbSrcTop + ThumbState * ThumbHeight;
    DrawBarPieces(ThumbPicture,
                  TRect{ThumbSrcLeft, top, ThumbSrcLeft + ThumbWidth, top + ThumbHeight}, ThumbEnd,
                  at.X + ThumbPos, at.Y + (SrcHeight - ThumbHeight) / 2, ThumbLength, false);
  }
}
