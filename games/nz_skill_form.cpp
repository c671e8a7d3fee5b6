#include "games/nz_skill_form.h"

TNz_Skillform* Nz_Skillform = nullptr;
