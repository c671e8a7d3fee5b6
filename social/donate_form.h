#pragma once
// TPx_DonateForm: the army donation window for money and items (global
// Px_DonateForm, made by the start-up loader).
#include <cstdint>
#include <string>
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_DonateForm : public TPx_Form {
 public:
  // Not built yet: the donation the window composes for request 39/15.
  std::string RequestText;
  // The donor's merit, handed over by the army window when it opens this one.
  int32_t Merit = 0;
};

extern TPx_DonateForm* Px_DonateForm;
