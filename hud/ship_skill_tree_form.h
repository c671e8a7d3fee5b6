#pragma once
// TShipSkillTreeForm: the ship skill tree window (global ShipSkillTreeForm,
// made by the start-up loader).

#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TShipSkillTreeForm : public TPx_Form {
 public:
  // The bytes request 28/6 sends.
  std::string Prepared;
  // Not built yet: the skill buttons; the refreshes asked for are only counted.
  int32_t Refreshes = 0;
  void RefreshButtons() { ++Refreshes; }
};

extern TShipSkillTreeForm* ShipSkillTreeForm;
