#pragma once
// TPx_ArmyRecruit: army recruiting list window (global Px_ArmyRecruit, made by the start-up
// loader).
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_ArmyRecruit : public TPx_Form {
 public:
  // Not built yet: the list of army types that sets it; none is selected (-1).
  int32_t SelectedArmyType = -1;
};

extern TPx_ArmyRecruit* Px_ArmyRecruit;
