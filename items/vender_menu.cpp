#include "items/vender_menu.h"

THx_VenderMenu* Hx_VenderMenu = nullptr;
