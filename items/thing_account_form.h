#pragma once
// TThingAccountForm: the item bank window (global ThingAccountForm, made by
// the start-up loader).
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; it keeps its level and the page
// asked for.
class TThingAccountForm : public TPx_Form {
 public:
  uint8_t Level = 0;
  int32_t Page = 1;
  void SelectPage(int32_t page) { Page = page; }
};

extern TThingAccountForm* ThingAccountForm;
