#pragma once
// TWaterWarBankForm: the water-war bank window (global WaterWarBankForm, made
// by the start-up loader).

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TWaterWarBankForm : public TPx_Form {};

extern TWaterWarBankForm* WaterWarBankForm;
