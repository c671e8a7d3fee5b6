#pragma once
// TINNAskForm: the inn's question window, which also asks which skill or
// purse an item bank service uses (global INNAskForm, made by the start-up
// loader).
#include <cstdint>
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its question message
// changes; it keeps the price.
class TINNAskForm : public TPx_Form {
 public:
  // The price of the rest the question offers.
  int32_t Price = 0;
  // Server messages, each handed the whole body; none changes anything yet.
  void AskConfirm(const std::string&) {}
};

extern TINNAskForm* INNAskForm;
