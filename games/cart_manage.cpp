#include "games/cart_manage.h"

TLv_CartManage* Lv_CartManage = nullptr;
