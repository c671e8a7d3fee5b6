#include "ui/mix_item.h"

Tgw_MixItem* gw_MixItemForm = nullptr;
