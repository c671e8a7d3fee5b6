#include "fight/skill_list_menu.h"

THx_SkillListMenu* Hx_SkillListMenu = nullptr;
