#pragma once
// TNz_BattleHelp: the battle rules window (global Nz_BattleHelp, made by the
// start-up loader).
#include <string>

#include "ui/form.h"

class TNz_BattleHelp : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void ShowPage(const std::string&) {}
};

extern TNz_BattleHelp* Nz_BattleHelp;
