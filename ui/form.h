#pragma once
// The movable top-level windows. TPx_Form is a skinned panel dragged with
// the left button, kept inside the 800 x 565 play area above the bottom
// bar, rolled to the bottom line by a right click, with an optional title
// picture. TPx_FixedForm draws one picture of its own and is otherwise a
// form. Both tell the registry when they are shown, hidden or activated.
#include <cstdint>

#include "ui/panel.h"

class TPx_Form : public TPx_panel {
 public:
  TPx_Form();

  int32_t GrabX = 0;
  int32_t GrabY = 0;
  bool Movable = true;
  bool RolledUp = false;
  bool CanRollUp = true;
  int32_t TitlePicture = -1;

  void Show() override;
  void Hide() override;
  void Toggle() override;
  void Activate(bool On) override;
  void Frame(TPx_HInputDevice* Device) override;
  void DrawHint() override;
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
  void RightUp(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
};

class TPx_FixedForm : public TPx_Component {
 public:
  TPx_FixedForm();

  int32_t GrabX = 0;
  int32_t GrabY = 0;
  bool Movable = true;
  int32_t TitlePicture = -1;

  void Show() override;
  void Hide() override;
  void Activate(bool On) override;
  void Frame(TPx_HInputDevice* Device) override;
  void DrawHint() override;
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
};

// The map on which no form toggles open or closed.
constexpr uint16_t NoAbilityMapNo = 10701;
