#pragma once
// THx_SoundListMenu: test list of fight sounds (global Hx_SoundListMenu, made by the start-up
// loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_SoundListMenu : public TPx_Form {};

extern THx_SoundListMenu* Hx_SoundListMenu;
