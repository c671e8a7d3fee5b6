/*
 * Resizes the parent window by a dragged button. A press stores where inside the button the mouse
 * took hold, moves shift only the button, and a release or a lost grab turns the button's place
 * into the window's new geometry. Dragging carries the state between these steps.
 */
#include "ui/size_btn.h"

#include <algorithm>

#include "core/input_device.h"

namespace {
constexpr int32_t SizeBtnScreenWidth = 800;
constexpr int32_t SizeBtnScreenHeight = 600;
constexpr int32_t MinWidth = 200;
constexpr int32_t MinHeight = 100;
constexpr int32_t LowestBottom = 566;

// Rounds down for negative values too: -3 % 2 is -1, which the added 2 turns into 1, so the result
// is -4.
int32_t EvenDown(int32_t v) {
  return v - ((v % 2) + 2) % 2;
}
}  // namespace

TPx_SizeBtn::TPx_SizeBtn(TPx_GrBasic* AParent) : TPx_FixedButton(AParent) {}

void TPx_SizeBtn::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_FixedButton::LeftDown(Shift, X, Y);
  if (IsBlockedByModal()) return;
  GrabX = X - Left;
  GrabY = Y - Top;
  StartX = X;
  StartY = Y;
  Dragging = true;
}

void TPx_SizeBtn::MouseMove(TShiftState, int32_t X, int32_t Y) {
  if (!Dragging) return;
  const TPoint p = GetOrigin();
  Left = X - GrabX;
  if (p.X + Left + Width > SizeBtnScreenWidth) Left = SizeBtnScreenWidth - p.X - Width;
  if (p.X + Left < 0) Left = -p.X;
  // Left is clamped to the screen, but a Top that would leave it is dropped and the previous one
  // stays.
  const int32_t top = Y - GrabY;
  if (p.Y + top >= 0 && p.Y + top + Height <= SizeBtnScreenHeight) Top = top;
}

void TPx_SizeBtn::LeftUp(TShiftState Shift, int32_t X, int32_t Y) {
  ApplySize();
  TPx_FixedButton::LeftUp(Shift, X, Y);
}

void TPx_SizeBtn::KeepRightEdgeOnScreen() {
  const TPoint p = GetOrigin();
  if (p.X + Left + Width > SizeBtnScreenWidth) Left = SizeBtnScreenWidth - p.X - Width;
}

void TPx_SizeBtn::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  HitAndFocus(Device);
  KeepRightEdgeOnScreen();
  Draw();
  DrawIcon(GetScreenPos());
  HitAndFocus(Device);
  if (Device->FStopObject == this) {
    if (ButtonState != 2) ButtonState = StayDown ? 2 : 1;
    return;
  }
  ButtonState = StayDown ? 2 : 0;
  if (Dragging) ApplySize();
  Pressed = false;
  Dragging = false;
}

void TPx_SizeBtn::ApplySize() {
  if (Dragging && Parent) {
    TPx_GrBasic& w = *Parent;
    const TPoint s = GetScreenPos();
    const int32_t bottom = w.GetBottom();
    w.Width = std::max(MinWidth, EvenDown(s.X + Width - w.Left));
    w.Height = std::max(MinHeight, EvenDown(bottom - s.Y));
    w.Top = EvenDown(s.Y);
    if (w.Top + w.Height > LowestBottom) w.Top = LowestBottom - w.Height;
    SetPosition(w.Width - Width, 0);
    Dragging = false;
    GrabX = GrabY = StartX = StartY = 0;
  }
  if (OnSized) OnSized();
}
