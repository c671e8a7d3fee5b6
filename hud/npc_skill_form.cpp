#include "hud/npc_skill_form.h"

TPx_NPCSkillForm* Px_NPCSkillForm = nullptr;
