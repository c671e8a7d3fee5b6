#pragma once
// TPx_SkillTreeForm: element skill tree window (tabs, node buttons, rebirth balls) (global
// Px_SkillTreeForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_SkillTreeForm : public TPx_Form {};

extern TPx_SkillTreeForm* Px_SkillTreeForm;
