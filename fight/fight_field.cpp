#include "fight/fight_field.h"

TFightField* FightField = nullptr;
