#include "items/throw_thing_num_menu.h"

THx_ThrowThingNumMenu* Hx_ThrowThingNumMenu = nullptr;
