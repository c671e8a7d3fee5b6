#pragma once
// TQe_GamePlatform (global GamePlatform, made by the start-up loader): the menu bar, six square
// buttons stacked at the right edge of the game surface that slide out when the mouse comes to
// that edge and slide back when it leaves. The bar form itself has no picture and no size of
// its own; its buttons carry no actions.
#include <array>
#include <cstdint>

#include "ui/form.h"

class TPx_Button;

class TQe_GamePlatform : public TPx_Form {
 public:
  TQe_GamePlatform();

  std::array<TPx_Button*, 6> Buttons{};
  int32_t BarWidth = 30;
  int32_t ButtonHeight = 50;
  // The sensitive strip at the right edge, from Top to Bottom (inclusive); the buttons' spacing.
  int32_t StripTop = 150;
  int32_t StripBottom = 0;
  int32_t Spacing = 0;
  uint8_t Sliding = 0;
  uint16_t ShownLimit = 30;
  // The step of a frame: positive slides in (towards the edge), negative slides out.
  int32_t Speed = 5;
  // How far the bar is out now, 0..ShownLimit.
  int32_t Shown = 0;

  // Every mouse move on the game surface: entering the strip starts the slide out, leaving it
  // the slide in; a reversal mid-slide only turns the speed.
  void CheckMouse(int32_t X, int32_t Y);
  // One frame of a running slide.
  void UpdateSlide();
};

extern TQe_GamePlatform* GamePlatform;
