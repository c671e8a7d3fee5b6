#include "hud/system_team.h"

THx_SystemTeam* Hx_SystemTeam = nullptr;
