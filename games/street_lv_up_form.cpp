#include "games/street_lv_up_form.h"

TNz_StreetLvUpForm* Nz_StreetLvUpForm = nullptr;
