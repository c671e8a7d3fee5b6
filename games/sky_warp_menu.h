#pragma once
// TUb_SkyWarpMenu: sky teleport menu (global Ub_SkyWarpMenu, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TUb_SkyWarpMenu : public TPx_Form {
 public:
  uint8_t BagSlot = 0;  // the teleport item's bag slot
};

extern TUb_SkyWarpMenu* Ub_SkyWarpMenu;
