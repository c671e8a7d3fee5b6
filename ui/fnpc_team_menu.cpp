#include "ui/fnpc_team_menu.h"

THx_FNpcTeamMenu* Hx_FNpcTeamMenu = nullptr;
