#include "hud/child_skill_tree_form.h"

TPx_ChildSkillTreeForm* Px_ChildSkillTreeForm = nullptr;
