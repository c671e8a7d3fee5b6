#include "games/sbd_manager.h"

TSBDManager* SBDManager = nullptr;
