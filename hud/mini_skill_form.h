#pragma once
// TPx_MiniSkillForm: small skill bar for using skills outside fight (global Px_MiniSkillForm, made
// by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_MiniSkillForm : public TPx_Form {};

extern TPx_MiniSkillForm* Px_MiniSkillForm;
