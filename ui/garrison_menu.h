#pragma once
// THx_GarrisonMenu: garrison/recall dialog for a garrisoned follower (global Hx_GarrisonMenu, made
// by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's controls, drawing and requests; nothing shows it, so it stays an
// empty hidden window.
class THx_GarrisonMenu : public TPx_Form {};

extern THx_GarrisonMenu* Hx_GarrisonMenu;
