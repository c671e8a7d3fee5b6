#include "items/inn_ask_form.h"

TINNAskForm* INNAskForm = nullptr;
