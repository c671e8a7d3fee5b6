#pragma once
// THx_EditNameMenu: rename-follower dialog (global Hx_EditNameMenu, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_EditNameMenu : public TPx_Form {};

extern THx_EditNameMenu* Hx_EditNameMenu;
