#include "hud/gm_form.h"

TVu_GMForm* Vu_GMForm = nullptr;
