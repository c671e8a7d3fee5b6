#include "hud/status_info_form.h"

TPx_StatusInfoForm* Px_StatusInfoForm = nullptr;
