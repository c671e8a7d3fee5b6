#pragma once
// THx_EditNameMenu: rename-follower dialog (global Hx_EditNameMenu, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's controls, drawing and requests; nothing shows it, so it stays an
// empty hidden window.
class THx_EditNameMenu : public TPx_Form {};

extern THx_EditNameMenu* Hx_EditNameMenu;
