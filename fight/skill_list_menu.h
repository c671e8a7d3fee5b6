#pragma once
// THx_SkillListMenu: test list of skill effects (global Hx_SkillListMenu, made by the start-up
// loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_SkillListMenu : public TPx_Form {};

extern THx_SkillListMenu* Hx_SkillListMenu;
