#include "social/cash_gift_form.h"

TPx_CashGiftForm* Px_CashGiftForm = nullptr;
