/*
 * Defines a global follower manager pointer that starts out null.
 */
#include "world/fnpc_manage.h"

TFNpcManage* FNpcManage = nullptr;
