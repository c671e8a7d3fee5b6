#include "games/thing_menu.h"

THx_ThingMenu* Hx_ThingMenu = nullptr;
