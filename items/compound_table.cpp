#include "items/compound_table.h"

TFCompound* FCompound = nullptr;
