#include "games/roll_egg_ann_menu.h"

THx_RollEggAnnMenu* Hx_RollEggAnnMenu = nullptr;
