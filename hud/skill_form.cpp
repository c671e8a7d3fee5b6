#include "hud/skill_form.h"

TPx_SkillForm* Px_SkillForm = nullptr;
