#include "ui/fnpc_manage_menu.h"

THx_FNpcManageMenu* Hx_FNpcManageMenu = nullptr;
