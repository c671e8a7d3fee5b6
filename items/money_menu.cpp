#include "items/money_menu.h"

THx_MoneyMenu* Hx_MoneyMenu = nullptr;
