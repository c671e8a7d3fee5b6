#include "social/army_form.h"

TPx_ArmyForm* Px_ArmyForm = nullptr;
