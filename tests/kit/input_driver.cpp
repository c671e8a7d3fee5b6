/*
 * Connects a display's events to the input device and injects scripted input into that display.
 * The driver never calls the device itself: what it injects reaches the device through the
 * handlers RouteToInputDevice sets. A test that wants both therefore routes the display before it
 * drives it.
 */
#include "tests/kit/input_driver.h"

#include "core/input_device.h"
#include "platform/virtual_keys.h"

void RouteToInputDevice(TDXDraw& display) {
  display.OnMouseMove = [](TShiftState s, int32_t x, int32_t y) {
    // The global is read at each event, so the device may be made, replaced or freed after
    // routing; with none, the event is dropped.
    if (Px_HInputDevice) Px_HInputDevice->MouseMove(s, x, y);
  };
  display.OnMouseDown = [](TMouseButton b, TShiftState s, int32_t x, int32_t y) {
    if (Px_HInputDevice) Px_HInputDevice->MouseDown(b, s, x, y);
  };
  display.OnMouseUp = [](TMouseButton b, TShiftState s, int32_t x, int32_t y) {
    if (Px_HInputDevice) Px_HInputDevice->MouseUp(b, s, x, y);
  };
  display.OnClick = [] {
    if (Px_HInputDevice) Px_HInputDevice->Click();
  };
  display.OnDblClick = [] {
    if (Px_HInputDevice) Px_HInputDevice->DblClick();
  };
  // The widgets take the key from the form; the surface's own key down
  // must not hand it to them again.
  display.OnFormKeyDown = [](uint16_t& key, TShiftState s) {
    // Without a device the key is left as it is, for the surface to handle.
    if (!Px_HInputDevice) return;
    Px_HInputDevice->KeyDown(key, s);
    key = 0;
  };
  display.OnFormKeyUp = [](uint16_t& key, TShiftState s) {
    if (Px_HInputDevice) Px_HInputDevice->KeyUp(key, s);
  };
  display.OnFormChar = [](uint8_t ch) {
    if (Px_HInputDevice) Px_HInputDevice->KeyPress(ch);
  };
  display.OnFormMouseWheelUp = [](TShiftState s, TPoint p, bool& handled) {
    if (Px_HInputDevice) Px_HInputDevice->MouseWheelUp(s, p, handled);
  };
  display.OnFormMouseWheelDown = [](TShiftState s, TPoint p, bool& handled) {
    if (Px_HInputDevice) Px_HInputDevice->MouseWheelDown(s, p, handled);
  };
}

void TInputDriver::Move(int32_t x, int32_t y) {
  // Kept because Press and Release take no position and use this one.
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
  // The first click is complete, press and release, before the second press arrives.
  Click(x, y);
  // The last argument marks this press as the double click, which Press has no way to say.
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
  // Modifiers go down before the key and come up after it in reverse: with Shift and Ctrl the
  // order is Shift, Ctrl, key, then key, Ctrl, Shift.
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
