#include "items/equip_manage.h"

TEquipManage* EquipManage = nullptr;
