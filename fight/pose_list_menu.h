#pragma once
// THx_PoseListMenu: test list of fighter poses (global Hx_PoseListMenu, made by the start-up
// loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_PoseListMenu : public TPx_Form {};

extern THx_PoseListMenu* Hx_PoseListMenu;
