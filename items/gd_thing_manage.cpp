#include "items/gd_thing_manage.h"

TGdThingManage* GdThingManage = nullptr;
