#include "ui/riding_menu.h"

THx_RidingMenu* Hx_RidingMenu = nullptr;
