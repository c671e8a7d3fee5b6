#include "items/child_skill_del_form.h"

TTq_ChildSkillDelForm* Tq_ChildSkillDelForm = nullptr;
