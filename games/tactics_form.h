#pragma once
// TTq_TacticsForm: siege tactics window (global Tq_TacticsForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TTq_TacticsForm : public TPx_Form {};

extern TTq_TacticsForm* Tq_TacticsForm;
