#include "games/tactics_form.h"

TTq_TacticsForm* Tq_TacticsForm = nullptr;
