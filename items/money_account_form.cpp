#include "items/money_account_form.h"

TMoneyAccountForm* MoneyAccountForm = nullptr;
