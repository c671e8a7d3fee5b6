#pragma once
// TPx_MoralForm: five-value pentagon window (global Px_MoralForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_MoralForm : public TPx_Form {};

extern TPx_MoralForm* Px_MoralForm;
