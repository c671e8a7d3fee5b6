#pragma once
// TNz_WaterBattleHelp: the lake battle rules window (global
// Nz_WaterBattleHelp, made by the start-up loader).
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server messages
// change.
class TNz_WaterBattleHelp : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevInfo(const std::string&) {}
  void ShowPage(const std::string&) {}
};

extern TNz_WaterBattleHelp* Nz_WaterBattleHelp;
