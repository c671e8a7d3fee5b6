#include "items/thing_manage.h"

TThingManage* ThingManage = nullptr;
