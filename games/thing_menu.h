#pragma once
// THx_ThingMenu: debug item menu (global Hx_ThingMenu, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_ThingMenu : public TPx_Form {};

extern THx_ThingMenu* Hx_ThingMenu;
