#include "fight/boat_skill_table.h"

TFBoatSkill* FBoatSkill = nullptr;
