#include "core/input_device.h"

#include <algorithm>
#include <initializer_list>

#include "core/main_window.h"
#include "platform/display.h"
#include "platform/swallowed_exceptions.h"
#include "ui/component.h"
#include "ui/drag_item.h"
#include "ui/editor.h"
#include "ui/memo.h"
#include "ui/ui_handler.h"

TPx_HInputDevice* Px_HInputDevice = nullptr;

TPx_HInputDevice::~TPx_HInputDevice() {
  // The main window frees the device before the registry, whose last act
  // is to free the windows it still refers to.
  if (Px_UIHandler && Px_UIHandler->InputDevice == this) Px_UIHandler->InputDevice = nullptr;
}

void TPx_HInputDevice::ForgetTree(const TPx_GrBasic* root) {
  if (FStopObject && FStopObject->BelongsTo(root)) FStopObject = nullptr;
  if (DragObject && DragObject->BelongsTo(root)) DragObject = nullptr;
  if (FFocusedObject && FFocusedObject->BelongsTo(root)) FFocusedObject = nullptr;
  for (TPx_GrBasic** slot : focusReturns_)
    if (*slot && (*slot)->BelongsTo(root)) *slot = nullptr;
}

void TPx_HInputDevice::ForgetAll() {
  FStopObject = nullptr;
  DragObject = nullptr;
  FFocusedObject = nullptr;
  for (TPx_GrBasic** slot : focusReturns_) *slot = nullptr;
}

void TPx_HInputDevice::RememberFocusReturn(TPx_GrBasic** slot) {
  if (std::find(focusReturns_.begin(), focusReturns_.end(), slot) == focusReturns_.end())
    focusReturns_.push_back(slot);
}

void TPx_HInputDevice::ForgetFocusReturn(TPx_GrBasic** slot) {
  focusReturns_.erase(std::remove(focusReturns_.begin(), focusReturns_.end(), slot),
                      focusReturns_.end());
}

void TPx_HInputDevice::LookAt(int32_t x, int32_t y) {
  SetMousePos(x, y);
  if (!PassMade || (x == PassX && y == PassY)) return;
  if (!Px_UIHandler || Px_UIHandler->InputDevice != this) return;
  // What the world's drawing found under the old point (a ground item) is no longer under
  // the mouse either.
  ClearStopObject();
  Px_UIHandler->Frame();
}

bool TPx_HInputDevice::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  LookAt(x, y);
  FFocusedObject = FStopObject;
  if (!FStopObject) return false;
  if (button == mbLeft) {
    if (auto* c = dynamic_cast<TPx_Component*>(FStopObject)) {
      c->Activate(false);
      // The activation may pass the window on; the press stays with the
      // widget that was under the mouse.
      c->LeftDown(shift, x, y);
    }
    return true;
  }
  if (button == mbRight) {
    FStopObject->RightDown(shift, x, y);
    return true;
  }
  return false;
}

void TPx_HInputDevice::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  LookAt(x, y);
  if (button == mbLeft) {
    if (DragObject) DragObject->LeftUp(shift, x, y);
    if (FStopObject) FStopObject->LeftUp(shift, x, y);
  } else if (button == mbRight) {
    if (FStopObject) FStopObject->RightUp(shift, x, y);
  }
}

void TPx_HInputDevice::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  SetMousePos(x, y);
  try {
    if (auto* drag = dynamic_cast<TPx_DragItem*>(DragObject); drag && drag->Dragging)
      drag->MouseMove(shift, x, y);
    if (FStopObject) FStopObject->MouseMove(shift, x, y);
  } catch (...) {
    NoteSwallowed("TPx_HInputDevice::MouseMove", std::current_exception());
    // A widget's move handler that fails must not end the input of the frame.
  }
}

void TPx_HInputDevice::Click() {
  if (FStopObject) FStopObject->Click();
}

void TPx_HInputDevice::DblClick() {
  if (FStopObject) FStopObject->DblClick();
}

void TPx_HInputDevice::KeyDown(uint16_t& key, TShiftState shift) {
  if (FFocusedObject) FFocusedObject->KeyDown(key, shift);
}

void TPx_HInputDevice::KeyUp(uint16_t& key, TShiftState shift) {
  if (FFocusedObject) FFocusedObject->KeyUp(key, shift);
}

void TPx_HInputDevice::KeyPress(uint8_t ch) {
  if (auto* editor = dynamic_cast<TPx_Editor*>(FFocusedObject))
    editor->InputChar(ch);
  else if (auto* memo = dynamic_cast<TPx_Memo*>(FFocusedObject))
    memo->InputChar(ch);
}

void TPx_HInputDevice::MouseWheelDown(TShiftState shift, TPoint mousePos, bool& handled) {
  if (auto* c = dynamic_cast<TPx_Component*>(FFocusedObject))
    c->MouseWheelDown(shift, mousePos, handled);
}

void TPx_HInputDevice::MouseWheelUp(TShiftState shift, TPoint mousePos, bool& handled) {
  if (auto* c = dynamic_cast<TPx_Component*>(FFocusedObject))
    c->MouseWheelUp(shift, mousePos, handled);
}

TWalkKeys PollWalkKeys(const TDXDraw& surface) {
  auto held = [&](std::initializer_list<int32_t> keys) {
    for (const int32_t vk : keys)
      if (surface.GetKeyState(vk) < 0) return true;
    return false;
  };
  TWalkKeys k;
  k.up = held({'K', 38, 104});
  k.down = held({'J', 40, 98});
  k.left = held({'H', 37, 100});
  k.right = held({'L', 39, 102});
  const bool buttons = held({'Z', 32, 'X', 13, 113});
  k.any = k.up || k.down || k.left || k.right || buttons;
  return k;
}

TWalkKeys TPx_HInputDevice::DirectionState() const {
  if (!Form1 || !Form1->DXDraw1) return {};
  return PollWalkKeys(*Form1->DXDraw1);
}
