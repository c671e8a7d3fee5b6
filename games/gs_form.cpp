#include "games/gs_form.h"

TUb_GSForm* Ub_GSForm = nullptr;
