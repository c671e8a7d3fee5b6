#include "social/city_manage.h"

TCityManage* CityManage = nullptr;
