/*
 * Parks six buttons just past the right edge and slides them in step. CheckMouse only turns the
 * sign of Speed and raises Sliding; UpdateSlide moves the buttons one step a call and clears
 * Sliding at either end.
 */
#include "hud/game_platform.h"

#include "core/frame_globals.h"
#include "hud/menu_actions.h"
#include "ui/button.h"
#include "ui/window_parts.h"

TQe_GamePlatform* GamePlatform = nullptr;

namespace {
constexpr const char* PlatformCaptions[6] = {"裝", "戰", "隊", "友", "雜", "系"};
}

TQe_GamePlatform::TQe_GamePlatform() {
  Name = "GamePlatform";
  Visible = false;
  StripBottom = ScreenHeight - 150;
  Spacing = (StripBottom - StripTop) / 6;
  // The bar starts in, its buttons just off the right edge, as every slide leaves it at rest.
  for (size_t i = 0; i < Buttons.size(); ++i)
    Buttons[i] =
        ModuleButton(*this, PlatformCaptions[i], ScreenWidth, StripTop + int32_t(i) * Spacing,
                     BarWidth, ButtonHeight, 60, 30, nullptr);
}

void TQe_GamePlatform::CheckMouse(int32_t X, int32_t Y) {
  const int32_t w = ScreenWidth;
  const bool inside = Y >= StripTop && Y <= StripBottom && X >= w - BarWidth && X <= w;
  if (inside && Speed > 0) {
    Speed = -Speed;
    Sliding = 1;
  } else if (!inside && Speed < 0) {
    Speed = -Speed;
    Sliding = 1;
  }
}

void TQe_GamePlatform::UpdateSlide() {
  Shown -= Speed;
  const int32_t w = ScreenWidth;
  // From rest at speed -5, the sixth call brings Shown to 30 with the buttons at w - 30. The
  // seventh makes it 35, so this branch pins both and ends the slide.
  if (Shown > ShownLimit) {
    for (TPx_Button* b : Buttons) b->Left = w - ShownLimit;
    Shown = ShownLimit;
    Sliding = 0;
  } else if (Shown < 0) {
    for (TPx_Button* b : Buttons) b->Left = w;
    Shown = 0;
    Sliding = 0;
  } else {
    for (TPx_Button* b : Buttons) b->Left += Speed;
  }
}
