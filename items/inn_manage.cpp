#include "items/inn_manage.h"

TINNManage* InnManage = nullptr;
