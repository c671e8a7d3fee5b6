#include "hud/mini_skill_form.h"

TPx_MiniSkillForm* Px_MiniSkillForm = nullptr;
