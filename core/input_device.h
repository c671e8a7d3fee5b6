#pragma once
// TPx_HInputDevice: the input device of the game surface (global
// Px_HInputDevice, made by the start-up loader before the window registry).
// It keeps the last mouse position, the widget that the last frame pass
// found under the mouse (FStopObject), the dragged item (DragObject) and the
// widget with the keyboard focus (FFocusedObject), and delivers every mouse
// and key event of the main window to the right widget. The references do
// not own the widgets.
#include <cstdint>
#include <vector>

#include "platform/types.h"

class TPx_GrBasic;
class TDXDraw;

// The arrows held on the keyboard as the game binds them (also the vi letters and the number
// pad), and whether any of them or of the three buttons is held.
struct TWalkKeys {
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  bool any = false;
};
TWalkKeys PollWalkKeys(const TDXDraw& surface);

class TPx_HInputDevice {
 public:
  TPx_HInputDevice() = default;
  ~TPx_HInputDevice();
  TPx_HInputDevice(const TPx_HInputDevice&) = delete;
  TPx_HInputDevice& operator=(const TPx_HInputDevice&) = delete;

  int32_t MouseX = 0;
  int32_t MouseY = 0;
  TPx_GrBasic* FStopObject = nullptr;
  TPx_GrBasic* DragObject = nullptr;
  TPx_GrBasic* FFocusedObject = nullptr;
  // Where the last pass of the windows looked for the widget under the mouse.
  int32_t PassX = 0;
  int32_t PassY = 0;
  bool PassMade = false;

  TPoint GetMousePoint() const { return TPoint{MouseX, MouseY}; }
  void SetMousePos(int32_t x, int32_t y) {
    MouseX = x;
    MouseY = y;
  }
  void ClearStopObject() { FStopObject = nullptr; }
  // The pass of the windows is about to look at the mouse point.
  void NotePass() {
    PassX = MouseX;
    PassY = MouseY;
    PassMade = true;
  }
  // A button event at its own point: when the last pass looked elsewhere (no move came
  // before the press, or the move and the press came between two frames), the windows are
  // looked at again there, so that the press goes to the widget under it.
  void LookAt(int32_t x, int32_t y);
  void SetFocus(TPx_GrBasic* widget) {
    FStopObject = widget;
    FFocusedObject = widget;
  }
  // Drops every reference to root or to any widget of its tree, or to a
  // widget root holds outside its tree, the remembered focus returns
  // included.
  void ForgetTree(const TPx_GrBasic* root);
  // Drops every reference and empties every remembered focus return: the
  // release does this before it frees any window.
  void ForgetAll();
  // A widget remembered in order to hand the focus back to it later (a
  // notice returns it when it closes): the slot is emptied when that widget
  // is forgotten, so the focus never goes back to a freed widget.
  void RememberFocusReturn(TPx_GrBasic** slot);
  void ForgetFocusReturn(TPx_GrBasic** slot);

  // True when a widget took the press; the rest become world actions.
  bool MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  void MouseMove(TShiftState shift, int32_t x, int32_t y);
  void Click();
  void DblClick();
  void KeyDown(uint16_t& key, TShiftState shift);
  void KeyUp(uint16_t& key, TShiftState shift);
  void KeyPress(uint8_t ch);
  void MouseWheelDown(TShiftState shift, TPoint mousePos, bool& handled);
  void MouseWheelUp(TShiftState shift, TPoint mousePos, bool& handled);
  // The direction and button state of the main window's display, nothing held without one.
  TWalkKeys DirectionState() const;

 private:
  std::vector<TPx_GrBasic**> focusReturns_;
};

extern TPx_HInputDevice* Px_HInputDevice;
