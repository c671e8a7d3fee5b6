/*
 * Adds a lock and a fill bar to the base scroll bar. Each input handler passes its event to the
 * base only while InputEnabled is true. Draw has no such gate, so a locked bar still shows its
 * position.
 */
#include "games/my_scroll_button.h"

#include "media/picture_store.h"

void TTq_MyScrollButton::SetFillPicture(const std::string& name) {
  FillPicture = PictureNamed(name);
}

// LeftUp is not passed on while locked, so the base would not see the release that ends a drag.
void TTq_MyScrollButton::Draw() {
  // A bar locked in the middle of a drag lets the thumb go.
  if (!InputEnabled) ThumbDragging = false;
  TPx_ScrollButton::Draw();
  const int32_t fill = FillWidth();
  if (FillPicture == -1 || fill <= 0 || !PicDB) return;
  const TPoint at = GetScreenPos();
  PicDB->DrawRect(FillPicture, at.X + 3, at.Y + 3, TRect{0, 0, fill, 10}, true);
  // The fill was painted over the rail after the base drew its thumb, so the thumb is drawn again
  // to stay on top.
  DrawThumb();
}

void TTq_MyScrollButton::LeftUp(TShiftState Shift, int32_t X, int32_t Y) {
  if (InputEnabled) TPx_ScrollButton::LeftUp(Shift, X, Y);
}

void TTq_MyScrollButton::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  if (InputEnabled) TPx_ScrollButton::LeftDown(Shift, X, Y);
}

void TTq_MyScrollButton::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  if (InputEnabled) TPx_ScrollButton::MouseMove(Shift, X, Y);
}

void TTq_MyScrollButton::MouseWheelDown(TShiftState Shift, TPoint MousePos, bool& Handled) {
  if (InputEnabled) TPx_ScrollButton::MouseWheelDown(Shift, MousePos, Handled);
}

void TTq_MyScrollButton::MouseWheelUp(TShiftState Shift, TPoint MousePos, bool& Handled) {
  if (InputEnabled) TPx_ScrollButton::MouseWheelUp(Shift, MousePos, Handled);
}

void TTq_MyScrollButton::ExtraEvent() {
  if (InputEnabled) TPx_ScrollButton::ExtraEvent();
}

void TTq_MyScrollButton::KeyDown(uint16_t& Key, TShiftState Shift) {
  if (InputEnabled) TPx_ScrollButton::KeyDown(Key, Shift);
}

void TTq_MyScrollButton::KeyUp(uint16_t& Key, TShiftState Shift) {
  if (InputEnabled) TPx_ScrollButton::KeyUp(Key, Shift);
}
