#include "games/stakes_moeny.h"

TStakesMoeny* StakesMoeny = nullptr;
