/*
 * Turns injected mouse, key, text and focus input into events while tracking held keys, held
 * buttons and the last mouse position. Shift states are worked out from that tracking when an
 * event is raised, so whether the tracking changes before or after a Raise decides what the
 * handler sees.
 */
#include <algorithm>
#include <cstdlib>

#include "platform/codepage.h"
#include "platform/display.h"
#include "platform/dx_timer.h"
#include "platform/raise_event.h"
#include "platform/virtual_keys.h"

int16_t TDXDraw::GetKeyState(int32_t vk) const {
  if (vk < 0 || vk > 255 || keysDown_[size_t(vk)] == 0) return 0;
  // Only the top bit is set, so a held key reads as negative.
  return int16_t(-32768);
}

TShiftState TDXDraw::KeyShift() const {
  TShiftState s = 0;
  if (keysDown_[vkShift]) s |= ssShift;
  if (keysDown_[vkMenu]) s |= ssAlt;
  if (keysDown_[vkControl]) s |= ssCtrl;
  return s;
}

TShiftState TDXDraw::MouseShift() const {
  return TShiftState(KeyShift() | buttons_);
}

TPoint TDXDraw::Clamped(int32_t x, int32_t y) const {
  // The inner max keeps the upper bound at 0 on an empty surface, since std::clamp needs low <=
  // high.
  return TPoint{std::clamp(x, 0, std::max(SurfaceWidth() - 1, 0)),
                std::clamp(y, 0, std::max(SurfaceHeight() - 1, 0))};
}

void TDXDraw::InjectMouseMove(int32_t x, int32_t y) {
  // Stored unclamped; the wheel clamps it against the surface size of its own moment.
  mouse_ = TPoint{x, y};
  const TPoint p = Clamped(x, y);
  Raise(OnMouseMove, MouseShift(), p.X, p.Y);
}

namespace {
TShiftState ButtonBit(TMouseButton button) {
  switch (button) {
    case mbLeft:
      return ssLeft;
    case mbRight:
      return ssRight;
    case mbMiddle:
      return ssMiddle;
  }
  return 0;
}
}  // namespace

void TDXDraw::InjectMouseButton(TMouseButton button, bool down, int32_t x, int32_t y,
                                bool doubleClick) {
  mouse_ = TPoint{x, y};
  const TPoint p = Clamped(x, y);
  if (down) {
    // Set before the shift state is built, so a press reports its own button as held; a release
    // clears it first and does not.
    buttons_ |= ButtonBit(button);
    // The second press of a double click raises the double click instead of
    // arming a click.
    if (button == mbLeft) {
      clickArmed_ = !doubleClick;
      if (doubleClick) Raise(OnDblClick);
    }
    const TShiftState shift = TShiftState(MouseShift() | (doubleClick ? ssDouble : 0));
    Raise(OnMouseDown, button, shift, p.X, p.Y);
    return;
  }
  buttons_ &= TShiftState(~ButtonBit(button));
  if (button == mbLeft && clickArmed_) {
    clickArmed_ = false;
    // Tests the raw point, as the clamped one would always lie on the surface. A left release
    // outside disarms the click without raising it.
    if (PtInRect(TRect{0, 0, SurfaceWidth(), SurfaceHeight()}, TPoint{x, y})) Raise(OnClick);
  }
  Raise(OnMouseUp, button, MouseShift(), p.X, p.Y);
}

void TDXDraw::InjectMouseWheel(int32_t notches) {
  const TPoint p = Clamped(mouse_.X, mouse_.Y);
  const bool up = notches > 0;
  // One event for each notch: -3 raises three wheel-down events, 0 none.
  for (int32_t i = 0; i < std::abs(notches); ++i) {
    bool handled = false;
    if (up)
      Raise(OnFormMouseWheelUp, MouseShift(), p, handled);
    else
      Raise(OnFormMouseWheelDown, MouseShift(), p, handled);
  }
}

void TDXDraw::DispatchChar(uint8_t ch) {
  if (KeyShift() & ssAlt)
    Raise(OnFormSysChar, ch);
  else
    Raise(OnFormChar, ch);
}

void TDXDraw::InjectKey(uint16_t vk, bool down, bool repeat) {
  if (vk == 0 || vk > 255) return;
  uint8_t& count = keysDown_[vk];
  if (down) {
    // Counts presses, so two presses without repeat need two releases before the key reads as up.
    // A repeat counts only when the key was not held, and the cap at 255 keeps the byte from
    // wrapping to 0.
    if ((!repeat || count == 0) && count < 255) ++count;
    const TShiftState shift = KeyShift();
    uint16_t key = vk;
    Raise(OnFormKeyDown, key, shift);
    // A form handler that sets key to 0 keeps it from OnKeyDown; the control character below goes
    // by vk and still follows.
    if (key != 0) Raise(OnKeyDown, key, shift);
    // The keys that type a control character without text of their own.
    uint8_t ch = 0;
    if (shift & ssCtrl) {
      // Ctrl+C gives 'C' - 'A' + 1 = 3; with Alt held as well there is no character.
      if (!(shift & ssAlt) && vk >= 'A' && vk <= 'Z') ch = uint8_t(vk - 'A' + 1);
    } else if (vk == vkBack || vk == vkTab || vk == vkReturn || vk == vkEscape) {
      ch = uint8_t(vk);
    }
    if (ch) DispatchChar(ch);
    return;
  }
  // Read before the count drops, so letting go of Alt itself is still a system key up, while the
  // shift state taken afterwards no longer has it.
  const bool system = (KeyShift() & ssAlt) || vk == vkF10;
  if (count > 0) --count;
  const TShiftState shift = KeyShift();
  uint16_t key = vk;
  if (system)
    Raise(OnFormSysKeyUp, key, shift);
  else
    Raise(OnFormKeyUp, key, shift);
}

void TDXDraw::InjectText(std::string_view utf8) {
  // One event for each code-page byte, not for each UTF-8 byte.
  for (const char c : Utf8ToCp874(utf8)) DispatchChar(uint8_t(c));
}

void TDXDraw::InjectFocus(bool focused) {
  focused_ = focused;
  if (!focused) {
    // Keys and buttons released elsewhere never come back as key ups.
    keysDown_.fill(0);
    buttons_ = 0;
    clickArmed_ = false;
  }
  // Comes last, so whatever it sets off meets the new focus state and, after a loss, no held keys
  // or buttons.
  ApplicationActivationChanged(focused);
}
