#include "ui/task_view.h"

Tgw_TaskView* gw_TaskViewForm = nullptr;
