#include "fight/action_list_menu.h"

THx_ActionListMenu* Hx_ActionListMenu = nullptr;
