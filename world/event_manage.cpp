/*
 * Defines the global EventManage pointer, which is null at program start.
 */
#include "world/event_manage.h"

TEventManage* EventManage = nullptr;
