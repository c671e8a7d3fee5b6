#include "hud/tq_pop_info_form.h"

TTq_PopInfoForm* Tq_PopInfoForm = nullptr;
