#include "games/cart_to_inn_form.h"

TLv_CartToInnForm* Lv_CartToInnForm = nullptr;
