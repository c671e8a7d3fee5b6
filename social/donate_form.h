#pragma once
// TPx_DonateForm: the army donation window for money and items (global
// Px_DonateForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_DonateForm : public TPx_Form {};

extern TPx_DonateForm* Px_DonateForm;
