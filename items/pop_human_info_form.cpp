#include "items/pop_human_info_form.h"

TYm_PopHumanInfoForm* Ym_PopHumanInfoForm = nullptr;
