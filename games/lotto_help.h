#pragma once
// TNz_LottoHelp: the lotto rules window (global Nz_LottoHelp, made by the start-up loader): the
// rules of the weekly lottery in a read-only memo with its scroll bar; OK and the close button
// hide it. The slot machine's help window derives from it.
#include "games/rules_window_parts.h"
#include "ui/form.h"

class TNz_LottoHelp : public TPx_Form {
 public:
  TNz_LottoHelp();

  TRulesWindowParts Parts;

  void Draw() override;
};

extern TNz_LottoHelp* Nz_LottoHelp;
