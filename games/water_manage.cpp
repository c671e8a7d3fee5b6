#include "games/water_manage.h"

TWaterManage* WaterManage = nullptr;
