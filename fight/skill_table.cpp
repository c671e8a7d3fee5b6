#include "fight/skill_table.h"

TFSkill* FSkill = nullptr;
