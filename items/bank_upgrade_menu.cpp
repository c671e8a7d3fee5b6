#include "items/bank_upgrade_menu.h"

TTq_BankUpgradeMenu* Tq_BankUpgradeMenu = nullptr;
