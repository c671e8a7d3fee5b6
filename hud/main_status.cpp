#include "hud/main_status.h"

TPx_MainStatus* Px_MainStatus = nullptr;
