#include "social/organ_manage.h"

THx_OrganManage* OrganManage = nullptr;
