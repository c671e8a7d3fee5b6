/*
 * Defines the global manager pointers, null until their objects are assigned.
 */
#include "world/humans.h"

THumManage* HumManage = nullptr;
TWHumManage* WHumManage = nullptr;
THx_TeamManage* TeamManage = nullptr;
TFNpcManage* FNpcManage = nullptr;

void MoveAllHumans() {}
