#include "hud/game_popup_menu.h"

TQe_GamePopupMenu* Qe_GamePopupMenu = nullptr;
