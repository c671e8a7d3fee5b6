#pragma once
// TPx_ScrollButton: the scroll bar of the in-game windows. A rail (the
// widget's own picture) with a thumb whose length shows the share Page of
// Total that is visible; Position runs from 0 to Total - Page. Pressing the
// rail beside the thumb pages every RepeatInterval ms while held, dragging
// the thumb moves the position, and the wheel steps one line. With Total =
// Page there is nothing to scroll and the position operations do nothing.
#include <cstdint>
#include <string>

#include "ui/component.h"

class TPx_ScrollButton : public TPx_Component {
 public:
  explicit TPx_ScrollButton(TPx_GrBasic* AParent = nullptr);

  int32_t ThumbPicture = -1;
  bool Vertical = true;
  int32_t ThumbPos = 0;
  int32_t ThumbStart = 0;
  int32_t Total = 0;
  int32_t Page = 0;
  int32_t Position = 0;
  int32_t Travel = 0;
  int32_t ThumbLength = 0;
  int32_t RailEnd = 0;
  int32_t ThumbEnd = 0;
  int32_t ThumbSrcLeft = 0;
  int32_t ThumbSrcTop = 0;
  int32_t ThumbWidth = 0;
  int32_t ThumbHeight = 0;
  bool ThumbDragging = false;
  int32_t GrabX = 0;
  int32_t GrabY = 0;
  bool PageDownHeld = false;
  bool PageUpHeld = false;
  double LastRepeat = 0;  // frame time, ms
  double RepeatInterval = 100;
  uint8_t ThumbState = 0;  // 0 normal, 1 mouse over, 2 pressed
  TPx_Event OnPageUp;
  TPx_Event OnPageDown;
  TPx_Event OnChange;

  void SetPicture(const std::string& PicName, int32_t ASrcLeft, int32_t ASrcTop, int32_t AWidth,
                  int32_t AHeight);
  void SetEndSizes(int32_t AThumbEnd, int32_t ARailEnd);
  void Reset();
  void SetRange(int32_t ATotal, int32_t APage);
  void SetVertical(bool Flag);
  void SetTotal(int32_t ATotal);
  void SetHeight(int32_t H);
  void SetPosition(int32_t P);
  using TPx_Component::SetPosition;
  void LineUp();
  void LineDown();
  void PageUp();
  void PageDown();
  // The task and officer lists' own page buttons: no event, and the last
  // page may start past Total - Page.
  void PageDownSilently();

  // Along the bar: Height when vertical, Width otherwise.
  int32_t Length() const { return Vertical ? Height : Width; }
  bool CanScroll() const { return Total > Page; }

  bool HitTest(int32_t X, int32_t Y) override;
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseWheelDown(TShiftState Shift, TPoint MousePos, bool& Handled) override;
  void MouseWheelUp(TShiftState Shift, TPoint MousePos, bool& Handled) override;
  void Frame(TPx_HInputDevice* Device) override;
  void Draw() override;
  // The thumb alone, from the picture row of its state, centred across the rail.
  void DrawThumb();

 private:
  void ThumbFromLength();
  void PlaceThumb();
  bool OnThumb(int32_t X, int32_t Y) const;
  void FollowPointer(int32_t X, int32_t Y);
};
