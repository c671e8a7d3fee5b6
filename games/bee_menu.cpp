#include "games/bee_menu.h"

THx_BeeMenu* Hx_BeeMenu = nullptr;
