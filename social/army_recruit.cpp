#include "social/army_recruit.h"

TPx_ArmyRecruit* Px_ArmyRecruit = nullptr;
