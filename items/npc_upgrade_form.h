#pragma once
// TPx_NPCUpgradeForm: the rebirth window of generals (global
// Px_NPCUpgradeForm, made by the start-up loader).
#include <cstdint>
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server message
// changes; it keeps the mode it opens in.
class TPx_NPCUpgradeForm : public TPx_Form {
 public:
  uint8_t Mode = 0;
  // Stores the mode the window opens in and shows it.
  void ShowWithMode(uint8_t mode) {
    Mode = mode;
    Show();
  }
  // Server messages, each handed the whole body; none changes anything yet.
  void RevResult(const std::string&) {}
};

extern TPx_NPCUpgradeForm* Px_NPCUpgradeForm;
