#include "games/battle_form.h"

TNz_Battleform* Nz_Battleform = nullptr;
