#include "ui/get_task.h"

Tgw_GetTask* gw_GetTaskForm = nullptr;
