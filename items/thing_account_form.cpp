#include "items/thing_account_form.h"

TThingAccountForm* ThingAccountForm = nullptr;
