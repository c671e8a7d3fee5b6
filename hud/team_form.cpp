#include "hud/team_form.h"

TPx_TeamForm* Px_TeamForm = nullptr;
