#pragma once
// THx_BeeMenu: yes/no confirm box for stopping productions, works and the automatic walk (questions
// picked by its Ask* methods) (global Hx_BeeMenu, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_BeeMenu : public TPx_Form {};

extern THx_BeeMenu* Hx_BeeMenu;
