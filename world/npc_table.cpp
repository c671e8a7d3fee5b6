#include "world/npc_table.h"

TFNpc* FNpc = nullptr;
