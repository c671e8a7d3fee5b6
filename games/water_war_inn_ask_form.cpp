#include "games/water_war_inn_ask_form.h"

TWaterWarInnAskForm* WaterWarInnAskForm = nullptr;
