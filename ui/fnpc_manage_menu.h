#pragma once
// THx_FNpcManageMenu: follower management list (global Hx_FNpcManageMenu, made by the start-up
// loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_FNpcManageMenu : public TPx_Form {};

extern THx_FNpcManageMenu* Hx_FNpcManageMenu;
