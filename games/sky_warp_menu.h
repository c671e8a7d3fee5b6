#pragma once
// TUb_SkyWarpMenu: sky teleport menu (global Ub_SkyWarpMenu, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TUb_SkyWarpMenu : public TPx_Form {};

extern TUb_SkyWarpMenu* Ub_SkyWarpMenu;
