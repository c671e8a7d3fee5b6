#include "ui/ask_team_menu.h"

THx_AskTeamMenu* Hx_AskTeamMenu = nullptr;
