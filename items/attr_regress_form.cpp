#include "items/attr_regress_form.h"

TQe_AttrRegressForm* Qe_AttrRegressForm = nullptr;
