#pragma once
// The display's input handed to the widgets' input device as the main
// window hands it on (moves, presses, releases, the click the display raises
// between them, double clicks, the wheel, keys and typed characters), for
// the widget tests that click, roll and type as a player does.
#include <cstdint>

#include "core/input_device.h"
#include "platform/display.h"

inline void RouteInputToWidgets(TDXDraw& draw) {
  draw.OnMouseMove = [](TShiftState s, int32_t x, int32_t y) {
    Px_HInputDevice->MouseMove(s, x, y);
  };
  draw.OnMouseDown = [](TMouseButton b, TShiftState s, int32_t x, int32_t y) {
    Px_HInputDevice->MouseDown(b, s, x, y);
  };
  draw.OnMouseUp = [](TMouseButton b, TShiftState s, int32_t x, int32_t y) {
    Px_HInputDevice->MouseUp(b, s, x, y);
  };
  draw.OnClick = [] { Px_HInputDevice->Click(); };
  draw.OnDblClick = [] { Px_HInputDevice->DblClick(); };
  draw.OnFormKeyDown = [](uint16_t& key, TShiftState s) { Px_HInputDevice->KeyDown(key, s); };
  draw.OnFormKeyUp = [](uint16_t& key, TShiftState s) { Px_HInputDevice->KeyUp(key, s); };
  draw.OnFormMouseWheelUp = [](TShiftState s, TPoint p, bool& handled) {
    Px_HInputDevice->MouseWheelUp(s, p, handled);
  };
  draw.OnFormMouseWheelDown = [](TShiftState s, TPoint p, bool& handled) {
    Px_HInputDevice->MouseWheelDown(s, p, handled);
  };
  draw.OnFormChar = [](uint8_t ch) { Px_HInputDevice->KeyPress(ch); };
}
