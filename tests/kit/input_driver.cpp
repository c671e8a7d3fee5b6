#include "tests/kit/input_driver.h"

#include "platform/virtual_keys.h"

void TInputDriver::Move(int32_t x, int32_t y) {
  x_ = x;
  y_ = y;
  display_.InjectMouseMove(x, y);
}

void TInputDriver::Press(TMouseButton button) {
  display_.InjectMouseButton(button, true, x_, y_);
}

void TInputDriver::Release(TMouseButton button) {
  display_.InjectMouseButton(button, false, x_, y_);
}

void TInputDriver::Click(int32_t x, int32_t y, TMouseButton button) {
  Move(x, y);
  Press(button);
  Release(button);
}

void TInputDriver::DoubleClick(int32_t x, int32_t y) {
  Click(x, y);
  display_.InjectMouseButton(mbLeft, true, x, y, true);
  Release(mbLeft);
}

void TInputDriver::Wheel(int32_t notches) {
  display_.InjectMouseWheel(notches);
}

void TInputDriver::KeyDown(uint16_t vk) {
  display_.InjectKey(vk, true);
}

void TInputDriver::KeyUp(uint16_t vk) {
  display_.InjectKey(vk, false);
}

void TInputDriver::Key(uint16_t vk, TShiftState shift) {
  if (shift & ssShift) KeyDown(vkShift);
  if (shift & ssCtrl) KeyDown(vkControl);
  if (shift & ssAlt) KeyDown(vkMenu);
  KeyDown(vk);
  KeyUp(vk);
  if (shift & ssAlt) KeyUp(vkMenu);
  if (shift & ssCtrl) KeyUp(vkControl);
  if (shift & ssShift) KeyUp(vkShift);
}

void TInputDriver::Text(std::string_view utf8) {
  display_.InjectText(utf8);
}
