/*
 * Defines the global EventManage pointer, which is null at program start.
 */
#include "world/events.h"

TEventManage* EventManage = nullptr;
