#include "games/water_war_inn_form.h"

TWaterWarInnForm* WaterWarInnForm = nullptr;
