#include "hud/emotiom_form.h"

TPx_EmotiomForm* Px_EmotiomForm = nullptr;
