#include "items/weap_body_table.h"

TFWeapBody* FWeapBody = nullptr;
