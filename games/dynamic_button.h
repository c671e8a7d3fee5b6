#pragma once
// TTq_DynamicButton: a picture button that, while animated, steps its picture row normal ->
// hover -> pressed -> normal every Interval ms instead of following the mouse; not animated it
// stays on the normal row. Its frame also runs the mechanism box's item check (the status bar's
// box button is the one instance).
#include <cstdint>

#include "platform/clock.h"
#include "ui/button.h"

class TTq_DynamicButton : public TPx_FixedButton {
 public:
  explicit TTq_DynamicButton(TPx_GrBasic* AParent = nullptr);

  TDateTime Stamp = 0;
  int32_t Interval = 0;
  bool Animate = false;

  void Frame(TPx_HInputDevice* Device) override;
};
