#pragma once
// TLv_CartToInnForm: cart-to-inn window (global Lv_CartToInnForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TLv_CartToInnForm : public TPx_Form {};

extern TLv_CartToInnForm* Lv_CartToInnForm;
