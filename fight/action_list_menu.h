#pragma once
// THx_ActionListMenu: test list of fighter actions (global Hx_ActionListMenu, made by the start-up
// loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_ActionListMenu : public TPx_Form {};

extern THx_ActionListMenu* Hx_ActionListMenu;
