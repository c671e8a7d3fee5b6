#include "games/return_condition_menu.h"

TTq_ReturnConditionMenu* Tq_ReturnConditionMenu = nullptr;
