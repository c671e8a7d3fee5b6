#pragma once
// TTq_NoShakeLight: an effect animation of a window (the mechanism box's gears), which stays where
// the window put it while a fight shakes the screen and always draws onto the display's back
// surface, where the windows are drawn.
#include "media/light.h"

class TTq_NoShakeLight : public TLight {
 public:
  TTq_NoShakeLight();
  bool Draw();
};
