#pragma once
// THx_GoFightNpcMenu: choose the fighting follower dialog (global Hx_GoFightNpcMenu, made by the
// start-up loader).
#include "ui/form.h"

// Not built yet: the window's controls, drawing and requests; nothing shows it, so it stays an
// empty hidden window.
class THx_GoFightNpcMenu : public TPx_Form {};

extern THx_GoFightNpcMenu* Hx_GoFightNpcMenu;
