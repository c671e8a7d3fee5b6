#include "world/characters/fnpc_manage.h"

TFNpcManage* FNpcManage = nullptr;
