#include "hud/skill_tree_form.h"

TPx_SkillTreeForm* Px_SkillTreeForm = nullptr;
std::array<TEp_TreeNodeBtn1*, 14> SkillTreeNodes{};
