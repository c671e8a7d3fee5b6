#include "hud/npc_skill_tree_form.h"

TPx_NPCSkillTreeForm* Px_NPCSkillTreeForm = nullptr;
