#include "games/dragon_boat.h"

TTq_DragonBoat* Tq_DragonBoat = nullptr;
