/*
 * Defines the global CloudManage pointer, which is null at program start.
 */
#include "world/cloud_manage.h"

TPx_CloudManage* CloudManage = nullptr;
