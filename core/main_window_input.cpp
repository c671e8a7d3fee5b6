#include "core/input_device.h"
#include "core/main_window.h"
#include "core/mouse_records.h"
#include "core/startup_windows.h"
#include "core/wire_transport.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/dx_timer.h"
#include "ui/ui_handler.h"

namespace {
constexpr uint16_t VkEscape = 27;

bool MoviePlaying() {
  return FCtrl && (FCtrl->MovieMode == 1 || FCtrl->MovieMode == 3);
}
bool InWorld() {
  return FCtrl && FCtrl->InWorld != 0;
}

void StoreMouse(TfMouse* m, TShiftState shift, int32_t x, int32_t y) {
  if (!m) return;
  m->X = x;
  m->Y = y;
  m->Shift = shift;
}
}  // namespace

void TForm1::BindInput() {
  DXDraw1->OnMouseMove = [this](TShiftState s, int32_t x, int32_t y) { DXDraw1MouseMove(s, x, y); };
  DXDraw1->OnMouseDown = [this](TMouseButton b, TShiftState s, int32_t x, int32_t y) {
    DXDraw1MouseDown(b, s, x, y);
  };
  DXDraw1->OnMouseUp = [this](TMouseButton b, TShiftState s, int32_t x, int32_t y) {
    DXDraw1MouseUp(b, s, x, y);
  };
  DXDraw1->OnClick = [this] { DXDraw1Click(); };
  DXDraw1->OnDblClick = [this] { DXDraw1DblClick(); };
  DXDraw1->OnKeyDown = [this](uint16_t& key, TShiftState s) { DXDraw1KeyDown(key, s); };
  DXDraw1->OnFormKeyDown = [this](uint16_t& key, TShiftState s) { FormKeyDown(key, s); };
  DXDraw1->OnFormKeyUp = [this](uint16_t& key, TShiftState s) { FormKeyUp(key, s); };
  DXDraw1->OnFormMouseWheelUp = [this](TShiftState s, TPoint p, bool& handled) {
    FormMouseWheel(true, s, p, handled);
  };
  DXDraw1->OnFormMouseWheelDown = [this](TShiftState s, TPoint p, bool& handled) {
    FormMouseWheel(false, s, p, handled);
  };
  DXDraw1->OnFormChar = [this](uint8_t ch) { WMChar(ch); };
}

// No input reaches the game before the first frame: the loader enables the
// frame timer as its last act.
bool TForm1::InputOpen() const {
  return DXTimer1 && DXTimer1->Enabled();
}

void TForm1::DXDraw1MouseMove(TShiftState shift, int32_t x, int32_t y) {
  if (!InputOpen()) return;
  StoreMouse(MouseInfo, shift, x, y);
  StoreMouse(fMouse, shift, x, y);
  if (!InWorld()) StartPicFrame = CheckBrowser(x, y) ? 1 : 0;
  if (Px_HInputDevice) Px_HInputDevice->MouseMove(shift, x, y);
}

void TForm1::DXDraw1MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  if (MouseInfo) {
    StoreMouse(MouseInfo, shift, x, y);
    MouseInfo->ButtonDown = 1;
    MouseInfo->DownTime = Now();
  }
  if ((FCtrl && FCtrl->DispatchHold != 0) || !InputOpen() || MoviePlaying()) return;
  StoreMouse(fMouse, shift, x, y);
  if (Px_HInputDevice && Px_HInputDevice->MouseDown(button, shift, x, y)) return;
  if (!InWorld() && CheckBrowser(x, y)) StartPicFrame = 2;
  if (fMouse) {
    fMouse->ButtonDown = 1;
    fMouse->DownTime = Now();
  }
}

void TForm1::DXDraw1MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  if (!InputOpen()) return;
  if (!InWorld() && CheckBrowser(x, y) && Form2) {
    if (ScreenMode == 1)
      Form2->ShowModal();
    else
      Form2->Show();
  }
  if (Px_HInputDevice) Px_HInputDevice->MouseUp(button, shift, x, y);
  for (TfMouse* m : {static_cast<TfMouse*>(fMouse), static_cast<TfMouse*>(MouseInfo)}) {
    if (!m) continue;
    m->ButtonDown = 0;
    m->Shift = shift;
  }
}

void TForm1::DXDraw1Click() {
  if (InputOpen() && Px_HInputDevice) Px_HInputDevice->Click();
}

void TForm1::DXDraw1DblClick() {
  if (InputOpen() && Px_HInputDevice) Px_HInputDevice->DblClick();
}

void TForm1::DXDraw1KeyDown(uint16_t& key, TShiftState shift) {
  if (!InputOpen() || MoviePlaying()) return;
  if (Px_HInputDevice) Px_HInputDevice->KeyDown(key, shift);
}

void TForm1::FormKeyDown(uint16_t& key, TShiftState shift) {
  if (!Px_HInputDevice) return;
  if (key == VkEscape && Px_UIHandler) Px_UIHandler->CloseTop();
  // Not built yet: the hot keys; nothing is consumed, no character skipped.
  SkipNextChar = 0;
  if (MoviePlaying()) return;
  Px_HInputDevice->KeyDown(key, shift);
  // The key has reached the widgets; the surface's own key-down must not
  // hand it to them a second time.
  key = 0;
}

void TForm1::FormKeyUp(uint16_t& key, TShiftState shift) {
  if (Px_HInputDevice) Px_HInputDevice->KeyUp(key, shift);
}

void TForm1::FormMouseWheel(bool up, TShiftState shift, TPoint mousePos, bool& handled) {
  if (!InputOpen()) return;
  if (Px_HInputDevice) {
    if (up)
      Px_HInputDevice->MouseWheelUp(shift, mousePos, handled);
    else
      Px_HInputDevice->MouseWheelDown(shift, mousePos, handled);
  }
  if (shift & ssCtrl) {
    if (up)
      GrowZoomRect();
    else
      ShrinkZoomRect();
  }
}

void TForm1::WMChar(uint8_t ch) {
  if (!Px_HInputDevice) return;
  if (SkipNextChar) {
    SkipNextChar = 0;
    return;
  }
  Px_HInputDevice->KeyPress(ch);
}
