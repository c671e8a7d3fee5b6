#include "items/buy_vender_menu.h"

THx_BuyVenderMenu* Hx_BuyVenderMenu = nullptr;
