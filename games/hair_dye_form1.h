#pragma once
// Thairdye_Form1: hair and skin dye window (global hairdye_Form1, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class Thairdye_Form1 : public TPx_Form {
 public:
  // The dye item's use kind (56 hair, 57 skin) and bag slot.
  uint8_t UseKind = 0;
  uint8_t BagSlot = 0;
};

extern Thairdye_Form1* hairdye_Form1;
