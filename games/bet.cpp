#include "games/bet.h"

TOy_Bet* Oy_Bet = nullptr;
