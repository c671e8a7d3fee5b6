#include "hud/pop_info_form.h"

TPx_PopInfoForm* Px_PopInfoForm = nullptr;
