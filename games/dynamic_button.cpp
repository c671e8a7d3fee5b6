#include "games/dynamic_button.h"

#include "games/apparatus_menu.h"

namespace {
constexpr double DynamicButtonMsPerDay = 86400000.0;
}

TTq_DynamicButton::TTq_DynamicButton(TPx_GrBasic* AParent) : TPx_FixedButton(AParent) {
  Stamp = Now();
}

void TTq_DynamicButton::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  HitAndFocus(Device);
  if (Animate) {
    const TDateTime now = Now();
    if ((now - Stamp) * DynamicButtonMsPerDay >= Interval) {
      ButtonState = ButtonState < 2 ? uint8_t(ButtonState + 1) : 0;
      Stamp = now;
    }
  } else {
    ButtonState = 0;
    Stamp = Now();
  }
  CheckApparatusItem();
  Draw();
  DrawIcon(GetScreenPos());
  FrameChildren(Device);
}
