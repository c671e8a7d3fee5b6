#pragma once
// TPx_NPCSkillForm: skill list window of a general (global Px_NPCSkillForm, made by the start-up
// loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_NPCSkillForm : public TPx_Form {};

extern TPx_NPCSkillForm* Px_NPCSkillForm;
