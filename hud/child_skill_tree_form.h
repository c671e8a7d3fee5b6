#pragma once
// TPx_ChildSkillTreeForm: skill tree window of the child (global Px_ChildSkillTreeForm, made by the
// start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_ChildSkillTreeForm : public TPx_Form {};

extern TPx_ChildSkillTreeForm* Px_ChildSkillTreeForm;
