#pragma once
// THairSet: hair style window (global HairSet, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THairSet : public TPx_Form {
 public:
  uint8_t BagSlot = 0;  // the hair item's bag slot
};

extern THairSet* HairSet;
