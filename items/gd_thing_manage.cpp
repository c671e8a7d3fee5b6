#include "items/gd_thing_manage.h"

TGdThingManage* GdThingManage = nullptr;
std::array<std::unique_ptr<TGdThing>, 256> GdThings;
