#pragma once
// TTq_BankUpgradeMenu: bank upgrade confirmation (global Tq_BankUpgradeMenu, made by the start-up
// loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TTq_BankUpgradeMenu : public TPx_Form {};

extern TTq_BankUpgradeMenu* Tq_BankUpgradeMenu;
