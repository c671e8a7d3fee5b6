#include "hud/debug_menu.h"

TKo_DebugMenu* Ko_DebugMenu = nullptr;
