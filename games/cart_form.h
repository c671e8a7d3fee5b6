#pragma once
// TLv_CartForm: horse-cart window (global Lv_CartForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TLv_CartForm : public TPx_Form {};

extern TLv_CartForm* Lv_CartForm;
