#include "hud/moral_form.h"

TPx_MoralForm* Px_MoralForm = nullptr;
