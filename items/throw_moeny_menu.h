#pragma once
// THx_ThrowMoenyMenu: amount dialog (global Hx_ThrowMoenyMenu, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_ThrowMoenyMenu : public TPx_Form {};

extern THx_ThrowMoenyMenu* Hx_ThrowMoenyMenu;
