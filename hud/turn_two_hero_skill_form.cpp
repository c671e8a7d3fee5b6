#include "hud/turn_two_hero_skill_form.h"

TLv_TurnTwoHeroSkillForm* Lv_TurnTwoHeroSkillForm = nullptr;
