#include "social/partner_info_form.h"

TNz_partnerInfoForm* Nz_partnerInfoForm = nullptr;
