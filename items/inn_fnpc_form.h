#pragma once
// TINNFNpcForm: the inn window in which the player leaves and takes back
// generals (global INNFNpcForm, made by the start-up loader).
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; it keeps the pending requests and
// the chosen slot.
class TINNFNpcForm : public TPx_Form {
 public:
  // Set by the window when it sends an inn request, cleared by the answer.
  uint8_t Pending1 = 0;
  uint8_t Pending2 = 0;
  // The follower slot chosen in the window, 0 for none.
  uint8_t SelectedSlot = 0;
};

extern TINNFNpcForm* INNFNpcForm;
