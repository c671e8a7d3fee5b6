#pragma once
// TLv_Day55EasyForm: the easy holiday quiz window (global Lv_Day55EasyForm,
// made by the start-up loader).
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; a passed quiz's texts are not
// shown.
class TLv_Day55EasyForm : public TPx_Form {
 public:
  // The answer chosen, sent back by request 16/36.
  int32_t Answer = 0;
  // Shows the texts of a passed quiz; none are drawn yet.
  void ShowPassed() {}
};

extern TLv_Day55EasyForm* Lv_Day55EasyForm;
