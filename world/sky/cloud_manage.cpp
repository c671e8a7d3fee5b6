#include "world/sky/cloud_manage.h"

TPx_CloudManage* CloudManage = nullptr;
