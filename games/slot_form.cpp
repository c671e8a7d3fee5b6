#include "games/slot_form.h"

TNz_Slotform* Nz_Slotform = nullptr;
