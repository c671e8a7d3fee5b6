#include "games/apparatus_menu.h"

TTq_ApparatusMenu* Tq_ApparatusMenu = nullptr;
