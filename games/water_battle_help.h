#pragma once
// TNz_WaterBattleHelp: the lake battle rules window (global
// Nz_WaterBattleHelp, made by the start-up loader).
#include <cstdint>
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server messages
// change.
class TNz_WaterBattleHelp : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevInfo(const std::string&) {}
  void ShowPage(const std::string&) {}
  // Not built yet: what the kind and the display mode show (2: only the close button); they are
  // kept.
  uint8_t Kind = 0;
  uint8_t DisplayMode = 0;
  // Not built yet: the choice made in the window, which request 63/3 carries.
  uint8_t Choice = 0;
};

extern TNz_WaterBattleHelp* Nz_WaterBattleHelp;
