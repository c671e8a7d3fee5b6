#include "items/sale_net_menu.h"

THx_SaleNetMenu* Hx_SaleNetMenu = nullptr;
