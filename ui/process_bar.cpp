/*
 * Shows a value as a fill of growing length over a rail and, when Adjustable, lets the mouse set
 * it. SetPosition turns a value into pixels; FollowPointer does the reverse for a drag or a click.
 * End sizes and the maximum must be set before the position, because the fill length is computed
 * from them and is not updated when they change. Frame replaces the component's own pass: it
 * settles hover and focus, draws, then runs the children.
 */
#include "ui/process_bar.h"

#include <algorithm>

#include "core/input_device.h"
#include "media/picture_store.h"
#include "ui/bar_pieces.h"

TPx_ProcessBar::TPx_ProcessBar(TPx_GrBasic* AParent) : TPx_Component(AParent) {
  ClickSound = 255;
}

void TPx_ProcessBar::SetPicture(const std::string& PicName, int32_t ASrcLeft, int32_t ASrcTop,
                                int32_t AWidth, int32_t AHeight) {
  FillPicture = PicDB ? PicDB->GetIndex(PicName) : -1;
  FillSrcLeft = ASrcLeft;
  FillSrcTop = ASrcTop;
  FillWidth = AWidth;
  FillHeight = AHeight;
}

void TPx_ProcessBar::SetEndSizes(int32_t AFillEnd, int32_t ARailEnd) {
  FillEnd = AFillEnd;
  RailEnd = ARailEnd;
}

void TPx_ProcessBar::SetVertical(bool Flag) {
  Vertical = Flag;
  // The shortest fill is its two end pieces, so this empties the bar. SetMax comes through here
  // too; Position is kept, but the fill shows it again only after another SetPosition.
  FilledLength = 2 * FillEnd;
  Travel = Length() - 2 * FillEnd;
}

void TPx_ProcessBar::SetMax(int32_t M) {
  Max = M;
  SetVertical(Vertical);
}

// A bar without a maximum shows empty, and by choice a value outside
// 0 .. Max fills no less than empty and no more than the whole bar.
void TPx_ProcessBar::SetPosition(int32_t P) {
  Position = P;
  const int32_t least = 2 * FillEnd;
  if (Max == 0) {
    FilledLength = least;
    return;
  }
  // For a length of 200, ends of 9 and Max 100, position 50 fills 0.5 * 182 + 18 = 109 pixels. The
  // upper bound is at least the lower one, as clamp requires, even for a bar shorter than its two
  // ends.
  const double filled = double(P) / Max * (Length() - least) + least;
  FilledLength = int32_t(std::clamp(filled, double(least), double(std::max(least, Length()))));
}

bool TPx_ProcessBar::HitTest(int32_t X, int32_t Y) {
  const TRect r = GetScreenRect();
  return X >= r.Left && Y >= r.Top && X < r.Right && Y < r.Bottom;
}

void TPx_ProcessBar::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_Component::LeftDown(Shift, X, Y);
  if (Adjustable) Dragging = true;
}

void TPx_ProcessBar::FollowPointer(int32_t X, int32_t Y) {
  const TPoint at = GetScreenPos();
  const int32_t least = 2 * FillEnd;
  const int32_t offset = Vertical ? Y - at.Y : X - at.X;
  FilledLength = std::clamp(offset, least, std::max(least, Length()));
  const int32_t room = Length() - least;
  // The reverse of SetPosition: 109 pixels give 91 * 100 / 182 = 50. The product is taken in 64
  // bits so that a large Max cannot overflow, and a bar with no room reads 0.
  Position = room > 0 ? int32_t(int64_t(FilledLength - least) * Max / room) : 0;
}

void TPx_ProcessBar::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_Component::MouseMove(Shift, X, Y);
  if (Dragging) FollowPointer(X, Y);
}

void TPx_ProcessBar::LeftUp(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_Component::LeftUp(Shift, X, Y);
  if (!Adjustable) return;
  // A plain click sets the value as well, since this does not depend on Dragging. OnChange is
  // called only here, once the button is up; moves during the drag change Position without it.
  FollowPointer(X, Y);
  Dragging = false;
  if (OnChange) OnChange(Position);
}

void TPx_ProcessBar::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  // The stop object is claimed before Hovered is read from it below. A pointer off the bar ends
  // the drag.
  if (HitTest(Device->MouseX, Device->MouseY))
    Device->FStopObject = this;
  else
    Dragging = false;
  if (!IsBlockedByModal()) Focused = Device->FFocusedObject == this;
  Hovered = Device->FStopObject == this;
  Draw();
  FrameChildren(Device);
}

void TPx_ProcessBar::Draw() {
  const TPoint at = GetScreenPos();
  DrawBarPieces(PictureIndex, TRect{SrcLeft, SrcTop, SrcLeft + SrcWidth, SrcTop + SrcHeight},
                RailEnd, at.X, at.Y, Length(), Vertical);
  const int32_t state = Hovered ? 1 : 0;
  if (Vertical) {
    // The hover fill lies beside the normal one for a vertical bar and below it for a horizontal
    // one, across the direction of growth in both cases.
    const int32_t left = FillSrcLeft + state * FillWidth;
    DrawBarPieces(FillPicture, TRect{left, FillSrcTop, left + FillWidth, FillSrcTop + FillHeight},
                  FillEnd, at.X + (SrcWidth - FillWidth) / 2 + 1, at.Y, FilledLength, true);
  } else {
    const int32_t top = FillSrcTop + state * FillHeight;
    DrawBarPieces(FillPicture, TRect{FillSrcLeft, top, FillSrcLeft + FillWidth, top + FillHeight},
                  FillEnd, at.X, at.Y + (SrcHeight - FillHeight) / 2 + 1, FilledLength, false);
  }
}
