#include "social/army_duty.h"

TPx_ArmyDuty* Px_ArmyDuty = nullptr;
