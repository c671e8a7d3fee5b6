#pragma once
// TNz_StreetLvUpForm: building upgrade and demolish window (global Nz_StreetLvUpForm, made by the
// start-up loader).
#include <cstdint>
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TNz_StreetLvUpForm : public TPx_Form {
 public:
  // Not built yet: the building kind 1..6 chosen, which requests 39/55 and 39/56 carry.
  uint8_t Choice = 0;
  // Not built yet: the building's level, picture and lines are taken again from the city; nothing
  // is shown yet.
  void Refresh() {}
};

extern TNz_StreetLvUpForm* Nz_StreetLvUpForm;
