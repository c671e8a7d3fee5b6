#include "games/warp_menu.h"

TUb_WarpMenu* Ub_WarpMenu = nullptr;
