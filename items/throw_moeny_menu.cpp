#include "items/throw_moeny_menu.h"

THx_ThrowMoenyMenu* Hx_ThrowMoenyMenu = nullptr;
