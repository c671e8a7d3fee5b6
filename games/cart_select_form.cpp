#include "games/cart_select_form.h"

TLv_CartSelectForm* Lv_CartSelectForm = nullptr;
