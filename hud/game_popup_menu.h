#pragma once
// TQe_GamePopupMenu: misc pop-up menu of the main menu bar (global Qe_GamePopupMenu, made by the
// start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TQe_GamePopupMenu : public TPx_Form {};

extern TQe_GamePopupMenu* Qe_GamePopupMenu;
