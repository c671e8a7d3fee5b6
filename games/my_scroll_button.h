#pragma once
// TTq_MyScrollButton: the scroll bar that a window can lock and that may show a fill bar along
// its rail (the mechanism box's sliders, the server list's bar). While locked it ignores every
// mouse and key input; the fill covers position x 100 div total pixels of its picture.
#include <cstdint>
#include <string>

#include "ui/scroll_button.h"

class TTq_MyScrollButton : public TPx_ScrollButton {
 public:
  explicit TTq_MyScrollButton(TPx_GrBasic* AParent = nullptr) : TPx_ScrollButton(AParent) {}

  bool InputEnabled = true;
  int32_t FillPicture = -1;

  void SetFillPicture(const std::string& name);
  // The fill's width in pixels at the current position.
  int32_t FillWidth() const { return Total > 0 ? Position * 100 / Total : 0; }

  void Draw() override;
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseWheelDown(TShiftState Shift, TPoint MousePos, bool& Handled) override;
  void MouseWheelUp(TShiftState Shift, TPoint MousePos, bool& Handled) override;
  void ExtraEvent() override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  void KeyUp(uint16_t& Key, TShiftState Shift) override;
};
