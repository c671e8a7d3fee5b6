#pragma once
// The menu bar (TQe_GamePlatform, global GamePlatform), made by the start-up
// loader.
#include <cstdint>

#include "ui/form.h"

// Not built yet: the menu bar's buttons, drawing and slide; it keeps the slide state.
class TQe_GamePlatform : public TPx_Form {
 public:
  uint8_t Sliding = 0;
  void UpdateSlide() {}
  // Not built yet: the bar sliding out under the mouse; it stays.
  void CheckMouse(int32_t, int32_t) {}
};

extern TQe_GamePlatform* GamePlatform;
