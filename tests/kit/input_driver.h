#pragma once
// Scripted input for the headless display: each step goes through the
// display's input path, so the handlers see what a real window would give
// them, in the same order.
#include <cstdint>
#include <string_view>

#include "platform/display.h"

// The display's surface and form events handed to the input device
// (Px_HInputDevice at the time of the event), in the order the main window
// hands them on before the world sees them: the windows' tests stand on
// this where no main window is made. The click and the double click come
// as the display raises them, around the press and the release.
void RouteToInputDevice(TDXDraw& display);

// One driver per test: it remembers where the pointer is, and a press goes
// there.
class TInputDriver {
 public:
  explicit TInputDriver(TDXDraw& display) : display_(display) {}

  void Move(int32_t x, int32_t y);
  void Press(TMouseButton button = mbLeft);
  void Release(TMouseButton button = mbLeft);
  // Move, press and release.
  void Click(int32_t x, int32_t y, TMouseButton button = mbLeft);
  // Two clicks at one place; the second press is the double click.
  void DoubleClick(int32_t x, int32_t y);
  void Wheel(int32_t notches);

  void KeyDown(uint16_t vk);
  void KeyUp(uint16_t vk);
  // Press and release, holding the modifiers of `shift` (Shift, Ctrl, Alt)
  // around it.
  void Key(uint16_t vk, TShiftState shift = 0);
  // Text as a keyboard's input method delivers it, UTF-8.
  void Text(std::string_view utf8);

  void Focus(bool focused) { display_.InjectFocus(focused); }

 private:
  TDXDraw& display_;
  int32_t x_ = 0;
  int32_t y_ = 0;
};
