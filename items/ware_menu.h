#pragma once
// THx_WareMenu: the city warehouse window (global Hx_WareMenu, made by the
// start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_WareMenu : public TPx_Form {};

extern THx_WareMenu* Hx_WareMenu;
