#include "social/army_create_form.h"

TPx_ArmyCreateForm* Px_ArmyCreateForm = nullptr;
