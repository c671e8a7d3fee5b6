/*
 * Defines the global SkyFight pointer, null until it is assigned.
 */
#include "world/sky_fight.h"

TTq_SkyFight* SkyFight = nullptr;
