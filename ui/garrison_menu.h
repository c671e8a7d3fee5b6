#pragma once
// THx_GarrisonMenu: garrison/recall dialog for a garrisoned follower (global Hx_GarrisonMenu, made
// by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_GarrisonMenu : public TPx_Form {};

extern THx_GarrisonMenu* Hx_GarrisonMenu;
