#include "items/bank_thing_manage.h"

TBankThingManage* BankThingManage = nullptr;
