#include "items/npc_upgrade_form.h"

TPx_NPCUpgradeForm* Px_NPCUpgradeForm = nullptr;
