#pragma once
// THx_WareMenu: the city warehouse window (global Hx_WareMenu, made by the
// start-up loader).
#include "ui/form.h"

class THx_WareMenu : public TPx_Form {};

extern THx_WareMenu* Hx_WareMenu;
