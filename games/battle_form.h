#pragma once
// TNz_Battleform: the window that exchanges battle points for gifts (global
// Nz_Battleform, made by the start-up loader).
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TNz_Battleform : public TPx_Form {
 public:
  // Not built yet: the gift value chosen, which request 63/1 carries.
  uint16_t Value = 0;
};

extern TNz_Battleform* Nz_Battleform;
