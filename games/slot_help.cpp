#include "games/slot_help.h"

TNz_SlotHelp* Nz_SlotHelp = nullptr;
