#include "items/gold_form.h"

TGoldForm* GoldForm = nullptr;
