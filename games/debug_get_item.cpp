#include "games/debug_get_item.h"

THx_DebugGetItem* Hx_DebugGetItem = nullptr;
