#include "items/ware_menu.h"

THx_WareMenu* Hx_WareMenu = nullptr;
