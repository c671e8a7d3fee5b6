#pragma once
// THx_RidingMenu: riding dialog (global Hx_RidingMenu, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_RidingMenu : public TPx_Form {};

extern THx_RidingMenu* Hx_RidingMenu;
