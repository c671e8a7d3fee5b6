#pragma once
// THx_GoFightNpcMenu: choose the fighting follower dialog (global Hx_GoFightNpcMenu, made by the
// start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_GoFightNpcMenu : public TPx_Form {};

extern THx_GoFightNpcMenu* Hx_GoFightNpcMenu;
