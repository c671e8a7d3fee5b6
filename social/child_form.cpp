#include "social/child_form.h"

TPx_ChildForm* Px_ChildForm = nullptr;
