#include "fight/fight_form.h"

TTq_FightForm* Tq_FightForm = nullptr;
