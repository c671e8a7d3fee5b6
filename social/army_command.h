#pragma once
// TPx_ArmyCommand: the army command buttons window (global Px_ArmyCommand,
// made by the start-up loader).
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_ArmyCommand : public TPx_Form {
 public:
  // Rebuilds the window from the member table; only counted until it draws.
  int32_t Rebuilds = 0;
  void Refresh() { ++Rebuilds; }
};

extern TPx_ArmyCommand* Px_ArmyCommand;
