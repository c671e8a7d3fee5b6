#pragma once
// TPx_CashGiftForm: wedding cash gift window (global Px_CashGiftForm, made by the start-up loader).
#include <string>
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_CashGiftForm : public TPx_Form {
 public:
  // Not built yet: the gift the window composes for request 45/2.
  std::string RequestText;
};

extern TPx_CashGiftForm* Px_CashGiftForm;
