#include "games/special_skill.h"

TSpecialSkill* SpecialSkill = nullptr;
