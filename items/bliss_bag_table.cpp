#include "items/bliss_bag_table.h"

TFBlissBag* FBlissBag = nullptr;
