#include "items/skill_regress_form.h"

TQe_SkillRegressForm* Qe_SkillRegressForm = nullptr;
