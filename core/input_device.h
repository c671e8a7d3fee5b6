#pragma once
// TPx_HInputDevice: the input device of the game surface (global
// Px_HInputDevice, made by the start-up loader): the stored mouse position
// and the widget under it.
#include <cstdint>

#include "platform/types.h"

class TPx_GrBasic;

class TPx_HInputDevice {
 public:
  int32_t MouseX = 0;
  int32_t MouseY = 0;
  TPx_GrBasic* FStopObject = nullptr;
  TPx_GrBasic* FFocusedObject = nullptr;

  TPoint GetMousePoint() const { return TPoint{MouseX, MouseY}; }
  void SetMousePos(int32_t x, int32_t y) {
    MouseX = x;
    MouseY = y;
  }
  void ClearStopObject() { FStopObject = nullptr; }
};

extern TPx_HInputDevice* Px_HInputDevice;
