#include "social/army_weapon_bank.h"

TPx_ArmyWeaponBank* Px_ArmyWeaponBank = nullptr;
