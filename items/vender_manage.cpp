/*
 * Defines the global stall manager pointer, null until it is set.
 */
#include "items/vender_manage.h"

TVenderManage* VenderManage = nullptr;
