#include "items/equip_form2.h"

TPx_EquipForm2* Px_EquipForm2 = nullptr;
