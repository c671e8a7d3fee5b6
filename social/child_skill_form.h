#pragma once
// TPx_ChildSkillForm: skill bar of the child (global Px_ChildSkillForm, made by the start-up
// loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_ChildSkillForm : public TPx_Form {};

extern TPx_ChildSkillForm* Px_ChildSkillForm;
