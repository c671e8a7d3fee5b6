#include "games/sky_warp_menu.h"

TUb_SkyWarpMenu* Ub_SkyWarpMenu = nullptr;
