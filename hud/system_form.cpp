#include "hud/system_form.h"

TPx_SystemForm* Px_SystemForm = nullptr;
