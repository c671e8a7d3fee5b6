#include "games/hair_set.h"

THairSet* HairSet = nullptr;
