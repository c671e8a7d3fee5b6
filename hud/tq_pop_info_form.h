#pragma once
// TTq_PopInfoForm: item information popup for auto-play box items (uses count) (global
// Tq_PopInfoForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TTq_PopInfoForm : public TPx_Form {};

extern TTq_PopInfoForm* Tq_PopInfoForm;
