#include "games/battle_help.h"

TNz_BattleHelp* Nz_BattleHelp = nullptr;
