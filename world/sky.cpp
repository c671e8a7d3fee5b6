/*
 * Defines the two global sky layer pointers, null until assigned.
 */
#include "world/sky.h"

TPx_CloudManage* CloudManage = nullptr;
TTq_SkyFight* SkyFight = nullptr;
