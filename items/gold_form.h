#pragma once
// TGoldForm: debug money window (global GoldForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TGoldForm : public TPx_Form {};

extern TGoldForm* GoldForm;
