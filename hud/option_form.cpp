#include "hud/option_form.h"

THx_OptionForm* Hx_OptionForm = nullptr;
