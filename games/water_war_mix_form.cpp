#include "games/water_war_mix_form.h"

TWaterWarMixForm* WaterWarMixForm = nullptr;
