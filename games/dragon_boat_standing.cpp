#include "games/dragon_boat_standing.h"

TTq_DragonBoatStanding* Tq_DragonBoatStanding = nullptr;
