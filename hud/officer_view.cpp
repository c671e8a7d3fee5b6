#include "hud/officer_view.h"

TYm_OfficerView* Ym_OfficerView = nullptr;
