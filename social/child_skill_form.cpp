#include "social/child_skill_form.h"

TPx_ChildSkillForm* Px_ChildSkillForm = nullptr;
