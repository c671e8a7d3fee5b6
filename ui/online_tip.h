#pragma once
// Tgw_OnLineTip: the online help window (made by the start-up loader).
#include <cstdint>

#include "ui/form.h"

// Not built yet: the help texts and their drawing; it keeps the kind and the window to return to.
class Tgw_OnLineTip : public TPx_Form {
 public:
  // Shows the help text of that kind and remembers the window to return to.
  void Open(TPx_GrBasic* backTo, uint8_t helpKind) {
    BackTo = backTo;
    HelpKind = helpKind;
    Show();
  }
  // Opens a page of the help, after Show.
  void ShowPage(int32_t page) { Page = page; }
  TPx_GrBasic* BackTo = nullptr;
  uint8_t HelpKind = 0;
  int32_t Page = 0;
};

extern Tgw_OnLineTip* gw_OnLineTipForm;
