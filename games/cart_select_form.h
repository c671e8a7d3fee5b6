#pragma once
// TLv_CartSelectForm: cart choice window (global Lv_CartSelectForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TLv_CartSelectForm : public TPx_Form {};

extern TLv_CartSelectForm* Lv_CartSelectForm;
