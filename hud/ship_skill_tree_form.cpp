#include "hud/ship_skill_tree_form.h"

TShipSkillTreeForm* ShipSkillTreeForm = nullptr;
