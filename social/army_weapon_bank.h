#pragma once
// TPx_ArmyWeaponBank: the army's siege-cart bank window (global
// Px_ArmyWeaponBank, made by the start-up loader).
#include <string>
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_ArmyWeaponBank : public TPx_Form {
 public:
  // Not built yet: the take-out rows (39/52) and the put-in slots (39/53) the window composes.
  std::string TakeOutText;
  std::string PutInText;
};

extern TPx_ArmyWeaponBank* Px_ArmyWeaponBank;
