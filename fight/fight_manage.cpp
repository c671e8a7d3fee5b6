#include "fight/fight_manage.h"

TFightManage* FightManage = nullptr;
