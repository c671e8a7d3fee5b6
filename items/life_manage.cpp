#include "items/life_manage.h"

TLifeManage* LifeManage = nullptr;
