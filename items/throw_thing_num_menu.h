#pragma once
// THx_ThrowThingNumMenu: item quantity dialog (global Hx_ThrowThingNumMenu, made by the start-up
// loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_ThrowThingNumMenu : public TPx_Form {};

extern THx_ThrowThingNumMenu* Hx_ThrowThingNumMenu;
