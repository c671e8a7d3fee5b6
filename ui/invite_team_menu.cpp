#include "ui/invite_team_menu.h"

THx_InviteTeamMenu* Hx_InviteTeamMenu = nullptr;
