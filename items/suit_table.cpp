#include "items/suit_table.h"

TFSuit* FSuit = nullptr;
