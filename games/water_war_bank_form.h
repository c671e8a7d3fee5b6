#pragma once
// TWaterWarBankForm: the water-war bank window (global WaterWarBankForm, made
// by the start-up loader).

#include "ui/form.h"

class TWaterWarBankForm : public TPx_Form {};

extern TWaterWarBankForm* WaterWarBankForm;
