#include "items/inn_fnpc_form.h"

TINNFNpcForm* INNFNpcForm = nullptr;
