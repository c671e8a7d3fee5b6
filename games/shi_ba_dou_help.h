#pragma once
// TNz_ShiBaDouHelp: the three-dice rules window (global Nz_ShiBaDouHelp, made by the start-up
// loader), laid out as the lotto rules window.
#include "games/rules_window_parts.h"
#include "ui/form.h"

class TNz_ShiBaDouHelp : public TPx_Form {
 public:
  TNz_ShiBaDouHelp();

  TRulesWindowParts Parts;

  void Draw() override;
};

extern TNz_ShiBaDouHelp* Nz_ShiBaDouHelp;
