#include "hud/icq_system.h"

TVu_ICQSystem* Vu_ICQSystem = nullptr;
