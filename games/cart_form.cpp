#include "games/cart_form.h"

TLv_CartForm* Lv_CartForm = nullptr;
