#include "social/army_command.h"

TPx_ArmyCommand* Px_ArmyCommand = nullptr;
