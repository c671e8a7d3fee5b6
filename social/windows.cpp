/*
 * Defines the three window pointers, null until something assigns them.
 */
#include "social/windows.h"

TPx_ArmyForm* Px_ArmyForm = nullptr;
TVu_ICQList* Vu_ICQList = nullptr;
TPx_AllyListForm* Px_AllyListForm = nullptr;
