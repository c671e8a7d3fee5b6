#include "world/events/event_manage.h"

TEventManage* EventManage = nullptr;
