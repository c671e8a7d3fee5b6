#include "hud/skill_tree_form.h"

TPx_SkillTreeForm* Px_SkillTreeForm = nullptr;
