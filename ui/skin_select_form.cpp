#include "ui/skin_select_form.h"

TPx_SkinSelectForm* Px_SkinSelectForm = nullptr;
