#include "items/sale_menu.h"

THx_SaleMenu* Hx_SaleMenu = nullptr;
