#include "social/donate_form.h"

TPx_DonateForm* Px_DonateForm = nullptr;
