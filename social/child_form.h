#pragma once
// TPx_ChildForm: the child window: its abilities and the equipment given to
// it (global Px_ChildForm, made by the start-up loader).

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_ChildForm : public TPx_Form {};

extern TPx_ChildForm* Px_ChildForm;
