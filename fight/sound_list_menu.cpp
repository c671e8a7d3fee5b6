#include "fight/sound_list_menu.h"

THx_SoundListMenu* Hx_SoundListMenu = nullptr;
