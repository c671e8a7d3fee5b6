#include "fight/fight_form1.h"

TFightForm1* FightForm1 = nullptr;
