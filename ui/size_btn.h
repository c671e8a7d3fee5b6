#pragma once
// TPx_SizeBtn: the corner button that resizes the chat window. Dragged, it
// follows the mouse inside the screen; released, the window takes the size
// from its left edge and bottom to the button, in even pixels, at least
// 200 x 100 and with its bottom no lower than line 566.
#include <cstdint>

#include "ui/button.h"

class TPx_SizeBtn : public TPx_FixedButton {
 public:
  explicit TPx_SizeBtn(TPx_GrBasic* AParent = nullptr);

  int32_t GrabX = 0;
  int32_t GrabY = 0;
  int32_t StartX = 0;
  int32_t StartY = 0;
  TPx_Event OnSized;

  void Frame(TPx_HInputDevice* Device) override;
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void ApplySize();

 private:
  void KeepRightEdgeOnScreen();
};
