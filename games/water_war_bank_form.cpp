#include "games/water_war_bank_form.h"

TWaterWarBankForm* WaterWarBankForm = nullptr;
