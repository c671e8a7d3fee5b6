#include "games/machine_manager.h"

TMachineManager* MachineManager = nullptr;
