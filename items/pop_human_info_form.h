#pragma once
// TYm_PopHumanInfoForm: character information pop-up (global Ym_PopHumanInfoForm, made by the
// start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TYm_PopHumanInfoForm : public TPx_Form {};

extern TYm_PopHumanInfoForm* Ym_PopHumanInfoForm;
