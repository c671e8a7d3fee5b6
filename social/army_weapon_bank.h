#pragma once
// TPx_ArmyWeaponBank: the army's siege-cart bank window (global
// Px_ArmyWeaponBank, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_ArmyWeaponBank : public TPx_Form {};

extern TPx_ArmyWeaponBank* Px_ArmyWeaponBank;
