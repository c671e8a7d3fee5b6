#include "world/sky/sky_fight.h"

TTq_SkyFight* SkyFight = nullptr;
