#include "social/army_weapon_info.h"

TPx_ArmyWeaponInfo* Px_ArmyWeaponInfo = nullptr;
