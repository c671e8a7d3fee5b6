#pragma once
// The status tables: which status number of which holder a game skill gives (the
// TFightManage Start...BySkill operations and message 53/1 start them).
#include <cstdint>

#include "fight/status_table.h"

// The status number the skill gives on the holder; 0 when the skill gives that holder none.
uint16_t StatusOfSkill(THolderKind holder, uint16_t skill);
