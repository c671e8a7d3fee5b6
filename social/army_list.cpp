#include "social/army_list.h"

TPx_ArmyList* Px_ArmyList = nullptr;
