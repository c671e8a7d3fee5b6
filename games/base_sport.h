#pragma once
// TBaseSport: the base of the mini-games that take the main window's mouse through the
// mini-game manager; every operation does nothing unless a game overrides it.
#include <cstdint>

#include "platform/types.h"

class TBaseSport {
 public:
  TBaseSport() = default;
  virtual ~TBaseSport() = default;
  TBaseSport(const TBaseSport&) = delete;
  TBaseSport& operator=(const TBaseSport&) = delete;

  virtual void Click() {}
  virtual void DblClick() {}
  virtual void MouseDown(TMouseButton, TShiftState, int32_t, int32_t) {}
  virtual void MouseUp(TMouseButton, TShiftState, int32_t, int32_t) {}
  virtual void MouseMove(TShiftState, int32_t, int32_t) {}
};
