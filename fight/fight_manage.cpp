#include "fight/fight_manage.h"

TCalculator* Calculator = nullptr;
TFightManage* FightManage = nullptr;
TFightField* FightField = nullptr;
