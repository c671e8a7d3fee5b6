#pragma once
// THx_RollEggAnnMenu: the egg-rolling announcement window (global
// Hx_RollEggAnnMenu, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_RollEggAnnMenu : public TPx_Form {};

extern THx_RollEggAnnMenu* Hx_RollEggAnnMenu;
