#pragma once
// TUb_WarpMenu: teleport destination menu (global Ub_WarpMenu, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TUb_WarpMenu : public TPx_Form {};

extern TUb_WarpMenu* Ub_WarpMenu;
