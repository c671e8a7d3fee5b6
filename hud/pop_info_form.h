#pragma once
// TPx_PopInfoForm: item information popup shown by the UI handler for the item under the mouse
// (global Px_PopInfoForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_PopInfoForm : public TPx_Form {};

extern TPx_PopInfoForm* Px_PopInfoForm;
