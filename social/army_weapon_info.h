#pragma once
// TPx_ArmyWeaponInfo: army weapon information window (global Px_ArmyWeaponInfo, made by the start-
// up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_ArmyWeaponInfo : public TPx_Form {};

extern TPx_ArmyWeaponInfo* Px_ArmyWeaponInfo;
