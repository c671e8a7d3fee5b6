#pragma once
// TUb_GSForm: the point shop window (global Ub_GSForm, made by the start-up
// loader).
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server message
// changes.
class TUb_GSForm : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevBuy(const std::string&) {}
  void Reset() {}
  // Not built yet: the purchase the window composes for requests 66/1 and 66/2.
  std::string RequestText;
};

extern TUb_GSForm* Ub_GSForm;
