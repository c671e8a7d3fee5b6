#pragma once
// TPx_ArmyWeaponBank: the army's siege-cart bank window (global
// Px_ArmyWeaponBank, made by the start-up loader).
#include "ui/form.h"

class TPx_ArmyWeaponBank : public TPx_Form {};

extern TPx_ArmyWeaponBank* Px_ArmyWeaponBank;
