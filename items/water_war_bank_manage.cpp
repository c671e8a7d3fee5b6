#include "items/water_war_bank_manage.h"

TWaterWarBankManage* WaterWarBankManage = nullptr;
