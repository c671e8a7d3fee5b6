#include "items/rank_table.h"

TFRank* FRank = nullptr;
